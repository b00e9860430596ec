#pragma once
// The design-code menus of the main window as plain logic: the steel member-check code of the "Staalnorm"
// menu with its national choices, the concrete code of the "Betonnorm" menu, and the code family of the
// "Normering" menu with the number under which the choice is kept in the program ini file. The window
// applies the check marks.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace veltrik {

using TMenuChecks = std::vector<std::pair<std::string, bool>>;

// The steel code of a "Staalnorm" item: SteelCheckCode, and SteelCheckCountry when the item sets one
// (-1 keeps it). False for a name that is no item of the menu.
bool SteelCodeOfItem(const std::string& Item, int32_t& Code, int32_t& Country);
// The choice of a "Staalnorm" item: the code and country become the item's, and the code's partial factors
// are installed where it has its own (InstallSteelCodePartialFactors), and the project is marked changed
// when that changed any of them; false for an unknown item.
bool ChooseSteelCodeItem(const std::string& Item);
// Every item of the "Staalnorm" menu with its check mark for the code and country in force.
TMenuChecks SteelCodeMenuChecks();

// Every item of the "Betonnorm" menu with its check mark for the concrete code in force (DesignCodeNumber,
// items 1 to 11) and, under "EN 1992-1-1", for its national annex (DesignCodeVariant 0 "--", 1 "B", 2
// "NL"; none while it is -1).
TMenuChecks ConcreteCodeMenuChecks();

// The code family of a "Normering" item: the mode and the country (-1 none); false for another name.
bool NormItemMode(const std::string& Item, uint8_t& Mode, int32_t& Country);
// Every item of the "Normering" menu with its check mark for the steel code and country in force.
TMenuChecks NormMenuChecks();
// "Normering"/"NormIndex" of the program ini file: the number of the checked item (1 "ENV", 2 "NEN",
// 31 "B", 32 "NL", 41 "Annex A", 42 "Annex B"), 0 when none of these is checked.
int32_t NormIndexOfChecks(const TMenuChecks& Checks);
// The family a stored "NormIndex" stands for; false for a number that stands for none.
bool NormIndexMode(int32_t NormIndex, uint8_t& Mode, int32_t& Country);
// Reads "NormIndex" (default 1) from the program ini file and installs that family's defaults.
void ReadDesignCodeSetting();
// Writes "NormIndex" from the check marks; nothing when none of the family items is checked.
void WriteDesignCodeSetting(const TMenuChecks& Checks);

} // namespace veltrik
