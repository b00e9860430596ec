#include "mainwindow/MenuCommands.h"

#include <cmath>
#include <cstdlib>
#include <iterator>
#include <utility>
#include <vector>

#include "analysis/ResultsState.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/ViewLink.h"
#include "mainwindow/AnalysisDriver.h"
#include "mainwindow/MainFormRefresh.h"
#include "mainwindow/ResultsTable.h"
#include "base/UnitTable.h"
#include "model/ConcreteStrength.h"
#include "concrete/ConcreteSettingsCommands.h"
#include "design/DesignCommands.h"
#include "design/DesignResults.h"
#include "files/ImportExportCommands.h"
#include "files/ModelBlock.h"
#include "files/NewModel.h"
#include "files/OpenCommands.h"
#include "files/Preferences.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "files/StructureChecks.h"
#include "input/GraphDefinitionsCommand.h"
#include "input/StructureWindowCommands.h"
#include "input/VisibilityAndGrouping.h"
#include "input/PlotOptionsEditing.h"
#include "library/LibraryFiles.h"
#include "files/LibraryCommands.h"
#include "model/FileState.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/MemberCheckCommand.h"
#include "mainwindow/StartupState.h"
#include "model/BarLoadTransfer.h"
#include "model/ByteImage.h"
#include "model/DesignTypes.h"
#include "model/EditBookkeeping.h"
#include "model/LoadGroupUserInput.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "platform/RunMonitor.h"
#include "project/ProjectLoadGroupKinds.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "mainwindow/ReportCommands.h"
#include "views/ViewCommands.h"
#include "views/ProgramWindows.h"

namespace veltrik {

namespace {

constexpr double SelectionTolerance = 0.0001; // m: a bar counts as horizontal or vertical within this

bool AskToSave()
{
    if (!ModelChanged)
        return true;
    bool canContinue = false;
    AskSaveChanges(canContinue);
    return canContinue;
}

bool SaveResultsOption()
{
    return Instellingen && Instellingen->SaveResults != 0;
}

bool IsStructureView()
{
    return CurrentView >= 1 && CurrentView <= 3;
}

void Beep()
{
    SystemBeep(5);
}

int ViewIndex()
{
    return CurrentView - 1;
}

// Every node and bar deselected in the current view, unless Shift is held.
void ClearSelectionUnlessShift()
{
    if (ShiftKeyState & 1)
        return;
    const int v = ViewIndex();
    for (int32_t i = 1; i <= NodeCount; ++i)
        NodeTable[i]->Selected[v] = 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        BarTable[i]->Selected[v] = 0;
}

void ToggleBar(int32_t i)
{
    TBarRecord& bar = *BarTable[i];
    bar.Selected[ViewIndex()] ^= 1;
}

// The end nodes of unselected bars are deselected, then those of selected bars selected.
void SyncEndNodes()
{
    const int v = ViewIndex();
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord& bar = *BarTable[i];
        if (bar.Selected[v])
            continue;
        NodeTable[bar.StartNode]->Selected[v] = 0;
        NodeTable[bar.EndNode]->Selected[v] = 0;
    }
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord& bar = *BarTable[i];
        if (!bar.Selected[v])
            continue;
        NodeTable[bar.StartNode]->Selected[v] = 1;
        NodeTable[bar.EndNode]->Selected[v] = 1;
    }
}

void RecountAndShowSelection(bool ResultsTable)
{
    const int v = ViewIndex();
    SelectedNodeCounts[v] = 0;
    SelectedBarCounts[v] = 0;
    for (int32_t i = 1; i <= NodeCount; ++i)
        SelectedNodeCounts[v] += NodeTable[i]->Selected[v] ? 1 : 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        SelectedBarCounts[v] += BarTable[i]->Selected[v] ? 1 : 0;
    MainWindowLink().UpdateControls();
    MainFormHost().InvalidateView(CurrentView);
    if (ResultsTable && CurrentView == 3)
        RedrawWindow(5);
}

double Extent(const TBarRecord& bar, int axis)
{
    const TNodeRecord& a = *NodeTable[bar.StartNode];
    const TNodeRecord& b = *NodeTable[bar.EndNode];
    const double d[3] = {b.X - a.X, b.Y - a.Y, b.Z - a.Z};
    return std::fabs(d[axis]);
}

bool SelectsBar(int32_t Item, const TBarRecord& bar)
{
    const double dx = Extent(bar, 0), dy = Extent(bar, 1), dz = Extent(bar, 2);
    const double e = SelectionTolerance;
    switch (Item) {
    case 1: return true;
    case 2: return dy < e;
    case 3: return dx < e && dz < e;
    case 4: return dy > e && (dx > e || dz > e);
    default: return false;
    }
}

void SelectCommand(int32_t Item)
{
    if (!IsStructureView())
        return;
    if (Item == 5 || Item == 8) {
        // The selection is cleared before the question; a cancelled question leaves it cleared.
        ClearSelectionUnlessShift();
        int32_t n = 0;
        const bool ok = Item == 5 ? AskBarNumber(n) : AskNodeNumber(n);
        if (!ok)
            return;
        if (Item == 5 && n >= 1 && n <= BarCount && BarTable[n]->Visible)
            ToggleBar(n);
        if (Item == 8 && n >= 1 && n <= NodeCount && NodeTable[n]->Visible)
            NodeTable[n]->Selected[ViewIndex()] ^= 1;
        if (Item == 5)
            SyncEndNodes();
        RecountAndShowSelection(true);
        return;
    }
    if (Item < 1 || Item > 4)
        return;
    ClearSelectionUnlessShift();
    for (int32_t i = 1; i <= BarCount; ++i)
        if (BarTable[i]->Visible && SelectsBar(Item, *BarTable[i]))
            ToggleBar(i);
    SyncEndNodes();
    RecountAndShowSelection(true);
}

std::string WithoutAmpersands(std::string s)
{
    std::erase(s, '&');
    return s;
}

void SelectByNameCommand(int32_t Family, int32_t Item)
{
    const int32_t count = Family == 142 ? SectionMenuItemCount : MaterialMenuItemCount;
    if (Item < 1 || Item > count)
        return;
    const std::string text = WithoutAmpersands(MainFormHost().SubMenuItemCaption(Family, Item));
    if (!IsStructureView())
        return;
    ClearSelectionUnlessShift();
    for (int32_t i = 1; i <= BarCount; ++i) {
        if (!BarTable[i]->Visible)
            continue;
        const std::string name = Family == 142 ? BarSectionMenuName(i) : BarMaterialName(i);
        if (name == text)
            ToggleBar(i);
    }
    SyncEndNodes();
    RecountAndShowSelection(false);
}

std::string CodeItem(int32_t Code)
{
    return "ID_145" + std::string(Code < 10 ? "0" : "") + std::to_string(Code);
}

std::string AnnexItem(int32_t Variant)
{
    return "ID_1460" + std::to_string(Variant);
}

bool IsCubeStrengthCode(int32_t Code)
{
    return Code == 8 || Code == 9; // BS 8110 and NEN 6720 work with cube strength
}

void AfterCodeChange()
{
    // The concrete code, its annex and the strength are stored with the project.
    MarkModelChanged();
    if (!ReinforcementDesignDone)
        return;
    ReinforcementDesignDone = false;
    RedrawWindow(3);
    MainWindowLink().UpdateControls();
    RedrawWindow(5);
}

void ConcreteCodeCommand(int32_t N)
{
    if (N < 1 || N > 11 || N == DesignCodeNumber)
        return;
    IMainFormHost& host = MainFormHost();
    const int32_t old = DesignCodeNumber;
    host.SetMenuItemChecked(CodeItem(old), false);
    if (old == 10 && DesignCodeVariant >= 0)
        host.SetMenuItemChecked(AnnexItem(DesignCodeVariant), false);
    host.SetMenuItemChecked(CodeItem(N), true);
    if (IsCubeStrengthCode(old) && !IsCubeStrengthCode(N))
        ConcreteStrength = CubeToCylinderStrength(ConcreteStrength);
    if (!IsCubeStrengthCode(old) && IsCubeStrengthCode(N))
        ConcreteStrength = CylinderToCubeStrength(ConcreteStrength);
    DesignCodeNumber = static_cast<int16_t>(N);
    AfterCodeChange();
}

void AnnexCommand(int32_t N)
{
    if (N < 0 || N > 2)
        return;
    IMainFormHost& host = MainFormHost();
    if (DesignCodeNumber != 10) {
        host.SetMenuItemChecked(CodeItem(DesignCodeNumber), false);
        host.SetMenuItemChecked(CodeItem(10), true);
        if (IsCubeStrengthCode(DesignCodeNumber))
            ConcreteStrength = CubeToCylinderStrength(ConcreteStrength);
        DesignCodeNumber = 10;
        if (DesignCodeVariant >= 0)
            host.SetMenuItemChecked(AnnexItem(DesignCodeVariant), false);
        DesignCodeVariant = -1;
    }
    if (N == DesignCodeVariant)
        return;
    if (DesignCodeVariant >= 0)
        host.SetMenuItemChecked(AnnexItem(DesignCodeVariant), false);
    host.SetMenuItemChecked(AnnexItem(N), true);
    DesignCodeVariant = static_cast<int16_t>(N);
    AfterCodeChange();
}

void FileCommand(int32_t Item)
{
    switch (Item) {
    case 1:
    case 3:
        if (!AskToSave())
            return;
        LeaveProjectForNew();
        RedrawAllWindows();
        ModelChanged = false;
        ViewChangedSinceSave = false;
        return;
    case 2:
        if (!AskToSave())
            return;
        OpenProjectCommand();
        MainFormHost().PlaceViewScrollBars();
        RedrawAllWindows();
        return;
    case 5:
        if (!CheckAllStructures())
            return;
        if (HasFileName) {
            SaveProject(SaveResultsOption());
        } else {
            bool saved = false;
            SaveProjectAs(saved, SaveResultsOption());
        }
        return;
    case 6: {
        if (!CheckAllStructures())
            return;
        bool saved = false;
        SaveProjectAs(saved, SaveResultsOption());
        if (!saved)
            return;
        ModelChanged = false;
        ViewChangedSinceSave = false;
        FileMenuLink().SetSaveItemEnabled(false);
        HasFileName = true;
        return;
    }
    case 8:
        if (AskToSave())
            ImportModel();
        return;
    case 9:
        ExportModel();
        return;
    case 11:
        MainFormHost().ShowPrinterSetup();
        return;
    case 13: {
        // The printout carries the file name kept in the settings; ours comes back whatever happens.
        const std::string kept = CurrentFileName;
        if (Instellingen)
            CurrentFileName = Instellingen->SavedFileName;
        try {
            PrintActiveWindow();
            RedrawAllWindows();
        } catch (...) {
            CurrentFileName = kept;
            throw;
        }
        CurrentFileName = kept;
        return;
    }
    case 15: {
        const int step = MainFormHost().GetCurrentStep();
        PrintCalculationReport();
        MainFormHost().SetCurrentStep(step);
        return;
    }
    case 17:
        MainWindowLink().CloseMainWindow();
        return;
    default:
        return;
    }
}

void EditCommand(int32_t Item)
{
    switch (Item) {
    case 1:
        if (!UndoAvailable)
            return;
        {
            // Taking a step back on a large model takes a moment: the busy cursor until the views are
            // projected again.
            TBusyCursor busy;
            const TUndoStepUnderWay step;
            // A design run's step gives back the results and checks of the model on its other side, and
            // results that stood untouched since the step's snapshot belong to the models on both sides:
            // those stay (the checks and the design too, where they are as untouched). Any other results
            // belong to the model the step takes away.
            const bool carried = UndoStepCarriesResults();
            const bool keepResults = carried || (ResultsAvailable && ResultsUntouchedSinceSnapshot());
            const bool keepDesign = carried || DesignUntouchedSinceSnapshot();
            if (!keepResults)
                DiscardResults(0, -1);
            else if (!keepDesign)
                ClearDesignResults(true);
            // The load groups are the project's: the kinds a load-group step gives back hold in the
            // combinations of the other structures too, as they do in the live one's.
            const bool loadGroups = std::abs(UndoActionCode) == kLoadGroupsUndoAction;
            const std::vector<int16_t> kindsBefore(std::begin(LoadGroupKinds), std::end(LoadGroupKinds));
            TakeUndoStep();
            // So do the results the step gives back or takes away; where the other structures got their
            // combinations back with them, those follow the kinds as they did before.
            if (loadGroups && !FollowLoadGroupStepInOtherStructures()) {
                std::vector<int32_t> changedKinds;
                for (int32_t g = 0; g < LoadGroupTableSize; ++g)
                    if (kindsBefore[static_cast<size_t>(g)] != LoadGroupKinds[g])
                        changedKinds.push_back(g);
                FollowKindsInOtherStructures(changedKinds, false);
            }
            if (keepResults) {
                // The reinforcement records came back with the model; without their design they go.
                if (!keepDesign && AnalyseModel)
                    AnalyseModel->ClearReinforcementRecords();
                MarkModelChanged();
            }
            ExchangeUndoStructureKind();
            RedrawAllWindows();
            MainWindowLink().ProjectAllViews();
        }
        RecountAndShowSelection(true);
        UpdateMainFormControls();
        return;
    case 3:
    case 5:
    case 6:
        Beep();
        return;
    case 4:
        CopyWindowToClipboard();
        return;
    default:
        return;
    }
}

void ScreenCommand(int32_t Item)
{
    const bool view = IsStructureView();
    switch (Item) {
    case 1:
        if (!view)
            break;
        if (ViewLink().ViewScale(CurrentView) > ModelExtentTolerance())
            MainFormHost().PressZoomTool();
        else
            Beep();
        break;
    case 2:
        if (view)
            MainFormHost().PressPanTool();
        break;
    case 3:
        if (!view)
            break;
        if (ViewLink().ViewScale(CurrentView) < MaxViewScale)
            ZoomOut();
        else
            Beep();
        break;
    case 4:
        if (!view)
            break;
        if (AnalyseModel)
            AnalyseModel->CenterViewOnNodes(CurrentView);
        MainWindowLink().ProjectAllViews();
        ZoomToFit(CurrentView, true, true, -1, -1, -1, -1, MainFormHost().GetCurrentStep());
        MarkViewChanged();
        break;
    case 6: ShowGridDialog(); break;
    case 7: ShowDrawingDepthDialog(); break;
    case 8: {
        Prefs.AxisCrossShown = Prefs.AxisCrossShown ? 0 : 1;
        const bool shown = Prefs.AxisCrossShown != 0;
        MainFormHost().SetMenuItemChecked("ID_13108", shown);
        TGeometryCollection& project = GetGeometryCollection();
        for (int32_t i = 1; i <= project.Count(); ++i)
            if (TStructureW* window = project.GetWindow(i)) {
                window->GetScreensettings().SetAxesShown(shown);
                window->FormPaint();
            }
        for (int32_t w = 1; w <= 3; ++w)
            RedrawWindow(w);
        break;
    }
    case 10: ShowPerspectiveDialog(); break;
    case 11: MainFormHost().ShowFontDialog(); break;
    case 12: ShowUnitsDialog(); break;
    case 14: GroupSelectedBars(); break;
    case 15: UngroupSelectedBars(); break;
    case 17: ShowDesignTypeDialog(); break;
    default: break;
    }
    MainWindowLink().UpdateControls();
}

void AnalysisCommand(int32_t Item)
{
    // "Berekenen staal en hout" checks the sections the bars have; a bar without one would only be
    // refused, so the steel design dialog opens instead, where a section is chosen for it.
    if (Item == 10 && LiveBarKinds().WithoutSection) {
        if (TStructureW* window = GetGeometryCollection().ActiveWindow())
            StartDesign(*window, TDesignStart::Steel);
        return;
    }
    if (Item == 1 || Item == 5 || Item == 10) {
        if (!CheckAllStructures())
            return;
        // The checks of a large structure take a while: the window gets its events before the run goes on.
        RunMonitor().ProcessEvents();
        if (!AskToSave())
            return;
    }
    switch (Item) {
    case 1: RunAnalysisCommand(false); return;
    case 5: RunReinforcementCommand(); return;
    case 7: ShowSteelSettingsDialog(); return;
    case 8: ShowTimberSettingsDialog(); return;
    case 9: ShowStructureErrorsDialog(); return;
    case 10: RunMemberCheckCommand(); return;
    case 15: RunAnalysisCommand(true); return;
    default: return;
    }
}

void WindowCommand(int32_t Item)
{
    switch (Item) {
    case 1:
    case 2:
    case 3:
        MainFormHost().BringWindowForward(Item);
        return;
    case 5:
    case 6:
        MainFormHost().BringWindowForward(Item - 1);
        return;
    case 10:
        MainFormHost().ArrangeWindows();
        return;
    default:
        return;
    }
}

void ResultsTableKindCommand(int32_t Item)
{
    if (Item < 1 || Item > 5)
        return;
    if (Prefs.ResultsKind != Item) {
        Prefs.ResultsKind = Item;
        RedrawWindow(5);
    }
    for (int k = 1; k <= 5; ++k)
        MainFormHost().SetMenuItemChecked("ID_1390" + std::to_string(k), k == Item);
}

void HideCommand(int32_t Item)
{
    const int32_t v = IsStructureView() ? CurrentView : 3;
    switch (Item) {
    case 1: HideSelected(v); break;
    case 2: HideUnselected(v); break;
    case 3: ShowAllElements(); break;
    default: return;
    }
    RedrawWindow(1);
    RedrawWindow(2);
    if (ResultsAvailable) {
        RedrawWindow(3);
        RefreshResultsTable(true);
    }
}

} // namespace

int32_t NumberFromName(const std::string& Name, size_t From)
{
    if (Name.size() <= From)
        return 0;
    int32_t n = 0;
    for (size_t i = From; i < Name.size(); ++i) {
        if (Name[i] < '0' || Name[i] > '9')
            return 0;
        n = n * 10 + (Name[i] - '0');
        if (n > 1000000)
            return 0;
    }
    return n;
}

bool ToolbuttonCommand(int32_t N, int32_t& Family, int32_t& Item)
{
    struct TEntry { int32_t Family, Item; };
    static constexpr TEntry table[] = {
        {0, 0},      {129, 1},  {129, 2},  {129, 5},  {129, 13}, {140, 1},  {140, 2},  {140, 3},
        {131, 1},    {131, 2},  {131, 3},  {131, 4},  {131, 6},  {131, 7},  {132, 1},  {132, 2},
        {133, 1},    {133, 5},  {133, 10}, {131, 14}, {131, 15}, {131, 17},
    };
    if (N < 1 || N > 21)
        return false;
    Family = table[N].Family;
    Item = table[N].Item;
    return true;
}

bool WindowButtonCommand(int32_t N, int32_t& Family, int32_t& Item)
{
    switch (N) {
    case 40: Family = 134; Item = 1; return true;
    case 41: Family = 134; Item = 2; return true;
    case 42: Family = 134; Item = 3; return true;
    case 44:
    case 45: Family = 130; Item = 1; return true;
    case 48: Family = 134; Item = 5; return true;
    case 49: Family = 134; Item = 6; return true;
    default: return false;
    }
}

void ExecuteMenuCommand(int32_t Family, int32_t Item)
{
    // A command given while a run lets the window have its events could start a second run or change
    // (or free) the model the run is reading and publishing for: it is not taken.
    if (AnalysisRunInProgress())
        return;
    switch (Family) {
    case 128:
        if (Item == 1)
            MainFormHost().ShowAboutBox();
        return;
    case 129: FileCommand(Item); return;
    case 130: EditCommand(Item); return;
    case 131: ScreenCommand(Item); return;
    case 132:
        if (Item == 1)
            ShowDisplayOptionsDialog(0);
        else if (Item == 2)
            EditPlotOptions(0, PlotOptions);
        CurrentView = 1;
        return;
    case 133: AnalysisCommand(Item); return;
    case 134: WindowCommand(Item); return;
    case 136: SelectCommand(Item); return;
    case 137:
        if (Item == 1) NewMaterialLibrary();
        else if (Item == 2) ChooseMaterialLibrary();
        else if (Item == 3) EditMaterialLibrary();
        return;
    case 138:
        if (Item == 1) NewSectionLibrary();
        else if (Item == 2) ChooseSectionLibrary();
        else if (Item == 3) EditSectionLibrary();
        return;
    case 139: ResultsTableKindCommand(Item); return;
    case 140: HideCommand(Item); return;
    case 141:
        if (Item == 1) ShowConcreteSettingsDialog();
        else if (Item == 2) ShowReinforcingSteelDialog();
        return;
    case 142:
    case 143: SelectByNameCommand(Family, Item); return;
    case 145: ConcreteCodeCommand(Item); return;
    case 146: AnnexCommand(Item); return;
    case 147:
        if (Item == 1) ShowReportListsDialog();
        else if (Item == 2) ShowGraphDefinitionsDialog();
        return;
    default:
        return; // 135, 144 and every family outside 128..147
    }
}

bool RoomForAnotherStructure()
{
    if (GetGeometryCollection().Count() < MaxStructures)
        return true;
    TMessageRequest request;
    request.Number = 813;
    request.Text = FormatOneString(GetLanguageText(0, 813, CurrentLanguage), std::to_string(MaxStructures));
    request.Caption = "Halbek";
    request.Type = TMsgDlgType::mtWarning;
    MessageUi().Show(request);
    return false;
}

void NewStructureCommand()
{
    if (!RoomForAnotherStructure())
        return;
    TGeometryCollection& project = GetGeometryCollection();
    project.AddStructure(NewStructureName(project));
    MarkModelChanged();
    // The result-series list offers the series of the live structure only.
    MainWindowLink().FillResultSeriesCombo();
    UpdateStructureCaptions();
}

void DeleteStructureCommand()
{
    TGeometryCollection& project = GetGeometryCollection();
    const TGeometry* active = project.ActiveGeometry();
    if (!active)
        return;
    TMessageRequest request;
    request.Number = 615;
    request.Text = FormatOneString(GetLanguageText(0, 615, CurrentLanguage), active->GetName());
    request.Caption = GetLanguageText(0, 616, CurrentLanguage);
    request.Type = TMsgDlgType::mtConfirmation;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    request.ButtonCaptions = {GetLanguageText(0, 223, CurrentLanguage), GetLanguageText(0, 224, CurrentLanguage)};
    if (MessageUi().Show(request) != mrYes)
        return;
    project.DeleteStructure(project.ActiveIndex());
    // The deletion is final. The structure now live keeps its last edit as its own undo step, but an Undo
    // given right after the deletion would take back that edit in place of the deletion: nothing is offered.
    UndoActionCode = 0;
    SaveUndoSnapshot();
    MarkModelChanged();
    MainWindowLink().FillResultSeriesCombo();
    UpdateStructureCaptions();
}

namespace {

constexpr int32_t kKindQuestion = 632;
constexpr int32_t kKindQuestionCaption = 633;
// The undo step of a change of kind is named after what it mostly takes: "delete loads".
constexpr int32_t kUndoStructureKindAction = 17;

bool AnyBarDesignSettings()
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarHasOwnDesignSettings(b))
            return true;
    return false;
}

bool ConfirmKindChange()
{
    TMessageRequest request;
    request.Number = kKindQuestion;
    request.Text = GetLanguageText(0, kKindQuestion, CurrentLanguage);
    request.Caption = GetLanguageText(0, kKindQuestionCaption, CurrentLanguage);
    request.Type = TMsgDlgType::mtWarning;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    request.ButtonCaptions = {GetLanguageText(0, 223, CurrentLanguage), GetLanguageText(0, 224, CurrentLanguage)};
    return MessageUi().Show(request) == mrYes;
}

} // namespace

bool ChangeStructureKindCommand(int32_t Kind, bool AlwaysAsk)
{
    TGeometry* active = GetGeometryCollection().ActiveGeometry();
    if (!active || Kind < SingleStructure || Kind > ConcreteSlab || Kind == active->StructureKind)
        return false;
    // The list asked only with results; then it deleted every load of a structure without results unasked.
    const bool loses =
        ResultsAvailable || MemberChecksDone || ReinforcementDesignDone || AnyLoadToDelete() || AnyBarDesignSettings();
    if ((AlwaysAsk || loses) && !ConfirmKindChange())
        return false;
    UndoActionCode = kUndoStructureKindAction;
    SaveUndoSnapshot();
    UndoStructureKind = active->StructureKind;
    active->StructureKind = Kind;
    if (ResultsAvailable)
        DiscardResults(0, -1);
    ResetAllBarDesignSettings();
    DeleteAllLoads();
    MarkModelChanged();
    return true;
}

void ExchangeUndoStructureKind()
{
    TGeometry* active = GetGeometryCollection().ActiveGeometry();
    if (!active || UndoStructureKind == 0)
        return;
    std::swap(active->StructureKind, UndoStructureKind);
    // The loads step names the loads per metre of a repeating structure.
    UpdateStructureCaptions();
}

void RenameStructureCommand(const std::string& Name)
{
    TGeometry* active = GetGeometryCollection().ActiveGeometry();
    if (active && !Name.empty() && Name != active->GetName()) {
        active->SetName(Name);
        MarkModelChanged();
    }
    UpdateStructureCaptions();
}

void StructureCopied()
{
    MarkModelChanged();
    // The result-series list offers the series of the live structure, which is the copy now.
    MainWindowLink().FillResultSeriesCombo();
    UpdateStructureCaptions();
}

namespace {

bool AskNumber(const std::string& Prompt, int32_t& N)
{
    std::string value = N > 0 ? std::to_string(N) : std::string("1");
    if (!MessageUi().InputQuery("Halbek", Prompt, value))
        return false;
    try {
        size_t used = 0;
        const long parsed = std::stol(value, &used);
        if (used != value.size())
            return false;
        N = static_cast<int32_t>(parsed);
    } catch (...) {
        N = 0; // not a number: nothing is selected
    }
    return true;
}

std::function<bool(bool, int32_t&)>& NumberPromptHook()
{
    static std::function<bool(bool, int32_t&)> hook;
    return hook;
}

} // namespace

void SetNumberPromptHook(std::function<bool(bool Bar, int32_t& N)> Hook)
{
    NumberPromptHook() = std::move(Hook);
}

bool AskBarNumber(int32_t& N)
{
    if (NumberPromptHook())
        return NumberPromptHook()(true, N);
    return AskNumber(WithoutAmpersands(GetLanguageText(-1, 13605, CurrentLanguage)), N);
}

bool AskNodeNumber(int32_t& N)
{
    if (NumberPromptHook())
        return NumberPromptHook()(false, N);
    return AskNumber(WithoutAmpersands(GetLanguageText(-1, 13608, CurrentLanguage)), N);
}

std::string BarSectionMenuName(int32_t Bar)
{
    // The entry the used-sections menu shows, so that every item selects its own bars.
    return UsedSectionEntry(Bar);
}

std::string BarMaterialName(int32_t Bar)
{
    const auto& bytes = BarTable[Bar]->Section.Bytes;
    return byteimage::ShortStringText(bytes.data() + TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName,
                           TFixedMaterialRecord::kNameLength);
}

} // namespace veltrik
