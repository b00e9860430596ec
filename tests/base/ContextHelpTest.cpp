#include "base/ContextHelp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EnglishTexts.h"
#include "TestEnvironment.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(ContextHelpTest, TopicsByWindowNameWithoutRegardToCase)
{
    const std::pair<std::string, std::string> cases[] = {
        {"GlobaleInstellingen_HalbekForm", "790"},
        {"dlgprint_halbek", "Section700"},
        {"DLGID_251", "Section320"},
        {"WapeningsDlg", "Section440"},
        {"WapeningsSchets", "Section155"},
        {"MainForm", ""},
        {"NoSuchWindow", ""},
    };
    for (const auto& [window, topic] : cases) {
        std::string section = "old";
        GetHelpSection(window, section);
        EXPECT_EQ(section, topic) << window;
    }
}

TEST(ContextHelpTest, HelpButtonsOnlyForDutchAndFrenchWindowsWithATopic)
{
    EXPECT_TRUE(HasHelpFor("DlgID_400", 1));
    EXPECT_TRUE(HasHelpFor("DlgID_400", 2));
    for (int language : {3, 4, 5, 6, 0})
        EXPECT_FALSE(HasHelpFor("DlgID_400", language)) << language;
    EXPECT_FALSE(HasHelpFor("MainForm", 1));
}

TEST(ContextHelpTest, OpensTheFileOfTheLanguageAtTheTopic)
{
    TRecordingHelpViewer viewer;
    TRecordingMessageUi messages;
    EXPECT_TRUE(ShowHelpFor("DlgID_1020", 2));
    EXPECT_TRUE(ShowHelpFor("UnlistedDlg", 1));
    EXPECT_TRUE(ShowHelpFor("mainform", 1));
    ASSERT_EQ(viewer.Requests.size(), 3u);
    EXPECT_EQ(viewer.Requests[0].File, ProgramFolder() + "HELP_Halbek_FR.html");
    EXPECT_EQ(viewer.Requests[0].Topic, "Section360");
    EXPECT_EQ(viewer.Requests[1].File, ProgramFolder() + "HELP_Halbek_NL.html");
    EXPECT_EQ(viewer.Requests[1].Topic, "Section1");
    EXPECT_EQ(viewer.Requests[2].Topic, ""); // the contents
    EXPECT_TRUE(messages.Shown.empty());
}

TEST(ContextHelpTest, ViewerFailuresAreReported)
{
    TRecordingHelpViewer viewer;
    TRecordingMessageUi messages;
    viewer.Answer = false;
    EXPECT_TRUE(ShowHelpFor("MainForm", 1));
    EXPECT_TRUE(ShowHelpFor("DlgID_400", 1));
    ASSERT_EQ(messages.Shown.size(), 2u);
    EXPECT_EQ(messages.Shown[0].Text, "Error to read help file  : " + ProgramFolder() + "HELP_Halbek_NL.html");
    EXPECT_EQ(messages.Shown[1].Text, "Halbek can not open the appropriate section");

    messages.Clear();
    viewer.ThrowOnOpen = true;
    EXPECT_FALSE(ShowHelpFor("DlgID_400", 2));
    EXPECT_TRUE(messages.TextWasShown("problem to open the help file"));
}

TEST(ContextHelpTest, OtherLanguagesGetTheMessageInTheirOwnLanguage)
{
    // No help file but Dutch and French: a help button or the contents in another language open nothing
    // and say so in that language, from the shipped text table.
    const test::TEnglishTexts texts;
    const struct {
        int Language;
        const char* Text;
    } cases[] = {
        {3, "Die Hilfeseiten gibt es nur auf Niederländisch und Französisch: wählen Sie eine dieser "
            "Sprachen, um sie zu lesen."},
        {4, "The help pages exist in Dutch and French only: choose one of these languages to read them."},
    };
    for (const auto& c : cases) {
        TRecordingHelpViewer viewer;
        TRecordingMessageUi messages;
        EXPECT_TRUE(ShowHelpFor("DlgID_400", c.Language));
        EXPECT_TRUE(ShowHelpContents(c.Language));
        EXPECT_TRUE(viewer.Requests.empty()) << c.Language;
        ASSERT_EQ(messages.Shown.size(), 2u) << c.Language;
        for (const auto& shown : messages.Shown)
            EXPECT_EQ(shown.Text, c.Text) << c.Language;
    }
}

// Every window of the topic table has its page in both help files, with a heading, a paragraph that says
// what the window is for, and a line back to the contents; the contents link to it.
TEST(ContextHelpTest, ShippedPagesHoldEveryTopic)
{
    const char* const windows[] = {
        "GlobaleInstellingen_HalbekForm", "DlgPrint_Halbek", "RamingDlg", "dlghqxCopy", "HerhalendeStructuurLabelDlg",
        "DlgID_198", "DlgID_400", "DlgID_270", "DlgID_290", "DlgID_300_Halbek", "DlgID_302_Halbek", "DlgID_250",
        "DlgID_1010", "DlgID_1020", "DlgID_1022_Halbek", "DlgLastenDaling", "q7_HalbekStaalAnalyseDlg",
        "q7_HalbekHoutAnalyseDlg", "q7_HalbekBetonAnalyseDlg", "DlgID_401", "DlgID_5004", "DlgID_5005",
        "DlgID_202_Halbek", "WindGeneratorForm", "SnowGeneratorBForm", "WindGeneratorNLForm", "SnowGeneratorNLForm",
        "WapeningsSchets",
        // The windows whose F1 opened the contents or nothing.
        "Splash", "dlghqxNaam", "DlgID_201", "DlgID_1003", "CombinatiesForm", "ParametersMultiModaleAnalyseForm",
        "SoortAnalyseForm_cas1", "SoortAnalyseForm_cas2", "DlgKnikKip", "BendingLengthFormInfo", "DlgID_394",
        "DlgID_375", "DlgID_340", "DlgID_341", "DLLKeuzeSectieForm", "DlgID_5000", "DlgID_5001", "DlgID_5500",
        "DlgID_5100", "DlgID_5101", "ConnectionLibraryForm", "PreviewForm", "DXFLayerDlgHalbek", "PitchwizForm",
        "AssZweiRahmForm", "RigidwizForm", "BeamwizForm", "TrusswizForm", "RoofwizForm", "ArchwizForm", "DlgBemerk",
        "TerreinTypeVoorWind", "CarteVentFranceForm", "CarteVentAllemagneForm", "CarteVentGreceForm",
        "CarteVentIrlandeForm", "CarteVentItalieForm", "CarteVentPaysBasForm", "CarteVentPortugalForm",
        "CarteVentSuedeForm", "CarteVentSuisseForm", "CarteVentRoyaumeUniForm", "CarteVentEspagneForm"};
    for (int language : {1, 2}) {
        std::ifstream in(ProgramFolder() + HelpFileName(language));
        const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(page.empty()) << language;
        EXPECT_NE(page.find("id=\"Section1\""), std::string::npos) << language;
        for (const char* window : windows) {
            SCOPED_TRACE(std::string(window) + ", language " + std::to_string(language));
            EXPECT_TRUE(HasHelpFor(window, language));
            std::string topic;
            GetHelpSection(window, topic);
            ASSERT_FALSE(topic.empty());
            EXPECT_NE(topic, "Section1"); // a page of its own, not the contents
            const size_t heading = page.find("<h2 id=\"" + topic + "\">");
            ASSERT_NE(heading, std::string::npos) << topic;
            const size_t next = page.find("<h2 ", heading + 1);
            const std::string body =
                page.substr(heading, next == std::string::npos ? std::string::npos : next - heading);
            EXPECT_NE(body.find("<p>"), std::string::npos) << topic;
            EXPECT_NE(body.find("href=\"#Section1\""), std::string::npos) << topic;
            EXPECT_NE(page.find("<li><a href=\"#" + topic + "\">"), std::string::npos)
                << topic << " not in the contents";
        }
    }
}

} // namespace
} // namespace veltrik
