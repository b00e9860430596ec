#pragma once
// The material- and section-library commands of the edit menu.
// Not in this build yet: each reports so through the message layer and does nothing else.

#include <cstdint>

namespace veltrik {

void NewMaterialLibrary();
void EditMaterialLibrary();
void NewSectionLibrary();
void ChooseSectionLibrary();
void EditSectionLibrary();

} // namespace veltrik
