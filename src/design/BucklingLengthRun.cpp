#include "design/BucklingLengthRun.h"

#include <string>
#include <vector>

#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "design/DesignResults.h"
#include "design/TBendingLength.h"
#include "model/BarGeometry.h"
#include "model/StructureShape.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

// A support value below this holds the freedom.
constexpr double kRestrained = -0.0001;

TBucklingChoiceDialogHook& ChoiceDialog()
{
    static TBucklingChoiceDialogHook hook;
    return hook;
}

// The rotations about X and Y of every node, relaxed for the run where the node is not fully fixed in the
// plane: a column then takes its end restraint from the frame, not from an out-of-plane support.
class TRelaxedSupports {
public:
    void Relax()
    {
        FSaved.assign(static_cast<size_t>(NodeCount) + 1, {0.0, 0.0});
        for (int32_t n = 1; n <= NodeCount; ++n) {
            TNodeRecord& node = *NodeTable[n];
            FSaved[static_cast<size_t>(n)] = {node.Support[3], node.Support[4]};
            std::array<double, 6> s{};
            for (size_t k = 0; k < 6; ++k)
                s[k] = node.Support[k];
            if (NodeSupportKind(s) != 5)
                node.Support[3] = node.Support[4] = 0.0;
        }
        FActive = true;
    }
    void PutBack()
    {
        if (!FActive)
            return;
        FActive = false;
        for (int32_t n = 1; n <= NodeCount && static_cast<size_t>(n) < FSaved.size(); ++n) {
            NodeTable[n]->Support[3] = FSaved[static_cast<size_t>(n)][0];
            NodeTable[n]->Support[4] = FSaved[static_cast<size_t>(n)][1];
        }
    }
    ~TRelaxedSupports() { PutBack(); }

private:
    bool FActive = false;
    std::vector<std::array<double, 2>> FSaved;
};

TBarBucklingLengthsHook& StandIn()
{
    static TBarBucklingLengthsHook hook;
    return hook;
}

// Language text: the structure leaves the plane XY, the bars keep the buckling lengths the user gave.
constexpr int kUserLengthsKeptText = 644;
// The command asked on an empty structure; the command's run done, for how many bars.
constexpr int kNoBarsYetText = 1186;
constexpr int kLengthsComputedText = 1199;

void Inform(int Number, const std::string& Text)
{
    ShowMessageBox(Text, "Veltrik", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, Number);
}

// The bars a run of choice Choice (0 all, 1 the selected ones) reaches.
int32_t BarsOfChoice(int32_t Choice)
{
    if (Choice == 0)
        return BarCount;
    int32_t n = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        n += BarTable[b] && BarTable[b]->Selected[0] != 0 ? 1 : 0;
    return n;
}

// The member runs judge a member's ends as in a plane frame: supports count by X, Y and rotation about Z,
// and the rotations about X and Y are relaxed for the run. Out of the plane XY those rules no longer
// describe the restraint about either bending axis, so the bars keep the user's lengths and the user is
// told, rather than being given plane-frame lengths without a word.
bool SpatialStructureKeepsUserLengths()
{
    if (!StructureLeavesPlaneXY())
        return false;
    ShowMessageBox(GetLanguageText(0, kUserLengthsKeptText, CurrentLanguage), "Veltrik", TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK}, kUserLengthsKeptText);
    return true;
}

bool StructuresPass()
{
    const TBucklingAnalysisServices& s = BucklingAnalysisServices();
    return !s.CheckStructures || s.CheckStructures();
}

} // namespace

TBarBucklingLengthsHook SetBarBucklingLengthsHook(TBarBucklingLengthsHook Hook)
{
    std::swap(Hook, StandIn());
    return Hook;
}

void SetBucklingChoiceDialogHook(TBucklingChoiceDialogHook Hook)
{
    ChoiceDialog() = std::move(Hook);
}

int32_t NodeSupportKind(const std::array<double, 6>& Support)
{
    const bool x = Support[0] < kRestrained, y = Support[1] < kRestrained, rz = Support[5] < kRestrained;
    if (x && y)
        return rz ? 5 : 4;
    if (y && !x && !rz)
        return 6;
    if (x && !y && !rz)
        return 7;
    return 3;
}

bool RunBucklingLengthCalculation(int32_t Choice, int32_t Mode, bool FromDesignRun, ICalculationDialog* Dialog)
{
    // Nothing was cancelled and nothing failed: a design run goes on with the user's lengths.
    if (SpatialStructureKeepsUserLengths())
        return true;
    const bool asked = Choice == -1 || Mode == -1;
    if (asked) {
        // Nothing to ask about: the command says why rather than open its choice for no bar.
        if (BarCount == 0) {
            Inform(kNoBarsYetText, GetLanguageText(0, kNoBarsYetText, CurrentLanguage));
            return false;
        }
        if (!ChoiceDialog() || !ChoiceDialog()(Choice, Mode))
            return false;
    }
    if (!StructuresPass())
        return false;
    TRelaxedSupports supports;
    if (FromDesignRun)
        supports.Relax();
    bool ok = true;
    bool preliminaryFailed = false;
    {
        TBendingLength run;
        run.UseCallerDialog(nullptr);
        if (!run.RunMemberAnalysis(true)) {
            preliminaryFailed = true;
            supports.PutBack();
        }
        run.SetSelectionMode(-Choice);
        ok = run.Run(Mode, true, true, FromDesignRun, Dialog, false);
    }
    supports.PutBack();
    // Without a preliminary analysis the out-of-plane lengths fall back to the bar lengths.
    if (FromDesignRun && preliminaryFailed)
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->BucklingLengthZ = BarLength(b);
    ClearDesignResults(false);
    if (!FromDesignRun) {
        MainWindowLink().RedrawWindow(1);
        MainWindowLink().RedrawWindow(3);
    }
    // The lengths change nothing on the screen: the user who asked for them is told they are in place
    // (a member without results has said so already).
    if (asked && ok) {
        std::string text = GetLanguageText(0, kLengthsComputedText, CurrentLanguage);
        if (const size_t at = text.find("%d"); at != std::string::npos)
            text.replace(at, 2, std::to_string(BarsOfChoice(Choice)));
        Inform(kLengthsComputedText, text);
    }
    return ok;
}

bool ComputeBarBucklingLengths(int32_t Bar, double& Ly, double& Lz)
{
    if (StandIn())
        return StandIn()(Bar, Ly, Lz);
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    if (SpatialStructureKeepsUserLengths())
        return false;
    if (!StructuresPass())
        return false;
    const double savedY = BarTable[Bar]->BucklingLengthY;
    const double savedZ = BarTable[Bar]->BucklingLengthZ;
    bool ok = false;
    try {
        // The kind of run follows the results the user has, not those of the preliminary analysis.
        const bool secondOrder = ModelResults && ModelResults->HasResults() && ModelResults->IsSecondOrder();
        TRelaxedSupports supports;
        supports.Relax();
        TBendingLength run;
        run.SaveResults();
        run.SaveReinforcementRecords();
        run.UseCallerDialog(nullptr);
        const bool preliminaryFailed = !run.RunMemberAnalysis(false);
        if (preliminaryFailed)
            supports.PutBack();
        run.SetSelectionMode(1);
        run.AddBar(Bar);
        ok = run.Run(secondOrder ? 2 : 1, true, true, false, nullptr, true);
        supports.PutBack();
        if (preliminaryFailed)
            BarTable[Bar]->BucklingLengthZ = BarLength(Bar);
        Ly = BarTable[Bar]->BucklingLengthY;
        Lz = BarTable[Bar]->BucklingLengthZ;
    } catch (...) {
        BarTable[Bar]->BucklingLengthY = savedY;
        BarTable[Bar]->BucklingLengthZ = savedZ;
        throw;
    }
    BarTable[Bar]->BucklingLengthY = savedY;
    BarTable[Bar]->BucklingLengthZ = savedZ;
    return ok;
}

} // namespace veltrik
