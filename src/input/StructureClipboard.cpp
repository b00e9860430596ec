#include "input/StructureClipboard.h"

#include <memory>

#include "base/MainWindowLink.h"
#include "library/LibraryFiles.h"
#include "library/SectionDialogRules.h"
#include "model/BarLoadTransfer.h"
#include "model/BarSectionRecord.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TopologySerial.h"
#include "model/TSectie.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "project/TStructureW.h"

namespace veltrik {

namespace {

constexpr int kGeometryView = 0; // view 1
constexpr int kLoadsView = 1;    // view 2
constexpr int kUndoPasteSupport = 11;
constexpr int kUndoPasteSection = 13;
constexpr int kUndoNodeLoads = 26;
constexpr int kUndoBarLoads = 27;

int32_t FirstSelectedNode() { return TStructureW::FirstSelected('p'); }
int32_t FirstSelectedBar() { return TStructureW::FirstSelected('s'); }

// Whether any node or bar is selected in View. A paste onto no selection pastes nothing: it must neither
// throw away the results nor take the place of the last edit's undo step.
bool AnyNodeSelected(int View)
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n] && NodeTable[n]->Selected[View])
            return true;
    return false;
}
bool AnyBarSelected(int View)
{
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b] && BarTable[b]->Selected[View])
            return true;
    return false;
}

bool ValidGroup(int32_t g) { return g >= 1 && g <= LoadGroupChainCount; }

void TakeUndoSnapshot(int Code)
{
    UndoActionCode = Code;
    SaveUndoSnapshot();
}

// The section copied by "Kopieer sectie", held for the whole program: its record and an own copy of its
// section object (none for a bar that had none).
struct THeldSection {
    bool Held = false;
    TFixedSectionRecord Record{};
    std::unique_ptr<TSectie> Object;
};

THeldSection& HeldSection()
{
    static THeldSection held;
    return held;
}

} // namespace

TStructureClipboard::TStructureClipboard() = default;
TStructureClipboard::~TStructureClipboard() = default;

uint8_t TStructureClipboard::Flags() const { return static_cast<uint8_t>((HeldSection().Held ? 1 : 0) | (FFlags & 2)); }

void TStructureClipboard::DropSupport() { FFlags = static_cast<uint8_t>(FFlags & ~2); }

void TStructureClipboard::ForgetHeldSection()
{
    THeldSection& held = HeldSection();
    held.Held = false;
    held.Record = TFixedSectionRecord();
    held.Object.reset();
}

const TFixedSectionRecord& TStructureClipboard::Section() { return HeldSection().Record; }

bool TStructureClipboard::HasNodeSource() const
{
    return FSourceNode >= 1 && FSourceNode <= NodeCount && FSourceSerial == TopologySerial && ValidGroup(FSourceGroup);
}

bool TStructureClipboard::HasBarSource() const
{
    return FSourceBar >= 1 && FSourceBar <= BarCount && FSourceSerial == TopologySerial && ValidGroup(FSourceGroup);
}

void TStructureClipboard::CopySection()
{
    const int32_t b = FirstSelectedBar();
    if (!b)
        return;
    const TBarRecord& bar = *BarTable[b];
    if (IsPlaceholderSection(bar.Section)) {
        ForgetHeldSection();
        return;
    }
    THeldSection& held = HeldSection();
    held.Record = bar.Section;
    held.Object.reset();
    if (bar.SectionObject) {
        held.Object = std::make_unique<TSectie>();
        held.Object->Assign(bar.SectionObject);
    }
    held.Held = true;
}

void TStructureClipboard::PasteSection()
{
    if (!AnyBarSelected(kGeometryView))
        return;
    TakeUndoSnapshot(kUndoPasteSection);
    const THeldSection& held = HeldSection();
    if (!held.Held)
        return;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (!bar.Selected[kGeometryView])
            continue;
        bar.Section = held.Record;
        bar.SectionObject = nullptr;
        if (!held.Object || !AnalyseModel)
            continue;
        // Each bar gets its own copy; the model joins equal ones.
        auto* copy = new TSectie();
        copy->Assign(held.Object.get());
        AnalyseModel->AddSection(copy, b, true);
    }
    if (AnalyseModel)
        AnalyseModel->RebuildSectionUsage(true);
    RebuildUsedMaterialsMenu();
    RebuildUsedSectionsMenu();
    MainWindowLink().DiscardResults(-1, -1);
}

void TStructureClipboard::CopySupport()
{
    const int32_t n = FirstSelectedNode();
    if (!n)
        return;
    for (int i = 0; i < 6; ++i) {
        FSupport[i] = NodeTable[n]->Support[i];
        FOneSided[i] = NodeTable[n]->OneSided[i];
    }
    FFlags |= 2;
}

void TStructureClipboard::PasteSupport()
{
    if (!AnyNodeSelected(kGeometryView))
        return;
    TakeUndoSnapshot(kUndoPasteSupport);
    if (!(FFlags & 2))
        return;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        TNodeRecord& node = *NodeTable[n];
        if (!node.Selected[kGeometryView])
            continue;
        for (int i = 0; i < 6; ++i) {
            node.Support[i] = FSupport[i];
            node.OneSided[i] = FOneSided[i];
        }
    }
    MainWindowLink().DiscardResults(-1, -1);
}

void TStructureClipboard::CopyLoads()
{
    FSourceNode = FSourceBar = -1;
    if (SelectedNodeCounts[kLoadsView] == 1)
        FSourceNode = FirstSelectedNode();
    else if (SelectedBarCounts[kLoadsView] == 1)
        FSourceBar = FirstSelectedBar();
    if (FSourceNode == 0)
        FSourceNode = -1;
    if (FSourceBar == 0)
        FSourceBar = -1;
    if (SelectedNodeCounts[kLoadsView] == 1 || SelectedBarCounts[kLoadsView] == 1) {
        FSourceGroup = CurrentLoadGroup;
        FSourceSerial = TopologySerial;
    }
}

void TStructureClipboard::PasteNodeLoads(int32_t Node)
{
    if (!HasNodeSource() || Node < 1 || Node > NodeCount || !ValidGroup(CurrentLoadGroup))
        return;
    if (Node == FSourceNode && CurrentLoadGroup == FSourceGroup)
        return; // its own chain
    TNodeLoadItem* copy = CopyChain(NodeTable[FSourceNode]->LoadChain[static_cast<size_t>(FSourceGroup - 1)]);
    DeleteNodeLoads(Node, CurrentLoadGroup);
    NodeTable[Node]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)] = copy;
}

void TStructureClipboard::PasteBarLoads(int32_t Bar)
{
    if (!HasBarSource() || Bar < 1 || Bar > BarCount || !ValidGroup(CurrentLoadGroup))
        return;
    if (Bar == FSourceBar && CurrentLoadGroup == FSourceGroup)
        return;
    TBarLoadItem* copy = CopyChain(BarTable[FSourceBar]->LoadChain[static_cast<size_t>(FSourceGroup - 1)]);
    DeleteBarLoads(Bar, CurrentLoadGroup);
    BarTable[Bar]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)] = copy;
}

void TStructureClipboard::PasteLoads()
{
    // The source is judged before the snapshot: the snapshot itself changes nothing of the tables.
    const bool nodes = HasNodeSource(), bars = HasBarSource();
    if (!AnyNodeSelected(kLoadsView) && !AnyBarSelected(kLoadsView))
        return;
    TakeUndoSnapshot(FSourceNode != -1 ? kUndoNodeLoads : kUndoBarLoads);
    if (nodes)
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeTable[n]->Selected[kLoadsView])
                PasteNodeLoads(n);
    if (bars)
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b]->Selected[kLoadsView]) {
                PasteBarLoads(b);
                UpdateBarPointLoadPositions(b);
            }
    MainWindowLink().DiscardResults(-1, -1);
    MainWindowLink().DrawStructureView(1, 0);
}

TClipboardMenuState TStructureClipboard::MenuState(const std::string& PasteText, bool CopyLoadsNow,
                                                   bool PasteLoadsNow) const
{
    TClipboardMenuState s;
    s.CopySection = SelectedBarCounts[kGeometryView] == 1;
    s.PasteSection = HeldSection().Held;
    if (s.PasteSection) {
        const TFixedSectionRecord& held = HeldSection().Record;
        s.PasteSectionCaption = PasteText + " - " + SectionDisplayName(held, "-");
    }
    s.CopySupport = SelectedNodeCounts[kGeometryView] == 1;
    s.PasteSupport = (FFlags & 2) != 0;
    const int32_t group = CurrentLoadGroup;
    s.CopyLoads = CopyLoadsNow;
    if (SelectedNodeCounts[kGeometryView] == 1) {
        const int32_t n = FirstSelectedNode();
        s.CopyLoads = n && ValidGroup(group) && NodeTable[n]->LoadChain[static_cast<size_t>(group - 1)];
    } else if (SelectedBarCounts[kGeometryView] == 1) {
        const int32_t b = FirstSelectedBar();
        s.CopyLoads = b && ValidGroup(group) && BarTable[b]->LoadChain[static_cast<size_t>(group - 1)];
    }
    s.PasteLoads = PasteLoadsNow;
    if (SelectedNodeCounts[kGeometryView] > 0)
        s.PasteLoads = HasNodeSource();
    if (SelectedBarCounts[kGeometryView] > 0)
        s.PasteLoads = HasBarSource();
    return s;
}

} // namespace veltrik
