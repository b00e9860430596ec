// The windows speak English in English mode: every text a window's layout gives it (its Dutch text) has
// an English text in the form language file, and the window shows it. The walk over the windows below also
// lists what is missing: with VELTRIK_MISSING_FORM_TEXTS naming a file, the missing lines are written
// there in the language file's own layout, ready to be given their English text.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QMenu>
#include <QAbstractButton>
#include <QTableWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "DutchWords.h"
#include "ModelTableFixtures.h"
#include "analysis/forms/TBendingLengthForm.h"
#include "analysis/forms/TCalculationHalbekDlg.h"
#include "analysis/forms/TDlgID_402.h"
#include "analysis/forms/TModalForms.h"
#include "analysis/forms/TSoortAnalyseForm.h"
#include "analysis/forms/TStatusRekenhartForm.h"
#include "assistants/forms/TArchwizForm.h"
#include "assistants/forms/TAssZweiRahmForm.h"
#include "assistants/forms/TBeamwizForm.h"
#include "assistants/forms/TDlgBemerk.h"
#include "assistants/forms/TPitchwizForm.h"
#include "assistants/forms/TRigidwizForm.h"
#include "assistants/forms/TRoofwizForm.h"
#include "assistants/forms/TTrusswizForm.h"
#include "assistants/forms/TWizardForm.h"
#include "base/LanguageFile.h"
#include "base/forms/QtWindowTexts.h"
#include "base/LanguageTable.h"
#include "base/forms/TAdvStringGrid.h"
#include "base/forms/TProgressForm.h"
#include "base/forms/WindowTranslation.h"
#include "climate/SnowShapeNV65.h"
#include "climate/TContour.h"
#include "climate/TParametreNeigeF.h"
#include "climate/TSnowGeneratorB.h"
#include "climate/TSnowGeneratorEC.h"
#include "climate/TSnowGeneratorFNV65.h"
#include "climate/TSnowGeneratorGB.h"
#include "climate/TSnowGeneratorNL.h"
#include "climate/forms/CountryWindMapForms.h"
#include "climate/forms/TSnowGeneratorECForm.h"
#include "climate/forms/TSnowGeneratorFNV65Form.h"
#include "climate/forms/TSnowGeneratorGBForm.h"
#include "climate/forms/TSnowGeneratorNLForm.h"
#include "climate/forms/TTerrainEurope.h"
#include "climate/forms/TTopographyCoefficient.h"
#include "climate/forms/TWindGeneratorForm.h"
#include "climate/forms/TWindInternPressureEurocodeForm.h"
#include "climate/forms/TWindOnLightingColumnsForm.h"
#include "codes/forms/TAmericanForm.h"
#include "codes/forms/TBSForm.h"
#include "codes/forms/TCM66BForm.h"
#include "codes/forms/TCM66Form.h"
#include "codes/forms/TDINForm.h"
#include "codes/forms/TDlgID_5000.h"
#include "codes/forms/TDlgID_5001.h"
#include "codes/forms/TEA95Form.h"
#include "codes/forms/TEC3_2Form.h"
#include "codes/forms/TNBN4033Form.h"
#include "codes/forms/TNENForm.h"
#include "codes/forms/TStatusOptimalisatieForm.h"
#include "concrete/forms/TWapeningsDlg.h"
#include "connections/forms/TCombinaisonPourQuenbolForm.h"
#include "connections/forms/TCommentarEditForm.h"
#include "connections/forms/TConnectionLibraryForm.h"
#include "connections/library/TJointLibrary.h"
#include "connections/forms/TDlg_LijstToegewezenKnopen.h"
#include "connections/forms/TMultiChoosesForm.h"
#include "connections/forms/TNodeVerificationForm.h"
#include "connections/forms/TQuenbolLinkForm.h"
#include "connections/forms/TubularConnectionResults.h"
#include "design/forms/DesignRunWindows.h"
#include "design/forms/PreCalculationDialogs.h"
#include "design/forms/TBendingLengthFormInfo.h"
#include "design/forms/TBevestigingOptimalisatieForm.h"
#include "design/forms/TDebugRelDoorbDlg.h"
#include "design/forms/TDlgBetonKnik.h"
#include "design/forms/TDlgID_401.h"
#include "design/forms/TDlgID_5100.h"
#include "design/forms/TDlgID_5101.h"
#include "design/forms/TDlgKnikKip.h"
#include "design/forms/TGrafiekForm.h"
#include "design/forms/TID_700.h"
#include "design/forms/TSelectMeestBelastDlg.h"
#include "design/forms/TStaafGroepVisualisatie.h"
#include "design/forms/Tq7_HalbekBetonAnalyseDlg.h"
#include "design/forms/Tq7_HalbekHoutAnalyseDlg.h"
#include "design/forms/Tq7_HalbekStaalAnalyseDlg.h"
#include "input/forms/TVerlichtingsPaalDlg.h"
#include "exchange/forms/TDXFInstellingenDlg.h"
#include "exchange/forms/TDXFLayerDlgHalbek.h"
#include "exchange/forms/TDXFStatusDlg.h"
#include "exchange/forms/XmlImportForms.h"
#include "files/ProjectTestSupport.h"
#include "files/forms/TDlgID_10000.h"
#include "files/forms/TDlgID_202_Halbek.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "input/LoadGroupDialogData.h"
#include "input/forms/AxisChoiceForms.h"
#include "input/forms/TBevestigingForm.h"
#include "input/forms/TCombinatieFilterForm.h"
#include "input/forms/TCombinatieToevoegenForm.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TDiafragmaForm.h"
#include "input/forms/TDlgID_1003.h"
#include "input/forms/TDlgID_1010.h"
#include "input/forms/TDlgID_1020.h"
#include "input/forms/TDlgID_1022_Halbek.h"
#include "input/forms/TDlgID_1032.h"
#include "input/forms/TDlgID_198.h"
#include "input/forms/TDlgID_199.h"
#include "input/forms/TDlgID_200.h"
#include "input/forms/TDlgID_201.h"
#include "input/forms/TDlgID_250.h"
#include "input/forms/TDlgID_251.h"
#include "input/forms/TDlgID_270.h"
#include "input/forms/TDlgID_290.h"
#include "input/forms/TDlgID_300_Halbek.h"
#include "input/forms/TDlgID_302_Halbek.h"
#include "input/forms/TDlgID_393.h"
#include "input/forms/TDlgID_396.h"
#include "input/forms/TDlgID_400.h"
#include "input/forms/TDlgID_5500.h"
#include "input/forms/TDlgID_600.h"
#include "input/forms/TDlgID_6002.h"
#include "input/forms/TDlgID_6004.h"
#include "input/forms/TDlgLastenDaling.h"
#include "model/Tlastenklasse.h"
#include "input/forms/TDlgNieuwLasten.h"
#include "input/forms/TFilterCriteriaForm.h"
#include "input/forms/TLastenOpPunt.h"
#include "input/forms/TSoortCombinatieForm.h"
#include "input/forms/TimeSignalForms.h"
#include "library/forms/TDlgID_340.h"
#include "library/forms/TDlgID_394.h"
#include "library/forms/TGroupNameDialogs.h"
#include "mainwindow/forms/TDlgPrint_Halbek.h"
#include "mainwindow/forms/TGlobaleInstellingen_HalbekForm.h"
#include "mainwindow/forms/TMainform.h"
#include "mainwindow/forms/TRamingDlg.h"
#include "mainwindow/forms/TSplash.h"
#include "mainwindow/forms/TStructureWindow.h"
#include "mainwindow/forms/TVersionInfoDlg.h"
#include "mainwindow/forms/TVoortgangpreview.h"
#include "mainwindow/forms/TWapeningsSchets.h"
#include "mainwindow/forms/TdlghqxCopy.h"
#include "mainwindow/forms/TdlghqxNaam.h"
#include "model/GraphDefinition.h"
#include "model/ListDefinition.h"
#include "model/TCombinaties.h"
#include "model/TPlotOptions.h"
#include "base/ContextHelp.h"
#include "base/TPreviewDocument.h"
#include "library/forms/TDlgID_375.h"
#include "base/forms/TPreviewForm.h"
#include "base/TPrintPreviewBox.h"
#include "base/forms/HelpKeyFallback.h"
#include "platform/Canvas.h"
#include "platform/Folders.h"
#include "platform/HelpViewer.h"
#include "platform/Messages.h"
#include "platform/forms/QtHelpViewer.h"
#include "platform/forms/QtTitleFit.h"
#include "project/forms/THerhalendeStructuurLabelDlg.h"
#include "report/forms/TDlgID_6001.h"
#include "report/forms/TKoptekstDlg.h"
#include "seclib/forms/TDLLKeuzeSectieForm.h"

namespace veltrik {
namespace {

using TFormMaker = std::function<std::unique_ptr<QWidget>()>;

// The main window as the program starts it: its numbered menu texts in the chosen language.
class TStartedMainform : public TMainform {
public:
    TStartedMainform()
    {
        InstallLinks();
        ApplyLanguageAndSettings();
    }
    ~TStartedMainform() override { RemoveLinks(); }
};

// The bar that the windows of one bar show: 5 m from (0, 0, 0) to (4, 3, 0), made when the model has none.
int32_t TheBar()
{
    if (BarCount < 1)
        test::AppendBarRecord(AddModelNode(0, 0, 0), AddModelNode(4, 3, 0));
    return 1;
}

struct TFormCase {
    const char* Name;
    TFormMaker Make;
};

// The windows whose every layout text must have its English text.
std::vector<TFormCase> Forms()
{
    return {
        {"main window", [] { return std::make_unique<TStartedMainform>(); }},
        {"analysis type", [] { return std::make_unique<TSoortAnalyseForm>(); }},
        {"supports", [] { return std::make_unique<TDlgID_300_Halbek>(); }},
        {"load groups", [] { return std::make_unique<TDlgID_1003>(TLoadGroupDialogData{}); }},
        {"structure window",
         [] {
             // Named as the structure window names it.
             auto view = std::make_unique<TStructureView>();
             view->setObjectName("StructureW");
             return view;
         }},
        {"print", [] { return std::make_unique<TDlgPrint_Halbek>(); }},
        {"steel design", [] { return std::make_unique<Tq7_HalbekStaalAnalyseDlg>(); }},
        {"lighting column", [] { return std::make_unique<TVerlichtingsPaalDlg>(); }},
        {"combinations", [] { return std::make_unique<TCombinatiesForm>(); }},
        {"EN 1993-1-1 result", [] { return std::make_unique<TEC3_2Form>(); }},
        {"BS 5950 result", [] { return std::make_unique<TBSForm>(); }},
        {"NEN result", [] { return std::make_unique<TNENForm>(); }},
        {"DIN result", [] { return std::make_unique<TDINForm>(); }},
        {"EA-95 result", [] { return std::make_unique<TEA95Form>(); }},
        {"CM 66 result", [] { return std::make_unique<TCM66BForm>(); }},
        {"CM 66 - AD 80 result", [] { return std::make_unique<TCM66Form>(); }},
        {"NBN EN 40-3-3 result", [] { return std::make_unique<TNBN4033Form>(); }},
        {"AISC 360-10 result", [] { return std::make_unique<TAISCForm>(); }},
        {"NSR-10 result", [] { return std::make_unique<TNSR10Form>(); }},
        {"AISC-LRFD result", [] { return std::make_unique<TAMSForm>(); }},
        {"TBendingLengthForm", [] { return std::make_unique<TBendingLengthForm>(); }},
        {"TCalculationHalbekDlg", [] { return std::make_unique<TCalculationHalbekDlg>(); }},
        {"TModalMassaForm", [] { return std::make_unique<TModalMassaForm>(); }},
        {"TParametersMultiModaleAnalyseForm", [] { return std::make_unique<TParametersMultiModaleAnalyseForm>(); }},
        {"TModaleDempingForm", [] { return std::make_unique<TModaleDempingForm>(); }},
        {"TArchwizForm", [] { return std::make_unique<TArchwizForm>(nullptr); }},
        {"TAssZweiRahmForm", [] { return std::make_unique<TAssZweiRahmForm>(nullptr); }},
        {"TBeamwizForm", [] { return std::make_unique<TBeamwizForm>(nullptr); }},
        {"TDlgBemerk", [] { return std::make_unique<TDlgBemerk>(nullptr); }},
        {"TPitchwizForm", [] { return std::make_unique<TPitchwizForm>(nullptr); }},
        {"TRigidwizForm", [] { return std::make_unique<TRigidwizForm>(nullptr); }},
        {"TRoofwizForm", [] { return std::make_unique<TRoofwizForm>(nullptr); }},
        {"TTrusswizForm", [] { return std::make_unique<TTrusswizForm>(nullptr); }},
        {"TProgressForm", [] { return std::make_unique<TProgressForm>(); }},
        {"TCarteVentFranceForm", [] { return std::make_unique<TCarteVentFranceForm>(); }},
        {"TCarteVentAllemagneForm", [] { return std::make_unique<TCarteVentAllemagneForm>(); }},
        {"TCarteVentGreceForm", [] { return std::make_unique<TCarteVentGreceForm>(); }},
        {"TCarteVentIrlandeForm", [] { return std::make_unique<TCarteVentIrlandeForm>(); }},
        {"TCarteVentItalieForm", [] { return std::make_unique<TCarteVentItalieForm>(); }},
        {"TCarteVentPaysBasForm", [] { return std::make_unique<TCarteVentPaysBasForm>(); }},
        {"TCarteVentPortugalForm", [] { return std::make_unique<TCarteVentPortugalForm>(); }},
        {"TCarteVentSuedeForm", [] { return std::make_unique<TCarteVentSuedeForm>(); }},
        {"TCarteVentSuisseForm", [] { return std::make_unique<TCarteVentSuisseForm>(); }},
        {"TCarteVentRoyaumeUniForm", [] { return std::make_unique<TCarteVentRoyaumeUniForm>(); }},
        {"TCarteVentEspagneForm", [] { return std::make_unique<TCarteVentEspagneForm>(); }},
        {"TTerreinTypeVoorWind", [] { return std::make_unique<TTerreinTypeVoorWind>(); }},
        {"TCarteNeigeFranceForm", [] { return std::make_unique<TCarteNeigeFranceForm>(nullptr); }},
        {"TTerrainEurope", [] { return std::make_unique<TTerrainEurope>(); }},
        {"TTopographyCoefficient", [] { return std::make_unique<TTopographyCoefficient>(); }},
        {"TWindInternPressureEurocodeForm", [] { return std::make_unique<TWindInternPressureEurocodeForm>(); }},
        {"TWindOnLightingColumnsForm", [] { return std::make_unique<TWindOnLightingColumnsForm>(); }},
        {"TWindOnLightingColumn_ColumnShapeForm", [] { return std::make_unique<TWindOnLightingColumn_ColumnShapeForm>(); }},
        {"TDlgID_5000", [] { return std::make_unique<TDlgID_5000>(); }},
        {"TDlgID_5001", [] { return std::make_unique<TDlgID_5001>(); }},
        {"TStatusOptimalisatieForm", [] { return std::make_unique<TStatusOptimalisatieForm>(); }},
        {"TWapeningsDlg", [] { return std::make_unique<TWapeningsDlg>(); }},
        {"TCombinaisonPourQuenbolForm", [] { return std::make_unique<TCombinaisonPourQuenbolForm>(); }},
        {"TCommentarEditForm", [] { return std::make_unique<TCommentarEditForm>(); }},
        {"TDlg_LijstToegewezenKnopen", [] { return std::make_unique<TDlg_LijstToegewezenKnopen>(); }},
        {"TMultiChoosesForm", [] { return std::make_unique<TMultiChoosesForm>(); }},
        {"TNodeVerificationForm", [] { return std::make_unique<TNodeVerificationForm>(); }},
        {"TQuenbolLinkForm", [] { return std::make_unique<TQuenbolLinkForm>(); }},
        {"TTubularConnectionResultsForm", [] { return std::make_unique<TTubularConnectionResultsForm>(); }},
        {"TDlgID_5025", [] { return std::make_unique<TDlgID_5025>(); }},
        {"TBendingLengthFormInfo", [] { return std::make_unique<TBendingLengthFormInfo>(); }},
        {"TBevestigingOptimalisatieForm", [] { return std::make_unique<TBevestigingOptimalisatieForm>(); }},
        {"TDebugRelDoorbDlg", [] { return std::make_unique<TDebugRelDoorbDlg>(); }},
        {"TDlgID_5100", [] { return std::make_unique<TDlgID_5100>(); }},
        {"TDlgID_5101", [] { return std::make_unique<TDlgID_5101>(); }},
        {"TDlgKnikKip", [] { return std::make_unique<TDlgKnikKip>(); }},
        {"TGrafiekForm", [] { return std::make_unique<TGrafiekForm>(); }},
        {"TID_700", [] { return std::make_unique<TID_700>(); }},
        {"TSelectMeestBelastDlg", [] { return std::make_unique<TSelectMeestBelastDlg>(); }},
        {"TStaafGroepVisualisatie", [] { return std::make_unique<TStaafGroepVisualisatie>(); }},
        {"Tq7_HalbekBetonAnalyseDlg", [] { return std::make_unique<Tq7_HalbekBetonAnalyseDlg>(); }},
        {"Tq7_HalbekHoutAnalyseDlg", [] { return std::make_unique<Tq7_HalbekHoutAnalyseDlg>(); }},
        {"TDXFInstellingenDlg", [] { return std::make_unique<TDXFInstellingenDlg>(); }},
        {"TDXFLayerDlgHalbek", [] { return std::make_unique<TDXFLayerDlgHalbek>(); }},
        {"TXMLProgress", [] { return std::make_unique<TXMLProgress>(); }},
        {"TImportIlvaroLog", [] { return std::make_unique<TImportIlvaroLog>(); }},
        {"TDlgID_10000", [] { return std::make_unique<TDlgID_10000>(); }},
        {"TDlgID_202_Halbek", [] { return std::make_unique<TDlgID_202_Halbek>(); }},
        {"TInlezenBestandHqDlg", [] { return std::make_unique<TInlezenBestandHqDlg>(); }},
        {"TKeuzeGlobaalAssenstelselForm", [] { return std::make_unique<TKeuzeGlobaalAssenstelselForm>(); }},
        {"TKeuzeAssenstelselForm", [] { return std::make_unique<TKeuzeAssenstelselForm>(); }},
        {"TBevestigingForm", [] { return std::make_unique<TBevestigingForm>(); }},
        {"TCombinatieToevoegenForm", [] { return std::make_unique<TCombinatieToevoegenForm>(); }},
        {"TDiafragmaForm", [] { return std::make_unique<TDiafragmaForm>(); }},
        {"TDlgID_1010", [] { return std::make_unique<TDlgID_1010>(); }},
        {"TDlgID_1020", [] { return std::make_unique<TDlgID_1020>(); }},
        {"TDlgID_1022_Halbek", [] { return std::make_unique<TDlgID_1022_Halbek>(); }},
        {"TDlgID_1032", [] { return std::make_unique<TDlgID_1032>(); }},
        {"TDlgID_198", [] { return std::make_unique<TDlgID_198>(); }},
        {"TDlgID_199", [] { return std::make_unique<TDlgID_199>(); }},
        {"TDlgID_200", [] { return std::make_unique<TDlgID_200>(); }},
        {"TDlgID_201", [] { return std::make_unique<TDlgID_201>(); }},
        {"TDlgID_270", [] { return std::make_unique<TDlgID_270>(); }},
        {"TDlgID_290", [] { return std::make_unique<TDlgID_290>(); }},
        {"TDlgID_302_Halbek", [] { return std::make_unique<TDlgID_302_Halbek>(); }},
        {"TDlgID_393", [] { return std::make_unique<TDlgID_393>(); }},
        {"TDlgID_396", [] { return std::make_unique<TDlgID_396>(); }},
        {"TDlgID_5500", [] { return std::make_unique<TDlgID_5500>(); }},
        {"TDlgID_601", [] { return std::make_unique<TDlgID_601>(); }},
        {"TDlgID_600", [] { return std::make_unique<TDlgID_600>(); }},
        {"TDlgID_6002", [] { return std::make_unique<TDlgID_6002>(); }},
        {"TDlgLastenDaling", [] { return std::make_unique<TDlgLastenDaling>(); }},
        {"TDlgNieuwLasten", [] { return std::make_unique<TDlgNieuwLasten>(); }},
        {"TLastenOpPunt", [] { return std::make_unique<TLastenOpPunt>(); }},
        {"TSoortCombinatieForm", [] { return std::make_unique<TSoortCombinatieForm>(); }},
        {"TWisselendeBelastingForm", [] { return std::make_unique<TWisselendeBelastingForm>(); }},
        {"TTrapvormigeBelastingForm", [] { return std::make_unique<TTrapvormigeBelastingForm>(); }},
        {"TAddDynamicPatternForm", [] { return std::make_unique<TAddDynamicPatternForm>(); }},
        {"TDynamischeLastenCoefficientForm", [] { return std::make_unique<TDynamischeLastenCoefficientForm>(); }},
        {"TDlgID_340", [] { return std::make_unique<TDlgID_340>(); }},
        {"TDlgID_341", [] { return std::make_unique<TDlgID_341>(); }},
        {"TDlgID_394", [] { return std::make_unique<TDlgID_394>(); }},
        {"TDlgID_391", [] { return std::make_unique<TDlgID_391>(); }},
        {"TDlgID_392", [] { return std::make_unique<TDlgID_392>(); }},
        {"TGlobaleInstellingen_HalbekForm", [] { return std::make_unique<TGlobaleInstellingen_HalbekForm>(); }},
        {"TRamingDlg", [] { return std::make_unique<TRamingDlg>(); }},
        {"TSplash", [] { return std::make_unique<TSplash>(); }},
        {"TVersionInfoDlg", [] { return std::make_unique<TVersionInfoDlg>(); }},
        {"TVoortgangpreview", [] { return std::make_unique<TVoortgangpreview>(); }},
        {"TWapeningsSchets", [] { return std::make_unique<TWapeningsSchets>(); }},
        {"TdlghqxCopy", [] { return std::make_unique<TdlghqxCopy>(); }},
        {"TdlghqxNaam", [] { return std::make_unique<TdlghqxNaam>(); }},
        {"THerhalendeStructuurLabelDlg", [] { return std::make_unique<THerhalendeStructuurLabelDlg>(); }},
        {"TDlgID_6001", [] { return std::make_unique<TDlgID_6001>(); }},
        {"TKoptekstDlg", [] { return std::make_unique<TKoptekstDlg>(); }},
        {"TDLLKeuzeSectieForm", [] { return std::make_unique<TDLLKeuzeSectieForm>(); }},
        {"TDXFStatusDlg", [] { return std::make_unique<TDXFStatusDlg>(); }},

        // Windows that edit an object handed to them: each gets one of its own that outlives it.
        {"TCombinatieFilterForm",
         [] {
             static const TCombinaties combinations;
             return std::make_unique<TCombinatieFilterForm>(nullptr, combinations, nullptr);
         }},
        {"TFilterCriteriaForm",
         [] {
             static TFilterGegevens data;
             static const TCombinaties combinations;
             return std::make_unique<TFilterCriteriaForm>(nullptr, data, combinations);
         }},
        {"TDlgID_402", [] { static TPlotOptions o; return std::make_unique<TDlgID_402>(o); }},
        {"TDlgID_401", [] { static TPlotOptions o; return std::make_unique<TDlgID_401>(o); }},
        {"TSnowGeneratorECForm", [] { static TSnowGeneratorEC g; return std::make_unique<TSnowGeneratorECForm>(g, nullptr); }},
        {"TCasChargeNeigeEC", [] { static TSnowGeneratorEC g; return std::make_unique<TCasChargeNeigeEC>(g, nullptr); }},
        {"TSnowGeneratorBForm", [] { static TSnowGeneratorB g; return std::make_unique<TSnowGeneratorBForm>(g, nullptr); }},
        {"TCasChargeNeigeB", [] { static TSnowGeneratorB g; return std::make_unique<TCasChargeNeigeB>(g, nullptr); }},
        {"TSnowGeneratorFNV65Form",
         [] { static TSnowGeneratorFNV65 g; return std::make_unique<TSnowGeneratorFNV65Form>(g, nullptr); }},
        {"TCasChargeNeigeFAvecNV65",
         [] { static TParametreNeigeFNV65 p; return std::make_unique<TCasChargeNeigeFAvecNV65>(p, nullptr); }},
        {"TCasChargeNeigeF", [] { static TParametreNeigeF p; return std::make_unique<TCasChargeNeigeF>(p, nullptr); }},
        {"TSnowGeneratorGBForm", [] { static TSnowGeneratorGB g; return std::make_unique<TSnowGeneratorGBForm>(g, nullptr); }},
        {"TSnowGeneratorNLForm", [] { static TSnowGeneratorNL g; return std::make_unique<TSnowGeneratorNLForm>(g, nullptr); }},
        {"TWindGeneratorForm", [] { static TContour c; return std::make_unique<TWindGeneratorForm>(c); }},
        {"TCheckMessageDialog", [] { return std::make_unique<TCheckMessageDialog>(5006); }},
        {"TRepairQuestionDialog",
         [] { return std::unique_ptr<QWidget>(TRepairQuestionDialog::ShortBar(7, 0.001, true)); }},
        {"TDlgID_400",
         [] {
             static const uint8_t flags[40] = {};
             return std::make_unique<TDlgID_400>(0, flags);
         }},
        {"TDlgID_6003",
         [] {
             static const TListDefinitionTable table{};
             return std::make_unique<TDlgID_6003>(nullptr, 6003, table, 0);
         }},
        {"TDlgID_6004",
         [] {
             static const TGraphDefinitionTable table{};
             return std::make_unique<TDlgID_6004>(nullptr, 6003, table, 0);
         }},
        {"TConnectionLibraryForm",
         [] {
             static TJointLibrary library;
             return std::make_unique<TConnectionLibraryForm>(library, std::vector<int32_t>{});
         }},
        {"TStatusRekenhartForm",
         [] {
             static TCalculationStatus status;
             return std::make_unique<TStatusRekenhartForm>(status);
         }},

        // Windows of one bar of the model.
        {"TDlgID_251", [] { return std::make_unique<TDlgID_251>(TheBar(), TPoint{0, 0}); }},
        {"TDlgID_250", [] { return std::make_unique<TDlgID_250>(BarTable[TheBar()]->StartNode); }},
        {"TDlgBetonKnik", [] { return std::make_unique<TDlgBetonKnik>(TheBar()); }},
    };
}

// Sets the language for one scope and puts it back.
class TLanguageScope {
public:
    explicit TLanguageScope(int Language) : FOld(CurrentLanguage) { CurrentLanguage = Language; }
    ~TLanguageScope() { CurrentLanguage = FOld; }

private:
    int FOld;
};

// The program's start: the numbered texts, so that the windows fill their numbered items, and a
// preference folder of its own.
class FormTextsTest : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        ForgetFormLanguageFile();
    }
};

// Characters, not bytes, of a UTF-8 text.
size_t CharacterCount(const std::string& Text)
{
    size_t n = 0;
    for (unsigned char c : Text)
        if ((c & 0xC0) != 0x80)
            ++n;
    return n;
}

// A text worth translating: long enough and not only figures, signs and units' symbols.
bool IsTranslatableText(const std::string& Text)
{
    if (CharacterCount(Text) < 2)
        return false;
    for (unsigned char c : Text)
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return true;
    return false;
}

// The column titles of a named table count as its list items.
std::vector<std::string> ColumnTitles(QObject* Control)
{
    std::vector<std::string> titles;
    if (auto* t = qobject_cast<QTableWidget*>(Control))
        for (int c = 0; c < t->columnCount(); ++c)
            if (QTableWidgetItem* h = t->horizontalHeaderItem(c))
                titles.push_back(h->text().toStdString());
    return titles;
}

// The texts of Window that its section of the language file holds: the caption of a form and the
// caption, tip and list items of every named control whose text the program does not set (tag -1),
// each of at least two characters with a letter in it. Key is the window's name, text 1 the Dutch text.
std::vector<TVertaling> CollectWindowTexts(QWidget* Window)
{
    std::vector<TVertaling> lines;
    if (!Window)
        return lines;
    TQtWindowTexts texts(Window);
    const std::string key = texts.Name();
    auto add = [&](const std::string& name, const char* kind, const std::string& text) {
        if (!IsTranslatableText(text))
            return;
        TVertaling line;
        line.Key = key;
        line.Name = name;
        line.Kind = kind;
        line.Text(lngDutch) = text;
        lines.push_back(std::move(line));
    };
    if (texts.IsForm())
        add(key, "Caption", texts.Caption());
    for (auto& c : texts.Components()) {
        if (c->Tag() < 0)
            continue;
        const TComponentClass cls = c->Class();
        if (HasCaptionText(cls))
            add(c->Name(), "Caption", c->Caption());
        if (HasHintText(cls))
            add(c->Name(), "Hint", c->Hint());
        if (HasItemList(cls))
            for (const std::string& item : c->Items())
                add(c->Name(), "Item", item);
    }
    for (QTableWidget* t : Window->findChildren<QTableWidget*>()) {
        if (t->objectName().isEmpty() || t->property("Tag").toInt() < 0)
            continue;
        for (const std::string& title : ColumnTitles(t))
            add(t->objectName().toStdString(), "Item", title);
    }
    return lines;
}

using TTextKey = std::tuple<std::string, std::string, std::string>; // component, kind, Dutch text

// The layout texts of a window: collected in Dutch, without the texts that another mechanism (the
// numbered texts) already puts into the chosen language, which read differently when the window is
// made in English.
std::vector<TVertaling> LayoutTexts(const TFormMaker& Make)
{
    std::vector<TVertaling> dutch, english;
    {
        TLanguageScope scope(lngDutch);
        dutch = CollectWindowTexts(Make().get());
    }
    {
        TLanguageScope scope(lngEnglish);
        english = CollectWindowTexts(Make().get());
    }
    std::multiset<TTextKey> inEnglish;
    for (const TVertaling& e : english)
        inEnglish.insert({e.Name, e.Kind, e.Text(lngDutch)});
    std::vector<TVertaling> kept;
    for (TVertaling& e : dutch) {
        const auto at = inEnglish.find({e.Name, e.Kind, e.Text(lngDutch)});
        if (at == inEnglish.end())
            continue;
        inEnglish.erase(at);
        kept.push_back(std::move(e));
    }
    return kept;
}

// The texts on controls without a name, which no language file can reach: each with the control's class.
std::vector<std::string> UnnamedTexts(QWidget* Window)
{
    std::vector<std::string> texts;
    auto add = [&](QObject* o, const QString& text) {
        const std::string t = text.toStdString();
        if (std::any_of(t.begin(), t.end(), [](unsigned char c) { return std::isalpha(c); }) && t.size() > 1)
            texts.push_back(std::string(o->metaObject()->className()) + ": " + t);
    };
    for (QWidget* w : Window->findChildren<QWidget*>()) {
        if (!w->objectName().isEmpty())
            continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            add(w, l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(w, b->text());
        else if (auto* g = qobject_cast<QGroupBox*>(w))
            add(w, g->title());
    }
    return texts;
}

// The lines of the shipped form language file by window, component, kind and Dutch text.
std::map<std::tuple<std::string, std::string, std::string, std::string>, TVertaling> ShippedLines()
{
    std::map<std::tuple<std::string, std::string, std::string, std::string>, TVertaling> lines;
    TLanguageFileReader f;
    EXPECT_TRUE(f.Open(ProgramFolder() + "lang/TaalStr.Txt"));
    while (f.IsOpen() && !f.Eof()) {
        const TVertaling e = ReadLanguageEntry(f);
        if (!e.Name.empty())
            lines.emplace(std::make_tuple(e.Key, e.Name, e.Kind, e.Text(lngDutch)), e);
    }
    return lines;
}

TEST_F(FormTextsTest, EveryLayoutTextOfTheWindowsHasItsEnglishAndFrenchText)
{
    const auto shipped = ShippedLines();
    std::ostringstream missing;
    std::string withoutFrench;
    int count = 0;
    for (const TFormCase& form : Forms()) {
        SCOPED_TRACE(form.Name);
        const std::vector<TVertaling> texts = LayoutTexts(form.Make);
        // A dialog whose every text is numbered has no layout text to translate.
        static const std::set<std::string> numbered = {"TDlgID_5000", "TDlgID_5025", "TDlgID_10000", "TDlgID_1010",
            "TDlgID_1020", "TDlgID_1022_Halbek", "TDlgID_1032", "TDlgID_198", "TDlgID_199", "TDlgID_200",
            "TDlgID_201", "TDlgID_270", "TDlgID_393", "TDlgID_601", "TDlgID_6002", "TDlgID_340", "TDlgID_341",
            "TDlgID_391", "TDlgID_392", "TCheckMessageDialog", "TRepairQuestionDialog", "TDlgID_400", "TDlgID_6003",
            "TDlgID_6004", "TDlgBetonKnik", "TDlgID_250"};
        if (!numbered.count(form.Name)) {
            EXPECT_FALSE(texts.empty()) << form.Name << " shows no text of its own";
        }
        for (const TVertaling& t : texts) {
            const auto at = shipped.find({t.Key, t.Name, t.Kind, t.Text(lngDutch)});
            // French is offered on the splash and in the language menu: a text the window shows has it.
            if (at != shipped.end() && at->second.Text(lngFrench).empty())
                withoutFrench += t.Key + "|" + t.Name + " " + t.Text(lngDutch) + "\n";
            if (at != shipped.end() && !at->second.Text(lngEnglish).empty())
                continue;
            ++count;
            WriteLanguageFileLine(missing, t, true);
        }
    }
    if (const char* file = std::getenv("VELTRIK_UNNAMED_FORM_TEXTS")) {
        std::ofstream out(file, std::ios::binary);
        for (const TFormCase& form : Forms()) {
            TLanguageScope scope(lngEnglish);
            std::unique_ptr<QWidget> w = form.Make();
            TranslateWindow(w.get());
            for (const std::string& t : UnnamedTexts(w.get()))
                out << form.Name << "\t" << t << "\n";
        }
    }
    if (const char* file = std::getenv("VELTRIK_MISSING_FORM_TEXTS"))
        std::ofstream(file, std::ios::binary) << missing.str();
    EXPECT_EQ(count, 0) << "texts without their English text:\n" << missing.str();
    EXPECT_EQ(withoutFrench, "") << "texts without their French text";
}

// The tables themselves: every text with a Dutch text has its English text, in the numbered texts and in
// the form language file.
TEST_F(FormTextsTest, EveryTextOfTheLanguageTablesHasItsEnglishText)
{
    std::vector<std::string> missing;
    for (const std::string& line : LanguageTable) {
        const std::string dutch = GetTabField(line, 3);
        if (!dutch.empty() && GetTabField(line, 6).empty())
            missing.push_back(GetTabField(line, 1) + "/" + GetTabField(line, 2) + " " + dutch);
    }
    TLanguageFileReader f;
    ASSERT_TRUE(f.Open(ProgramFolder() + "lang/TaalStr.Txt"));
    int entries = 0;
    while (!f.Eof()) {
        const TVertaling e = ReadLanguageEntry(f);
        if (e.Name.empty())
            continue;
        ++entries;
        if (!e.Text(lngDutch).empty() && e.Text(lngEnglish).empty())
            missing.push_back(e.Key + "|" + e.Name + " " + e.Text(lngDutch));
    }
    EXPECT_GT(LanguageTable.size(), 1000u);
    EXPECT_GT(entries, 40);
    std::string list;
    for (const std::string& m : missing)
        list += m + "\n";
    EXPECT_TRUE(missing.empty()) << list;
}

// The windows the engineer meets first, in English: the layout's texts in English, the texts the program
// put on controls left alone, and Dutch back after a switch of the language.
TEST_F(FormTextsTest, AWindowShowsItsTextsInTheChosenLanguage)
{
    TLanguageScope scope(lngEnglish);
    TSoortAnalyseForm analysis;
    auto* first = analysis.findChild<QToolButton*>("SpeedButton1");
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->text().toStdString(), "Eerste-orde analyse");
    auto* label = analysis.findChild<QLabel*>("Label1");
    ASSERT_NE(label, nullptr);
    label->setText("12 of 20"); // as if the program had put a value there
    TranslateWindow(&analysis);
    EXPECT_EQ(first->text().toStdString(), "First-order analysis");
    EXPECT_EQ(label->text().toStdString(), "12 of 20");
    auto* tabs = analysis.findChild<QTabWidget*>("PageControl1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Static analysis");
    // Once per language: a second pass changes nothing.
    TranslateWindow(&analysis);
    EXPECT_EQ(first->text().toStdString(), "First-order analysis");
    CurrentLanguage = lngDutch;
    TranslateWindow(&analysis);
    EXPECT_EQ(first->text().toStdString(), "Eerste-orde analyse");
    EXPECT_EQ(tabs->tabText(0).toStdString(), "Statische analyse");

    // A window translates itself when it first shows.
    CurrentLanguage = lngEnglish;
    InstallWindowTranslation();
    {
        TDlgID_300_Halbek supports;
        supports.show();
        QApplication::processEvents();
        std::vector<std::string> captions;
        for (QAbstractButton* b : supports.findChildren<QAbstractButton*>())
            captions.push_back(b->text().toStdString());
        for (const char* dutch : {"Vrij", "Scharnier", "Inklemming"})
            EXPECT_EQ(std::count(captions.begin(), captions.end(), dutch), 0) << dutch;
        supports.hide();
    }
    RemoveWindowTranslation();
}

TEST_F(FormTextsTest, TheStructureWindowsMenusAndTheLoadGroupColumnsSpeakEnglish)
{
    {
        // The main window's menus without a number: the code menu and its sub-menus.
        TLanguageScope scope(lngEnglish);
        TStartedMainform main;
        ASSERT_NE(main.Action("Normering"), nullptr);
        EXPECT_EQ(main.Action("Normering")->text().toStdString(), "Design code");
        EXPECT_EQ(main.Action("Lastgroepen1")->text().toStdString(), "Load groups...");
    }
    TLanguageScope scope(lngEnglish);
    TStructureView view;
    view.setObjectName("StructureW");
    auto* menu = view.findChild<QMenu*>("PopupMenu1");
    ASSERT_NE(menu, nullptr);
    TranslateWindow(&view);
    auto* copy = menu->findChild<QAction*>("Kopieersectie1");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->text().toStdString(), "Copy section");

    TDlgID_1003 groups{TLoadGroupDialogData{}};
    TranslateWindow(&groups);
    auto* grid = groups.findChild<QTableWidget*>("LoadGroupGrid");
    ASSERT_NE(grid, nullptr);
    std::vector<std::string> titles;
    for (int c = 0; c < grid->columnCount(); ++c)
        titles.push_back(grid->horizontalHeaderItem(c)->text().toStdString());
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[0], "Name");
    EXPECT_EQ(titles[1], "Kind");
    EXPECT_EQ(titles[2], "Category");
}

// In French the windows the engineer meets first speak French: the code menu, the load-group window with
// its columns, kinds and buttons, the combinations window and the default names of the load groups.
TEST_F(FormTextsTest, InFrenchTheMainWindowAndTheLoadAndCombinationWindowsSpeakFrench)
{
    {
        TLanguageScope scope(lngFrench);
        TStartedMainform main;
        ASSERT_NE(main.Action("Normering"), nullptr);
        EXPECT_EQ(main.Action("Normering")->text().toStdString(), "Norme de calcul");
        EXPECT_EQ(main.Action("Lastgroepen1")->text().toStdString(), "Groupes de charges...");
    }
    TLanguageScope scope(lngFrench);
    TDlgID_1003 groups{TLoadGroupDialogData{}};
    TranslateWindow(&groups);
    EXPECT_EQ(groups.windowTitle().toStdString(), "Groupes de charges");
    auto* grid = groups.findChild<QTableWidget*>("LoadGroupGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text().toStdString(), "Nom");
    EXPECT_EQ(grid->horizontalHeaderItem(1)->text().toStdString(), "Type");
    auto* kinds = groups.findChild<QComboBox*>("Kind1");
    ASSERT_NE(kinds, nullptr);
    EXPECT_EQ(kinds->itemText(0).toStdString(), "1 Toujours ensemble");
    auto* cancel = groups.findChild<QAbstractButton*>("CancelButton");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->text().toStdString(), "Annuler");

    TCombinatiesForm combinations;
    TranslateWindow(&combinations);
    EXPECT_EQ(combinations.windowTitle().toStdString(), "Combinaisons");
    auto* add = combinations.findChild<QAbstractButton*>("SpeedButton1");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->text().toStdString(), "Nouvelle combinaison");

    EXPECT_EQ(GetIndexedText(351, 1), "Poids propre");
    EXPECT_EQ(GetIndexedText(351, 4), "Groupe de charges 3");
}

// Every text of the shipped language files that the program shows has its French wording: the window
// texts, the numbered texts, the assistants' and the section library's texts. A wording holds the same
// placeholders as the English text, or the program puts the values in the wrong place or reads past them.
TEST_F(FormTextsTest, EveryTextOfTheLanguageFilesHasItsFrenchWordingWithTheSamePlaceholders)
{
    const std::regex placeholder(R"(%%[sdSD]|%[-0-9.]*[sdfgSD]|%[0-9]|\^[0-9]|@[0-9]{5})");
    auto placeholders = [&](const std::string& text) {
        std::multiset<std::string> found;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
            found.insert(it->str());
        return found;
    };
    std::vector<std::string> missing, differing;
    auto check = [&](const std::string& where, const std::string& shown, const std::string& english,
                     const std::string& french) {
        if (shown.empty() && english.empty())
            return;
        if (french.empty())
            missing.push_back(where + " " + (english.empty() ? shown : english));
        else if (!english.empty() && placeholders(english) != placeholders(french))
            differing.push_back(where + " " + english + " -> " + french);
    };
    for (const std::string& line : LanguageTable)
        check(GetTabField(line, 1) + "/" + GetTabField(line, 2), GetTabField(line, 2 + lngDutch),
              GetTabField(line, 2 + lngEnglish), GetTabField(line, 2 + lngFrench));
    // The assistants keep their own order of languages: German, Dutch, French, English.
    const struct {
        const char* File;
        int Shown, French, English;
    } files[] = {{"TaalStr.Txt", lngDutch, lngFrench, lngEnglish},
                 {"TaalStrDLL.Txt", lngDutch, lngFrench, lngEnglish},
                 {"TaalStrAss.Txt", 1, 3, 4}};
    int entries = 0;
    for (const auto& file : files) {
        TLanguageFileReader f;
        ASSERT_TRUE(f.Open(ProgramFolder() + "lang/" + file.File)) << file.File;
        while (!f.Eof()) {
            const TVertaling e = ReadLanguageEntry(f);
            if (e.Name.empty())
                continue;
            ++entries;
            check(std::string(file.File) + " " + e.Key + "|" + e.Name, e.Text(file.Shown), e.Text(file.English),
                  e.Text(file.French));
        }
    }
    EXPECT_GT(LanguageTable.size(), 1700u);
    EXPECT_GT(entries, 2200);
    std::string list;
    for (const std::string& m : missing)
        list += m + "\n";
    EXPECT_TRUE(missing.empty()) << missing.size() << " texts without French:\n" << list;
    list.clear();
    for (const std::string& m : differing)
        list += m + "\n";
    EXPECT_TRUE(differing.empty()) << list;
}

// A check's result dialog names its code in every language; none is called by its layout's name.
TEST_F(FormTextsTest, TheCheckResultDialogsNameTheirCode)
{
    for (int language : {lngDutch, lngEnglish}) {
        TLanguageScope scope(language);
        for (const TFormCase& form : Forms()) {
            const std::string name = form.Name;
            if (name.find("result") == std::string::npos)
                continue;
            SCOPED_TRACE(name + (language == lngDutch ? " in Dutch" : " in English"));
            std::unique_ptr<QWidget> w = form.Make();
            TranslateWindow(w.get());
            const std::string title = w->windowTitle().toStdString();
            EXPECT_NE(title, "Box");
            EXPECT_FALSE(title.empty());
            if (language == lngEnglish) {
                for (const char* dutch : {"norm", "Staafcontrole"})
                    EXPECT_EQ(title.find(dutch), std::string::npos) << title;
            }
        }
    }
}

// The check buttons of a result dialog show their whole caption in English, whose captions run longer
// than the Dutch ones the panel was laid out for.
TEST_F(FormTextsTest, TheCheckResultButtonsShowTheirWholeCaption)
{
    TLanguageScope scope(lngEnglish);
    for (const TFormCase& form : Forms()) {
        if (std::string(form.Name).find("result") == std::string::npos)
            continue;
        SCOPED_TRACE(form.Name);
        std::unique_ptr<QWidget> w = form.Make();
        TranslateWindow(w.get());
        w->show();
        QApplication::processEvents();
        auto* panel = w->findChild<QTabWidget*>("PageControl1");
        ASSERT_NE(panel, nullptr);
        EXPECT_GE(panel->width(), 300);
        for (int page = 0; page < panel->count(); ++page) {
            panel->setCurrentIndex(page);
            QApplication::processEvents();
            for (QToolButton* b : panel->widget(page)->findChildren<QToolButton*>()) {
                if (!b->isVisibleTo(w.get()))
                    continue;
                EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
            }
            // A look at the dialog as the engineer sees it: VELTRIK_SCREENSHOT_DIR names the folder.
            if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
                w->grab().save(QString::fromUtf8(shots) + "/" + w->objectName() + "-" + QString::number(page) + ".png");
        }
        w->hide();
    }
}

// In English no window shows a Dutch word as it first shows: neither a layout text without its English
// text nor a text the program put in before or after the window was translated (a design text of a
// label the program fills later, a caption made in code). In French neither: where the French text is
// missing the English one stands in, never the Dutch one. The assistants and the section choice are
// plug-ins that take the program's language when they are called, as here.
TEST_F(FormTextsTest, NoWindowShowsADutchWordInEnglishOrFrench)
{
    // The French snow map is reached from no menu (no code mode leads to its generator).
    static const std::set<std::string> unreached = {"TCarteNeigeFranceForm"};
    // The short captions of the limit states ("UGT", "GGT ZC", ...) are the ones the generated
    // combinations are named with; the add-combination window shows them beside the long captions.
    static const std::set<std::string> combinationNameWords = {"ugt", "ggt"};
    test::TTranslatedWindows translated;
    for (const int language : {lngEnglish, lngFrench}) {
        TLanguageScope scope(language);
        const char* in = language == lngEnglish ? " in English" : " in French";
        for (const TFormCase& form : Forms()) {
            if (unreached.count(form.Name))
                continue;
            SCOPED_TRACE(std::string(form.Name) + in);
            std::unique_ptr<QWidget> w = form.Make();
            if (auto* wizard = qobject_cast<TWizardForm*>(w.get()))
                wizard->SetLanguage(PluginLanguageOf(language));
            if (auto* sections = qobject_cast<TDLLKeuzeSectieForm*>(w.get()))
                sections->SetLanguage(language);
            w->show();
            QApplication::processEvents();
            for (const std::string& t : test::DutchTextsOf(w.get(), language)) {
                const std::string word = t.substr(t.rfind('[') + 1, t.size() - t.rfind('[') - 2);
                if (!combinationNameWords.count(word))
                    ADD_FAILURE() << form.Name << in << " shows " << t;
            }
            w->hide();
        }
    }
}

// Texts a window puts together after it was translated follow the language too: the caption of the page
// header or footer window by what it edits, and the column titles of the load-descent grids with the unit
// in use.
TEST_F(FormTextsTest, TheTextsAWindowPutsTogetherAfterItsTranslationAreEnglish)
{
    test::TTranslatedWindows translated;
    TLanguageScope scope(lngEnglish);
    TKoptekstDlg page;
    page.show();
    QApplication::processEvents();
    for (const auto& [mode, caption] : {std::pair{2, "Footer"}, std::pair{1, "Header"}}) {
        page.LoadLines(mode, {"left&[->]mid&[->]right"});
        EXPECT_EQ(page.windowTitle().toStdString(), caption);
    }
    // The composition of a load, loaded into the shown window: the grid is filled again.
    TLastendaling entry;
    TDlgLastenDaling descent;
    descent.SetEntry(&entry);
    descent.show();
    QApplication::processEvents();
    descent.LoadFromEntry(1, 1, 1);
    auto* library = descent.findChild<TAdvStringGrid*>("ID_18");
    auto* composition = descent.findChild<TAdvStringGrid*>("ID_19");
    ASSERT_NE(library, nullptr);
    ASSERT_NE(composition, nullptr);
    EXPECT_EQ(library->Cell(0, 0).toStdString(), "Material");
    const std::pair<int, const char*> titles[] = {{0, "Material"}, {3, "Length "}, {4, "Width "}, {5, "Height "},
                                                   {6, "Weight "}};
    for (const auto& [column, word] : titles)
        EXPECT_TRUE(composition->Cell(column, 0).startsWith(QString::fromUtf8(word)))
            << column << ": " << composition->Cell(column, 0).toStdString();
}

// A text on a control without a name is out of reach of the language file: only figures, symbols, units and
// texts that read the same in every language may stand there.
TEST_F(FormTextsTest, NoWindowShowsAWordThatNoLanguageFileReaches)
{
    static const std::set<std::string> sameInEveryLanguage = {
        "QLabel:  (M<0) =", "QLabel:  (M>0) =", "QLabel: 40 < t <= 100", "QLabel: Cpi :", "QLabel: Drawing Units",
        "QLabel: H :", "QLabel: Halbek          ->          DXF", "QLabel: L :", "QLabel: cm", "QLabel: fu",
        "QLabel: kN", "QLabel: kNm", "QLabel: fy", "QLabel: j:", "QLabel: kmod = ", "QLabel: m/s\u00b2",
        "QLabel: m\u00b2", "QLabel: pixels",
        "QLabel: s - factor", "QLabel: t <= 40", "QLabel: t =", "QLabel: x :", "QLabel: z :",
        "QLabel: \u03b3M = ", "QLabel: \u03c8 = \u03c8k \u00b7 \u03c80 :", "QRadioButton: Invisible",
        "QRadioButton: Off", "QRadioButton: On", "QRadioButton: Visible",
        // The lighting column's symbols and units.
        "QLabel: q :", "QLabel: R :", "QLabel: t :", "QLabel: N :", "QLabel: tw :", "QLabel: dw :", "QLabel: n :",
        "QLabel: mox :", "QLabel: moy :", "QLabel: Ae :", "QLabel: mm", "QLabel: mm\u00b2", "QLabel: \u00b0"};
    TLanguageScope scope(lngEnglish);
    for (const TFormCase& form : Forms()) {
        std::unique_ptr<QWidget> w = form.Make();
        TranslateWindow(w.get());
        for (const std::string& t : UnnamedTexts(w.get()))
            EXPECT_TRUE(sameInEveryLanguage.count(t)) << form.Name << " shows \"" << t << "\" on a control without a name";
    }
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The window that Forms() makes under Name.
std::unique_ptr<QWidget> MakeForm(const std::string& Name)
{
    for (const TFormCase& c : Forms())
        if (Name == c.Name)
            return c.Make();
    return nullptr;
}

// F1 in every window whose page the help holds shows that page in the help window the program installs;
// a window without a page of its own shows the contents. The key goes to the window's first field, or to
// the window itself.
TEST_F(FormTextsTest, FOneInEveryWindowWithAHelpPageShowsItsPage)
{
    TQtHelpViewer viewer;
    IHelpViewer* previous = SetHelpViewer(&viewer);
    struct TCase {
        const char* Form;
        const char* Topic; // "Section1": the top of the contents
    };
    const TCase cases[] = {
        {"TGlobaleInstellingen_HalbekForm", "790"},
        {"print", "Section700"},
        {"TRamingDlg", "Section150"},
        {"TdlghqxCopy", "Section160"},
        {"THerhalendeStructuurLabelDlg", "Section170"},
        {"TDlgID_198", "Section190"},
        {"TDlgID_400", "Section210"},
        {"TDlgID_270", "Section270"},
        {"TDlgID_290", "Section280"},
        {"supports", "Section290"},
        {"TDlgID_250", "Section320"},
        {"TDlgID_251", "Section320"},
        {"TDlgID_1010", "Section350"},
        {"TDlgID_1020", "Section360"},
        {"TDlgID_1022_Halbek", "Section370"},
        {"TDlgLastenDaling", "Section400"},
        {"steel design", "Section420"},
        {"Tq7_HalbekHoutAnalyseDlg", "Section430"},
        {"Tq7_HalbekBetonAnalyseDlg", "Section440"},
        {"TWapeningsDlg", "Section440"},
        {"TDlgID_202_Halbek", "Section800"},
        {"TWindGeneratorForm", "Section830"},
        {"TTerrainEurope", "Section830"},
        {"TWindInternPressureEurocodeForm", "Section830"},
        {"TSnowGeneratorNLForm", "Section100"},
        {"TWapeningsSchets", "Section155"},
        {"TDlgID_302_Halbek", "Section300"},
        {"TDlgID_401", "Section470"},
        {"TDlgID_402", "Section470"},
        {"TSnowGeneratorBForm", "Section840"},
        {"load groups", "Section330"},
        {"TParametersMultiModaleAnalyseForm", "Section380"},
        {"combinations", "Section340"},
        {"TDlgID_394", "Section500"},
        {"TDlgID_340", "Section520"},
        {"TDlgID_341", "Section520"},
        {"TDlgKnikKip", "Section450"},
        {"TBendingLengthFormInfo", "Section460"},
        {"TDlgID_5000", "Section620"},
        {"TDlgID_5001", "Section630"},
        {"TDlgID_5500", "Section640"},
        {"TConnectionLibraryForm", "Section670"},
        // The windows that answer F1 through the program's own fallback (as main() installs it).
        {"analysis type", "Section390"}, // the static tab is in front
        {"TRigidwizForm", "Section902"},
        {"TDLLKeuzeSectieForm", "Section530"},
        {"TDXFLayerDlgHalbek", "Section720"},
        {"TDlgID_201", "Section195"},
        {"TDlgID_5101", "Section660"},
        {"TDlgID_5100", "Section650"},
        {"TSplash", "Section10"},
        {"TdlghqxNaam", "Section165"},
        {"TDlgBemerk", "Section910"},
        {"TCarteVentFranceForm", "Section835"},
        {"TCarteVentGreceForm", "Section835"},
        {"TCarteVentItalieForm", "Section835"},
        {"TTerreinTypeVoorWind", "Section836"},
        // Windows without a page of their own.
        {"TSnowGeneratorECForm", "Section1"},
    };
    InstallHelpKeyFallback();
    for (int language : {lngDutch, lngFrench}) {
        TLanguageScope scope(language);
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(c.Form) + ", language " + std::to_string(language));
            std::unique_ptr<QWidget> window = MakeForm(c.Form);
            ASSERT_NE(window, nullptr);
            // The assistants speak the language the program starts them in.
            if (auto* wizard = qobject_cast<TWizardForm*>(window.get()))
                wizard->SetLanguage(PluginLanguageOf(language));
            if (auto* remarks = qobject_cast<TDlgBemerk*>(window.get()))
                remarks->HelpLanguage = language;
            TRecordingMessageUi messages;
            viewer.Window()->hide();
            viewer.Window()->setWindowTitle(QString());
            window->show();
            QApplication::processEvents();
            QWidget* target = window->findChild<QLineEdit*>();
            if (!target || !target->isVisible())
                target = window.get();
            QTest::keyClick(target, Qt::Key_F1);
            EXPECT_TRUE(viewer.Window()->isVisible()) << "no help window";
            EXPECT_FALSE(viewer.Window()->windowTitle().isEmpty());
            EXPECT_EQ(viewer.Window()->source().fragment().toStdString(), c.Topic);
            EXPECT_TRUE(messages.Shown.empty()) << messages.Shown.front().Text;
            window->hide();
        }
    }
    RemoveHelpKeyFallback();
    viewer.Window()->hide();
    SetHelpViewer(previous);
}

// The sweep behind the table above: every window that the help's topic table names by its window name shows
// that topic on F1, whatever folder it comes from, so that a window with a page never falls back to nothing.
TEST_F(FormTextsTest, FOneInEveryWindowOfTheTopicTableShowsItsTopic)
{
    TQtHelpViewer viewer;
    IHelpViewer* previous = SetHelpViewer(&viewer);
    TLanguageScope scope(lngDutch);
    InstallHelpKeyFallback(); // as main() does
    int swept = 0;
    for (const TFormCase& form : Forms()) {
        std::unique_ptr<QWidget> window = form.Make();
        std::string topic;
        GetHelpSection(window->objectName().toStdString(), topic);
        if (topic.empty())
            continue;
        SCOPED_TRACE(form.Name);
        ++swept;
        // The assistants speak the language the program starts them in.
        if (auto* wizard = qobject_cast<TWizardForm*>(window.get()))
            wizard->SetLanguage(PluginLanguageOf(lngDutch));
        if (auto* remarks = qobject_cast<TDlgBemerk*>(window.get()))
            remarks->HelpLanguage = lngDutch;
        TRecordingMessageUi messages;
        viewer.Window()->hide();
        viewer.Window()->setSource(QUrl());
        window->show();
        QApplication::processEvents();
        QTest::keyClick(window.get(), Qt::Key_F1);
        EXPECT_TRUE(viewer.Window()->isVisible()) << "F1 opened no help";
        EXPECT_EQ(viewer.Window()->source().fragment().toStdString(), topic);
        EXPECT_TRUE(messages.Shown.empty()) << messages.Shown.front().Text;
        window->hide();
    }
    // The windows of the table that the forms above make (the check results of one bar are made elsewhere).
    EXPECT_GE(swept, 50);
    RemoveHelpKeyFallback();
    viewer.Window()->hide();
    SetHelpViewer(previous);
}

// Whether the help file of Language holds the anchor Topic (empty: the contents, which every file has).
bool HelpFileHolds(int Language, const std::string& Topic)
{
    std::ifstream in(ProgramFolder() + HelpFileName(Language));
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return !page.empty() && (Topic.empty() || page.find("id=\"" + Topic + "\"") != std::string::npos);
}

// F1 is never silent: in every window the program has, in Dutch and in French, the key (from the window's first
// field, or the window itself) asks for exactly one help page that the help file of the language holds, and
// no message. The print preview and the section dialog, which need what they show, are made here.
TEST_F(FormTextsTest, FOneIsNeverSilent)
{
    InstallHelpKeyFallback();
    TPrintPreviewBox previewBox;
    previewBox.OnMakePreview = [](TPreviewDocument&, ICanvas&, int32_t) {};
    std::vector<TFormCase> forms = Forms();
    forms.push_back(
        {"TDlgID_375",
         [] { return std::make_unique<TDlgID_375>(TFixedSectionRecord{}, std::vector<TFixedMaterialRecord>{}); }});
    for (int language : {lngDutch, lngFrench}) {
        TLanguageScope scope(language);
        previewBox.Language = PreviewLanguageOf(language);
        std::map<std::string, std::string> opened; // window -> topic
        auto check = [language, &opened](QWidget& window, const std::string& name) {
            SCOPED_TRACE(name + ", language " + std::to_string(language));
            if (auto* wizard = qobject_cast<TWizardForm*>(&window))
                wizard->SetLanguage(PluginLanguageOf(language));
            if (auto* remarks = qobject_cast<TDlgBemerk*>(&window))
                remarks->HelpLanguage = language;
            TRecordingHelpViewer viewer;
            TRecordingMessageUi messages;
            window.show();
            QApplication::processEvents();
            window.activateWindow();
            QWidget* target = window.findChild<QLineEdit*>();
            if (!target || !target->isVisible())
                target = &window;
            QTest::keyClick(target, Qt::Key_F1);
            ASSERT_EQ(viewer.Requests.size(), 1u) << "F1 asked for no help, or for more than one page";
            EXPECT_EQ(viewer.Requests[0].File, ProgramFolder() + HelpFileName(language));
            EXPECT_TRUE(HelpFileHolds(language, viewer.Requests[0].Topic)) << viewer.Requests[0].Topic;
            EXPECT_TRUE(messages.Shown.empty()) << messages.Shown.front().Text;
            opened[name] = viewer.Requests[0].Topic;
            window.hide();
        };
        for (const TFormCase& form : forms) {
            std::unique_ptr<QWidget> window = form.Make();
            check(*window, form.Name);
        }
        SetPreviewWindowShow([&check](TPreviewDocument& document) {
            TPreviewForm form(document);
            check(form, "print preview");
        });
        previewBox.Execute();
        SetPreviewWindowShow(nullptr);
        // The two windows made here open their own pages.
        EXPECT_EQ(opened["print preview"], "Section710");
        EXPECT_EQ(opened["TDlgID_375"], "Section510");
        EXPECT_EQ(opened.size(), forms.size() + 1);
    }
    RemoveHelpKeyFallback();
}

// The dialogs whose titles a window manager cut ("Calculation of buck...lengths...", "Add dyna...") show
// them whole, in English as in Dutch, with the widening the program installs.
TEST_F(FormTextsTest, DialogsShowTheirWholeTitle)
{
    InstallWindowTranslation();
    InstallTitleFit();
    for (int language : {lngEnglish, lngDutch}) {
        TLanguageScope scope(language);
        for (const char* name : {"TBendingLengthForm", "TBendingLengthFormInfo", "TAddDynamicPatternForm", "steel design",
                                 "TCombinaisonPourQuenbolForm", "TParametersMultiModaleAnalyseForm"}) {
            SCOPED_TRACE(std::string(name) + ", language " + std::to_string(language));
            std::unique_ptr<QWidget> window = MakeForm(name);
            ASSERT_NE(window, nullptr);
            window->show();
            QApplication::processEvents();
            EXPECT_FALSE(window->windowTitle().isEmpty());
            EXPECT_GE(window->width(), TitleWidth(*window)) << window->windowTitle().toStdString();
            window->hide();
        }
    }
    RemoveTitleFit();
    RemoveWindowTranslation();
}

// In French the steel design dialog shows French labels, and its French help page quotes them as the dialog
// shows them.
TEST_F(FormTextsTest, InFrenchTheSteelDesignDialogShowsTheLabelsItsHelpPageQuotes)
{
    TLanguageScope scope(lngFrench);
    Tq7_HalbekStaalAnalyseDlg dialog;
    TranslateWindow(&dialog);
    std::ifstream in(ProgramFolder() + HelpFileName(lngFrench));
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t from = page.find("<h2 id=\"Section420\">");
    ASSERT_NE(from, std::string::npos);
    const std::string topic = page.substr(from, page.find("<h2 ", from + 1) - from);
    EXPECT_EQ(topic.find("néerlandais"), std::string::npos);
    const std::pair<const char*, const char*> labels[] = {
        {"RadioButton1", "Profils actuels"},
        {"RadioButton2", "Pour toutes les barres le profil :"},
        {"RadioButton3", "Toutes les barres de la même classe de profils :"},
        {"Button1", "Choisir le profil"},
        {"RadioButton4", "Toutes dans le même profil"},
        {"RadioButton5", "Barres alignées dans le même profil"},
        {"SpeedButtonTest", "Combinaisons..."},
        {"Button4", "Calculer"},
        {"Button3", "Annuler"},
    };
    for (const auto& [name, french] : labels) {
        SCOPED_TRACE(name);
        auto* control = dialog.findChild<QAbstractButton*>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text().trimmed().toStdString(), french);
        EXPECT_NE(topic.find(std::string("« ") + french + " »"), std::string::npos);
    }
}

} // namespace
} // namespace veltrik
