#include "project/TSpecialCalculationChangeLoads.h"

#include <cstring>

namespace veltrik {

namespace {

// The bar-load kinds whose magnitudes are scaled; their first two values are positions.
bool IsScaledBarKind(char kind)
{
    return kind != '\0' && std::strchr("ABCMPUVWXYZmpxyz", kind) != nullptr;
}

bool IsScaledNodeKind(char kind)
{
    return kind == 'm' || kind == 'p' || kind == 'v';
}

// The objects that hold the live loads scaled now.
int ScaledHolders = 0;

void Scale(Real48& value, double factor)
{
    value = DoubleToReal48(Real48ToDouble(value) * factor);
}

template <typename Item> void FreeCopies(std::array<std::vector<Item*>, LoadGroupChainCount>& copies)
{
    for (auto& table : copies) {
        for (Item*& head : table)
            FreeChain(head);
        table.clear();
    }
}

// Replaces the chains of every record by copies of the saved ones, unless the number of records changed.
template <typename Item, typename Record>
void PutBack(const std::array<std::vector<Item*>, LoadGroupChainCount>& copies, Record* const* table, int32_t count)
{
    if (static_cast<int32_t>(copies[0].size()) != count)
        return;
    for (int g = 0; g < LoadGroupChainCount; ++g)
        for (int32_t j = 1; j <= count; ++j)
            if (table[j]) {
                FreeChain(table[j]->LoadChain[g]);
                table[j]->LoadChain[g] = CopyChain(copies[g][static_cast<size_t>(j - 1)]);
            }
}

} // namespace

TSpecialCalculationChangeLoads::~TSpecialCalculationChangeLoads()
{
    if (FScaled)
        --ScaledHolders;
    Clear();
}

bool TSpecialCalculationChangeLoads::LiveLoadsScaled()
{
    return ScaledHolders > 0;
}

void TSpecialCalculationChangeLoads::Clear()
{
    FreeCopies(FBarCopies);
    FreeCopies(FNodeCopies);
    FHasBarCopies = FHasNodeCopies = false;
}

void TSpecialCalculationChangeLoads::SaveLoads()
{
    Clear();
    for (int g = 0; g < LoadGroupChainCount; ++g) {
        FBarCopies[g].reserve(static_cast<size_t>(BarCount));
        for (int32_t j = 1; j <= BarCount; ++j)
            FBarCopies[g].push_back(BarTable[j] ? CopyChain(BarTable[j]->LoadChain[g]) : nullptr);
        FNodeCopies[g].reserve(static_cast<size_t>(NodeCount));
        for (int32_t j = 1; j <= NodeCount; ++j)
            FNodeCopies[g].push_back(NodeTable[j] ? CopyChain(NodeTable[j]->LoadChain[g]) : nullptr);
    }
    FHasBarCopies = FHasNodeCopies = true;
}

void TSpecialCalculationChangeLoads::ScaleLoads(double Factor)
{
    if (!FScaled) {
        FScaled = true;
        ++ScaledHolders;
    }
    for (int g = 0; g < LoadGroupChainCount; ++g)
        for (int32_t j = 1; j <= BarCount; ++j)
            for (TBarLoadItem* item = BarTable[j] ? BarTable[j]->LoadChain[g] : nullptr; item; item = item->Next) {
                if (!IsScaledBarKind(item->Kind))
                    continue;
                Scale(item->Value3, Factor);
                Scale(item->Value4, Factor);
                Scale(item->Value5, Factor);
            }
    for (int g = 0; g < LoadGroupChainCount; ++g)
        for (int32_t j = 1; j <= NodeCount; ++j)
            for (TNodeLoadItem* item = NodeTable[j] ? NodeTable[j]->LoadChain[g] : nullptr; item; item = item->Next) {
                if (!IsScaledNodeKind(item->Kind))
                    continue;
                Scale(item->ValueX, Factor);
                Scale(item->ValueY, Factor);
                Scale(item->ValueZ, Factor);
            }
}

void TSpecialCalculationChangeLoads::RestoreLoads()
{
    // A copy goes back byte for byte, so every stored value returns bit for bit.
    if (FHasBarCopies)
        PutBack(FBarCopies, BarTable, BarCount);
    if (FHasNodeCopies)
        PutBack(FNodeCopies, NodeTable, NodeCount);
    Clear();
    if (FScaled) {
        FScaled = false;
        --ScaledHolders;
    }
}

} // namespace veltrik
