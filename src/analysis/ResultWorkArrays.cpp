#include "analysis/ResultWorkArrays.h"

#include <algorithm>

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
    return (*table)[Bar].get();
}

std::unique_ptr<TBarBlockTable> NewTable(int32_t bars, int32_t blockSize)
{
    auto table = std::make_unique<TBarBlockTable>(WorkBlockTableSize + 1);
    for (int32_t b = 1; b <= bars; ++b)
        (*table)[b] = std::make_unique<double[]>(blockSize); // value-initialised: zeros
    return table;
}

} // namespace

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
    BarResultBlocks = NewTable(bars, BarResultBlockSize);
    BarWorkBlocks = NewTable(bars, BarWorkBlockSize);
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
