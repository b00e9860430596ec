#include "mainwindow/AnalysisRunChecks.h"

#include <algorithm>
#include <cmath>

#include "analysis/TResultaten.h"
#include "model/LoadGroupFlags.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"

namespace veltrik {

namespace {

constexpr int32_t LastGroup = 50;

bool HasMovingLoad(int32_t Group, int32_t& Positions)
{
    Positions = CraneRunwayPathInfo().PathCount(Group) > 0 ? CraneRunwayPathInfo().FirstPathStepCount(Group) : 0;
    return Positions > 0;
}

template <typename TItem> int64_t ChainLength(const TItem* Item)
{
    int64_t n = 0;
    for (; Item; Item = Item->Next)
        ++n;
    return n;
}

int64_t BarItemCount(int32_t Group)
{
    if (Group < 1 || Group > LastGroup)
        return 0;
    int64_t n = 0;
    for (int32_t i = 1; i <= BarCount; ++i)
        n += ChainLength(BarTable[i]->LoadChain[static_cast<size_t>(Group - 1)]);
    return n;
}

} // namespace

bool IsLoadGroupIncluded(int32_t Group)
{
    return Group >= 0 && Group < LoadGroupTableSize && LoadGroupExcluded[Group] == 0;
}

uint8_t GetLoadGroupAnalysisMode(TCombinaties& Combinations, int32_t Group)
{
    if (Group < 0 || Group >= CombinationGroupCount)
        return 0;
    const size_t g = static_cast<size_t>(Group);
    uint8_t mode = 0;
    bool equal = false;
    for (const auto& c : Combinations.StaticCombinations) {
        if (!c)
            continue;
        const uint8_t byte = c->GroupModes[g];
        if (byte == gmSeismic || byte == gmDynamicEvent) {
            mode = byte;
            break;
        }
        if (c->MaxFactor[g] != c->MinFactor[g]) {
            if (byte == gmSeparate || byte == gmTrainLoad) {
                mode = byte;
            } else if (byte == gmPattern) {
                mode = gmPattern;
                break;
            }
        } else {
            equal = true;
        }
    }
    if (mode == gmSeparate && equal)
        mode = gmPattern;
    for (const auto& c : Combinations.StaticCombinations) {
        if (!c)
            continue;
        uint8_t& byte = c->GroupModes[g];
        switch (mode) {
        case gmPattern:
            if (byte == 0)
                byte = gmPattern;
            break;
        case gmWhole: byte = gmWhole; break;
        case gmSeismic: byte = gmSeismic; break;
        default: break; // separate, dynamic and moving loads leave the bytes as they are
        }
    }
    return mode;
}

int64_t LoadItemCount(int32_t Group)
{
    if (Group == 0)
        return BarCount;
    if (Group < 1 || Group > LastGroup)
        return 0;
    const size_t chain = static_cast<size_t>(Group - 1);
    int64_t n = 0;
    for (int32_t i = 1; i <= NodeCount; ++i)
        n += ChainLength(NodeTable[i]->LoadChain[chain]);
    for (int32_t i = 1; i <= BarCount; ++i)
        n += ChainLength(BarTable[i]->LoadChain[chain]);
    return n;
}

int32_t CountAnalysedLoadGroups(TCombinaties& Combinations, int32_t& LoadedGroups)
{
    LoadedGroups = 0;
    int64_t cases = 0;
    for (int32_t g = 0; g <= LastGroup; ++g) {
        if (!IsLoadGroupIncluded(g))
            continue;
        const uint8_t kind = GetLoadGroupAnalysisMode(Combinations, g);
        int32_t positions = 0;
        if (kind == gmTrainLoad && HasMovingLoad(g, positions)) {
            cases += positions;
            continue;
        }
        // The self weight is fed bar by bar whatever its mode, without seismic directions.
        if (kind == gmSeismic && g > 0 && Combinations.Count() > 0) {
            // The two seismic directions, and the bar items of the group, which the driver feeds as load
            // cases of their own.
            cases += 2 + BarItemCount(g);
            continue;
        }
        const int64_t items = LoadItemCount(g);
        if (items == 0)
            continue;
        ++LoadedGroups;
        cases += (kind == gmWhole || kind == gmDynamicEvent) ? 1 : items;
    }
    return static_cast<int32_t>(std::min<int64_t>(cases, INT32_MAX));
}

int64_t CountAlternatingLoadCases(TCombinaties& Combinations, bool& MovingLoads)
{
    MovingLoads = false;
    int64_t total = 0;
    for (int32_t g = 0; g <= LastGroup; ++g) {
        const uint8_t kind = GetLoadGroupAnalysisMode(Combinations, g);
        int64_t n = 0;
        if (kind == gmPattern)
            n = LoadItemCount(g);
        else if (kind == gmSeismic)
            // The core combines every load case of a seismic group in patterns: its two directions and
            // the bar items the driver feeds as load cases of their own.
            n = Combinations.Count() == 0 ? 0 : g == 0 ? LoadItemCount(0) : 2 + BarItemCount(g);
        if (n > 31)
            return -1;
        if (n > 0)
            total += int64_t{1} << n;
        int32_t positions = 0;
        if (kind == gmTrainLoad && HasMovingLoad(g, positions)) {
            total += positions;
            MovingLoads = true;
        } else if (kind == gmTrainLoad && BarItemCount(g) > 0) {
            // Without a moving load the bar items of the group are its one load case.
            total += 1;
        }
    }
    return total;
}

std::vector<TEigenmodeRun> PlanEigenmodeRuns(TCombinaties& Combinations)
{
    std::vector<TEigenmodeRun> runs;
    for (int32_t g = 0; g <= LastGroup; ++g) {
        const uint8_t mode = GetLoadGroupAnalysisMode(Combinations, g);
        if (mode == gmSeismic) {
            runs.push_back({-1, true});
            break;
        }
        if (mode == gmDynamicEvent)
            runs.push_back({g, false});
    }
    return runs;
}

void LengthenModalDamping(std::vector<double>& Ratios, int32_t Eigenvectors, double Damping)
{
    if (Eigenvectors > static_cast<int32_t>(Ratios.size()))
        Ratios.resize(static_cast<size_t>(Eigenvectors), Damping);
}

double LargestDisplacement(const TResultaten& Results)
{
    double largest = 0.0;
    auto see = [&largest](const TResultatenKnoop* node) {
        if (!node)
            return;
        for (double d : {node->GetDisplacementX(), node->GetDisplacementY(), node->GetDisplacementZ()})
            if (std::isfinite(d))
                largest = std::max(largest, std::fabs(d));
    };
    auto walk = [&see](const TResultatenLastenReeksen& collection) {
        for (int32_t i = 1; i <= collection.Count(); ++i)
            if (const TResultatenReeks* s = collection.GetSeries(i, false))
                for (int32_t j = 1; j <= s->NodeCount(); ++j) {
                    see(s->GetNode(j));
                    if (s->IsEnvelope())
                        see(s->GetNodeMax(j));
                }
    };
    if (Results.LimitStateResults().HasSeries()) {
        walk(Results.LimitStateResults());
    } else {
        walk(Results.LoadCaseResults());
        walk(Results.CombinationResults());
    }
    return largest;
}

double StructureExtent()
{
    double lo[3] = {1e30, 1e30, 1e30};
    double hi[3] = {-1e30, -1e30, -1e30};
    for (int32_t i = 1; i <= NodeCount; ++i) {
        const double p[3] = {NodeTable[i]->X, NodeTable[i]->Y, NodeTable[i]->Z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
}

bool DisplacementsPlausible(const TResultaten& Results)
{
    return LargestDisplacement(Results) <= StructureExtent();
}

} // namespace veltrik
