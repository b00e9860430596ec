#include "base/ContextHelp.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "base/LanguageTable.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int NoHelpInLanguageText = 758;

// Window name -> topic (a context string of the help file).
const std::pair<const char*, const char*> HelpTopics[] = {
    {"GlobaleInstellingen_HalbekForm", "790"}, // the one topic without the "Section" prefix
    {"DlgPrint_Halbek", "Section700"},
    {"RamingDlg", "Section150"},
    {"dlghqxCopy", "Section160"},
    {"HerhalendeStructuurLabelDlg", "Section170"},
    {"DlgID_198", "Section190"},
    {"DlgID_400", "Section210"},
    {"DlgID_270", "Section270"},
    {"DlgID_290", "Section280"},
    {"DlgID_300_Halbek", "Section290"},
    {"DlgID_302_Halbek", "Section300"},
    {"DlgID_250", "Section320"},
    {"DlgID_251", "Section320"},
    {"DlgID_1010", "Section350"},
    {"DlgID_1020", "Section360"},
    {"DlgID_1022_Halbek", "Section370"},
    {"DlgLastenDaling", "Section400"},
    {"q7_HalbekStaalAnalyseDlg", "Section420"},
    {"q7_HalbekHoutAnalyseDlg", "Section430"},
    {"q7_HalbekBetonAnalyseDlg", "Section440"},
    {"WapeningsDlg", "Section440"},
    {"DlgID_401", "Section470"},
    {"DlgID_402", "Section470"},
    {"DlgID_5004", "Section600"},
    {"DlgID_5501", "Section600"},
    {"DlgID_5005", "Section610"},
    {"DlgID_5502", "Section610"},
    {"DlgID_202_Halbek", "Section800"},
    {"WindGeneratorForm", "Section830"},
    {"TerrainEurope", "Section830"},
    {"WindInternPressureEurocodeForm", "Section830"},
    {"SnowGeneratorBForm", "Section840"},
    {"WindGeneratorNLForm", "Section95"},
    {"SnowGeneratorNLForm", "Section100"},
    {"WapeningsSchets", "Section155"},
    // The windows below have their own pages as well.
    {"Splash", "Section10"},
    {"dlghqxNaam", "Section165"},
    {"DlgID_201", "Section195"},
    {"DlgID_1003", "Section330"},
    {"CombinatiesForm", "Section340"},
    {"ParametersMultiModaleAnalyseForm", "Section380"},
    {"SoortAnalyseForm_cas1", "Section390"},
    {"SoortAnalyseForm_cas2", "Section395"},
    {"DlgKnikKip", "Section450"},
    {"BendingLengthFormInfo", "Section460"},
    {"DlgID_394", "Section500"},
    {"DlgID_375", "Section510"},
    {"DlgID_340", "Section520"},
    {"DlgID_341", "Section520"},
    {"DLLKeuzeSectieForm", "Section530"},
    {"DlgID_5000", "Section620"},
    {"DlgID_5001", "Section630"},
    {"DlgID_5500", "Section640"},
    {"DlgID_5100", "Section650"},
    {"DlgID_5101", "Section660"},
    {"ConnectionLibraryForm", "Section670"},
    {"PreviewForm", "Section710"},
    {"DXFLayerDlgHalbek", "Section720"},
    {"CarteVentFranceForm", "Section835"},
    {"CarteVentAllemagneForm", "Section835"},
    {"CarteVentGreceForm", "Section835"},
    {"CarteVentIrlandeForm", "Section835"},
    {"CarteVentItalieForm", "Section835"},
    {"CarteVentPaysBasForm", "Section835"},
    {"CarteVentPortugalForm", "Section835"},
    {"CarteVentSuedeForm", "Section835"},
    {"CarteVentSuisseForm", "Section835"},
    {"CarteVentRoyaumeUniForm", "Section835"},
    {"CarteVentEspagneForm", "Section835"},
    {"TerreinTypeVoorWind", "Section836"},
    {"PitchwizForm", "Section900"},
    {"AssZweiRahmForm", "Section901"},
    {"RigidwizForm", "Section902"},
    {"BeamwizForm", "Section903"},
    {"TrusswizForm", "Section904"},
    {"RoofwizForm", "Section905"},
    {"ArchwizForm", "Section906"},
    {"DlgBemerk", "Section910"},
};

// How many times help was asked for: F1 that no window answered is told apart from F1 that one did.
unsigned g_HelpRequests = 0;

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

std::string HelpFileName(int language)
{
    switch (language) {
    case 1:
        return "HELP_Halbek_NL.html";
    case 2:
        return "HELP_Halbek_FR.html";
    default:
        return {};
    }
}

void GetHelpSection(const std::string& formName, std::string& section)
{
    section.clear();
    for (const auto& [window, topic] : HelpTopics) {
        if (SameText(window, formName)) {
            section = topic;
            return;
        }
    }
}

bool HasHelpFor(const std::string& formName, int language)
{
    if (language != 1 && language != 2)
        return false;
    std::string section;
    GetHelpSection(formName, section);
    return !section.empty();
}

namespace {

// Says that there is no help in the language (languages without a help file).
void ShowNoHelpInLanguage(int language)
{
    ShowMessage(GetLanguageText(0, NoHelpInLanguageText, language));
}

void OpenContents(const std::string& helpFile)
{
    if (!HelpViewer().ShowContents(helpFile))
        ShowMessage("Error to read help file  : " + helpFile);
}

} // namespace

bool ShowHelpFor(const std::string& formName, int language)
{
    ++g_HelpRequests;
    if (language != 1 && language != 2) {
        ShowNoHelpInLanguage(language);
        return true;
    }
    try {
        const std::string helpFile = ProgramFolder() + HelpFileName(language);
        if (SameText(formName, "MainForm")) {
            OpenContents(helpFile);
            return true;
        }
        std::string section;
        GetHelpSection(formName, section);
        if (section.empty())
            section = "Section1";
        if (!HelpViewer().ShowTopic(helpFile, section))
            ShowMessage("Halbek can not open the appropriate section");
        return true;
    } catch (const std::exception&) {
        ShowMessage("problem to open the help file");
        return false;
    }
}

unsigned HelpRequestCount()
{
    return g_HelpRequests;
}

bool ShowHelpContents(int language)
{
    return ShowHelpFor("MainForm", language);
}

} // namespace veltrik
