// The continuous-beam assistant "beamwiz.so" listed and run by the program, as the user runs it.

#include "exchange/TWizzardConstruct.h"

#include "AssistantRunDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include "AssistantRunDriver.h"
#include "base/LanguageTable.h"
#include "input/AssistantPlugins.h"
#include "model/StructureModel.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

// The built plug-in sits beside the section library and the program's data files.
class BeamwizRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        InitializeStructureModel();
    }
    void TearDown() override
    {
        CurrentLanguage = FLanguage;
        ResetStructureModel();
    }
    static void ClickInWizard(const char* Button) { test::ClickInWizard("BeamwizForm", Button); }
    test::TAssistantProgramFolder Folder;
    int FLanguage = CurrentLanguage;
    TRecordingMessageUi Messages;
};

TEST_F(BeamwizRunTest, ListedWithNameAndPicture)
{
    CurrentLanguage = 4;
    const std::vector<TAssistantPlugin> list = FindAssistantPlugins();
    const auto beam =
        std::find_if(list.begin(), list.end(), [](const TAssistantPlugin& p) { return p.FileName == "beamwiz.so"; });
    ASSERT_NE(beam, list.end());
    EXPECT_EQ(beam->Name, "Continuous beam");
    ASSERT_GT(beam->Picture.size(), 8u);
    EXPECT_EQ(beam->Picture[1], 'P'); // a PNG
    CurrentLanguage = 3;
    const std::vector<TAssistantPlugin> german = FindAssistantPlugins();
    const auto durch = std::find_if(german.begin(), german.end(),
                                    [](const TAssistantPlugin& p) { return p.FileName == "beamwiz.so"; });
    ASSERT_NE(durch, german.end());
    EXPECT_EQ(durch->Name, "Durchlaufträger");
}

TEST_F(BeamwizRunTest, FinishedWizardHandsTheBeamOver)
{
    TWizzardConstruct run;
    ClickInWizard("BtnEnde");
    ASSERT_TRUE(run.RunAssistant("beamwiz.so"));
    ASSERT_TRUE(run.ReadResultFile());
    ASSERT_EQ(run.Nodes().size(), 9u);
    EXPECT_DOUBLE_EQ(run.Nodes().back().X, 18.0);
    ASSERT_TRUE(run.ApplyToModel());
    EXPECT_EQ(NodeCount, 9);
    EXPECT_EQ(BarCount, 8);
    // A second run starts from the values at load again, though the program keeps the plug-in mapped.
    TWizzardConstruct again;
    ClickInWizard("BtnEnde");
    ASSERT_TRUE(again.RunAssistant("beamwiz.so"));
    ASSERT_TRUE(again.ReadResultFile());
    EXPECT_EQ(again.Nodes().size(), 9u);
}

TEST_F(BeamwizRunTest, Ipe300ChosenInTheWizardReachesTheBars)
{
    test::InWizard("BeamwizForm", [](QWidget& w) {
        test::ChooseInSectionDialog("IPE", "IPE 300");
        w.findChild<QPushButton*>("BtnQRiegel")->click();
        w.findChild<QPushButton*>("BtnEnde")->click();
    });
    TWizzardConstruct run;
    ASSERT_TRUE(run.RunAssistant("beamwiz.so"));
    ASSERT_TRUE(run.ReadResultFile()) << (Messages.Shown.empty() ? "" : Messages.Shown[0].Text);
    ASSERT_TRUE(run.ApplyToModel());
    ASSERT_EQ(BarCount, 8);
    using R = TFixedSectionRecord;
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength), "IPE 300") << b;
}

// The remarks dialog's help button, in the plug-in as the program runs it, opens the program's help file
// of the program's language at the dialog's page; the help window closes with the run, before the plug-in goes.
TEST_F(BeamwizRunTest, RemarksHelpOpensTheProgramsHelpFromThePlugin)
{
    CurrentLanguage = 2;
    QString shown;
    test::InWizard("BeamwizForm", [&shown](QWidget& w) {
        QTimer::singleShot(200, [&shown] {
            for (QWidget* d : QApplication::topLevelWidgets())
                if (auto* help = d->findChild<QPushButton*>("HelpBtn"); help && d->isVisible()) {
                    help->click();
                    for (QWidget* h : QApplication::allWidgets())
                        if (auto* b = qobject_cast<QTextBrowser*>(h); b && b->objectName() == "HelpWindow" && b->isVisible())
                            shown = QFileInfo(b->source().toLocalFile()).fileName() + "#" + b->source().fragment();
                    d->findChild<QPushButton*>("CancelBtn")->click();
                }
        });
        w.findChild<QPushButton*>("BtnBemerk")->click();
        w.findChild<QPushButton*>("BtnEnde")->click();
    });
    TWizzardConstruct run;
    ASSERT_TRUE(run.RunAssistant("beamwiz.so"));
    EXPECT_EQ(shown.toStdString(), "HELP_Halbek_FR.html#Section910");
    EXPECT_TRUE(Messages.Shown.empty()) << Messages.Shown.front().Text;
    for (QWidget* h : QApplication::allWidgets())
        EXPECT_NE(h->objectName(), "HelpWindow") << "the plug-in's help window outlived the run";
}

} // namespace
} // namespace veltrik
