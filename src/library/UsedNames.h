#pragma once
// The names listed by the used-materials and used-sections menus of the main window.

#include <array>
#include <string>

namespace veltrik {

constexpr int UsedNameCount = 50;
// Material names of at most 20 characters, section names of at most 30.
extern std::array<std::string, UsedNameCount> UsedMaterialNames;
extern std::array<std::string, UsedNameCount> UsedSectionNames;

// Empties all 50 entries of both lists.
void ClearUsedNames();

} // namespace veltrik
