#include "analysis/ResultWorkArrays.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

#include <unistd.h>

#include "analysis/TResultatenReeks.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "platform/LargeBlockAllocator.h"

namespace veltrik {

std::unique_ptr<TBarBlockTable> BarResultBlocks;
std::unique_ptr<TBarBlockTable> BarWorkBlocks;
int32_t WorkBlockBarCount = 0;
bool WorkShearIsSlopeY = true;
bool WorkShearIsSlopeZ = true;
std::vector<TBarWorkPeaks> WorkStretchPeaks;
std::vector<std::array<TBarStretchPeaks, 3>> DisplayStretchPeaks;
std::vector<bool> WorkPeaksFromLoads;
std::vector<bool> ShownPeaksFromLoads;
std::unique_ptr<std::vector<TNodeReactionEntry>> NodeResultBlocks;
int32_t NodeResultCount = 0;
TResultatenReeks* CurrentResultSeries = nullptr;

namespace {
// Result containers held by globals of other files may be destroyed at the program's exit after the
// arrays above; freeing the arrays then would free them twice. The guard is defined after the arrays, so
// it goes first and tells FreeResultWorkArrays that they are on their way out (the flag itself is
// constant-initialised and never destroyed).
bool WorkArraysGone = false;
struct TWorkArraysExitGuard {
    ~TWorkArraysExitGuard() { WorkArraysGone = true; }
} WorkArraysExitGuard;
} // namespace

namespace {

// Where the six rows of each quantity begin (position = base + 11 r + s).
constexpr int32_t kRowBase[TResultatenStaaf::QuantityCount] = {
    1627, // displacement component 1
    1693, // displacement component 2
    1759, // displacement component 3
    -1,   // N
    65,   // Vy
    131,  // Vz
    197,  // Mt
    263,  // My
    329,  // Mz
    395,  // N/A - My/Wy
    593,  // N/A + My/Wy
    461,  // N/A + Mz/Wz
    527,  // N/A - Mz/Wz
};

// The result table made ahead: the thread that makes it, and the bars it is for.
struct TAhead {
    std::thread Maker;
    std::unique_ptr<TBarBlockTable> Table; // written by Maker alone until it is joined
    int32_t Bars = 0;
};
TAhead& Ahead()
{
    static auto* ahead = new TAhead; // never destroyed: a thread left joinable at exit must not end the program
    return *ahead;
}

// The table made ahead for Bars bars, or nullptr; the one made ahead is gone afterwards in either case.
std::unique_ptr<TBarBlockTable> TakeAhead(int32_t Bars)
{
    TAhead& ahead = Ahead();
    if (ahead.Maker.joinable())
        ahead.Maker.join();
    std::unique_ptr<TBarBlockTable> table = std::move(ahead.Table);
    const bool fits = ahead.Bars == Bars;
    ahead.Bars = 0;
    return fits ? std::move(table) : nullptr;
}

double* BlockOf(const std::unique_ptr<TBarBlockTable>& table, int32_t Bar)
{
    if (!table || Bar < 1 || Bar > WorkBlockBarCount)
        return nullptr;
    return table->Block(Bar);
}

} // namespace

TBarBlockTable::TBarBlockTable(int32_t Bars, int32_t BlockSize)
    : FBars(std::max(Bars, 0)), FBlockSize(std::max(BlockSize, 0))
{
    FBytes = static_cast<size_t>(FBars) * static_cast<size_t>(FBlockSize) * sizeof(double);
    if (FBytes > 0)
        FData = static_cast<double*>(AllocateLargeBlock(FBytes));
}

TBarBlockTable::~TBarBlockTable()
{
    if (FData)
        FreeLargeBlock(FData, FBytes);
}

std::unique_ptr<TBarBlockTable> TBarBlockTable::Copy() const
{
    auto copy = std::make_unique<TBarBlockTable>(FBars, FBlockSize);
    if (FData && copy->FData)
        std::memcpy(copy->FData, FData, FBytes);
    return copy;
}

double* TBarBlockTable::Block(int32_t Bar) const
{
    if (!FData || Bar < 1 || Bar > FBars)
        return nullptr;
    return FData + static_cast<size_t>(Bar - 1) * static_cast<size_t>(FBlockSize);
}

int32_t BarResultPosition(TBarResultQuantity Quantity, int Row, int Station)
{
    return kRowBase[Quantity] + TResultatenStaaf::StationCount * Row + Station;
}

bool ShownRowsFollowOneLine()
{
    return !CurrentResultSeries || !CurrentResultSeries->IsEnvelope();
}

std::array<double, 11> BlockStationValues(const double* Block, TBarResultQuantity Quantity, int Row)
{
    std::array<double, 11> v{};
    for (int s = 1; s <= 11; ++s)
        v[static_cast<size_t>(s - 1)] = Block[BarResultPosition(Quantity, Row, s)];
    return v;
}

bool BarHoldsCheckRatios(int32_t Bar)
{
    constexpr int16_t kSteel = 1, kTimber = 3;
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const int16_t kind = byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes,
                                                 TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
    return kind == kSteel || kind == kTimber;
}

double* BarResultBlock(int32_t Bar)
{
    return BlockOf(BarResultBlocks, Bar);
}

double* BarWorkBlock(int32_t Bar)
{
    return BlockOf(BarWorkBlocks, Bar);
}

void AllocateResultWorkArrays(int32_t BarCount)
{
    FreeResultWorkArrays();
    const int32_t bars = std::clamp(BarCount, 0, WorkBlockTableSize);
    BarResultBlocks = TakeAhead(bars);
    if (!BarResultBlocks)
        BarResultBlocks = std::make_unique<TBarBlockTable>(bars, BarResultBlockSize);
    BarWorkBlocks = std::make_unique<TBarBlockTable>(bars, BarWorkBlockSize);
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    NodeResultCount = 0;
    WorkBlockBarCount = bars;
}

TResultTableAhead::TResultTableAhead(int32_t BarCount)
{
    TakeAhead(-1);
    const int32_t bars = std::clamp(BarCount, 0, WorkBlockTableSize);
    if (bars == 0)
        return;
    TAhead& ahead = Ahead();
    ahead.Bars = bars;
    try {
        ahead.Maker = std::thread([&ahead, bars] {
            try {
                auto table = std::make_unique<TBarBlockTable>(bars, BarResultBlockSize);
                // One write a page maps it in; the values stay the zeros the table comes with.
                static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE)) / sizeof(double);
                volatile double* first = table->Block(1);
                const size_t count = static_cast<size_t>(bars) * BarResultBlockSize;
                for (size_t i = 0; i < count; i += page)
                    first[i] = 0.0;
                ahead.Table = std::move(table);
            } catch (const std::bad_alloc&) {
                // No table made ahead: the allocation makes its own (and reports what it must).
            }
        });
    } catch (const std::system_error&) {
        ahead.Bars = 0; // no thread: the table is made when it is needed
    }
}

TResultTableAhead::~TResultTableAhead()
{
    TakeAhead(-1);
}

void FreeResultWorkArrays()
{
    if (WorkArraysGone)
        return;
    NodeResultBlocks.reset();
    NodeResultCount = 0;
    BarResultBlocks.reset();
    BarWorkBlocks.reset();
    WorkBlockBarCount = 0;
    WorkStretchPeaks = {};
    DisplayStretchPeaks = {};
    WorkPeaksFromLoads = {};
    ShownPeaksFromLoads = {};
}

void ClearNodeResultEntries()
{
    if (NodeResultBlocks)
        NodeResultBlocks->clear();
    NodeResultCount = 0;
}

void AppendNodeResultEntry(const TNodeReactionEntry& Entry)
{
    if (!NodeResultBlocks)
        return;
    NodeResultBlocks->push_back(Entry);
    NodeResultCount = static_cast<int32_t>(NodeResultBlocks->size());
}

} // namespace veltrik
