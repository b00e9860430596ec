// Outline measures of a section that the outline and property computation provides. Until it is in this
// build these answer 0 and say so.
#include "model/TSectie.h"

#include "base/Pending.h"

namespace veltrik {

double TSectie::GetAbsoluteYs() const
{
    VELTRIK_PENDING("centroid in outline coordinates");
    return 0;
}

double TSectie::GetAbsoluteZs() const
{
    VELTRIK_PENDING("centroid in outline coordinates");
    return 0;
}

double TSectie::GetExtentAll(bool /*byY*/, bool /*smallest*/, bool /*restricted*/) const
{
    VELTRIK_PENDING("extents over a section and its connected parts");
    return 0;
}

} // namespace veltrik
