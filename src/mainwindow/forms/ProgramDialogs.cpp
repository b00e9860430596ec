#include "connections/forms/ConnectionForms.h"
#include "mainwindow/forms/ProgramDialogs.h"

#include "exchange/forms/TDXFInstellingenDlg.h"
#include "exchange/forms/XmlImportForms.h"
#include "exchange/forms/TDXFLayerDlgHalbek.h"

#include "analysis/forms/TDlgID_402.h"
#include "analysis/forms/TBendingLengthForm.h"
#include "analysis/forms/TCalculationHalbekDlg.h"
#include "base/forms/TPreviewForm.h"
#include "codes/SteelSectionRoutinesEN2003.h"
#include "codes/forms/CheckResultDialogs.h"
#include "codes/forms/SteelCheckDialogs.h"
#include "codes/forms/SteelSettingsDialogs.h"
#include "codes/forms/TAmericanForm.h"
#include "codes/forms/TBSForm.h"
#include "codes/forms/TCM66BForm.h"
#include "codes/forms/TCM66Form.h"
#include "codes/forms/TEA95Form.h"
#include "codes/forms/TDINForm.h"
#include "codes/forms/TNBN4033Form.h"
#include "codes/forms/TNENForm.h"
#include "codes/forms/TEC3_2Form.h"
#include "codes/forms/TimberCheckDialogs.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ConcreteMaterialLaws.h"
#include "design/forms/DesignRunWindows.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "design/forms/TDlgID_401.h"
#include "design/forms/TDlgID_5101.h"
#include "design/forms/PreCalculationDialogs.h"
#include "design/forms/TBendingLengthFormInfo.h"
#include "design/TBendingLength.h"
#include "design/forms/TID_700.h"
#include "design/forms/TSelectMeestBelastDlg.h"
#include "files/FileCommandSettings.h"
#include "files/forms/TDlgID_10000.h"
#include "files/forms/TDlgID_202_Halbek.h"
#include "files/forms/TInlezenBestandHqDlg.h"
#include "input/PlotOptionsEditing.h"
#include "input/forms/InputDialogs.h"
#include "input/forms/TCombinatiesForm.h"
#include "connections/forms/TConnectionLibraryForm.h"
#include "connections/library/TJointLibrary.h"
#include "mainwindow/PrintDialogRun.h"
#include "mainwindow/ReportCommands.h"
#include "mainwindow/RtfReport.h"
#include "mainwindow/forms/TDlgPrint_Halbek.h"
#include "mainwindow/forms/TWapeningsSchets.h"
#include "platform/forms/QtCanvas.h"
#include "platform/forms/QtMetafile.h"
#include "platform/Messages.h"
#include "model/TAnalyseModel.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "views/StructureDrawing.h"
#include "views/forms/ViewClipboardCopyForm.h"

#include <QImage>
#include <QPainter>
#include <string>

namespace veltrik {

namespace {

// The buckling-length run's debug pictures: a structure view drawn as the active window on a
// 500 x 500 bitmap at 96 dots per inch.
void InstallBucklingDebugPictures()
{
    TBucklingAnalysisServices services = BucklingAnalysisServices();
    services.SaveViewPicture = [](int32_t View, const std::string& Path) {
        constexpr int kSide = 500, kDotsPerInch = 96;
        constexpr int kDotsPerMetre = 3780; // 96 / 0.0254, rounded
        QImage picture(kSide, kSide, QImage::Format_RGB32);
        picture.setDotsPerMeterX(kDotsPerMetre);
        picture.setDotsPerMeterY(kDotsPerMetre);
        picture.fill(Qt::white);
        const int32_t keptView = CurrentView;
        CurrentView = View;
        try {
            QPainter painter(&picture);
            TQtCanvas canvas(painter);
            PrintActiveWindow(true, &canvas, kDotsPerInch, kSide, kSide, View);
        } catch (...) {
            CurrentView = keptView;
            throw;
        }
        CurrentView = keptView;
        picture.save(QString::fromStdString(Path), "BMP");
    };
    SetBucklingAnalysisServices(std::move(services));
}

} // namespace

void InstallProgramDialogs()
{
    InstallSizingDxfDialog();
    InstallXmlImportWindows();
    InstallDxfImportDialogs();
    InstallPreviewWindow();
    InstallUnitsDialog();
    InstallSteelSettingsDialogs();
    InstallEC3_2ResultDialog();
    InstallBSResultDialog();
    InstallEA95ResultDialog();
    InstallCM66BResultDialog();
    InstallCM66ResultDialog();
    InstallDINResultDialog();
    InstallNBN4033ResultDialog();
    InstallAmericanResultDialogs();
    InstallNENResultDialog();
    InstallInputDialogs();
    InstallReportDialogs();
    InstallPreCalculationDialogs();
    InstallDesignRunWindows();
    InstallWorkflowProgressDialog();
    InstallDesignWorkflowDialogs();
    SetCombinationsWindowOpener([] { ShowCombinationsWindow(); });
    InstallConcreteSettingsDialogs();
    InstallMostLoadedDialog();
    InstallOptimisationForms();
    InstallViewCopy();
    // The plot-choice dialog edits the working copy of the plot options.
    SetPlotDialogOpener(1, [] { return TDlgID_402::Edit(PlotOptionsWorkingCopy) ? mrOk : mrCancel; });
    InstallPlotDataDialog();
    InstallReinforcementSketchWindow();
    // A concrete slab gets steel on its top and bottom faces only and no stirrups.
    SetActiveStructureIsSlab([] {
        const TGeometry* active = GetGeometryCollection().ActiveGeometry();
        return active && active->StructureKind == ConcreteSlab;
    });
    InstallTimberCheckDialogs();
    InstallSteelCheckDialogs();
    SetCheckReportIniFile([] { return ProgramIniFileName(); });
    SetRtfPictureTextMeasure(QtTextMeasure());
    InstallCheckReportDocument();
    InstallSteelSectionRoutinesEN();
    InstallConnectionLibrary();
    InstallConnectionLibraryWindow();
    InstallConnectionForms();
    // The node labels name the project joints their bar ends refer to.
    JointNameLookup = [](uint32_t Reference, std::string& Name) {
        return AnalyseModel && AnalyseModel->ConnectionLibrary().ReferenceName(Reference, Name);
    };
    InstallBarReinforcementValidity();
    InstallSaveChangesDialog();
    InstallProjectReadProgressWindow();
    InstallBucklingLengthDialogs();
    InstallBendingLengthForm();
    InstallBucklingDebugPictures();
}

} // namespace veltrik
