#pragma once
// The base of the national wind generators. Like the snow base it collects the selected bars of one
// plane frame and walks the frame's outer outline into a chain; of its own are the frame coordinates
// (global x, or z for a frame along z), the chain's orientation, the outline built from the chain, and
// the writer that turns the zones a code computes per bar into line loads split by the bar's local axes.
// TLigneDroite is a straight outline line with covered intervals, used while loads are spread over it.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "climate/OutlineTable.h"
#include "climate/TKetting.h"
#include "model/TGeometrie.h"

namespace veltrik {

// One zone of a bar, values 1..6 at entries 0..5: the loads (N/m) of its three pieces, D4 the length of
// piece 1 and D5 the end of piece 2, measured from the zone edge the wind meets first (0: to the other
// edge), and a load over the whole zone (N/m) written unsplit.
using TWindZone = std::array<double, 6>;
constexpr int32_t MaxWindZones = 20;
using WindBarZones = std::array<TWindZone, MaxWindZones>;

// The wind case the national dialogs set before they write loads: 1 and 2 wind from the left (maximum
// uplift, maximum downward load), 3 and 4 wind from the right.
extern int32_t NationalWindCase;

// Value rounded to three decimals, ties to even.
double RoundToThousandths(double Value);

// The period (s) of the first mode when the results hold a modal analysis with at least one mode.
void GetFirstModePeriod(bool& Available, double& Period);

class TWindGenerator {
public:
    TWindGenerator();
    virtual ~TWindGenerator();
    TWindGenerator(const TWindGenerator&) = delete;
    TWindGenerator& operator=(const TWindGenerator&) = delete;

    virtual void ShowForm() = 0;
    // The code's zones of one chain bar (ZoneCount of them, all of equal length along the bar).
    virtual void Generate(int32_t Bar, WindBarZones& Zones, int32_t& ZoneCount) = 0;

    // The walk of the snow base: the selected bars, the chain of the first frame found.
    void AddBar(int32_t Bar);
    void BuildChains();
    bool SelectFirstChain();
    static bool IsSupportedNode(int32_t Node);
    double OutlineEntryLength(int32_t Index) const;
    static void MirrorOutline(TOutlineTable& Table);

    // Tests the chain (one vertical plane, at most 80 bars), turns it to run the positive way round and
    // shows the dialog; false after the message that refused it.
    bool CheckFrameAndShow();
    // A chain longer than the selection is turned to start at its smaller x (larger z).
    void OrientChain();
    bool IsFrameAlongZ() const;
    // S: global z for a frame along z, else x; H: global y.
    void GetNodeFrameCoordinates(int32_t Node, double& S, double& H) const;
    double BarFrameLength(int32_t Bar) const;
    double GetBarAngle(int32_t Bar) const;
    int32_t FindOutlineEntryOfBar(int32_t Bar) const;
    // Fills OutlineTable from the chain in plane coordinates rounded to millimetres; returns its height.
    double BuildOutlineFromChain();
    // Writes every chain bar's zones into the current load group; stops (message 458) at a bar with more
    // than 20 zones, keeping the loads already written.
    void WriteLoads();

    const TKetting& Chain() const;
    TKetting& Chain();
    int32_t SelectedCount() const;
    const TGeometrie& Plane() const { return FPlane; }

private:
    class TWalk;
    // A node's frame coordinates relative to the chain's first node (S negated for a frame along z).
    void RelativeCoordinates(int32_t Node, double& S, double& H) const;

    std::unique_ptr<TWalk> FWalk;
    TGeometrie FPlane;
};

// A straight outline line from StartValue to EndValue covered by up to 40 intervals, with the list of
// the segments already finished.
class TLigneDroite {
public:
    static constexpr int32_t SlotCount = 40;

    void SetLine(double StartValue, double EndValue);
    // Into the first free slot (both values within 0.001 of 0); nothing when all are in use.
    void AddInterval(double Value1, double Value2);
    // True when the intervals add up to the line's length (0.001): the line is then cleared and segments
    // 1..Index are finished.
    bool CheckCovered(int32_t Index);
    void Clear();
    void SetFinishedUpTo(int32_t Index);
    void ClearFinished();
    int32_t GetFinished(int32_t Index) const;
    std::pair<double, double> Interval(int32_t Index) const { return FIntervals[static_cast<size_t>(Index - 1)]; }

private:
    std::array<std::pair<double, double>, SlotCount> FIntervals{};
    double FStartValue = 0, FEndValue = 0;
    std::array<int32_t, SlotCount> FFinished{};
};

} // namespace veltrik
