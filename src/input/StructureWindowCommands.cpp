#include "input/StructureWindowCommands.h"

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

#include "base/GeneralHelpers.h"
#include "base/MainWindowLink.h"
#include "base/Pending.h"
#include "design/TBendingLength.h"
#include "model/BarLoadTransfer.h"
#include "model/FileState.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TDiafragma.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/TControleerStructuur.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik {

namespace {

constexpr int kLoadsView = 1; // view 2
constexpr int kUndoDeleteLoads = 17;
constexpr int kClickLimit = 4; // pixels

// Restores the bars' member numbers and the member count when it goes out of scope.
class TMemberNumbersKept {
public:
    TMemberNumbersKept() : FCounter(MemberGroupCounter())
    {
        FNumbers.reserve(static_cast<size_t>(BarCount));
        for (int32_t b = 1; b <= BarCount; ++b)
            FNumbers.push_back(BarTable[b]->MemberNumber);
    }
    ~TMemberNumbersKept()
    {
        for (int32_t b = 1; b <= BarCount && static_cast<size_t>(b) <= FNumbers.size(); ++b)
            BarTable[b]->MemberNumber = FNumbers[static_cast<size_t>(b - 1)];
        MemberGroupCounter() = FCounter;
    }
    TMemberNumbersKept(const TMemberNumbersKept&) = delete;
    TMemberNumbersKept& operator=(const TMemberNumbersKept&) = delete;

private:
    std::vector<int32_t> FNumbers;
    int16_t FCounter;
};

} // namespace

bool ClickNotMoved(TPoint Press, TPoint Release)
{
    return std::abs(Release.X - Press.X) + std::abs(Release.Y - Press.Y) < kClickLimit;
}

bool RightClickNotMoved(TPoint Press, TPoint Release)
{
    return std::abs(Release.X - Press.X) < kClickLimit && std::abs(Release.Y - Press.Y) < kClickLimit;
}

int32_t DeleteSelectedDiaphragms(const std::function<void()>& AfterEach)
{
    if (!AnalyseModel)
        return 0;
    int32_t removed = 0;
    // Each removal renumbers the list: search again from the start, at most as often as there were.
    for (int32_t pass = AnalyseModel->DiaphragmCount(); pass > 0; --pass) {
        TDiafragma* found = nullptr;
        for (int32_t i = 1; i <= AnalyseModel->DiaphragmCount() && !found; ++i)
            if (AnalyseModel->Diaphragm(i)->Selected())
                found = AnalyseModel->Diaphragm(i);
        if (!found)
            break;
        AnalyseModel->RemoveDiaphragm(found);
        ++removed;
        if (AfterEach)
            AfterEach();
    }
    return removed;
}

bool DeleteSelectedLoads(int32_t ShownCombination)
{
    if (ShownCombination != 0 || CurrentLoadGroup < 1 || CurrentLoadGroup > LoadGroupChainCount)
        return false;
    if (SelectedNodeCounts[kLoadsView] <= 0 && SelectedBarCounts[kLoadsView] <= 0)
        return false;
    UndoActionCode = kUndoDeleteLoads;
    SaveUndoSnapshot();
    // The loads of the current group; a mass group also takes the selected nodes' added masses.
    DeleteLoadsOfSelection();
    IMainWindowLink& window = MainWindowLink();
    window.RedrawWindow(2);
    window.RedrawWindow(4);
    window.DiscardResults(2, -1);
    return true;
}

namespace {
bool PlaneStructureRequested = false;
} // namespace

void RequestPlaneStructureForRun(bool On)
{
    PlaneStructureRequested = On;
}

bool TakePlaneStructureRequest()
{
    return std::exchange(PlaneStructureRequested, false);
}

void MakeStructure2D(const std::function<void()>& RegroupMembers)
{
    // The out-of-plane restraints turn a frame drawn in the plane XY into a plane model for the design
    // run; a structure that leaves that plane carries its own supports, which must not be overwritten.
    if (StructureLeavesPlaneXY())
        return;
    const TMemberNumbersKept kept;
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->MemberNumber = 0;
    MemberGroupCounter() = 0;
    if (RegroupMembers)
        RegroupMembers();
    else
        GroupBarsIntoMembersStrict(); // bars that continue each other form one member
    // The members meeting at each node.
    std::vector<std::set<int32_t>> members(static_cast<size_t>(NodeCount) + 1);
    std::vector<int32_t> bars(static_cast<size_t>(NodeCount) + 1, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (const int32_t n : {BarTable[b]->StartNode, BarTable[b]->EndNode})
            if (n >= 1 && n <= NodeCount) {
                members[static_cast<size_t>(n)].insert(BarTable[b]->MemberNumber);
                ++bars[static_cast<size_t>(n)];
            }
    constexpr int kZ = 2, kRotX = 3, kRotY = 4;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        TNodeRecord& node = *NodeTable[n];
        const bool supportedInPlane = node.Support[0] != 0 || node.Support[1] != 0 || node.Support[5] != 0;
        double outOfPlane = SupportRestrained;
        if (!supportedInPlane && (bars[static_cast<size_t>(n)] <= 1 || members[static_cast<size_t>(n)].size() <= 1))
            outOfPlane = 0; // a free end or a node inside one member
        node.Support[kZ] = node.Support[kRotX] = node.Support[kRotY] = outOfPlane;
    }
}

namespace {
TResultDoubleClick& ResultDoubleClickSlot()
{
    static TResultDoubleClick hook;
    return hook;
}
} // namespace

void SetResultDoubleClickHook(TResultDoubleClick Hook) { ResultDoubleClickSlot() = std::move(Hook); }

void RunResultDoubleClick(int Step, int32_t Bar, TPoint Press)
{
    if (ResultDoubleClickSlot())
        ResultDoubleClickSlot()(Step, Bar, Press);
}

namespace {
TDesignDialogHook& DesignDialogSlot()
{
    static TDesignDialogHook hook;
    return hook;
}
const char* const kCheckRefusedLine = "[STR]751[\\STR]";
constexpr int kStopDesignQuestion = 32953;
} // namespace

bool StructureCheckAllowsDesign(TStructureW& Window)
{
    TGeometryCollection* project = FindGeometryCollection();
    TControleerStructuur& check = Window.GetStructureCheck();
    if (project && project->ActiveGeometry())
        check.SetGeometry(project->ActiveGeometry());
    if (check.Check())
        return true; // every marker ignored (or none)
    check.ShowMarkers(Window, false);
    IMainWindowLink& main = MainWindowLink();
    // What was found, which nodes or bars and where, between the question's lead and the question itself.
    const std::string question =
        main.GetMessageText(743) + "\n\n" + check.FaultLines() + "\n\n" + main.GetMessageText(kStopDesignQuestion);
    const int32_t answer =
        MessageDlgCaptions(question, main.GetMessageText(744), TMsgDlgType::mtInformation,
                           {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, {main.GetMessageText(223), main.GetMessageText(224)}, 0);
    if (answer != mrYes)
        return true;
    TScreensettings& settings = Window.GetScreensettings();
    settings.SetLineCount(1);
    settings.SetLine(1, kCheckRefusedLine);
    main.UpdateControls(); // refills the message memo
    return false;
}

std::string DesignStartLine(TDesignStart Kind, int NationalCode)
{
    const bool dutch = NationalCode == 1 || NationalCode == 4;
    if (Kind == TDesignStart::Concrete)
        return dutch ? "[STR]870[\\STR]" : "[STR]736[\\STR]";
    return dutch ? "[STR]869[\\STR]" : "[STR]737[\\STR]";
}

void SetDesignDialogHook(TDesignDialogHook Hook) { DesignDialogSlot() = std::move(Hook); }

void StartDesign(TStructureW& Window, TDesignStart Kind)
{
    if (!StructureCheckAllowsDesign(Window))
        return;
    if (!DesignDialogSlot()) {
        VELTRIK_PENDING("the design dialogs of the palette's design runs");
        return;
    }
    TGeometryCollection* project = FindGeometryCollection();
    const TGeometry* geometry = project ? project->ActiveGeometry() : nullptr;
    int32_t kind = geometry ? geometry->StructureKind : SingleStructure;
    // Steel and timber know the repeating structure; concrete also the slab.
    if (kind == ConcreteSlab && Kind != TDesignStart::Concrete)
        kind = SingleStructure;
    TScreensettings& settings = Window.GetScreensettings();
    settings.ShowMessageLine(DesignStartLine(Kind, NationalCodeMode), nullptr);
    MainWindowLink().UpdateControls();
    if (!DesignDialogSlot()(Kind, kind))
        settings.RestoreMessageLines(nullptr);
    MainWindowLink().UpdateControls();
}

std::string FirstDroppedProject(const std::vector<std::string>& Names)
{
    for (const std::string& name : Names) {
        const size_t dot = name.rfind('.');
        const size_t slash = name.find_last_of('/');
        if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
            continue;
        const std::string ext = name.substr(dot);
        if (ext == ".hqx" || ext == ".hq!")
            return name;
    }
    return {};
}

} // namespace veltrik
