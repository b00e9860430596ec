#include "model/StructureTables.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/BlockFile.h"

namespace veltrik {

TNodeRecord* NodeTable[MaxNodes + 1] = {};
TBarRecord* BarTable[MaxBars + 1] = {};
int32_t NodeCount = 0;
int32_t BarCount = 0;
TNodeRecord* UndoNodeTable[MaxNodes + 1] = {};
TBarRecord* UndoBarTable[MaxBars + 1] = {};
int32_t UndoNodeCount = 0;
int32_t UndoBarCount = 0;
LastCC LoadGroupTable[LoadGroupTableSize];
int32_t CurrentLoadGroup = 1;

namespace {

template <typename Item>
int32_t LengthOf(const Item* head)
{
    int32_t n = 0;
    for (; head; head = head->Next)
        ++n;
    return n;
}

// Iterative, so that a long chain never recurses.
template <typename Item>
void FreeList(Item*& head)
{
    while (head) {
        Item* next = head->Next;
        delete head;
        head = next;
    }
}

template <typename Item>
Item* CopyList(const Item* head)
{
    Item* first = nullptr;
    Item** tail = &first;
    for (; head; head = head->Next) {
        *tail = new Item(*head);
        (*tail)->Next = nullptr;
        tail = &(*tail)->Next;
    }
    return first;
}

template <typename Item, typename Data>
void Append(Item*& head, const Data& data)
{
    Item** tail = &head;
    while (*tail)
        tail = &(*tail)->Next;
    *tail = new Item();
    static_cast<Data&>(**tail) = data;
}

template <typename Record>
void FreeTable(Record** table, int32_t& count)
{
    for (int32_t i = 1; i <= count; ++i) {
        delete table[i];
        table[i] = nullptr;
    }
    count = 0;
}

}  // namespace

int32_t ChainLength(const TNodeLoadItem* head) { return LengthOf(head); }
int32_t ChainLength(const TBarLoadItem* head) { return LengthOf(head); }
void FreeChain(TNodeLoadItem*& head) { FreeList(head); }
void FreeChain(TBarLoadItem*& head) { FreeList(head); }
TNodeLoadItem* CopyChain(const TNodeLoadItem* head) { return CopyList(head); }
TBarLoadItem* CopyChain(const TBarLoadItem* head) { return CopyList(head); }
void AppendToChain(TNodeLoadItem*& head, const TNodeLoadItemData& item) { Append(head, item); }
void AppendToChain(TBarLoadItem*& head, const TBarLoadItemData& item) { Append(head, item); }

TNodeRecord::TNodeRecord()
{
    std::memset(static_cast<TNodeData*>(this), 0, sizeof(TNodeData));
    Visible = 1;
}

TNodeRecord::~TNodeRecord() { ClearChains(); }

TNodeRecord::TNodeRecord(const TNodeRecord& other) : TNodeData(other)
{
    for (int g = 0; g < LoadGroupChainCount; ++g)
        LoadChain[g] = CopyChain(other.LoadChain[g]);
}

TNodeRecord& TNodeRecord::operator=(const TNodeRecord& other)
{
    if (this == &other)
        return *this;
    ClearChains();
    Data() = other.Data();
    for (int g = 0; g < LoadGroupChainCount; ++g)
        LoadChain[g] = CopyChain(other.LoadChain[g]);
    return *this;
}

void TNodeRecord::ClearChain(int32_t group)
{
    if (group >= 1 && group <= LoadGroupChainCount)
        FreeChain(LoadChain[group - 1]);
}

void TNodeRecord::ClearChains()
{
    for (auto& head : LoadChain)
        FreeChain(head);
}

TBarRecord::TBarRecord()
{
    std::memset(static_cast<TBarData*>(this), 0, sizeof(TBarData));
    Visible = 1;
    RebarState = 255;
    for (int e = 0; e < 2; ++e) {
        TorsionRelease[e] = BendingReleaseY[e] = BendingReleaseZ[e] = RigidEndSpring;
        AxialRelease[e] = ShearReleaseY[e] = ShearReleaseZ[e] = RigidEndSpring;
    }
    InsertionPoint = 5;
    LateralLengthPositive = LateralLengthNegative = -1.0;
    BucklingLengthY = BucklingLengthZ = -1.0;
    LateralFactorK = LateralFactorKw = 1.0;
}

TBarRecord::~TBarRecord() { ClearChains(); }

TBarRecord::TBarRecord(const TBarRecord& other) : TBarData(other), SectionObject(other.SectionObject)
{
    for (int g = 0; g < LoadGroupChainCount; ++g)
        LoadChain[g] = CopyChain(other.LoadChain[g]);
}

TBarRecord& TBarRecord::operator=(const TBarRecord& other)
{
    if (this == &other)
        return *this;
    ClearChains();
    Data() = other.Data();
    SectionObject = other.SectionObject;
    for (int g = 0; g < LoadGroupChainCount; ++g)
        LoadChain[g] = CopyChain(other.LoadChain[g]);
    return *this;
}

void TBarRecord::ClearChain(int32_t group)
{
    if (group >= 1 && group <= LoadGroupChainCount)
        FreeChain(LoadChain[group - 1]);
}

void TBarRecord::ClearChains()
{
    for (auto& head : LoadChain)
        FreeChain(head);
}

LastCC::LastCC()
{
    std::memset(static_cast<TLastCCData*>(this), 0, sizeof(TLastCCData));
    GammaUnfavourable = 1.5;
    GammaFavourable = 0.0;
    ServiceFactor = 1.0;
    ExtraFactor = 0.0;
}

std::string LastCC::GetName() const { return std::string(reinterpret_cast<const char*>(Name + 1), Name[0]); }

void LastCC::SetName(const std::string& name)
{
    const size_t n = std::min<size_t>(name.size(), 255);
    std::memset(Name, 0, sizeof(Name));
    Name[0] = static_cast<uint8_t>(n);
    std::memcpy(Name + 1, name.data(), n);
}

void FreeModelTables()
{
    FreeTable(NodeTable, NodeCount);
    FreeTable(BarTable, BarCount);
    FreeTable(UndoNodeTable, UndoNodeCount);
    FreeTable(UndoBarTable, UndoBarCount);
}

namespace {

constexpr uint8_t kPresent = 1;
constexpr uint8_t kAbsent = 0;

template <typename Item, typename Data>
void WriteChain(BlockFile& F, const Item* head)
{
    if (!head) {
        WriteByteToFile(F, kAbsent);
        return;
    }
    WriteByteToFile(F, kPresent);
    for (; head; head = head->Next) {
        WriteBlockChecked(F, sizeof(Data), static_cast<const Data*>(head));
        WriteByteToFile(F, head->Next ? kPresent : kAbsent);
    }
}

template <typename Item, typename Data>
Item* ReadChain(BlockFile& F)
{
    uint8_t present = 0;
    ReadByteFromFile(F, present);
    if (present == 0)
        return nullptr;
    Item* head = nullptr;
    try {
        do {
            Data data;
            ReadBlockChecked(F, sizeof(Data), &data);
            Append(head, data);
            ReadByteFromFile(F, present);
        } while (present != 0);
    } catch (...) {
        FreeList(head);
        throw;
    }
    return head;
}

// Records read but not yet installed; freed when reading fails.
template <typename Record>
struct TPendingRecords {
    std::vector<std::unique_ptr<Record>> Items;
};

}  // namespace

void WriteNodesAndBars(BlockFile& F)
{
    WriteIntegerToFile(F, NodeCount);
    WriteIntegerToFile(F, BarCount);
    for (int32_t i = 1; i <= NodeCount; ++i) {
        const TNodeRecord& n = *NodeTable[i];
        WriteBlockChecked(F, sizeof(TNodeData), &n.Data());
        for (const auto* head : n.LoadChain)
            WriteChain<TNodeLoadItem, TNodeLoadItemData>(F, head);
    }
    for (int32_t i = 1; i <= BarCount; ++i) {
        const TBarRecord& b = *BarTable[i];
        TBarData image = b.Data();
        WriteBlockChecked(F, sizeof(TBarData), &image);
        for (const auto* head : b.LoadChain)
            WriteChain<TBarLoadItem, TBarLoadItemData>(F, head);
    }
}

void ReadNodesAndBars(BlockFile& F)
{
    int32_t nodes = 0, bars = 0;
    ReadIntegerFromFile(F, nodes);
    ReadIntegerFromFile(F, bars);
    // Each record needs at least its data part and one presence byte per group.
    if (nodes > MaxNodes || bars > MaxBars)
        throw EInOutError(kReadBeyondEndOfFile, "Too many nodes or bars in the file");
    CheckReadCount(F, nodes, sizeof(TNodeData) + LoadGroupChainCount);
    CheckReadCount(F, bars, sizeof(TBarData) + LoadGroupChainCount);

    TPendingRecords<TNodeRecord> newNodes;
    TPendingRecords<TBarRecord> newBars;
    for (int32_t i = 1; i <= nodes; ++i) {
        auto n = std::make_unique<TNodeRecord>();
        ReadBlockChecked(F, sizeof(TNodeData), &n->Data());
        for (auto& head : n->LoadChain)
            head = ReadChain<TNodeLoadItem, TNodeLoadItemData>(F);
        newNodes.Items.push_back(std::move(n));
    }
    for (int32_t i = 1; i <= bars; ++i) {
        auto b = std::make_unique<TBarRecord>();
        ReadBlockChecked(F, sizeof(TBarData), &b->Data());
        // Reference slots are never taken over from a file; the model rebuilds them.
        std::fill_n(b->Section.Bytes.begin() + TFixedSectionRecord::kObjectSlot, 4, uint8_t{0});
        b->StartConnection = b->EndConnection = b->ConnectionLink = 0;
        for (auto& head : b->LoadChain)
            head = ReadChain<TBarLoadItem, TBarLoadItemData>(F);
        newBars.Items.push_back(std::move(b));
    }

    // Everything was read: install it.
    for (int32_t i = 1; i <= NodeCount; ++i) {
        delete NodeTable[i];
        NodeTable[i] = nullptr;
    }
    for (int32_t i = 1; i <= BarCount; ++i) {
        delete BarTable[i];
        BarTable[i] = nullptr;
    }
    NodeCount = nodes;
    BarCount = bars;
    for (int32_t i = 1; i <= nodes; ++i)
        NodeTable[i] = newNodes.Items[i - 1].release();
    for (int32_t i = 1; i <= bars; ++i)
        BarTable[i] = newBars.Items[i - 1].release();
}

void WriteLoadGroupTable(BlockFile& F)
{
    WriteIntegerToFile(F, CurrentLoadGroup);
    for (const LastCC& g : LoadGroupTable) {
        WriteBlockChecked(F, sizeof(TLastCCData), static_cast<const TLastCCData*>(&g));
        const int32_t n = static_cast<int32_t>(g.PathData1.size());
        WriteIntegerToFile(F, n);
        for (int32_t i = 0; i < n; ++i) {
            WriteDoubleToFile(F, g.PathData1[i]);
            WriteDoubleToFile(F, i < static_cast<int32_t>(g.PathData2.size()) ? g.PathData2[i] : 0.0);
            WriteDoubleToFile(F, i < static_cast<int32_t>(g.PathData3.size()) ? g.PathData3[i] : 0.0);
        }
    }
}

void ReadLoadGroupTable(BlockFile& F)
{
    int32_t current = 0;
    ReadIntegerFromFile(F, current);
    std::vector<LastCC> groups(LoadGroupTableSize);
    for (LastCC& g : groups) {
        ReadBlockChecked(F, sizeof(TLastCCData), static_cast<TLastCCData*>(&g));
        int32_t n = 0;
        ReadIntegerFromFile(F, n);
        CheckReadCount(F, n, 24);
        g.PathData1.resize(n);
        g.PathData2.resize(n);
        g.PathData3.resize(n);
        for (int32_t i = 0; i < n; ++i) {
            ReadDoubleFromFile(F, g.PathData1[i]);
            ReadDoubleFromFile(F, g.PathData2[i]);
            ReadDoubleFromFile(F, g.PathData3[i]);
        }
    }
    // A group outside 1..50 would index past the chains: such a file falls back to group 1.
    CurrentLoadGroup = (current >= 1 && current <= LoadGroupChainCount) ? current : 1;
    for (int g = 0; g < LoadGroupTableSize; ++g)
        LoadGroupTable[g] = std::move(groups[g]);
}

double NodeMassForDynamics(int32_t node, const TMassSettings& settings)
{
    constexpr double g = 9.80665;
    const TNodeRecord& n = *NodeTable[node];
    double mass = n.Mass;
    for (int32_t group = 1; group <= LoadGroupChainCount; ++group) {
        if (settings.Excluded[group])
            continue;
        double sum = 0.0;
        for (const TNodeLoadItem* item = n.LoadChain[group - 1]; item; item = item->Next) {
            if (item->Kind != 'p')
                continue;
            double m = Real48ToDouble(item->ValueY) * settings.Factor[group] * 1000.0 / g;
            if (settings.CombinationCode == 0 || settings.CombinationCode == 1)
                m *= LoadGroupTable[group].Psi2;
            sum += m;
        }
        if (sum > 0.0)
            mass += sum;
    }
    return mass;
}

double ResolveBarLength(const TBarRecord& bar, double field, int bit, double barLength, double memberLength)
{
    if (field >= 0.0)
        return field;
    const bool onMember = (bar.LengthBasis >> bit) & 1;
    return -field * (onMember ? memberLength : barLength);
}

}  // namespace veltrik
