#include "report/RelativeDeflectionText.h"

#include <cmath>

#include "design/RelativeDeflection.h"
#include "report/TScreensettings.h"

namespace veltrik {

bool FormatMaxRelativeDeflection(uint8_t LimitState, std::string& DisplacementText, std::string& NText)
{
    TMaxRelativeDeflection found;
    const bool ok = FindMaxRelativeDeflection(LimitState, found);
    DisplacementText = "[EENH02A]" + EncodeMarkupValue(found.LargestDisplacement) + "[\\EENH]";
    NText = ok ? std::to_string(static_cast<long long>(std::nearbyint(found.N))) : "?";
    return ok;
}

} // namespace veltrik
