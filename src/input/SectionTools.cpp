#include "input/SectionTools.h"

#include "base/Pending.h"

namespace veltrik {

bool AddSectionFromProject(TSectie& /*Section*/)
{
    VELTRIK_PENDING("taking a section over from the project");
    return false;
}

void EditSectionWithQuarvex(std::unique_ptr<TSectie>& /*Section*/)
{
    VELTRIK_PENDING("the outside section tool");
}

} // namespace veltrik
