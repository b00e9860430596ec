#include "project/forms/RepaintAllWindows.h"

#include "base/Pending.h"

namespace veltrik {

void RepaintAllWindows()
{
    VELTRIK_PENDING("the structure windows of a project");
}

} // namespace veltrik
