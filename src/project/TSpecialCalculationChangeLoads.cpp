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

} // namespace

TSpecialCalculationChangeLoads::~TSpecialCalculationChangeLoads()
{
    Clear();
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
    if (FHasBarCopies && static_cast<int32_t>(FBarCopies[0].size()) == BarCount)
        for (int g = 0; g < LoadGroupChainCount; ++g)
            for (int32_t j = 1; j <= BarCount; ++j)
                if (BarTable[j]) {
                    FreeChain(BarTable[j]->LoadChain[g]);
                    BarTable[j]->LoadChain[g] = CopyChain(FBarCopies[g][static_cast<size_t>(j - 1)]);
                }
    if (FHasNodeCopies && static_cast<int32_t>(FNodeCopies[0].size()) == NodeCount)
        for (int g = 0; g < LoadGroupChainCount; ++g)
            for (int32_t j = 1; j <= NodeCount; ++j)
                if (NodeTable[j]) {
                    FreeChain(NodeTable[j]->LoadChain[g]);
                    NodeTable[j]->LoadChain[g] = CopyChain(FNodeCopies[g][static_cast<size_t>(j - 1)]);
                }
    Clear();
}

} // namespace veltrik
