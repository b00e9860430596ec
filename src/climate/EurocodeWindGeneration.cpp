#include "climate/EurocodeWindGeneration.h"

#include <algorithm>

#include "analysis/ResultsState.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "climate/EurocodeWindZones.h"
#include "climate/InternalPressure.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

namespace {
// Load groups of these kinds take no wind.
constexpr int16_t kExcludedKindA = 4;
constexpr int16_t kExcludedKindB = 5;
// The cases go to the fifth to eighth offered groups.
constexpr int kFirstCaseListIndex = 4;
// Language texts of the question before adding to groups that hold loads.
constexpr int kHeldHeadText = 4760;
constexpr int kHeldGroupText = 4761;
constexpr int kHeldQuestionText = 4762;
} // namespace

std::vector<TGroupLoadsHeld> LoadsAlreadyInWindGroups(const TWindCaseChoice& Choice)
{
    std::vector<TGroupLoadsHeld> held;
    for (int k = 0; k < kWindCaseCount; ++k) {
        const int32_t g = Choice.Groups[static_cast<size_t>(k)];
        if (!Choice.Checked[static_cast<size_t>(k)] || g < 1 || g > LoadGroupChainCount)
            continue;
        if (std::any_of(held.begin(), held.end(), [g](const TGroupLoadsHeld& h) { return h.Group == g; }))
            continue;
        TGroupLoadsHeld h;
        h.Group = g;
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (NodeTable[n])
                h.NodeLoads += ChainLength(NodeTable[n]->LoadChain[static_cast<size_t>(g - 1)]);
        for (int32_t b = 1; b <= BarCount; ++b)
            if (BarTable[b])
                h.BarLoads += ChainLength(BarTable[b]->LoadChain[static_cast<size_t>(g - 1)]);
        if (h.NodeLoads + h.BarLoads > 0)
            held.push_back(h);
    }
    return held;
}

std::string LoadsAlreadyHeldQuestion(const std::vector<TGroupLoadsHeld>& Held)
{
    if (Held.empty())
        return {};
    std::string text = GetLanguageText(0, kHeldHeadText, CurrentLanguage) + "\n";
    for (const TGroupLoadsHeld& h : Held) {
        text += FormatCheckedArguments(
                    GetLanguageText(0, kHeldGroupText, CurrentLanguage),
                    {LoadGroupDisplayName(h.Group), std::to_string(h.NodeLoads), std::to_string(h.BarLoads)}) +
                "\n";
    }
    return text + GetLanguageText(0, kHeldQuestionText, CurrentLanguage);
}

std::vector<int32_t> OfferedWindGroups()
{
    std::vector<int32_t> groups;
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        if (LoadGroupKinds[g] != kExcludedKindA && LoadGroupKinds[g] != kExcludedKindB)
            groups.push_back(g);
    return groups;
}

int32_t WindCaseGroup(const std::vector<int32_t>& Offered, int Case)
{
    const size_t index = static_cast<size_t>(kFirstCaseListIndex + Case - 1);
    return index < Offered.size() ? Offered[index] : 0;
}

int WindCaseOfLoadGroup(int32_t Group)
{
    return Group >= 5 && Group <= 8 ? Group - 4 : 0;
}

bool GenerateWindCases(TEurocodeWindZones& Zones, const TWindCaseChoice& Choice, const TInternalPressure& Pressure)
{
    TContour& contour = Zones.Contour;
    bool ran = false;
    for (int k = 0; k < kWindCaseCount; ++k) {
        if (!Choice.Checked[k] || Choice.Groups[k] <= 0)
            continue;
        const bool fromRight = k >= 2;
        const bool maxDown = k == 1 || k == 3;
        // Wind from the right is wind from the left on the mirrored frame.
        if (fromRight && !contour.Mirror())
            continue;
        const double cpi = fromRight ? Pressure.GetCpiRight() : Pressure.GetCpiLeft();
        for (int32_t i = 0; i < contour.SegmentCount(); ++i)
            Zones.LoadSegment(maxDown, i, cpi, Pressure.GetPhi(), Choice.Groups[k]);
        if (fromRight)
            contour.Mirror();
        ran = true;
    }
    if (!ran)
        return false;
    // One undo step removes the whole generation and gives back the results it discarded.
    TakeCommandUndoStep(kWindUndoAction);
    contour.GenerateBarLoads();
    DiscardResults(1, -1);
    SettleCommandUndoStep();
    return true;
}

} // namespace veltrik
