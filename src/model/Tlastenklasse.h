#pragma once
// Load descent: where a load item comes from, as a list of named contributions of three forces and three
// moments. The store holds one breakdown per item of every node and bar chain.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace veltrik {

class BlockFile;

// One row of a load-descent composition: a material with its weights (kN/m³, kN/m²) and the part's
// dimensions (m), and the length the total is spread over (0 for a point load). A composition without
// rows holds one sentinel record (LoadDescentSentinelName, height -1).
struct TBelastingLastendaling {
    std::string Name;
    std::array<double, 6> Values{};

    double VolumeWeight() const { return Values[0]; }
    double SurfaceWeight() const { return Values[1]; }
    double Width() const { return Values[2]; }
    double Length() const { return Values[3]; }
    double Height() const { return Values[4]; }
    double DistributionLength() const { return Values[5]; }
    void SetVolumeWeight(double v) { Values[0] = v; }
    void SetSurfaceWeight(double v) { Values[1] = v; }
    void SetWidth(double v) { Values[2] = v; }
    void SetLength(double v) { Values[3] = v; }
    void SetHeight(double v) { Values[4] = v; }
    void SetDistributionLength(double v) { Values[5] = v; }
};

inline constexpr char LoadDescentSentinelName[] = "//§§";
constexpr double LoadDescentSentinelHeight = -1.0;

void ClearLoadDescentRecord(TBelastingLastendaling& record);

// One breakdown: records numbered from 1.
class TLastendaling {
public:
    void Assign(const TLastendaling& other) { FRecords = other.FRecords; }
    int32_t Count() const { return static_cast<int32_t>(FRecords.size()); }
    void SetCount(int32_t n);
    // Out-of-range indexes do nothing (GetRecord leaves the record as it was).
    void GetRecord(int32_t i, TBelastingLastendaling& record) const;
    void SetRecord(const TBelastingLastendaling& record, int32_t i);
    void Write(BlockFile& F) const;
    void Read(BlockFile& F);

private:
    std::vector<TBelastingLastendaling> FRecords;
};

// The store of every breakdown of the model; it owns them.
class Tlastenklasse {
public:
    Tlastenklasse() = default;
    Tlastenklasse(const Tlastenklasse&) = delete;
    Tlastenklasse& operator=(const Tlastenklasse&) = delete;

    void Clear();
    void Assign(const Tlastenklasse& other);
    // nullptr when an index is outside 1..its dimension.
    TLastendaling* BarEntry(int32_t bar, int32_t group, int32_t item) const;
    TLastendaling* NodeEntry(int32_t node, int32_t group, int32_t item) const;
    // Takes ownership when all three indexes are in range; otherwise the breakdown is freed.
    void SetBarEntry(int32_t bar, int32_t group, int32_t item, std::unique_ptr<TLastendaling> entry);
    void SetNodeEntry(int32_t node, int32_t group, int32_t item, std::unique_ptr<TLastendaling> entry);
    int32_t BarEntryCount(int32_t bar, int32_t group) const;
    int32_t BarRowCount() const { return static_cast<int32_t>(FBars.size()); }
    int32_t NodeRowCount() const { return static_cast<int32_t>(FNodes.size()); }
    // Brings the dimensions in line with the tables; (bar, group) gets Length entries in place of its
    // chain length (pass -1, -1, -1 for none).
    void SyncBars(int32_t bar, int32_t group, int32_t length);
    void SyncNodes(int32_t node, int32_t group, int32_t length);
    // The same for one bar alone: the store gets a row for every bar up to BarCount (new rows empty) and
    // Bar's row one place per item of each of its chains; the other rows stay as they are.
    void SyncBarRow(int32_t bar);
    // After bar (node) N left its table: its row goes and the rows above it move down one place.
    void RemoveBarRow(int32_t bar);
    // After bars A and B changed places in their table: their rows change places too (a missing row
    // counts as empty).
    void SwapBarRows(int32_t a, int32_t b);
    void RemoveNodeRow(int32_t node);
    // After item Item of the chain of Group left bar Bar: its entry goes, the entries behind it move up.
    void RemoveBarItem(int32_t bar, int32_t group, int32_t item);
    void RemoveNodeItem(int32_t node, int32_t group, int32_t item);
    // After the chain of Group of a bar (node) was freed: its entries go.
    void ClearBarChainEntries(int32_t bar, int32_t group);
    void ClearNodeChainEntries(int32_t node, int32_t group);
    // Writing gives every empty entry a breakdown with one empty record, which stays in the store.
    void Write(BlockFile& F);
    void Read(BlockFile& F);

private:
    using TRow = std::vector<std::vector<std::unique_ptr<TLastendaling>>>;  // group arrays of entries
    using TTable = std::vector<TRow>;
    static TLastendaling* Entry(const TTable& t, int32_t row, int32_t group, int32_t item);
    static void SetEntry(TTable& t, int32_t row, int32_t group, int32_t item, std::unique_ptr<TLastendaling> e);
    static int32_t EntryCount(const TTable& t, int32_t row, int32_t group);
    static void WriteTable(BlockFile& F, TTable& t);
    static void ReadTable(BlockFile& F, TTable& t);

    TTable FBars;
    TTable FNodes;
};

}  // namespace veltrik
