#include "model/GraphDefinition.h"

#include <algorithm>
#include <cstring>

#include "base/LanguageTable.h"
#include "base/ShortString.h"

namespace veltrik {

TGraphDefinition ActiveGraphDefinition{};

std::string GraphDefinitionName(const TGraphDefinition& G)
{
    const size_t length = std::min<size_t>(G[GraphNameOffset], GraphNameLength);
    return std::string(reinterpret_cast<const char*>(G.data() + GraphNameOffset + 1), length);
}

void SetGraphDefinitionName(TGraphDefinition& G, const std::string& Name)
{
    const std::string cut = CutToBytes(Name, GraphNameLength);
    std::fill_n(G.begin() + GraphNameOffset, GraphNameLength + 1, uint8_t{0});
    G[GraphNameOffset] = static_cast<uint8_t>(cut.size());
    std::memcpy(G.data() + GraphNameOffset + 1, cut.data(), cut.size());
}

TPlotOptions GraphPlotOptions(const TGraphDefinition& G)
{
    TPlotOptions o;
    std::memcpy(o.Bytes.data(), G.data() + GraphPlotOptionsOffset, TPlotOptions::kSize);
    return o;
}

void SetGraphPlotOptions(TGraphDefinition& G, const TPlotOptions& Options)
{
    std::memcpy(G.data() + GraphPlotOptionsOffset, Options.Bytes.data(), TPlotOptions::kSize);
}

std::array<uint8_t, GraphDisplayFlagsSize> GraphDisplayFlags(const TGraphDefinition& G)
{
    std::array<uint8_t, GraphDisplayFlagsSize> f{};
    std::memcpy(f.data(), G.data() + GraphDisplayFlagsOffset, GraphDisplayFlagsSize);
    return f;
}

void SetGraphDisplayFlags(TGraphDefinition& G, const std::array<uint8_t, GraphDisplayFlagsSize>& Flags)
{
    std::memcpy(G.data() + GraphDisplayFlagsOffset, Flags.data(), GraphDisplayFlagsSize);
}

bool TGraphDefinitionTable::NameExists(const std::string& Name, int32_t Skip) const
{
    for (int32_t i = 1; i <= Count(); ++i)
        if (i != Skip && GraphDefinitionName(Items[static_cast<size_t>(i - 1)]) == Name)
            return true;
    return false;
}

bool TGraphDefinitionTable::AddCopyOfCurrent(const std::string& Name)
{
    if (Count() >= MaxGraphDefinitions || Count() < 1)
        return false;
    TGraphDefinition copy = CurrentItem();
    SetGraphDefinitionName(copy, Name);
    const std::string stored = GraphDefinitionName(copy);
    int32_t place = 0; // the new one goes after the last definition whose name sorts lower
    for (int32_t i = 1; i <= Count(); ++i)
        if (CompareShortText(GraphDefinitionName(Items[static_cast<size_t>(i - 1)]), stored) < 0)
            place = i;
    Items.insert(Items.begin() + place, copy);
    Current = place + 1;
    return true;
}

bool TGraphDefinitionTable::DeleteCurrent()
{
    if (Count() < 2)
        return false;
    Items.erase(Items.begin() + (Current - 1));
    Current = std::min(Current, Count());
    return true;
}

} // namespace veltrik
