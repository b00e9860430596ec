#include "files/forms/TDlgID_10000.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "base/LanguageTable.h"
#include "files/ProjectReadProgress.h"
#include "files/SaveCommands.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "model/FileState.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class FileCommandForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngDutch;
        CurrentFileName = "/p/brug.hqx";
    }
    void TearDown() override
    {
        ResetFileState();
        ResetLanguageTable();
    }
};

TEST_F(FileCommandForms, ShowsTheQuotedFileNameAndTheTextsOfItsGroup)
{
    TDlgID_10000 d;
    EXPECT_EQ(d.windowTitle(), "Verandering aan projekt"); // never a window without a caption
    EXPECT_EQ(qobject_cast<QLabel*>(d.DialogItem(4))->text(), "\"/p/brug.hqx\" bewaren ?");
    EXPECT_EQ(qobject_cast<QLabel*>(d.DialogItem(5))->text(), "Verandering aan projekt");
    EXPECT_EQ(qobject_cast<QPushButton*>(d.DialogItem(2))->text(), "Nee");
    EXPECT_TRUE(qobject_cast<QPushButton*>(d.DialogItem(1))->isDefault());
}

// The question reads as a sentence of the chosen language, the quoted name where that language puts it;
// a "%s" in the file name is part of the name.
TEST_F(FileCommandForms, TheQuestionPutsTheNameWhereTheLanguageWantsIt)
{
    const struct {
        int Language;
        const char* FileName;
        const char* Question;
    } cases[] = {
        {lngDutch, "/p/brug.hqx", "\"/p/brug.hqx\" bewaren ?"},
        {lngEnglish, "/p/brug.hqx", "Save \"/p/brug.hqx\"?"},
        {lngFrench, "/p/brug.hqx", "Enregistrer \"/p/brug.hqx\" ?"},
        {lngGerman, "/p/brug.hqx", "\"/p/brug.hqx\" speichern?"},
        {lngEnglish, "/p/100%s.hqx", "Save \"/p/100%s.hqx\"?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Question);
        CurrentLanguage = c.Language;
        CurrentFileName = c.FileName;
        TDlgID_10000 d;
        EXPECT_EQ(qobject_cast<QLabel*>(d.DialogItem(4))->text().toStdString(), c.Question);
        // The question the message layer asks when no dialog is installed reads the same.
        EXPECT_EQ(SaveChangesTexts().Question, c.Question);
        // Both name their window in the same language, never leave it without a caption.
        const std::string caption = d.windowTitle().toStdString();
        EXPECT_EQ(caption, SaveChangesTexts().Caption);
        EXPECT_EQ(caption, c.Language == lngEnglish ? "Changes to the project" : caption);
        EXPECT_FALSE(caption.empty() || caption == " ");
    }
    // A language file of before, whose text has no place for the name: the name goes in front.
    EXPECT_EQ(QuotedSaveQuestion("/p/brug.hqx", "save?"), "\"/p/brug.hqx\" save?");
}

TEST_F(FileCommandForms, ButtonsEscapeAndClosingGiveTheirResults)
{
    struct TCase {
        const char* Name;
        int Item; // 0: Escape, -1: the window closed
        int Result;
    };
    const TCase cases[] = {
        {"OK", 1, mrOk}, {"Nee", 2, mrNo}, {"Terug", 3, mrRetry}, {"Escape", 0, mrRetry}, {"closed", -1, mrCancel},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TDlgID_10000 d;
        d.show();
        if (c.Item > 0)
            QTest::mouseClick(qobject_cast<QPushButton*>(d.DialogItem(c.Item)), Qt::LeftButton);
        else if (c.Item == 0)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        EXPECT_EQ(d.result(), c.Result);
    }
}

TEST_F(FileCommandForms, TheProgressWindowShowsTheStructureBeingRead)
{
    InstallProjectReadProgressWindow();
    std::unique_ptr<TProjectReadProgress> progress = CreateProjectReadProgress();
    auto* window = dynamic_cast<TInlezenBestandHqDlg*>(progress.get());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    progress->Start(4);
    progress->Step(3);
    progress->SetSubProgress(60, "");
    EXPECT_EQ(window->windowTitle(), "Inlezen bestand");
    EXPECT_EQ(window->Label1->text(), "Inlezen structuur 3 van 4");
    EXPECT_EQ(window->ProgressBar1->maximum(), 4);
    EXPECT_EQ(window->ProgressBar1->value(), 2);
    EXPECT_EQ(window->ProgressBar2->value(), 60);
    SetProjectReadProgressFactory({});
}

} // namespace
} // namespace veltrik
