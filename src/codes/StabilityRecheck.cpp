#include "codes/StabilityRecheck.h"

#include <algorithm>

namespace veltrik {

void RecheckStabilityPositions(TCheckNorm& Check, const std::function<void(TCheckDetail&)>& Keep)
{
    Check.ClearStationStabilityRatios();
    for (int32_t P = 1; P <= StationCount; ++P) {
        const std::unique_ptr<TCheckDetail> detail = Check.NewDetail();
        double sectionMax = 0, stabilityMax = 0;
        try {
            Check.CheckPosition(P, sectionMax, *detail, 2, stabilityMax);
        } catch (...) {
            std::fill(Check.Ratio + FirstStabilityCheck, Check.Ratio + CheckCount, NotComputable);
            stabilityMax = NotComputable;
        }
        Keep(*detail);
        Check.UpdateStationStabilityRatio(P, stabilityMax);
    }
}

} // namespace veltrik
