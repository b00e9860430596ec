#include "model/UndoSnapshot.h"

#include "model/TCombinaties.h"

#include <algorithm>
#include <functional>
#include <map>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/CraneRunwayPaths.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/NumberOutOfRange.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TConnectionLibrary.h"
#include "model/TopologySerial.h"

namespace veltrik {

int32_t UndoSelectedNodeCounts[3] = {};
int32_t UndoSelectedBarCounts[3] = {};
int32_t UndoActionCode = 0;
uint8_t UndoAvailable = 0;
uint8_t UndoStepTaken = 0;
int32_t UndoStructureKind = 0;
uint32_t ResultsChangeCount = 0;
uint32_t DesignChangeCount = 0;
uint32_t ProjectDesignChangeCount = 0;
uint32_t UndoResultsChangeCount = 0;
uint32_t UndoDesignChangeCount = 0;

namespace {

// Indexed texts: 500/1 the plain undo caption, 500/2 "undo" and 500/3 "redo" before an action's name,
// 501/N the name of action N.
constexpr int kUndoTexts = 500;
constexpr int kActionNames = 501;

std::string StepText(int which, int32_t action)
{
    return GetIndexedText(kUndoTexts, which) + GetIndexedText(kActionNames, action);
}

void FreeSnapshotRecords()
{
    for (int32_t n = 1; n <= UndoNodeCount; ++n) {
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
            FreeNodeLoadChain(n, g);
        delete UndoNodeTable[n];
        UndoNodeTable[n] = nullptr;
    }
    for (int32_t b = 1; b <= UndoBarCount; ++b) {
        for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
            FreeBarLoadChain(b, g);
        delete UndoBarTable[b];
        UndoBarTable[b] = nullptr;
    }
}

// The extra state of the step of each structure (by its owner), and the structure that is live.
struct TUndoExtra {
    const void* Owner = nullptr;
    std::function<void()> Exchange;
    std::function<bool()> CarriesResults;
};

struct TUndoExtraParts {
    std::function<void()> Exchange;
    std::function<bool()> CarriesResults;
};

struct TUndoExtras {
    const void* LiveOwner = nullptr;
    std::map<const void*, TUndoExtraParts> ByOwner;
};

TUndoExtras& Extras()
{
    static TUndoExtras extras;
    return extras;
}

// The live structure's extra state (empty when its step has none).
TUndoExtra LiveExtra()
{
    TUndoExtras& e = Extras();
    const auto at = e.ByOwner.find(e.LiveOwner);
    return at == e.ByOwner.end() ? TUndoExtra{e.LiveOwner, {}, {}}
                                 : TUndoExtra{e.LiveOwner, at->second.Exchange, at->second.CarriesResults};
}

void SetLiveExtra(TUndoExtra Extra)
{
    TUndoExtras& e = Extras();
    if (Extra.Exchange)
        e.ByOwner[e.LiveOwner] = {std::move(Extra.Exchange), std::move(Extra.CarriesResults)};
    else
        e.ByOwner.erase(e.LiveOwner);
}

TCommandStepHooks& CommandStepHooks()
{
    static TCommandStepHooks hooks;
    return hooks;
}

bool& StepUnderWay()
{
    static bool underWay = false;
    return underWay;
}

} // namespace

void SetCommandStepHooks(TCommandStepHooks Hooks)
{
    CommandStepHooks() = std::move(Hooks);
}

void TakeCommandUndoStep(int32_t Action)
{
    UndoActionCode = Action;
    SaveUndoSnapshot();
    AddCommandStateToUndoStep();
}

void AddCommandStateToUndoStep()
{
    if (UndoAvailable && CommandStepHooks().AddState)
        CommandStepHooks().AddState();
}

void SettleCommandUndoStep()
{
    if (CommandStepHooks().Settle)
        CommandStepHooks().Settle();
}

bool BarSectionsAsInUndoSnapshot()
{
    if (!UndoAvailable || BarCount != UndoBarCount)
        return false;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (!BarTable[b] || !UndoBarTable[b] || !(BarTable[b]->Section == UndoBarTable[b]->Section))
            return false;
    return true;
}

namespace {

template <typename TItem> size_t ChainLength(const TItem* Head)
{
    size_t n = 0;
    for (; Head; Head = Head->Next)
        ++n;
    return n;
}

// The fields of a record that the views, the selection and the commands' work set, which an analysis
// does not read: taken over from A so that a comparison sees only what the model is.
void TakeWorkFields(const TNodeData& A, TNodeData& B)
{
    std::memcpy(B.ViewPlane, A.ViewPlane, sizeof A.ViewPlane);
    std::memcpy(B.ViewDepth, A.ViewDepth, sizeof A.ViewDepth);
    std::memcpy(B.ScreenPoint, A.ScreenPoint, sizeof A.ScreenPoint);
    B.Visible = A.Visible;
    std::memcpy(B.Selected, A.Selected, sizeof A.Selected);
    B.WorkFlag = A.WorkFlag;
    B.WorkCounter = A.WorkCounter;
}

void TakeWorkFields(const TBarData& A, TBarData& B)
{
    B.Visible = A.Visible;
    std::memcpy(B.Selected, A.Selected, sizeof A.Selected);
    B.WorkFlag = A.WorkFlag;
    std::memcpy(B.ExchangeWork, A.ExchangeWork, sizeof A.ExchangeWork);
}

} // namespace

bool TablesAsInUndoSnapshot()
{
    if (!UndoAvailable || NodeCount != UndoNodeCount || BarCount != UndoBarCount)
        return false;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const TNodeRecord* live = NodeTable[n];
        const TNodeRecord* kept = UndoNodeTable[n];
        if (!live || !kept)
            return false;
        TNodeData a = live->Data(), b = kept->Data();
        TakeWorkFields(a, b);
        if (std::memcmp(&a, &b, sizeof a) != 0)
            return false;
        for (size_t g = 0; g < live->LoadChain.size(); ++g)
            if (ChainLength(live->LoadChain[g]) != ChainLength(kept->LoadChain[g]))
                return false;
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* live = BarTable[b];
        const TBarRecord* kept = UndoBarTable[b];
        if (!live || !kept)
            return false;
        TBarData x = live->Data(), y = kept->Data();
        TakeWorkFields(x, y);
        if (std::memcmp(&x, &y, sizeof x) != 0)
            return false;
        for (size_t g = 0; g < live->LoadChain.size(); ++g)
            if (ChainLength(live->LoadChain[g]) != ChainLength(kept->LoadChain[g]))
                return false;
    }
    return true;
}

void SetUndoStepExtra(const void* Owner, std::function<void()> Exchange, std::function<bool()> CarriesResults)
{
    TUndoExtras& e = Extras();
    e.LiveOwner = Owner;
    SetLiveExtra(TUndoExtra{Owner, std::move(Exchange), std::move(CarriesResults)});
}

void AddToUndoStepExchange(std::function<void()> Exchange)
{
    if (!UndoAvailable || !Exchange)
        return;
    TUndoExtra extra = LiveExtra();
    if (extra.Exchange)
        extra.Exchange = [first = std::move(extra.Exchange), then = std::move(Exchange)] {
            first();
            then();
        };
    else
        extra.Exchange = std::move(Exchange);
    SetLiveExtra(std::move(extra));
}

bool UndoStepCarriesResults()
{
    if (!UndoAvailable)
        return false;
    const TUndoExtra extra = LiveExtra();
    return extra.Exchange && extra.CarriesResults && extra.CarriesResults();
}

void NoteResultsChanged()
{
    ++ResultsChangeCount;
    ++DesignChangeCount;
    ++ProjectDesignChangeCount;
}

void NoteDesignChanged()
{
    ++DesignChangeCount;
    ++ProjectDesignChangeCount;
}

bool ResultsUntouchedSinceSnapshot()
{
    return UndoAvailable && UndoResultsChangeCount == ResultsChangeCount;
}

bool DesignUntouchedSinceSnapshot()
{
    return UndoAvailable && UndoDesignChangeCount == DesignChangeCount;
}

void KeepUndoStepExtraOf(const void* Owner)
{
    Extras().LiveOwner = Owner;
}

TUndoStepExtra TakeUndoStepExtraOf(const void* Owner)
{
    TUndoExtras& e = Extras();
    const auto at = e.ByOwner.find(Owner);
    if (at == e.ByOwner.end())
        return {};
    TUndoStepExtra taken{std::move(at->second.Exchange), std::move(at->second.CarriesResults)};
    e.ByOwner.erase(at);
    return taken;
}

void GiveUndoStepExtraTo(const void* Owner, TUndoStepExtra Extra)
{
    TUndoExtras& e = Extras();
    if (!Extra.Exchange) {
        e.ByOwner.erase(Owner);
        return;
    }
    e.ByOwner[Owner] = {std::move(Extra.Exchange), std::move(Extra.CarriesResults)};
}

TUndoStepUnderWay::TUndoStepUnderWay() : FOuter(!StepUnderWay())
{
    StepUnderWay() = true;
}

TUndoStepUnderWay::~TUndoStepUnderWay()
{
    if (FOuter)
        StepUnderWay() = false;
}

void DropRedoStep()
{
    if (StepUnderWay() || UndoActionCode >= 0)
        return;
    UndoActionCode = 0;
    SaveUndoSnapshot();
}

// Exchanged only by the undo step of the load-group dialog, so that no other undo step brings back
// load-group settings it did not change.
TLoadGroupState& UndoLoadGroupState()
{
    static TLoadGroupState state;
    return state;
}

void ShowUndoState()
{
    IMainWindowLink& window = MainWindowLink();
    if (!UndoAvailable || UndoActionCode == 0) {
        const std::string plain = GetIndexedText(kUndoTexts, 1);
        window.SetUndoItemCaption(plain);
        window.SetUndoButtonHint(plain);
        window.SetRedoButtonHint(plain);
        window.SetUndoItemEnabled(false);
        window.SetUndoButtonEnabled(false);
        window.SetRedoButtonEnabled(false);
        return;
    }
    const bool undone = UndoActionCode < 0;
    const std::string caption = StepText(undone ? 3 : 2, undone ? -UndoActionCode : UndoActionCode);
    window.SetUndoItemCaption(caption);
    if (undone)
        window.SetRedoButtonHint(caption);
    else
        window.SetUndoButtonHint(caption);
    window.SetUndoItemEnabled(true);
    window.SetUndoButtonEnabled(!undone);
    window.SetRedoButtonEnabled(undone);
}

void FreeNodeLoadChain(int32_t N, int32_t G)
{
    if (N >= 1 && N <= UndoNodeCount && UndoNodeTable[N])
        UndoNodeTable[N]->ClearChain(G);
}

void FreeBarLoadChain(int32_t B, int32_t G)
{
    MainWindowLink().RemoveUndoCraneRunwayPath(B, G);
    if (B >= 1 && B <= UndoBarCount && UndoBarTable[B])
        UndoBarTable[B]->ClearChain(G);
}

void SaveUndoSnapshot()
{
    IMainWindowLink& window = MainWindowLink();
    UndoStepTaken = 0;
    UndoStructureKind = 0;
    UndoResultsChangeCount = ResultsChangeCount;
    UndoDesignChangeCount = DesignChangeCount;
    SetLiveExtra({});
    FreeSnapshotRecords();

    if (UndoActionCode == 0) {
        UndoNodeCount = UndoBarCount = 0;
        std::fill(std::begin(UndoSelectedNodeCounts), std::end(UndoSelectedNodeCounts), 0);
        std::fill(std::begin(UndoSelectedBarCounts), std::end(UndoSelectedBarCounts), 0);
        UndoAvailable = 0;
        const std::string plain = GetIndexedText(kUndoTexts, 1);
        window.SetUndoItemCaption(plain);
        window.SetUndoButtonHint(plain);
        window.SetRedoButtonHint(plain);
        window.SetUndoItemEnabled(false);
        window.SetUndoButtonEnabled(false);
        window.SetRedoButtonEnabled(false);
        return;
    }

    UndoNodeCount = NodeCount;
    UndoBarCount = BarCount;
    std::copy(std::begin(SelectedNodeCounts), std::end(SelectedNodeCounts), UndoSelectedNodeCounts);
    std::copy(std::begin(SelectedBarCounts), std::end(SelectedBarCounts), UndoSelectedBarCounts);
    for (int32_t n = 1; n <= NodeCount; ++n)
        UndoNodeTable[n] = NodeTable[n] ? new TNodeRecord(*NodeTable[n]) : nullptr;
    for (int32_t b = 1; b <= BarCount; ++b) {
        UndoBarTable[b] = BarTable[b] ? new TBarRecord(*BarTable[b]) : nullptr;
        if (UndoBarTable[b])
            UndoBarTable[b]->SectionObject = nullptr; // the snapshot model's own copy is set below
    }
    window.CopyCraneRunwayPathsToUndo();
    if (UndoActionCode == kLoadGroupsUndoAction)
        UndoLoadGroupState() = CaptureLoadGroupState();

    const std::string caption = StepText(2, UndoActionCode);
    window.SetUndoItemCaption(caption);
    window.SetUndoButtonHint(caption);
    window.SetUndoItemEnabled(true);
    window.SetUndoButtonEnabled(true);

    TConnectionLibrary& library = AnalyseModel->ConnectionLibrary();
    library.SetUndoCopy(true);
    UndoAnalyseModel->Assign(*AnalyseModel, UndoBarTable, UndoBarCount);
    library.SetUndoCopy(false);
    UndoAvailable = 1;
}

void TakeUndoStep()
{
    if (!UndoAvailable)
        return; // nothing to exchange: the live model would be swapped for an empty one
    IMainWindowLink& window = MainWindowLink();
    RaiseTopologySerial();
    std::swap(BarCount, UndoBarCount);
    std::swap(NodeCount, UndoNodeCount);
    std::swap(NodeTable, UndoNodeTable);
    std::swap(BarTable, UndoBarTable);
    std::swap(SelectedNodeCounts, UndoSelectedNodeCounts);
    std::swap(SelectedBarCounts, UndoSelectedBarCounts);
    window.SwapCraneRunwayPaths();
    if (std::abs(UndoActionCode) == kLoadGroupsUndoAction) {
        TLoadGroupState live = CaptureLoadGroupState();
        RestoreLoadGroupState(UndoLoadGroupState());
        // The combinations are no part of the step: they follow the kinds the step gives back.
        if (CurrentCombinaties)
            for (int32_t g = 0; g < LoadGroupTableSize; ++g)
                if (live.Input.Kinds[g] != LoadGroupKinds[g])
                    CurrentCombinaties->ApplyLoadGroupKind(g, LoadGroupKinds[g]);
        UndoLoadGroupState() = std::move(live);
    }

    std::string caption;
    if (UndoActionCode < 0) {
        caption = StepText(2, -UndoActionCode);
        window.SetUndoButtonHint(caption);
        window.SetUndoButtonEnabled(true);
        window.SetRedoButtonEnabled(false);
    } else {
        caption = StepText(3, UndoActionCode);
        window.SetRedoButtonHint(caption);
        window.SetUndoButtonEnabled(false);
        window.SetRedoButtonEnabled(true);
    }
    window.SetUndoItemCaption(caption);

    std::swap(AnalyseModel, UndoAnalyseModel);
    AnalyseModel->ReattachBarSections();
    if (const TUndoExtra extra = LiveExtra(); extra.Exchange)
        extra.Exchange();

    UndoActionCode = -UndoActionCode;
    window.RebuildUsedMaterialsMenu();
    window.RebuildUsedSectionsMenu();
    UndoStepTaken = 1;
}

TSectie* UndoBarSection(int32_t B)
{
    if (B < 1 || B > UndoBarCount || !UndoBarTable[B]) {
        ShowNumberOutOfRange();
        return nullptr;
    }
    TBarRecord& bar = *UndoBarTable[B];
    if (bar.SectionObject)
        return bar.SectionObject;
    auto made = std::make_unique<TSectie>();
    made->FromFixedRecord(bar.Section);
    ComputeModelSectionProperties(*made);
    bar.SectionObject = made.get();
    // The snapshot's model owns it, so that it lives as long as the snapshot's sections.
    UndoAnalyseModel->AdoptLooseSection(made.release());
    return bar.SectionObject;
}

struct TKeptUndoStep::TKept {
    std::vector<TNodeRecord*> Nodes;
    std::vector<TBarRecord*> Bars;
    int32_t SelectedNodes[3] = {};
    int32_t SelectedBars[3] = {};
    int32_t ActionCode = 0;
    uint8_t Available = 0;
    uint8_t StepTaken = 0;
    int32_t StructureKind = 0;
    uint32_t ResultsChanges = 0;
    uint32_t DesignChanges = 0;
    std::unique_ptr<TAnalyseModel> Model;
    TCraneRunwayPathTable CraneRunwayPaths;
    TLoadGroupState LoadGroups;
    TUndoExtra Extra;
    bool Done = false;
};

TKeptUndoStep::TKeptUndoStep(int32_t ActionCode) : FKept(std::make_unique<TKept>())
{
    TKept& k = *FKept;
    // The records move out of the snapshot tables, so that the command's snapshot does not free them.
    for (int32_t n = 1; n <= UndoNodeCount; ++n) {
        k.Nodes.push_back(UndoNodeTable[n]);
        UndoNodeTable[n] = nullptr;
    }
    for (int32_t b = 1; b <= UndoBarCount; ++b) {
        k.Bars.push_back(UndoBarTable[b]);
        UndoBarTable[b] = nullptr;
    }
    UndoNodeCount = UndoBarCount = 0;
    std::copy(std::begin(UndoSelectedNodeCounts), std::end(UndoSelectedNodeCounts), k.SelectedNodes);
    std::copy(std::begin(UndoSelectedBarCounts), std::end(UndoSelectedBarCounts), k.SelectedBars);
    k.ActionCode = UndoActionCode;
    k.Available = UndoAvailable;
    k.StepTaken = UndoStepTaken;
    k.StructureKind = UndoStructureKind;
    k.ResultsChanges = UndoResultsChangeCount;
    k.DesignChanges = UndoDesignChangeCount;
    // The snapshot's bars point into the sections of its own model: that model goes with them.
    k.Model = std::move(UndoAnalyseModel);
    UndoAnalyseModel = std::make_unique<TAnalyseModel>();
    k.CraneRunwayPaths = UndoCraneRunwayPaths;
    k.LoadGroups = UndoLoadGroupState();
    k.Extra = LiveExtra();
    UndoActionCode = ActionCode;
    SaveUndoSnapshot();
}

TKeptUndoStep::~TKeptUndoStep()
{
    if (!FKept->Done)
        RollBack();
}

void TKeptUndoStep::Release()
{
    if (FKept->Done)
        return;
    TKept& k = *FKept;
    k.Done = true;
    for (TNodeRecord* node : k.Nodes) {
        if (node)
            node->ClearChains();
        delete node;
    }
    for (TBarRecord* bar : k.Bars) {
        if (bar)
            bar->ClearChains();
        delete bar;
    }
    k.Nodes.clear();
    k.Bars.clear();
    k.Model.reset();
}

void TKeptUndoStep::RollBack()
{
    if (FKept->Done)
        return;
    // The command's snapshot becomes the live model again; what the command made is then the snapshot,
    // which goes.
    if (UndoAvailable)
        TakeUndoStep();
    PutBack();
}

void TKeptUndoStep::SettleBarChanges()
{
    if (BarSectionsAsInUndoSnapshot()) {
        PutBack();
        return;
    }
    Release();
    MarkModelChanged();
    SettleCommandUndoStep();
}

void TKeptUndoStep::PutBack()
{
    if (FKept->Done)
        return;
    TKept& k = *FKept;
    k.Done = true;
    FreeSnapshotRecords();
    for (size_t i = 0; i < k.Nodes.size(); ++i)
        UndoNodeTable[i + 1] = k.Nodes[i];
    for (size_t i = 0; i < k.Bars.size(); ++i)
        UndoBarTable[i + 1] = k.Bars[i];
    UndoNodeCount = static_cast<int32_t>(k.Nodes.size());
    UndoBarCount = static_cast<int32_t>(k.Bars.size());
    std::copy(std::begin(k.SelectedNodes), std::end(k.SelectedNodes), UndoSelectedNodeCounts);
    std::copy(std::begin(k.SelectedBars), std::end(k.SelectedBars), UndoSelectedBarCounts);
    UndoActionCode = k.ActionCode;
    UndoAvailable = k.Available;
    UndoStepTaken = k.StepTaken;
    UndoStructureKind = k.StructureKind;
    UndoResultsChangeCount = k.ResultsChanges;
    UndoDesignChangeCount = k.DesignChanges;
    UndoAnalyseModel = std::move(k.Model);
    UndoCraneRunwayPaths = std::move(k.CraneRunwayPaths);
    UndoLoadGroupState() = std::move(k.LoadGroups);
    SetLiveExtra(std::move(k.Extra));
    k.Nodes.clear();
    k.Bars.clear();
    ShowUndoState();
    MainWindowLink().RebuildUsedMaterialsMenu();
    MainWindowLink().RebuildUsedSectionsMenu();
}

void ResetUndoState()
{
    FreeSnapshotRecords();
    UndoNodeCount = UndoBarCount = 0;
    std::fill(std::begin(UndoSelectedNodeCounts), std::end(UndoSelectedNodeCounts), 0);
    std::fill(std::begin(UndoSelectedBarCounts), std::end(UndoSelectedBarCounts), 0);
    UndoActionCode = 0;
    UndoAvailable = 0;
    UndoStepTaken = 0;
    UndoStructureKind = 0;
    Extras().ByOwner.clear();
}

} // namespace veltrik
