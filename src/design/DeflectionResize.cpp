#include "design/DeflectionResize.h"

#include "base/Pending.h"

namespace veltrik {

bool DeflectionResize(const TDeflectionResizeRequest&)
{
    VELTRIK_PENDING("the deflection-driven enlargement of sections");
    return false;
}

} // namespace veltrik
