#pragma once
// The display and member-check work arrays of the series shown: one flat block of doubles per bar in
// two tables, and a list of the non-zero support reactions. The views, the member checks and the reports
// read them at fixed positions. The results container allocates and releases them; ShowSeries, the
// envelope display and the transfer of design forces fill them.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/StretchMoments.h"
#include "analysis/TResultatenStaaf.h"
#include "base/Real48.h"

namespace veltrik {

class TResultatenReeks;

constexpr int32_t BarResultBlockSize = 2090;
constexpr int32_t BarWorkBlockSize = 1814;
// Entries of each bar table (the bar table's capacity); bar i sits at entry i.
constexpr int32_t WorkBlockTableSize = 16000;
// Rows of one quantity in a BarResultBlocks block: three (first set, second set) pairs.
constexpr int BarResultRows = 6;

// The blocks of bars 1..Bars, BlockSize doubles each, in one zeroed allocation. A large model needs
// hundreds of megabytes here: mapped as one block in huge pages (the large-block allocator), its first
// touch costs a few hundred page faults instead of one per 4 KB page, and it needs no zeroing pass.
class TBarBlockTable {
public:
    TBarBlockTable(int32_t Bars, int32_t BlockSize);
    ~TBarBlockTable();
    TBarBlockTable(const TBarBlockTable&) = delete;
    TBarBlockTable& operator=(const TBarBlockTable&) = delete;
    // The block of Bar (1..Bars), or nullptr.
    double* Block(int32_t Bar) const;
    // A table of the same bars holding the same values.
    std::unique_ptr<TBarBlockTable> Copy() const;

private:
    double* FData = nullptr;
    size_t FBytes = 0;
    int32_t FBars = 0;
    int32_t FBlockSize = 0;
};

// One non-zero support reaction component: Key 6 (node - 1) + c (c = 1 RX, 2 RY, 3 RZ, 4 MX, 5 MY, 6 MZ)
// and four (first-set, second-set) pairs.
struct TNodeReactionEntry {
    int32_t Key = 0;
    Real48 Pairs[4][2]{};
};

// nullptr while not allocated; when allocated a block (zeroed at allocation) for bars 1..WorkBlockBarCount.
extern std::unique_ptr<TBarBlockTable> BarResultBlocks;
extern std::unique_ptr<TBarBlockTable> BarWorkBlocks;
extern int32_t WorkBlockBarCount;
// The reaction entries: a list that grows as entries come, so nothing is written outside it.
extern std::unique_ptr<std::vector<TNodeReactionEntry>> NodeResultBlocks;
extern int32_t NodeResultCount;
// The series whose values the arrays hold (owned by its collection; cleared when it is freed).
extern TResultatenReeks* CurrentResultSeries;

// Position of station s (1..11), row r (0..5) of a quantity in a BarResultBlocks block.
int32_t BarResultPosition(TBarResultQuantity Quantity, int Row, int Station);
// The 11 station values (index 0..10) of a quantity in row r of a BarResultBlocks block.
std::array<double, 11> BlockStationValues(const double* Block, TBarResultQuantity Quantity, int Row);
// Whether the blocks hold one result's deflection lines, whose peaks between the stations are read off them:
// not so for an envelope, whose bounds take each station from any of its results.
bool ShownRowsFollowOneLine();
// BarWorkBlocks positions of the six internal forces (base + s): N, Vy, Vz, Mt, My, Mz.
constexpr int32_t BarWorkForceBase[6] = {129, 228, 327, 426, 525, 624};
// Whether the work blocks' M_y and V_z (WorkShearIsSlopeY), M_z and V_y (WorkShearIsSlopeZ) were taken from
// one and the same result, so that the shear is the moment's slope: not so for an envelope, whose bounds
// gather each station's extreme from any of its combinations.
extern bool WorkShearIsSlopeY;
extern bool WorkShearIsSlopeZ;
// Where the work blocks hold an envelope's bounds, the peaks between stations of the bounds they took (the
// upper peaks of a moment taken from the maxima, the lower of one from the minima): per bar (at its
// number), M_y (0) and M_z (1), per stretch. For a single result, the peak of larger magnitude of each
// stretch of the bars whose loads it knows (WorkPeaksFromLoads[bar] true); its other bars take theirs from
// the shears. Empty for an envelope whose peaks are not known.
using TBarWorkPeaks = std::array<std::array<TStretchPeak, 10>, 2>;
extern std::vector<TBarWorkPeaks> WorkStretchPeaks;
extern std::vector<bool> WorkPeaksFromLoads;
// The peaks between stations of the envelopes the display blocks show: per bar (at its number), per pair
// of rows (rows 0-1, 2-3, 4-5). Of a single result those of the bars whose loads it knows
// (ShownPeaksFromLoads[bar] true); its other bars take theirs from the shears. Empty for envelopes whose
// peaks are not known.
extern std::vector<std::array<TBarStretchPeaks, 3>> DisplayStretchPeaks;
extern std::vector<bool> ShownPeaksFromLoads;

// BarResultBlocks positions of the member checks' section and stability ratio of station s (base + s);
// a ratio below 0 means no check (-1) or not computable (-2).
constexpr int32_t BarSectionRatioBase = 659;
constexpr int32_t BarStabilityRatioBase = 670;
// Whether the station places above hold member-check ratios for Bar: only a steel or timber bar is checked.
// A concrete bar keeps its reinforcement there (the design rows share the places), which is no ratio.
bool BarHoldsCheckRatios(int32_t Bar);

// The block of Bar, or nullptr when none is allocated for it.
double* BarResultBlock(int32_t Bar);
double* BarWorkBlock(int32_t Bar);

// Allocates the tables and a zeroed block per bar of the structure (BarCount bars); frees what was there.
// A result table made ahead for the same number of bars (TResultTableAhead) is taken instead of a new one.
void AllocateResultWorkArrays(int32_t BarCount);

// The result table of BarCount bars, made and its pages mapped in on a thread of its own while the caller
// computes what will fill it (an analysis run): showing the first series of a large structure writes
// nearly every page of it, and mapping in hundreds of megabytes can take longer than a second. The next
// AllocateResultWorkArrays for that number of bars takes it (waiting for the thread if need be); when none
// did by the end of the object's life, the table is released. One at a time: a second one replaces it.
class TResultTableAhead {
public:
    explicit TResultTableAhead(int32_t BarCount);
    ~TResultTableAhead();
    TResultTableAhead(const TResultTableAhead&) = delete;
    TResultTableAhead& operator=(const TResultTableAhead&) = delete;
};
// Releases everything; counts 0.
void FreeResultWorkArrays();
// Empties the reaction list / appends an entry (nothing when the list is not allocated).
void ClearNodeResultEntries();
void AppendNodeResultEntry(const TNodeReactionEntry& Entry);

} // namespace veltrik
