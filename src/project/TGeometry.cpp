#include "project/TGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "analysis/ResultSeriesNames.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "codes/DesignResultBuffers.h"
#include "concrete/ConcreteDesignSettings.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "model/TopologySerial.h"
#include "model/StructureTables.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/ResultCaptions.h"
#include "model/TCombinaties.h"
#include "model/TimberClasses.h"
#include "model/UndoSnapshot.h"
#include "project/TBeam.h"
#include "project/TNode.h"

namespace veltrik {

namespace {

constexpr int32_t kSettingsBlockVersion = 102;
// Blocks up to this version end after the repeat spacing.
constexpr int32_t kSettingsWithoutDeflection = 100;
constexpr double kDefaultFck = 25.0;   // N/mm2
constexpr double kDefaultFyk = 500.0;  // N/mm2
constexpr double kDefaultCover = 35.0; // mm
// A coordinate extent below this counts as a plane.
constexpr double kFlatExtent = 1e-5;
constexpr size_t kDesignTypeNameLength = 20;
// Indexed texts of the undo item: 500/1 the plain caption, 500/2 "undo", 500/3 "redo"; 501/N action N.
constexpr int kUndoTexts = 500;
constexpr int kActionNames = 501;

// The node and bar objects a snapshot already holds are loaded again rather than freed and made anew: a
// large structure stored over and over (every check before a run) then keeps its memory. A loaded object
// is the one a new object would load to, since loading clears it first; a bar without a record gets a new
// object, as clearing keeps its section object.
void LoadNodes(std::vector<std::unique_ptr<TNode>>& nodes, TNodeRecord* const* table, int32_t count)
{
    nodes.resize(static_cast<size_t>(std::max<int32_t>(count, 0)));
    for (int32_t i = 1; i <= count; ++i) {
        std::unique_ptr<TNode>& node = nodes[static_cast<size_t>(i - 1)];
        if (!node)
            node = std::make_unique<TNode>();
        if (table[i])
            node->LoadFromRecord(*table[i]);
        else
            node->Clear();
    }
}

void LoadBars(std::vector<std::unique_ptr<TBeam>>& bars, TBarRecord* const* table, int32_t count,
              TNodeRecord* const* nodeTable, int32_t nodeCount)
{
    const auto node = [&](int32_t n) -> const TNodeRecord* {
        return n >= 1 && n <= nodeCount ? nodeTable[n] : nullptr;
    };
    bars.resize(static_cast<size_t>(std::max<int32_t>(count, 0)));
    for (int32_t i = 1; i <= count; ++i) {
        std::unique_ptr<TBeam>& bar = bars[static_cast<size_t>(i - 1)];
        const TBarRecord* r = table[i];
        if (!bar || !r)
            bar = std::make_unique<TBeam>();
        if (r)
            bar->LoadFromRecord(*r, node(r->StartNode), node(r->EndNode));
    }
}

// Table entries 1..Count as new records (as InitNodeRecord / InitBarRecord make them) of a table that
// held Held records: the records held are reset in place, the ones beyond Count freed.
template <typename Record, typename Data>
void FreshRecords(Record** table, int32_t held, int32_t count, const Record& fresh, void (*init)(Record**, int32_t))
{
    for (int32_t i = count + 1; i <= held; ++i) {
        delete table[i];
        table[i] = nullptr;
    }
    for (int32_t i = 1; i <= count; ++i) {
        if (i > held || !table[i]) {
            table[i] = nullptr;
            init(table, i);
            continue;
        }
        Record& r = *table[i];
        r.ClearChains();
        std::memcpy(static_cast<Data*>(&r), static_cast<const Data*>(&fresh), sizeof(Data));
        if constexpr (requires { r.SectionObject; })
            r.SectionObject = fresh.SectionObject;
    }
}

const TNodeRecord& FreshNodeRecord()
{
    static const TNodeRecord* const fresh = [] {
        TNodeRecord* table[2] = {nullptr, nullptr};
        InitNodeRecord(table, 1);
        return table[1];
    }();
    return *fresh;
}

const TBarRecord& FreshBarRecord()
{
    static const TBarRecord* const fresh = [] {
        TBarRecord* table[2] = {nullptr, nullptr};
        InitBarRecord(table, 1);
        return table[1];
    }();
    return *fresh;
}

void SaveNodes(const std::vector<std::unique_ptr<TNode>>& nodes, TNodeRecord** table, int32_t& count)
{
    const int32_t held = count;
    count = static_cast<int32_t>(nodes.size());
    FreshRecords<TNodeRecord, TNodeData>(table, held, count, FreshNodeRecord(), &InitNodeRecord);
    for (int32_t i = 1; i <= count; ++i)
        nodes[static_cast<size_t>(i - 1)]->SaveToRecord(*table[i]);
}

void SaveBars(const std::vector<std::unique_ptr<TBeam>>& bars, const std::vector<std::unique_ptr<TNode>>& nodes,
              TBarRecord** table, int32_t& count)
{
    const auto position = [&](int32_t n) {
        if (n < 1 || n > static_cast<int32_t>(nodes.size()))
            return TVector3{};
        const TNode& node = *nodes[static_cast<size_t>(n - 1)];
        return TVector3{node.X, node.Y, node.Z};
    };
    const int32_t held = count;
    count = static_cast<int32_t>(bars.size());
    FreshRecords<TBarRecord, TBarData>(table, held, count, FreshBarRecord(), &InitBarRecord);
    for (int32_t i = 1; i <= count; ++i) {
        const TBeam& bar = *bars[static_cast<size_t>(i - 1)];
        const TVector3 a = position(bar.StartNode());
        const TVector3 b = position(bar.EndNode());
        bar.SaveToRecord(*table[i], a.x, a.y, a.z, b.x, b.y, b.z);
    }
}

// The name bytes of a design type as they stand (a length byte above 20 is taken as 20).
std::string DesignTypeName(const TDesignTypeRecord& r)
{
    const size_t length = std::min<size_t>(r.Name[0], kDesignTypeNameLength);
    return std::string(reinterpret_cast<const char*>(r.Name + 1), length);
}

void ShowUndoItem(int32_t action)
{
    IMainWindowLink& window = MainWindowLink();
    if (action == 0) {
        window.SetUndoItemCaption(GetIndexedText(kUndoTexts, 1));
        window.SetUndoItemEnabled(false);
        return;
    }
    const std::string caption = action < 0 ? GetIndexedText(kUndoTexts, 3) + GetIndexedText(kActionNames, -action)
                                           : GetIndexedText(kUndoTexts, 2) + GetIndexedText(kActionNames, action);
    window.SetUndoItemCaption(caption);
    window.SetUndoItemEnabled(true);
}

// Makes Results (a new empty container when there is none) the live results. The work arrays of the
// results that were live (with their reinforcement, station ratios and check results) are parked with
// those results, and the incoming results take theirs back as they were: fresh arrays would read as
// "designed, nothing needed" while the design flags stay set. Only results that have none parked (read or
// made while they were not live) get fresh arrays. The series chosen is shown again either way: showing
// fills the force rows and leaves the design rows alone.
void MakeResultsLive(const std::shared_ptr<TResultaten>& Results)
{
    const std::shared_ptr<TResultaten> outgoing = ModelResults;
    ModelResults = Results ? Results : std::make_shared<TResultaten>();
    if (outgoing == ModelResults && BarResultBlocks)
        return; // restored again while it is live: the arrays in force are its own
    if (outgoing != ModelResults) {
        auto parked = std::make_shared<TDesignResultBuffers>();
        parked->TakeLive();
        if (outgoing) {
            // The live arrays are no longer the outgoing results' own: they go with them or are freed.
            outgoing->SetWorkArraysAllocated(false);
            if (outgoing->HoldsAnyResults() && parked->Held())
                outgoing->ParkedWorkArrays = std::move(parked);
        }
    }
    std::shared_ptr<TDesignResultBuffers> own =
        std::static_pointer_cast<TDesignResultBuffers>(std::move(ModelResults->ParkedWorkArrays));
    ModelResults->ParkedWorkArrays.reset();
    if (!ModelResults->HoldsAnyResults())
        return;
    if (own) {
        own->PutLive();
        ModelResults->SetWorkArraysAllocated(true);
    } else {
        ModelResults->AllocateWorkArrays(true);
    }
    // The series chosen in the result-series list stays shown across switches of the live structure.
    bool envelope = false;
    if (ModelResults->ChosenSeriesName.empty() ||
        !ModelResults->ShowSeriesNamed(ModelResults->ChosenSeriesName, false, envelope))
        ModelResults->ShowFirstSeries();
}

} // namespace

struct TGeometry::TContents {
    explicit TContents(bool owns) : OwnsObjects(owns), BarGroups(std::make_unique<TStavenGroeperenDoorbuiging>())
    {
        if (owns) {
            Results = std::make_shared<TResultaten>();
            Combinations = std::make_shared<TCombinaties>();
        }
    }

    std::string Name;
    int32_t Orientation = 0;
    std::vector<std::unique_ptr<TNode>> Nodes;
    std::vector<std::unique_ptr<TBeam>> Bars;
    std::vector<std::unique_ptr<TNode>> UndoNodes;
    std::vector<std::unique_ptr<TBeam>> UndoBars;
    std::vector<TGeometryDesignType> DesignTypes;
    // The structure's combinations (shared with CurrentCombinaties while the structure is live).
    std::shared_ptr<TCombinaties> Combinations;
    // The structure's results container (shared with ModelResults while the structure is live); while the
    // structure is not live its design buffers are parked in it.
    std::shared_ptr<TResultaten> Results;
    bool OwnsObjects;
    std::unique_ptr<TStavenGroeperenDoorbuiging> BarGroups;
    // What the refresh of the main window asks of a stored structure on every command, kept until the
    // stored nodes and bars change: the material kinds of its bars (bit k for kind k, -1 unknown) and
    // whether its orientation is known.
    mutable int32_t MaterialKindBits = -1;
    bool OrientationKnown = false;
    bool HasResults = false;
    bool ResultsSecondOrder = false;
    bool HasReinforcementResults = false;
    bool HasMemberCheckResults = false;
    int32_t UndoAction = 0;
    bool UndoAvailable = false;
    bool UndoSwapped = false;
    int32_t UndoStructureKind = 0; // with the step of a change of kind: the kind it brings back
    // The change counts of the results and the design when the step's snapshot was taken (see
    // ResultsUntouchedSinceSnapshot).
    uint32_t UndoResultsChanges = 0;
    uint32_t UndoDesignChanges = 0;
    // The counts of the changes of the structure's results and design when it was last taken from the
    // model: they are the structure's, and come back with it, so that what another structure ran meanwhile
    // does not count as a change of this one's results.
    uint32_t ResultsChanges = 0;
    uint32_t DesignChanges = 0;
    // With an undo step of the load-group dialog: the load-group state the step exchanges and the load
    // groups as the structure left them. The load groups are the project's: another structure may change
    // them meanwhile, and may take a load-group step of its own.
    std::unique_ptr<TLoadGroupState> UndoLoadGroups;
    std::unique_ptr<TLoadGroupState> LoadGroupsLeft;
    uint8_t TimberClass = 0;
    // The timber values in force when the structure was last taken from the model; a structure never
    // taken leaves the values in force alone.
    std::array<double, 8> Timber{};
    bool TimberStored = false;
    double Fck = kDefaultFck;
    double Fyk = kDefaultFyk;
    double Cover = kDefaultCover;
    // Every concrete setting as the user left it when the structure was last taken from the model; a
    // structure never taken gets the defaults that follow from Fck, Fyk and Cover.
    TConcreteSettingValues Concrete;
    bool ConcreteStored = false;
};

TGeometry::TGeometry(bool OwnsObjects) : FContents(std::make_unique<TContents>(OwnsObjects))
{
    Clear();
}

TGeometry::~TGeometry()
{
    FreeContents();
}

void TGeometry::Clear()
{
    TContents& c = *FContents;
    c.Nodes.clear();
    c.Bars.clear();
    c.MaterialKindBits = -1;
    c.OrientationKnown = false;
    c.UndoNodes.clear();
    c.UndoBars.clear();
    c.DesignTypes.clear();
    c.HasResults = false;
    c.ResultsSecondOrder = false;
    c.HasReinforcementResults = false;
    c.HasMemberCheckResults = false;
    c.UndoAction = 0;
    c.UndoAvailable = false;
    c.UndoSwapped = false;
    c.UndoStructureKind = 0;
    c.UndoResultsChanges = 0;
    c.UndoDesignChanges = 0;
    c.ResultsChanges = 0;
    c.DesignChanges = 0;
    c.UndoLoadGroups.reset();
    c.LoadGroupsLeft.reset();
    c.TimberClass = 0;
    c.Timber = {};
    c.TimberStored = false;
    c.Fck = kDefaultFck;
    c.Fyk = kDefaultFyk;
    c.Cover = kDefaultCover;
    c.Concrete = {};
    c.ConcreteStored = false;
}

void TGeometry::FreeContents()
{
    TContents& c = *FContents;
    // The results container holds its own series, so they are cleared in place: no live model needs to be
    // lent, and the active window's message lines stay as they are. The result work arrays belong to the
    // live structure; a container that is not live leaves them alone.
    if (c.HasResults && c.Results) {
        if (c.Results != ModelResults)
            c.Results->SetWorkArraysAllocated(false);
        c.Results->Clear(ClearResults, true, c.Results == ModelResults, false);
    }
    if (c.Results && c.Results != ModelResults)
        c.Results->ParkedWorkArrays.reset();
    Clear();
}

void TGeometry::Assign(const TGeometry& Source)
{
    if (&Source == this)
        return;
    FreeContents();
    TContents& c = *FContents;
    const TContents& s = *Source.FContents;
    c.Name = s.Name;
    c.Orientation = s.Orientation;
    StructureKind = Source.StructureKind;
    RepeatCount = Source.RepeatCount;
    RepeatSpacing = Source.RepeatSpacing;
    DeflectionLimit = Source.DeflectionLimit;
    DeflectionOK = Source.DeflectionOK;
    for (const auto& node : s.Nodes) {
        auto copy = std::make_unique<TNode>();
        copy->Assign(*node);
        c.Nodes.push_back(std::move(copy));
    }
    for (const auto& bar : s.Bars) {
        auto copy = std::make_unique<TBeam>();
        copy->Assign(*bar);
        c.Bars.push_back(std::move(copy));
    }
    c.DesignTypes = s.DesignTypes;
    c.TimberClass = s.TimberClass;
    c.Timber = s.Timber;
    c.TimberStored = s.TimberStored;
    c.Fck = s.Fck;
    c.Fyk = s.Fyk;
    c.Cover = s.Cover;
    c.Concrete = s.Concrete;
    c.ConcreteStored = s.ConcreteStored;
    c.BarGroups->Assign(*s.BarGroups);
}

void TGeometry::StoreFromModel()
{
    TContents& c = *FContents;
    // The objects of the last store are loaded again (see LoadNodes).
    std::vector<std::unique_ptr<TNode>> nodes = std::move(c.Nodes), undoNodes = std::move(c.UndoNodes);
    std::vector<std::unique_ptr<TBeam>> bars = std::move(c.Bars), undoBars = std::move(c.UndoBars);
    Clear();
    c.Nodes = std::move(nodes);
    c.UndoNodes = std::move(undoNodes);
    c.Bars = std::move(bars);
    c.UndoBars = std::move(undoBars);
    LoadNodes(c.Nodes, NodeTable, veltrik::NodeCount);
    LoadBars(c.Bars, BarTable, veltrik::BarCount, NodeTable, veltrik::NodeCount);
    LoadNodes(c.UndoNodes, UndoNodeTable, UndoNodeCount);
    LoadBars(c.UndoBars, UndoBarTable, UndoBarCount, UndoNodeTable, UndoNodeCount);
    for (const TDesignTypeRecord& r : MemberDesignSettings.DesignTypes)
        c.DesignTypes.push_back({DesignTypeName(r), r.TypeNumber, r.Colour});
    c.Results = ModelResults;
    c.HasResults = ResultsAvailable;
    if (!c.HasResults)
        DeflectionOK = true;
    c.ResultsSecondOrder = ResultsSecondOrder;
    c.HasReinforcementResults = ReinforcementDesignDone;
    c.HasMemberCheckResults = MemberChecksDone;
    c.UndoAction = UndoActionCode;
    c.UndoAvailable = UndoAvailable != 0;
    c.UndoSwapped = UndoStepTaken != 0;
    c.UndoStructureKind = UndoStructureKind;
    c.UndoResultsChanges = UndoResultsChangeCount;
    c.UndoDesignChanges = UndoDesignChangeCount;
    c.ResultsChanges = ResultsChangeCount;
    c.DesignChanges = DesignChangeCount;
    if (std::abs(UndoActionCode) == kLoadGroupsUndoAction) {
        c.UndoLoadGroups = std::make_unique<TLoadGroupState>(UndoLoadGroupState());
        c.LoadGroupsLeft = std::make_unique<TLoadGroupState>(CaptureLoadGroupState());
    }
    c.Fck = ConcreteFck;
    c.Fyk = ReinforcementFyk;
    c.Cover = ConcreteCover;
    c.Concrete = CurrentConcreteSettings();
    c.ConcreteStored = true;
    // The live combinations are the structure's own list: the structure takes the pointer and the live
    // model keeps it, as with the results. The structure often stays live after a store (an edit, a report,
    // the check before a run), and the list it works on must then still be its own.
    if (CurrentCombinaties)
        c.Combinations = CurrentCombinaties;
    // Worked out now, while the bars just taken are at hand, rather than by the next refresh.
    MaterialKindBits();
    ComputeOrientation();
    // The class alone would turn custom values (class 0) into C14: the eight values are kept as well.
    THoutKarakteristieken timber;
    c.TimberClass = FindTimberClass(timber);
    c.Timber = MemberDesignSettings.Timber;
    c.TimberStored = true;
}

void TGeometry::UpdateFromModel()
{
    StoreFromModel();
}

TGeometryUndoStep::TGeometryUndoStep() = default;
TGeometryUndoStep::~TGeometryUndoStep() = default;
TGeometryUndoStep::TGeometryUndoStep(TGeometryUndoStep&&) noexcept = default;
TGeometryUndoStep& TGeometryUndoStep::operator=(TGeometryUndoStep&&) noexcept = default;

TGeometryUndoStep TGeometry::TakeUndoStep()
{
    TContents& c = *FContents;
    TGeometryUndoStep step;
    step.Nodes = std::move(c.UndoNodes);
    step.Bars = std::move(c.UndoBars);
    step.Action = c.UndoAction;
    step.Available = c.UndoAvailable;
    step.Swapped = c.UndoSwapped;
    step.StructureKind = c.UndoStructureKind;
    step.ResultsChanges = c.UndoResultsChanges;
    step.DesignChanges = c.UndoDesignChanges;
    step.StructureResultsChanges = c.ResultsChanges;
    step.StructureDesignChanges = c.DesignChanges;
    step.LoadGroups = std::move(c.UndoLoadGroups);
    step.LoadGroupsLeft = std::move(c.LoadGroupsLeft);
    c.UndoNodes.clear();
    c.UndoBars.clear();
    c.UndoAction = 0;
    c.UndoAvailable = false;
    c.UndoSwapped = false;
    c.UndoStructureKind = 0;
    return step;
}

void TGeometry::PutUndoStep(TGeometryUndoStep Step)
{
    TContents& c = *FContents;
    c.UndoNodes = std::move(Step.Nodes);
    c.UndoBars = std::move(Step.Bars);
    c.UndoAction = Step.Action;
    c.UndoAvailable = Step.Available;
    c.UndoSwapped = Step.Swapped;
    c.UndoStructureKind = Step.StructureKind;
    c.UndoResultsChanges = Step.ResultsChanges;
    c.UndoDesignChanges = Step.DesignChanges;
    c.ResultsChanges = Step.StructureResultsChanges;
    c.DesignChanges = Step.StructureDesignChanges;
    c.UndoLoadGroups = std::move(Step.LoadGroups);
    c.LoadGroupsLeft = std::move(Step.LoadGroupsLeft);
}

void TGeometry::RestoreToModel()
{
    TContents& c = *FContents;
    // The records the tables hold are made new in place (see FreshRecords): they are this structure's now.
    RaiseTableContentSerial();
    SaveNodes(c.Nodes, NodeTable, veltrik::NodeCount);
    SaveBars(c.Bars, c.Nodes, BarTable, veltrik::BarCount);
    SaveNodes(c.UndoNodes, UndoNodeTable, UndoNodeCount);
    SaveBars(c.UndoBars, c.UndoNodes, UndoBarTable, UndoBarCount);

    auto& types = MemberDesignSettings.DesignTypes;
    types.clear();
    for (const TGeometryDesignType& t : c.DesignTypes) {
        TDesignTypeRecord r{};
        const std::string name = t.Name.substr(0, kDesignTypeNameLength);
        r.Name[0] = static_cast<uint8_t>(name.size());
        std::copy(name.begin(), name.end(), r.Name + 1);
        r.TypeNumber = static_cast<int16_t>(t.Value1);
        r.Colour = t.Value2;
        types.push_back(r);
    }

    MakeResultsLive(c.Results);
    ResultsAvailable = c.HasResults;
    ResultsSecondOrder = c.ResultsSecondOrder;
    ReinforcementDesignDone = c.HasReinforcementResults;
    MemberChecksDone = c.HasMemberCheckResults;
    if (std::abs(c.UndoAction) == kLoadGroupsUndoAction) {
        // The step exchanges the whole load-group state. Load groups changed since the structure was left
        // (in another structure) would be lost by it: then the step is no longer offered.
        if (c.UndoLoadGroups && c.LoadGroupsLeft && SameLoadGroupState(CaptureLoadGroupState(), *c.LoadGroupsLeft))
            UndoLoadGroupState() = *c.UndoLoadGroups;
        else
            c.UndoAction = 0;
    }
    UndoActionCode = c.UndoAction;
    // A design run's step exchanges the combinations and settings of the structure it ran on only.
    KeepUndoStepExtraOf(this);
    UndoStepTaken = c.UndoSwapped ? 1 : 0;
    UndoStructureKind = c.UndoStructureKind;
    UndoResultsChangeCount = c.UndoResultsChanges;
    UndoDesignChangeCount = c.UndoDesignChanges;
    ResultsChangeCount = c.ResultsChanges;
    DesignChangeCount = c.DesignChanges;
    UndoAvailable = c.UndoAction != 0 ? 1 : 0; // a snapshot is held exactly when an action is named
    ShowUndoItem(c.UndoAction);
    // The settings the user set for this structure stay in force; only the concrete code follows the
    // national code mode.
    if (c.ConcreteStored) {
        SetConcreteCodeOfNationalMode();
        PutConcreteSettings(c.Concrete);
    } else {
        ApplyConcreteDesignValues(c.Fck, c.Fyk, c.Cover);
    }
    if (c.TimberStored)
        MemberDesignSettings.Timber = c.Timber;
    // The structure's combinations become the live ones (by pointer; the structure keeps them too). A
    // snapshot without any (one that owns none and never stored) leaves the live ones in place.
    if (c.Combinations)
        CurrentCombinaties = c.Combinations;
    else if (!CurrentCombinaties)
        CurrentCombinaties = std::make_shared<TCombinaties>();
}

const std::string& TGeometry::GetName() const
{
    return FContents->Name;
}

void TGeometry::SetName(const std::string& Name)
{
    FContents->Name = Name;
}

int32_t TGeometry::NodeCount() const
{
    return static_cast<int32_t>(FContents->Nodes.size());
}

int32_t TGeometry::BarCount() const
{
    return static_cast<int32_t>(FContents->Bars.size());
}

TVector3 TGeometry::GetNodePosition(int32_t Index) const
{
    if (Index < 1 || Index > NodeCount())
        return TVector3{};
    const TNode& n = *FContents->Nodes[static_cast<size_t>(Index - 1)];
    return TVector3{n.X, n.Y, n.Z};
}

const TBeam* TGeometry::GetBar(int32_t Index) const
{
    if (Index < 1 || Index > BarCount())
        return nullptr;
    return FContents->Bars[static_cast<size_t>(Index - 1)].get();
}

bool TGeometry::HasResults() const
{
    return FContents->HasResults;
}

TResultaten* TGeometry::Results() const
{
    return FContents->Results.get();
}

const std::shared_ptr<TResultaten>& TGeometry::SharedResults() const
{
    return FContents->Results;
}

void TGeometry::SetResultaten(std::shared_ptr<TResultaten> Results)
{
    FContents->Results = std::move(Results);
}

const TCombinaties* TGeometry::StoredCombinations() const
{
    return FContents->Combinations.get();
}

TCombinaties* TGeometry::Combinaties() const
{
    return FContents->Combinations.get();
}

void TGeometry::SetCombinaties(std::shared_ptr<TCombinaties> Combinations)
{
    FContents->Combinations = std::move(Combinations);
}

void TGeometry::SetDeflectionCombination(uint8_t Kind)
{
    DeflectionCombination = Kind;
}

TStavenGroeperenDoorbuiging& TGeometry::BarGroups() const
{
    return *FContents->BarGroups;
}

void TGeometry::RefreshSeriesNames(const std::array<std::string, LoadGroupTableSize>* FormerGroupNames)
{
    const TContents& c = *FContents;
    // A name the generation gave follows the language; a name the engineer typed stays.
    if (c.Combinations) {
        for (int32_t i = 1; i <= c.Combinations->Count(); ++i) {
            TCombinatie* comb = c.Combinations->StaticCombinations[static_cast<size_t>(i - 1)].get();
            if (!comb || comb->Kind == ckLoadGroup)
                continue;
            const std::string now = GeneratedCombinationNameNow(comb->Name);
            if (now == comb->Name)
                continue;
            comb->Name = now;
            c.Combinations->MakeNameUnique(*comb);
            if (c.Results && i <= c.Results->CombinationResults().Count())
                if (TResultatenReeks* series = c.Results->CombinationResults().GetSeries(i, false))
                    series->SetName(comb->Name);
        }
    }
    if (c.Combinations && FormerGroupNames) {
        for (int32_t i = 1; i <= c.Combinations->Count(); ++i) {
            TCombinatie* comb = c.Combinations->StaticCombinations[static_cast<size_t>(i - 1)].get();
            if (!comb || comb->Kind != ckLoadGroup)
                continue;
            const int32_t group = TCombinaties::SingleLoadGroup(*comb);
            if (group < 0)
                continue;
            // Only a combination that carried its group's name follows the group: a name the engineer
            // gave the combination is data, whatever its load groups are called.
            const std::string& former = (*FormerGroupNames)[static_cast<size_t>(group)];
            if (comb->Name != (former.empty() ? std::to_string(group) : former))
                continue;
            comb->Name = LoadGroupDisplayName(group);
            if (c.Results && i <= c.Results->CombinationResults().Count())
                if (TResultatenReeks* series = c.Results->CombinationResults().GetSeries(i, false))
                    series->SetName(comb->Name);
        }
    }
    if (!c.Results)
        return;
    TResultatenGrenstoestanden& limits = c.Results->LimitStateResults();
    for (int32_t j = 1; j <= limits.Count(); ++j)
        if (TResultatenReeks* series = limits.GetSeries(j, false))
            if (const std::string name = TranslateSeriesName(series->GetName()); !name.empty())
                series->SetName(name);
}

bool TGeometry::HasReinforcementResults() const
{
    return FContents->HasReinforcementResults;
}

bool TGeometry::HasMemberCheckResults() const
{
    return FContents->HasMemberCheckResults;
}

bool TGeometry::HasSteelBars() const
{
    return HasBarOfMaterialKind(1);
}

bool TGeometry::HasBarOfMaterialKind(int32_t Kind) const
{
    return Kind >= 0 && Kind < 31 && (MaterialKindBits() & (1u << Kind)) != 0;
}

uint32_t TGeometry::MaterialKindBits() const
{
    const TContents& c = *FContents;
    if (c.MaterialKindBits < 0) {
        uint32_t bits = 0;
        for (const auto& b : c.Bars)
            if (const int32_t kind = b->MaterialKind(); kind >= 0 && kind < 31)
                bits |= 1u << kind;
        c.MaterialKindBits = static_cast<int32_t>(bits);
    }
    return static_cast<uint32_t>(c.MaterialKindBits);
}

bool TGeometry::HasTimberBars() const
{
    return HasBarOfMaterialKind(3);
}

bool TGeometry::ComputeOrientation()
{
    TContents& c = *FContents;
    c.Orientation = 1;
    c.OrientationKnown = true;
    if (c.Nodes.empty())
        return true;
    double lo[3] = {1e30, 1e30, 1e30};
    double hi[3] = {-1e30, -1e30, -1e30};
    for (const auto& n : c.Nodes) {
        const double p[3] = {n->X, n->Y, n->Z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    const double dx = hi[0] - lo[0];
    const double dy = hi[1] - lo[1];
    const double dz = hi[2] - lo[2];
    if (dy < kFlatExtent)
        c.Orientation = 1;
    else if (dx < kFlatExtent)
        c.Orientation = 2;
    else
        c.Orientation = 3;
    return dz <= kFlatExtent;
}

int32_t TGeometry::GetOrientation()
{
    if (!FContents->OrientationKnown)
        ComputeOrientation();
    return FContents->Orientation;
}

void TGeometry::WriteDesignSettings(BlockFile& F) const
{
    WriteIntegerToFile(F, kSettingsBlockVersion);
    WriteIntegerToFile(F, StructureKind);
    WriteIntegerToFile(F, RepeatCount);
    WriteDoubleToFile(F, RepeatSpacing);
    WriteDoubleToFile(F, DeflectionLimit);
    WriteBooleanToFile(F, DeflectionOK);
}

void TGeometry::ReadDesignSettings(BlockFile& F)
{
    // The bar groups are worked out again once the whole project is read.
    FContents->BarGroups->Clear();
    int32_t version = 0;
    ReadIntegerFromFile(F, version);
    ReadIntegerFromFile(F, StructureKind);
    ReadIntegerFromFile(F, RepeatCount);
    ReadDoubleFromFile(F, RepeatSpacing);
    if (version <= kSettingsWithoutDeflection)
        return;
    ReadDoubleFromFile(F, DeflectionLimit);
    bool ok = true;
    ReadBooleanFromFile(F, ok);
    DeflectionOK = ok;
}

} // namespace veltrik
