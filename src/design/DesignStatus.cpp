#include "design/DesignStatus.h"

#include <algorithm>

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "model/BarReinforcement.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
constexpr char kNoSection[] = "?";
// Ratios below 0 mean no check (-1) or not computable (-2); halfway between tells them apart.
constexpr double kNotComputableBelow = -1.5;
constexpr double kPassLimit = 1.0;

int16_t MaterialKindOf(const TFixedSectionRecord& r)
{
    return byteimage::Get<int16_t>(r.Bytes, R::kMaterial + TFixedMaterialRecord::kKind);
}

// A checked steel or timber bar: a check that could not be computed never passes, nor does a bar that
// no check reached.
bool MemberChecksPass(int32_t Bar)
{
    if (!MemberChecksDone)
        return false;
    const double* block = BarResultBlock(Bar);
    if (!block || !BarHoldsCheckRatios(Bar))
        return false;
    double largest = 0.0;
    bool anyComputed = false;
    for (int s = 1; s <= 11; ++s)
        for (const double r : {block[BarSectionRatioBase + s], block[BarStabilityRatioBase + s]}) {
            if (r < kNotComputableBelow)
                return false;
            anyComputed = anyComputed || r >= 0.0;
            largest = std::max(largest, r);
        }
    return anyComputed && largest < kPassLimit;
}

} // namespace

bool BarPassesDesign(int32_t Bar)
{
    // Without analysis results no design stands.
    if (!ResultsAvailable || Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const TFixedSectionRecord& section = BarTable[Bar]->Section;
    if (byteimage::GetShortString(section.Bytes, R::kName, R::kNameLength) == kNoSection)
        return false;
    switch (MaterialKindOf(section)) {
    case 2:
        return ReinforcementDesignDone && BarReinforcementResults().IsBarReinforcementValid(Bar);
    case 1:
    case 3:
        return MemberChecksPass(Bar);
    default:
        return false;
    }
}

bool AnyBarFailsDesign()
{
    if (!ResultsAvailable)
        return true;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (!BarPassesDesign(b))
            return true;
    return false;
}

void ListFailingBars(std::string& Text)
{
    Text.clear();
    if (!AnyBarFailsDesign())
        return;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (BarPassesDesign(b))
            continue;
        if (!Text.empty())
            Text += ", ";
        Text += std::to_string(b);
    }
}

} // namespace veltrik
