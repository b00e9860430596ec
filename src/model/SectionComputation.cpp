#include "model/SectionComputation.h"

#include "base/Pending.h"
#include "model/TSectie.h"

namespace veltrik {

bool NeedsOutline(const TSectie& section)
{
    return section.GetCompute() && section.GetOutlinePointCount() == 0;
}

void BuildOutlineAndProperties(TSectie& /*section*/)
{
    VELTRIK_PENDING("outline of a section by its shape");
}

void ComputeSectionProperties(TSectie& /*section*/)
{
    VELTRIK_PENDING("section properties from the outline");
}

} // namespace veltrik
