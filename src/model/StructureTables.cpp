#include "model/StructureTables.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "base/BlockFile.h"
#include "model/TopologySerial.h"

namespace veltrik {

TNodeRecord* NodeTable[MaxNodes + 1] = {};
TBarRecord* BarTable[MaxBars + 1] = {};
int32_t NodeCount = 0;
int32_t BarCount = 0;
uint32_t TopologySerial = 0;
uint32_t TableContentSerial = 0;
TNodeRecord* UndoNodeTable[MaxNodes + 1] = {};
TBarRecord* UndoBarTable[MaxBars + 1] = {};
int32_t UndoNodeCount = 0;
int32_t UndoBarCount = 0;
LastCC LoadGroupTable[LoadGroupTableSize];
int32_t CurrentLoadGroup = 1;

namespace {

template <typename Item> int32_t LengthOf(const Item* head)
{
    int32_t n = 0;
    for (; head; head = head->Next)
        ++n;
    return n;
}

// Iterative, so that a long chain never recurses.
template <typename Item> void FreeList(Item*& head)
{
    while (head) {
        Item* next = head->Next;
        delete head;
        head = next;
    }
}

template <typename Item> Item* CopyList(const Item* head)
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

template <typename Item, typename Data> void Append(Item*& head, const Data& data)
{
    Item** tail = &head;
    while (*tail)
        tail = &(*tail)->Next;
    *tail = new Item();
    static_cast<Data&>(**tail) = data;
}

template <typename Record> void FreeTable(Record** table, int32_t& count)
{
    for (int32_t i = 1; i <= count; ++i) {
        delete table[i];
        table[i] = nullptr;
    }
    count = 0;
}

} // namespace

int32_t ChainLength(const TNodeLoadItem* head)
{
    return LengthOf(head);
}
int32_t ChainLength(const TBarLoadItem* head)
{
    return LengthOf(head);
}
void FreeChain(TNodeLoadItem*& head)
{
    FreeList(head);
}
void FreeChain(TBarLoadItem*& head)
{
    FreeList(head);
}
TNodeLoadItem* CopyChain(const TNodeLoadItem* head)
{
    return CopyList(head);
}
TBarLoadItem* CopyChain(const TBarLoadItem* head)
{
    return CopyList(head);
}
void AppendToChain(TNodeLoadItem*& head, const TNodeLoadItemData& item)
{
    Append(head, item);
}
void AppendToChain(TBarLoadItem*& head, const TBarLoadItemData& item)
{
    Append(head, item);
}

TNodeRecord::TNodeRecord()
{
    std::memset(static_cast<TNodeData*>(this), 0, sizeof(TNodeData));
    Visible = 1;
}

TNodeRecord::~TNodeRecord()
{
    ClearChains();
}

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

TBarRecord::TBarRecord() : TBarData{}
{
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

TBarRecord::~TBarRecord()
{
    ClearChains();
}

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

std::string LastCC::GetName() const
{
    return std::string(reinterpret_cast<const char*>(Name + 1), Name[0]);
}

std::string LoadGroupDisplayName(int32_t Group)
{
    if (Group < 0 || Group >= LoadGroupTableSize)
        return std::to_string(Group);
    const std::string name = LoadGroupTable[Group].GetName();
    return name.empty() ? std::to_string(Group) : name;
}

void LastCC::SetName(const std::string& name)
{
    const size_t n = std::min<size_t>(name.size(), 255);
    std::memset(Name, 0, sizeof(Name));
    Name[0] = static_cast<uint8_t>(n);
    std::memcpy(Name + 1, name.data(), n);
}

void FreeModelTables()
{
    RaiseTopologySerial();
    FreeTable(NodeTable, NodeCount);
    FreeTable(BarTable, BarCount);
    FreeTable(UndoNodeTable, UndoNodeCount);
    FreeTable(UndoBarTable, UndoBarCount);
}

namespace {

constexpr uint8_t kPresent = 1;
constexpr uint8_t kAbsent = 0;

template <typename Item, typename Data> void WriteChain(BlockFile& F, const Item* head)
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

template <typename Item, typename Data> Item* ReadChain(BlockFile& F)
{
    uint8_t present = 0;
    ReadByteFromFile(F, present);
    if (present == 0)
        return nullptr;
    Item* head = nullptr;
    Item** tail = &head; // appending at a kept tail keeps a long chain linear to read
    try {
        do {
            *tail = new Item();
            ReadBlockChecked(F, sizeof(Data), static_cast<Data*>(*tail));
            tail = &(*tail)->Next;
            ReadByteFromFile(F, present);
        } while (present != 0);
    } catch (...) {
        FreeList(head);
        throw;
    }
    return head;
}

} // namespace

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
        // The reference slots hold handles of this run, which mean nothing in a file: the library block
        // carries the assignments.
        image.StartConnection = image.EndConnection = image.ConnectionLink = 0;
        WriteBlockChecked(F, sizeof(TBarData), &image);
        for (const auto* head : b.LoadChain)
            WriteChain<TBarLoadItem, TBarLoadItemData>(F, head);
    }
}

TReadRecords ReadNodeAndBarRecords(BlockFile& F, const TStoredRecordLayout& layout)
{
    int32_t nodes = 0, bars = 0;
    ReadIntegerFromFile(F, nodes);
    ReadIntegerFromFile(F, bars);
    if (nodes > MaxNodes || bars > MaxBars)
        throw EInOutError(kReadBeyondEndOfFile, "Too many nodes or bars in the file");
    // Each record needs at least its data part and one presence byte per group. Each count is checked on
    // its own first: a negative bar count would otherwise hide behind the node records in the sum.
    CheckReadCount(F, nodes, layout.NodeImageSize + layout.ChainCount);
    CheckReadCount(F, bars, layout.BarImageSize + layout.ChainCount);
    CheckReadCount(F,
                   static_cast<int64_t>(nodes) * (layout.NodeImageSize + layout.ChainCount) +
                       static_cast<int64_t>(bars) * (layout.BarImageSize + layout.ChainCount),
                   1);

    TReadRecords read;
    read.Nodes.reserve(static_cast<size_t>(nodes));
    read.Bars.reserve(static_cast<size_t>(bars));
    for (int32_t i = 1; i <= nodes; ++i) {
        auto n = std::make_unique<TNodeRecord>();
        ReadBlockChecked(F, layout.NodeImageSize, &n->Data());
        for (int32_t g = 0; g < layout.ChainCount; ++g)
            n->LoadChain[g] = ReadChain<TNodeLoadItem, TNodeLoadItemData>(F);
        read.Nodes.push_back(std::move(n));
    }
    for (int32_t i = 1; i <= bars; ++i) {
        auto b = std::make_unique<TBarRecord>();
        if (layout.ConvertBarImage) {
            std::array<uint8_t, sizeof(TBarData)> image{};
            ReadBlockChecked(F, layout.BarImageSize, image.data());
            layout.ConvertBarImage(image.data(), b->Data());
        } else {
            ReadBlockChecked(F, sizeof(TBarData), &b->Data());
        }
        // Reference slots are never taken over from a file; the model rebuilds them.
        std::fill_n(b->Section.Bytes.begin() + TFixedSectionRecord::kObjectSlot, 4, uint8_t{0});
        b->StartConnection = b->EndConnection = b->ConnectionLink = 0;
        for (int32_t g = 0; g < layout.ChainCount; ++g)
            b->LoadChain[g] = ReadChain<TBarLoadItem, TBarLoadItemData>(F);
        read.Bars.push_back(std::move(b));
    }
    return read;
}

void InstallNodesAndBars(TReadRecords&& records)
{
    for (int32_t i = 1; i <= NodeCount; ++i) {
        delete NodeTable[i];
        NodeTable[i] = nullptr;
    }
    for (int32_t i = 1; i <= BarCount; ++i) {
        delete BarTable[i];
        BarTable[i] = nullptr;
    }
    RaiseTopologySerial();
    NodeCount = static_cast<int32_t>(records.Nodes.size());
    BarCount = static_cast<int32_t>(records.Bars.size());
    for (int32_t i = 1; i <= NodeCount; ++i)
        NodeTable[i] = records.Nodes[i - 1].release();
    for (int32_t i = 1; i <= BarCount; ++i)
        BarTable[i] = records.Bars[i - 1].release();
    records.Nodes.clear();
    records.Bars.clear();
}

void ReadNodesAndBars(BlockFile& F)
{
    InstallNodesAndBars(ReadNodeAndBarRecords(F, TStoredRecordLayout{}));
}

void WriteLoadGroupEntries(BlockFile& F, const LastCC* table)
{
    for (int g = 0; g < LoadGroupTableSize; ++g) {
        const LastCC& e = table[g];
        WriteBlockChecked(F, sizeof(TLastCCData), static_cast<const TLastCCData*>(&e));
        const int32_t n = static_cast<int32_t>(e.PathData1.size());
        WriteIntegerToFile(F, n);
        for (int32_t i = 0; i < n; ++i) {
            WriteDoubleToFile(F, e.PathData1[i]);
            WriteDoubleToFile(F, i < static_cast<int32_t>(e.PathData2.size()) ? e.PathData2[i] : 0.0);
            WriteDoubleToFile(F, i < static_cast<int32_t>(e.PathData3.size()) ? e.PathData3[i] : 0.0);
        }
    }
}

void ReadLoadGroupSeries(BlockFile& F, LastCC& entry)
{
    int32_t n = 0;
    ReadIntegerFromFile(F, n);
    CheckReadCount(F, n, 3 * sizeof(double));
    std::vector<double> a(static_cast<size_t>(n)), b(static_cast<size_t>(n)), c(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        ReadDoubleFromFile(F, a[i]);
        ReadDoubleFromFile(F, b[i]);
        ReadDoubleFromFile(F, c[i]);
    }
    entry.PathData1 = std::move(a);
    entry.PathData2 = std::move(b);
    entry.PathData3 = std::move(c);
}

void ReadLoadGroupEntries(BlockFile& F, LastCC* table)
{
    std::vector<LastCC> groups(LoadGroupTableSize);
    for (LastCC& g : groups) {
        ReadBlockChecked(F, sizeof(TLastCCData), static_cast<TLastCCData*>(&g));
        ReadLoadGroupSeries(F, g);
    }
    for (int g = 0; g < LoadGroupTableSize; ++g)
        table[g] = std::move(groups[g]);
}

void WriteLoadGroupTable(BlockFile& F)
{
    WriteIntegerToFile(F, CurrentLoadGroup);
    WriteLoadGroupEntries(F, LoadGroupTable);
}

void ReadLoadGroupTable(BlockFile& F)
{
    int32_t current = 0;
    ReadIntegerFromFile(F, current);
    ReadLoadGroupEntries(F, LoadGroupTable);
    // A group outside 1..50 would index past the chains: such a file falls back to group 1.
    CurrentLoadGroup = (current >= 1 && current <= LoadGroupChainCount) ? current : 1;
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
            if (settings.CombinationCode <= 1)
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

} // namespace veltrik
