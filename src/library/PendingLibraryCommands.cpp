#include "library/PendingLibraryCommands.h"

#include "base/Pending.h"

namespace veltrik {

void NewMaterialLibrary()
{
    VELTRIK_PENDING("making a new material library");
}

void EditMaterialLibrary()
{
    VELTRIK_PENDING("editing the material library");
}

void NewSectionLibrary()
{
    VELTRIK_PENDING("making a new section library");
}

void ChooseSectionLibrary()
{
    VELTRIK_PENDING("choosing the section library");
}

void EditSectionLibrary()
{
    VELTRIK_PENDING("editing the section library");
}

} // namespace veltrik
