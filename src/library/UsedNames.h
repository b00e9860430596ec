#pragma once
// The names listed by the used-materials and used-sections menus of the main window, in menu order.

#include <array>
#include <string>

namespace veltrik {

// How many entries each menu can list.
constexpr int UsedMaterialLimit = 100;
constexpr int UsedSectionLimit = 255;
// Material names of at most 20 characters, section entries of at most 30.
extern std::array<std::string, UsedMaterialLimit> UsedMaterialNames;
extern std::array<std::string, UsedSectionLimit> UsedSectionNames;

// Empties every entry of both lists.
void ClearUsedNames();

} // namespace veltrik
