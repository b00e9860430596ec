// The helpers of TCombinaties that the generation of combinations uses.

#include "model/TCombinaties.h"

#include <algorithm>
#include <cmath>

#include "model/LoadGroupFlags.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik {

namespace {
constexpr double kActiveTolerance = 1e-5;
}

void TCombinaties::AddLoadGroupCombinations()
{
    UpdateUsedLoadGroups();
    const bool seismic = MultimodalCount() > 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        const int16_t kind = LoadGroupKinds[g];
        const bool used = g == 0 || UsedLoadGroups[g] || (kind == 4 && seismic);
        if (!used || LoadGroupExcluded[g] != 0)
            continue;
        auto c = std::make_unique<TCombinatie>();
        ResetCombination(*c);
        c->Name = LoadGroupDisplayName(g);
        c->MaxFactor[g] = 1.0;
        c->MinFactor[g] = 1.0;
        c->Kind = ckLoadGroup;
        switch (kind) {
        case 2:
            c->MinFactor[g] = LoadGroupTable[g].ExtraFactor; // the SLS minimum
            c->GroupModes[g] = c->MinFactor[g] != 1.0 ? gmPattern : gmWhole;
            break;
        case 3:
            c->MinFactor[g] = 0.0;
            c->GroupModes[g] = gmSeparate;
            break;
        case 4:
            c->GroupModes[g] = gmSeismic;
            break;
        case 6: {
            c->GroupModes[g] = gmDynamicEvent;
            const LastCC& e = LoadGroupTable[g];
            TMultiModaleCoefficient& p = c->PathCoefficients[g];
            const size_t n = std::min({e.PathData1.size(), e.PathData2.size(), e.PathData3.size()});
            p.SetLength(static_cast<int32_t>(n));
            for (size_t i = 0; i < n; ++i) {
                const int32_t index = static_cast<int32_t>(i) + 1;
                p.SetEntry1(index, e.PathData1[i]);
                p.SetEntry3(index, e.PathData2[i]);
                p.SetEntry2(index, e.PathData3[i]);
            }
            break;
        }
        case 9:
            c->MinFactor[g] = 0.0;
            c->GroupModes[g] = gmTrainLoad;
            break;
        default:
            break;
        }
        if (!AddCombination(std::move(c), false, true, true))
            break;
    }
}

int32_t TCombinaties::CountVariableGroups(int32_t Which)
{
    VariableGroups.reset();
    int32_t u = 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!UsedLoadGroups[g])
            continue;
        const LastCC& e = LoadGroupTable[g];
        const double minimum = Which == 1 ? e.GammaFavourable : e.ExtraFactor;
        if (minimum < kActiveTolerance) {
            ++u;
            VariableGroups.set(static_cast<size_t>(g));
        }
    }
    return u;
}

int32_t TCombinaties::PatternVariantCount(const TCombinatie& Comb) const
{
    int32_t n = 0;
    for (int32_t g = 0; g < LoadGroupTableSize; ++g) {
        if (!UsedLoadGroups[g])
            continue;
        const uint8_t mode = Comb.GroupModes[g];
        if ((mode != gmWhole && mode != gmDynamicEvent) || Comb.MaxFactor[g] == Comb.MinFactor[g])
            continue;
        const double psi = Comb.PsiFactor[g];
        if (psi <= kActiveTolerance && (std::fabs(psi) <= kActiveTolerance || Comb.MinFactor[g] <= kActiveTolerance))
            continue;
        ++n;
    }
    // More variants than the array can reserve are never counted in advance.
    return n >= 30 ? (1 << 30) : (1 << n);
}

} // namespace veltrik
