#include "model/GraphDefinition.h"

#include <algorithm>
#include <cstring>

namespace veltrik {

TGraphDefinition ActiveGraphDefinition{};

std::string GraphDefinitionName(const TGraphDefinition& G)
{
    return RecordName(G.data() + GraphNameOffset);
}

void SetGraphDefinitionName(TGraphDefinition& G, const std::string& Name)
{
    SetRecordName(G.data() + GraphNameOffset, Name);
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

} // namespace veltrik
