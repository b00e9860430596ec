#include "analysis/ResultWorkArrays.h"

#include <algorithm>

#include "platform/LargeBlockAllocator.h"

namespace veltrik {

std::unique_ptr<TBarBlockTable> BarResultBlocks;
std::unique_ptr<TBarBlockTable> BarWorkBlocks;
int32_t WorkBlockBarCount = 0;
std::unique_ptr<std::vector<TNodeReactionEntry>> NodeResultBlocks;
int32_t NodeResultCount = 0;
TResultatenReeks* CurrentResultSeries = nullptr;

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
    BarResultBlocks = std::make_unique<TBarBlockTable>(bars, BarResultBlockSize);
    BarWorkBlocks = std::make_unique<TBarBlockTable>(bars, BarWorkBlockSize);
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    NodeResultCount = 0;
    WorkBlockBarCount = bars;
}

void FreeResultWorkArrays()
{
    NodeResultBlocks.reset();
    NodeResultCount = 0;
    BarResultBlocks.reset();
    BarWorkBlocks.reset();
    WorkBlockBarCount = 0;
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
