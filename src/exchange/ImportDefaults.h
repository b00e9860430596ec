#pragma once
// What an import gives a bar whose file names no material: the usual grade of the code in force.

#include <string>

namespace veltrik {

// The name of the code in force's usual structural steel: its first steel grade without the standard that
// may follow the name ("S235 10025" gives "S235"); "S235" while the code has no grades.
std::string UsualSteelGradeName();

} // namespace veltrik
