#include "design/UtilisationHistogram.h"

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr int16_t kSteel = 1;

void Add(TUtilisationCounts::TTable& Table, double Ratio, bool Truncate = false)
{
    const int c = UtilisationClass(Ratio, Truncate);
    if (c > 0)
        ++Table[static_cast<size_t>(c - 1)];
}

} // namespace

int UtilisationClass(double Ratio, bool Truncate)
{
    const double percent = Ratio * 100;
    const double p = Truncate ? std::trunc(percent) : std::nearbyint(percent);
    if (!(p >= 0))
        return 0;
    if (p > 100)
        return UtilisationClassCount;
    return static_cast<int>(std::trunc(p / 10)) + 1;
}

TUtilisationCounts CountUtilisation()
{
    TUtilisationCounts counts;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TFixedSectionRecord& section = BarTable[b]->Section;
        if (byteimage::Get<int16_t>(section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind) != kSteel)
            continue;
        const double* block = BarResultBlock(b);
        double largestSection = 0.0, largestStability = 0.0;
        for (int s = 1; s <= 11 && block; ++s) {
            const double section = block[BarSectionRatioBase + s];
            const double stability = block[BarStabilityRatioBase + s];
            Add(counts.PositionSection, section);
            Add(counts.PositionStability, stability);
            Add(counts.PositionCombined, std::max(section, stability));
            largestSection = std::max(largestSection, section);
            largestStability = std::max(largestStability, stability);
        }
        Add(counts.BarStability, largestStability, true);
        Add(counts.BarSection, largestSection);
        Add(counts.BarCombined, std::max(largestSection, largestStability));
    }
    return counts;
}

} // namespace veltrik
