#include "model/Tlastenklasse.h"

#include <algorithm>
#include <utility>

#include "base/BlockFile.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {
constexpr int32_t kBlockVersion = 100;
// Smallest stored breakdown: sub-version and record count.
constexpr int64_t kMinBreakdownBytes = 8;
// Smallest stored record: an empty name and six doubles.
constexpr int64_t kMinRecordBytes = 4 + 6 * 8;
}  // namespace

void ClearLoadDescentRecord(TBelastingLastendaling& record)
{
    record.Name.clear();
    record.Values.fill(0.0);
}

void TLastendaling::SetCount(int32_t n) { FRecords.resize(n < 0 ? 0 : static_cast<size_t>(n)); }

void TLastendaling::GetRecord(int32_t i, TBelastingLastendaling& record) const
{
    if (i >= 1 && i <= Count())
        record = FRecords[i - 1];
}

void TLastendaling::SetRecord(const TBelastingLastendaling& record, int32_t i)
{
    if (i >= 1 && i <= Count())
        FRecords[i - 1] = record;
}

void TLastendaling::Write(BlockFile& F) const
{
    WriteIntegerToFile(F, kBlockVersion);
    WriteIntegerToFile(F, Count());
    for (const auto& r : FRecords) {
        WriteStringToFile(F, r.Name);
        for (double v : r.Values)
            WriteDoubleToFile(F, v);
    }
}

void TLastendaling::Read(BlockFile& F)
{
    int32_t version = 0, n = 0;
    ReadIntegerFromFile(F, version);  // not interpreted
    ReadIntegerFromFile(F, n);
    CheckReadCount(F, n, kMinRecordBytes);
    std::vector<TBelastingLastendaling> records(static_cast<size_t>(n));
    for (auto& r : records) {
        ReadStringFromFile(F, r.Name);
        for (double& v : r.Values)
            ReadDoubleFromFile(F, v);
    }
    FRecords = std::move(records);
}

void Tlastenklasse::Clear()
{
    FBars.clear();
    FNodes.clear();
}

namespace {
template <typename Table>
void CopyTable(Table& to, const Table& from)
{
    to.clear();
    to.resize(from.size());
    for (size_t r = 0; r < from.size(); ++r) {
        to[r].resize(from[r].size());
        for (size_t g = 0; g < from[r].size(); ++g) {
            to[r][g].resize(from[r][g].size());
            for (size_t k = 0; k < from[r][g].size(); ++k) {
                if (!from[r][g][k])
                    continue;
                to[r][g][k] = std::make_unique<TLastendaling>();
                to[r][g][k]->Assign(*from[r][g][k]);
            }
        }
    }
}
}  // namespace

void Tlastenklasse::Assign(const Tlastenklasse& other)
{
    if (this == &other)
        return;
    CopyTable(FBars, other.FBars);
    CopyTable(FNodes, other.FNodes);
}

TLastendaling* Tlastenklasse::Entry(const TTable& t, int32_t row, int32_t group, int32_t item)
{
    if (row < 1 || row > static_cast<int32_t>(t.size()))
        return nullptr;
    const TRow& r = t[row - 1];
    if (group < 1 || group > static_cast<int32_t>(r.size()))
        return nullptr;
    const auto& entries = r[group - 1];
    if (item < 1 || item > static_cast<int32_t>(entries.size()))
        return nullptr;
    return entries[item - 1].get();
}

void Tlastenklasse::SetEntry(TTable& t, int32_t row, int32_t group, int32_t item, std::unique_ptr<TLastendaling> e)
{
    if (row < 1 || row > static_cast<int32_t>(t.size()))
        return;
    TRow& r = t[row - 1];
    if (group < 1 || group > static_cast<int32_t>(r.size()))
        return;
    auto& entries = r[group - 1];
    if (item < 1 || item > static_cast<int32_t>(entries.size()))
        return;
    entries[item - 1] = std::move(e);
}

int32_t Tlastenklasse::EntryCount(const TTable& t, int32_t row, int32_t group)
{
    if (row < 1 || row > static_cast<int32_t>(t.size()))
        return 0;
    const TRow& r = t[row - 1];
    if (group < 1 || group > static_cast<int32_t>(r.size()))
        return 0;
    return static_cast<int32_t>(r[group - 1].size());
}

TLastendaling* Tlastenklasse::BarEntry(int32_t bar, int32_t group, int32_t item) const
{
    return Entry(FBars, bar, group, item);
}
TLastendaling* Tlastenklasse::NodeEntry(int32_t node, int32_t group, int32_t item) const
{
    return Entry(FNodes, node, group, item);
}
void Tlastenklasse::SetBarEntry(int32_t bar, int32_t group, int32_t item, std::unique_ptr<TLastendaling> entry)
{
    SetEntry(FBars, bar, group, item, std::move(entry));
}
void Tlastenklasse::SetNodeEntry(int32_t node, int32_t group, int32_t item, std::unique_ptr<TLastendaling> entry)
{
    SetEntry(FNodes, node, group, item, std::move(entry));
}
int32_t Tlastenklasse::BarEntryCount(int32_t bar, int32_t group) const { return EntryCount(FBars, bar, group); }

namespace {
template <typename Table, typename ChainLengthOf>
void Sync(Table& t, int32_t rows, int32_t row, int32_t group, int32_t length, ChainLengthOf chainLength)
{
    t.resize(static_cast<size_t>(rows < 0 ? 0 : rows));
    for (int32_t i = 1; i <= rows; ++i) {
        auto& r = t[i - 1];
        r.resize(LoadGroupChainCount);
        for (int32_t j = 1; j <= LoadGroupChainCount; ++j) {
            int32_t k = (i == row && j == group) ? length : chainLength(i, j);
            r[j - 1].resize(static_cast<size_t>(k < 0 ? 0 : k));
        }
    }
}
}  // namespace

void Tlastenklasse::SyncBars(int32_t bar, int32_t group, int32_t length)
{
    Sync(FBars, BarCount, bar, group, length,
         [](int32_t b, int32_t g) { return ChainLength(BarTable[b]->LoadChain[g - 1]); });
}

void Tlastenklasse::SyncNodes(int32_t node, int32_t group, int32_t length)
{
    Sync(FNodes, NodeCount, node, group, length,
         [](int32_t n, int32_t g) { return ChainLength(NodeTable[n]->LoadChain[g - 1]); });
}

void Tlastenklasse::SyncBarRow(int32_t bar)
{
    if (static_cast<int32_t>(FBars.size()) < BarCount)
        FBars.resize(static_cast<size_t>(BarCount));
    if (bar < 1 || bar > BarCount)
        return;
    auto& r = FBars[bar - 1];
    r.resize(LoadGroupChainCount);
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        r[g - 1].resize(static_cast<size_t>(ChainLength(BarTable[bar]->LoadChain[g - 1])));
}

namespace {
template <typename Table>
void EraseRow(Table& t, int32_t row)
{
    if (row >= 1 && row <= static_cast<int32_t>(t.size()))
        t.erase(t.begin() + (row - 1));
}
}  // namespace

void Tlastenklasse::RemoveBarRow(int32_t bar) { EraseRow(FBars, bar); }

void Tlastenklasse::SwapBarRows(int32_t a, int32_t b)
{
    if (a < 1 || b < 1 || a == b)
        return;
    const size_t needed = static_cast<size_t>(std::max(a, b));
    if (FBars.size() < needed)
        FBars.resize(needed);
    std::swap(FBars[static_cast<size_t>(a - 1)], FBars[static_cast<size_t>(b - 1)]);
}
void Tlastenklasse::RemoveNodeRow(int32_t node) { EraseRow(FNodes, node); }

namespace {
template <typename Table>
void RemoveItemEntry(Table& t, int32_t row, int32_t group, int32_t item)
{
    if (row < 1 || row > static_cast<int32_t>(t.size()))
        return;
    auto& r = t[static_cast<size_t>(row - 1)];
    if (group < 1 || group > static_cast<int32_t>(r.size()))
        return;
    auto& entries = r[static_cast<size_t>(group - 1)];
    if (item >= 1 && item <= static_cast<int32_t>(entries.size()))
        entries.erase(entries.begin() + (item - 1));
}
} // namespace

void Tlastenklasse::RemoveBarItem(int32_t bar, int32_t group, int32_t item) { RemoveItemEntry(FBars, bar, group, item); }
void Tlastenklasse::RemoveNodeItem(int32_t node, int32_t group, int32_t item)
{
    RemoveItemEntry(FNodes, node, group, item);
}

namespace {
template <typename Table>
void ClearChainEntries(Table& t, int32_t row, int32_t group)
{
    if (row < 1 || row > static_cast<int32_t>(t.size()))
        return;
    auto& r = t[row - 1];
    if (group >= 1 && group <= static_cast<int32_t>(r.size()))
        r[group - 1].clear();
}
}  // namespace

void Tlastenklasse::ClearBarChainEntries(int32_t bar, int32_t group) { ClearChainEntries(FBars, bar, group); }
void Tlastenklasse::ClearNodeChainEntries(int32_t node, int32_t group) { ClearChainEntries(FNodes, node, group); }

void Tlastenklasse::WriteTable(BlockFile& F, TTable& t)
{
    const int32_t rows = static_cast<int32_t>(t.size());
    WriteIntegerToFile(F, rows);
    if (rows <= 0)
        return;
    const int32_t groups = static_cast<int32_t>(t[0].size());
    WriteIntegerToFile(F, groups);
    for (auto& r : t) {
        for (int32_t g = 0; g < groups; ++g) {
            if (g >= static_cast<int32_t>(r.size())) {
                WriteIntegerToFile(F, 0);
                continue;
            }
            auto& entries = r[g];
            WriteIntegerToFile(F, static_cast<int32_t>(entries.size()));
            for (auto& e : entries) {
                if (!e) {
                    e = std::make_unique<TLastendaling>();
                    e->SetCount(1);
                }
                e->Write(F);
            }
        }
    }
}

void Tlastenklasse::ReadTable(BlockFile& F, TTable& t)
{
    int32_t rows = 0;
    ReadIntegerFromFile(F, rows);
    t.clear();
    if (rows <= 0)
        return;
    // One row per bar or node: a row of no groups takes no bytes, so the file alone cannot bound them.
    if (rows > std::max(MaxBars, MaxNodes))
        throw EInOutError(kReadBeyondEndOfFile, "Too many rows in the load descent");
    int32_t groups = 0;
    ReadIntegerFromFile(F, groups);
    // Every row holds at least one entry count per group.
    CheckReadCount(F, groups, 1);
    if (groups > 0)
        CheckReadCount(F, rows, 4 * static_cast<int64_t>(groups));
    t.resize(static_cast<size_t>(rows));
    for (auto& r : t) {
        r.resize(static_cast<size_t>(groups));
        for (auto& entries : r) {
            int32_t n = 0;
            ReadIntegerFromFile(F, n);
            CheckReadCount(F, n, kMinBreakdownBytes);
            entries.resize(static_cast<size_t>(n));
            for (auto& e : entries) {
                e = std::make_unique<TLastendaling>();
                e->Read(F);
            }
        }
    }
}

void Tlastenklasse::Write(BlockFile& F)
{
    WriteIntegerToFile(F, kBlockVersion);
    WriteTable(F, FBars);
    WriteTable(F, FNodes);
}

void Tlastenklasse::Read(BlockFile& F)
{
    Clear();
    int32_t version = 0;
    ReadIntegerFromFile(F, version);  // not interpreted
    TTable bars, nodes;
    ReadTable(F, bars);
    ReadTable(F, nodes);
    FBars = std::move(bars);
    FNodes = std::move(nodes);
}

}  // namespace veltrik
