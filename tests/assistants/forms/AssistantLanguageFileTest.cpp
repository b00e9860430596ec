// The assistants' language file "TaalStrAss.Txt": it holds every text of the wizard, and a language
// without a text falls back to a lower one.

#include "assistants/forms/TBeamwizForm.h"
#include "assistants/forms/TTrusswizForm.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "TestEnvironment.h"
#include "assistants/AssistantSettings.h"
#include "assistants/BeamGenerator.h"
#include "base/LanguageFile.h"
#include "base/forms/QtWindowTexts.h"
#include "platform/DevelopmentEnvironment.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {
namespace {

std::vector<TVertaling> SectionOf(const std::string& File, const std::string& Key)
{
    std::vector<TVertaling> entries;
    TLanguageFileReader f;
    if (!SeekLanguageSection(f, File, -1, Key))
        return entries;
    while (!f.Eof()) {
        TVertaling e = ReadLanguageEntry(f);
        if (e.Key != Key)
            break;
        entries.push_back(e);
    }
    return entries;
}

class AssistantLanguageFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InitPreferenceFolder());
        ResetAssistantState();
        ResetBeamwizInputs();
        AssistantState().LengthUnit = 3;
        AssistantState().SectionPageFlag = 1;
    }
    void TearDown() override
    {
        SetDevelopmentEnvironmentRunning(-1);
        SetProgramFolder(VELTRIK_DATA);
    }
    std::string Shipped = std::string(VELTRIK_DATA) + "/lang/TaalStrAss.Txt";
    TRecordingMessageUi Messages;
};

TEST_F(AssistantLanguageFileTest, ShippedFileHoldsEveryTextOfTheWizards)
{
    struct TWizard {
        const char* Key;
        std::function<std::unique_ptr<TWizardForm>()> Create;
    };
    const TWizard wizards[] = {
        {"BeamwizForm", [] { return std::make_unique<TBeamwizForm>(nullptr); }},
        {"TrusswizForm", [] { return std::make_unique<TTrusswizForm>(nullptr); }},
    };
    SetDevelopmentEnvironmentRunning(1);
    for (const TWizard& wizard : wizards) {
        SCOPED_TRACE(wizard.Key);
        // The wizard's section as the maintenance mode writes it from the form's German texts.
        test::TTempFolder folder;
        std::unique_ptr<TWizardForm> form = wizard.Create();
        form->TaalBox1->Design = true;
        form->TaalBox1->Translate(1, folder.Path);
        const std::vector<TVertaling> written = SectionOf(folder.File("TaalStrAss.Txt"), wizard.Key);
        ASSERT_GT(written.size(), 20u);
        const std::vector<TVertaling> shipped = SectionOf(Shipped, wizard.Key);
        for (const TVertaling& w : written) {
            SCOPED_TRACE(w.Name + " " + w.Kind);
            const auto at = std::find_if(shipped.begin(), shipped.end(), [&w](const TVertaling& s) {
                return s.Name == w.Name && s.Kind == w.Kind && s.Text(1) == w.Text(1);
            });
            EXPECT_NE(at, shipped.end()) << w.Text(1);
            if (at != shipped.end() && !w.Name.empty()) {
                EXPECT_FALSE(at->Text(2).empty()); // Dutch
                EXPECT_FALSE(at->Text(4).empty()); // English
            }
        }
    }
    // The numbered texts 0 to 5 in German, Dutch and English.
    for (int i = 0; i <= 5; ++i) {
        std::string text;
        for (int language : {1, 2, 4}) {
            ReadLanguageFileString(Shipped, i, language, text);
            EXPECT_FALSE(text.empty()) << i << " " << language;
        }
    }
}

TEST_F(AssistantLanguageFileTest, LanguagesAndFallback)
{
    struct TCase {
        int32_t Language;
        const char* Cancel;
    };
    // Each language shows its own texts, French included.
    const TCase cases[] = {{1, "&Abbruch"}, {2, "&Annuleren"}, {3, "&Annuler"}, {4, "&Cancel"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Language);
        TBeamwizForm form(nullptr);
        form.SetLanguage(c.Language);
        form.show();
        EXPECT_EQ(form.BtnCancel->text(), QString::fromUtf8(c.Cancel));
        EXPECT_FALSE(form.GridFeld->item(0, 1)->text().isEmpty());
    }
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(AssistantLanguageFileTest, WithoutTheFileTheWizardStaysGerman)
{
    test::TTempFolder empty;
    SetProgramFolder(empty.Path);
    TBeamwizForm form(nullptr);
    form.SetLanguage(4);
    form.show();
    EXPECT_EQ(form.BtnCancel->text(), "&Abbruch");
    EXPECT_EQ(form.GridFeld->item(0, 0)->text(), "Feld");
    EXPECT_TRUE(Messages.Shown.empty());
}

} // namespace
} // namespace veltrik
