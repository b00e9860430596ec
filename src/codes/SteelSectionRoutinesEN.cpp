#include "codes/SteelSectionRoutinesEN.h"

#include "base/Pending.h"

namespace veltrik {

bool ComputeEffectivePropertiesYEN(const TFixedSectionRecord&, const TSectionPosition&, TEffectiveProperties&, bool)
{
    VELTRIK_PENDING("EN 1993-1-1 effective section about y");
    return false;
}

bool ComputeEffectivePropertiesZEN(const TFixedSectionRecord&, const TSectionPosition&, TEffectiveProperties&, bool)
{
    VELTRIK_PENDING("EN 1993-1-1 effective section about z");
    return false;
}

bool ComputeSectionClassesEN(const TFixedSectionRecord&, const TSectionPosition&, const TSectionForces&,
                             TSectionClasses&, bool)
{
    VELTRIK_PENDING("EN 1993-1-1 section classification");
    return false;
}

bool ComputeImperfectionFactorsEN(const TFixedSectionRecord&, const TSectionPosition&, TImperfectionFactors&)
{
    VELTRIK_PENDING("EN 1993-1-1 imperfection factors");
    return false;
}

} // namespace veltrik
