// The shipped help pages as the program's help window shows them: every window that has a help topic opens a
// page of its own in Dutch and in French, headed by what the window is called on the screen and telling what
// it is for and what its fields and buttons do.

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <fstream>
#include <iterator>
#include <string>

#include "base/ContextHelp.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/forms/QtHelpViewer.h"

namespace veltrik {
namespace {

// The windows that carry a help topic (the help buttons and F1 of about seventy windows).
const char* const WindowsWithHelp[] = {
    "GlobaleInstellingen_HalbekForm", "DlgPrint_Halbek", "RamingDlg", "dlghqxCopy", "HerhalendeStructuurLabelDlg",
    "DlgID_198", "DlgID_400", "DlgID_270", "DlgID_290", "DlgID_300_Halbek", "DlgID_302_Halbek", "DlgID_250",
    "DlgID_251", "DlgID_1010", "DlgID_1020", "DlgID_1022_Halbek", "DlgLastenDaling", "q7_HalbekStaalAnalyseDlg",
    "q7_HalbekHoutAnalyseDlg", "q7_HalbekBetonAnalyseDlg", "WapeningsDlg", "DlgID_401", "DlgID_402", "DlgID_5004",
    "DlgID_5501", "DlgID_5005", "DlgID_5502", "DlgID_202_Halbek", "WindGeneratorForm", "TerrainEurope",
    "WindInternPressureEurocodeForm", "SnowGeneratorBForm", "WindGeneratorNLForm", "SnowGeneratorNLForm",
    "WapeningsSchets",
    // The windows whose F1 opened the contents or nothing before they had pages of their own.
    "Splash", "dlghqxNaam", "DlgID_201", "DlgID_1003", "CombinatiesForm", "ParametersMultiModaleAnalyseForm",
    "SoortAnalyseForm_cas1", "SoortAnalyseForm_cas2", "DlgKnikKip", "BendingLengthFormInfo", "DlgID_394", "DlgID_375",
    "DlgID_340", "DlgID_341", "DLLKeuzeSectieForm", "DlgID_5000", "DlgID_5001", "DlgID_5500", "DlgID_5100",
    "DlgID_5101", "ConnectionLibraryForm", "PreviewForm", "DXFLayerDlgHalbek", "PitchwizForm", "AssZweiRahmForm",
    "RigidwizForm", "BeamwizForm", "TrusswizForm", "RoofwizForm", "ArchwizForm", "DlgBemerk", "TerreinTypeVoorWind",
    "CarteVentFranceForm", "CarteVentAllemagneForm", "CarteVentGreceForm", "CarteVentIrlandeForm",
    "CarteVentItalieForm", "CarteVentPaysBasForm", "CarteVentPortugalForm", "CarteVentSuedeForm", "CarteVentSuisseForm",
    "CarteVentRoyaumeUniForm", "CarteVentEspagneForm"};

// The topic whose heading is Heading, up to the next topic: its headings (its own and those within it) and
// the number of words of its text.
struct TTopic {
    QStringList Headings;
    int Words = 0;
};
TTopic TopicOf(const QTextDocument& Page, const QString& Heading)
{
    TTopic topic;
    bool inside = false;
    for (QTextBlock block = Page.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        const QString text = block.text().trimmed();
        if (level == 2 && inside)
            break;
        inside = inside || (level == 2 && text == Heading);
        if (!inside)
            continue;
        if (level > 0)
            topic.Headings << text;
        else
            topic.Words += int(text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts).size());
    }
    return topic;
}

class HelpPagesTest : public ::testing::Test {
protected:
    void SetUp() override { FPrevious = SetHelpViewer(&FViewer); }
    void TearDown() override { SetHelpViewer(FPrevious); }

    // The heading of the topic the help window shows (its title after the help's own title).
    QString ShownHeading()
    {
        const QString title = FViewer.Window()->windowTitle(), own = FViewer.Window()->documentTitle() + " - ";
        return title.startsWith(own) ? title.mid(own.size()) : QString();
    }

    TQtHelpViewer FViewer;
    IHelpViewer* FPrevious = nullptr;
};

TEST_F(HelpPagesTest, EveryWindowWithATopicOpensAWrittenPageInDutchAndFrench)
{
    for (int language : {1, 2}) {
        SCOPED_TRACE("language " + std::to_string(language));
        std::ifstream in(ProgramFolder() + HelpFileName(language));
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const char* unwritten : {"nog geschreven", "en cours de r"})
            EXPECT_EQ(file.find(unwritten), std::string::npos) << unwritten;
        for (const char* window : WindowsWithHelp) {
            SCOPED_TRACE(window);
            TRecordingMessageUi messages;
            ASSERT_TRUE(ShowHelpFor(window, language));
            EXPECT_TRUE(messages.Shown.empty()) << messages.Shown.front().Text;
            const QString heading = ShownHeading();
            EXPECT_FALSE(heading.isEmpty());
            // Named as the screen names the window, not by the name of its class.
            const QRegularExpression className("_|^(Dlg|dlg)|(Dlg|Form)$|^" + QString(window) + "$");
            EXPECT_FALSE(className.match(heading).hasMatch()) << heading.toStdString();
            EXPECT_GE(TopicOf(*FViewer.Window()->document(), heading).Words, 40) << heading.toStdString();
        }
        // The contents list the topics by the same names; a window without a topic of its own opens them too.
        TRecordingMessageUi messages;
        ASSERT_TRUE(ShowHelpFor("DlgID_600", language));
        EXPECT_EQ(FViewer.Window()->windowTitle(), FViewer.Window()->documentTitle());
        ASSERT_TRUE(ShowHelpFor("MainForm", language));
        const QRegularExpression link("<li><a href=\"#([^\"]+)\">([^<]+)</a></li>");
        int links = 0;
        for (auto it = link.globalMatch(QString::fromStdString(file)); it.hasNext(); ++links) {
            const auto m = it.next();
            EXPECT_FALSE(m.captured(2).contains('_')) << m.captured(2).toStdString();
            EXPECT_NE(file.find("<h2 id=\"" + m.captured(1).toStdString() + "\">" + m.captured(2).toStdString() + "<"),
                      std::string::npos)
                << m.captured(1).toStdString();
        }
        EXPECT_EQ(links, 60);
        EXPECT_TRUE(messages.Shown.empty());
    }
}

// F1 in a window shows the page of that window: a sample of windows, each with the caption it shows in
// Dutch and the caption it shows in French.
TEST_F(HelpPagesTest, TheTopicOfAWindowIsHeadedByItsCaption)
{
    struct TCase {
        const char* Window;
        const char* Dutch;
        const char* French;
    };
    const TCase cases[] = {
        {"DlgID_400", "Toon gegevens", "Show data"},
        {"DlgPrint_Halbek", "Afdrukken berekeningsnota", "Print calculation report"},
        {"GlobaleInstellingen_HalbekForm", "Algemene instellingen", "General settings"},
        {"DlgID_270", "Lijn verdelen", "Diviser les lignes"},
        {"DlgID_5502", "Knikkontrole staaf", "Contrôle de stabilité barre"},
        {"DlgID_202_Halbek", "Eenheden en aantal decimalen", "Unités et nombre de décimales"},
        {"TerrainEurope", "Terreinparameters", "Terrain parameters"},
        {"WapeningsDlg", "Wapeningskeuze", "Choice of reinforcement"},
        {"q7_HalbekStaalAnalyseDlg", "Berekening Staalstructuur", "Calcul d'une structure en acier"},
        {"DlgID_1003", "Lastgroepen", "Groupes de charges"},
        {"CombinatiesForm", "Combinaties", "Combinaisons"},
        {"dlghqxNaam", "De structuur een naam geven", "Nommer la structure"},
        {"DlgID_201", "Lettertype", "Police"},
        {"DlgID_5100", "Wapeningsstaal", "Acier d'armature"},
        {"DXFLayerDlgHalbek", "Importeren DXF - bestand", "Importer un fichier DXF"},
        {"RigidwizForm", "Assistent: Raamwerken", "Assistant : Portique à étages"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Window);
        for (const auto& [language, caption] : {std::pair{1, c.Dutch}, std::pair{2, c.French}}) {
            ASSERT_TRUE(ShowHelpFor(c.Window, language));
            // The topic's heading, or for the windows that share a topic a heading within it.
            const QString shown = ShownHeading();
            bool found = false;
            for (const QString& heading : TopicOf(*FViewer.Window()->document(), shown).Headings)
                found = found || heading.contains(QString::fromUtf8(caption));
            EXPECT_TRUE(found) << language << ": " << shown.toStdString();
        }
    }
}

} // namespace
} // namespace veltrik
