#include "design/RelativeDeflection.h"

namespace veltrik {

// The deflection bar groups are not in this build (their seam is the reading of a project's deflection
// groups): no bar belongs to one.
double RelativeDeflectionAt(int32_t /*Bar*/, int32_t /*Set*/, int32_t /*Station*/, int32_t /*Direction*/)
{
    return -1.0;
}

} // namespace veltrik
