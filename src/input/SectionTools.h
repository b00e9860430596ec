#pragma once
// The section tools that the section library editor offers besides its own dialog: taking a section
// over from the project, and drawing or changing a polygon section in the outside section tool.

#include <memory>

namespace veltrik {

class TSectie;

// Lets the user pick a section of the live project and fills Section with it; true when one was taken.
bool AddSectionFromProject(TSectie& Section);
// Opens Section (none: a new one) in the outside section tool. Afterwards Section holds the drawn
// section, or is as it was when the tool was left or could not be started (which the tool reports).
void EditSectionWithQuarvex(std::unique_ptr<TSectie>& Section);

} // namespace veltrik
