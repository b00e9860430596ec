#include "model/UndoSnapshot.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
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

namespace {

// Indexed texts: 500/1 the plain undo caption, 500/2 "undo" and 500/3 "redo" before an action's name,
// 501/N the name of action N.
constexpr int kUndoTexts = 500;
constexpr int kActionNames = 501;

std::string StepText(int which, int32_t action)
{
    return GetIndexedText(kUndoTexts, which) + GetIndexedText(kActionNames, action);
}

// The load-group state taken with the snapshot; exchanged only by the undo step of the load-group
// dialog, so that no other undo step brings back load-group settings it did not change.
TLoadGroupState& UndoLoadGroupState()
{
    static TLoadGroupState state;
    return state;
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

} // namespace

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

void ResetUndoState()
{
    FreeSnapshotRecords();
    UndoNodeCount = UndoBarCount = 0;
    std::fill(std::begin(UndoSelectedNodeCounts), std::end(UndoSelectedNodeCounts), 0);
    std::fill(std::begin(UndoSelectedBarCounts), std::end(UndoSelectedBarCounts), 0);
    UndoActionCode = 0;
    UndoAvailable = 0;
    UndoStepTaken = 0;
}

} // namespace veltrik
