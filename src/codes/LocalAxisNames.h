#pragma once
// The names of the local bar axes as the check texts, notes and dialogs show them: the names set in the
// settings, or x, y and z without settings.

#include <string>

namespace veltrik {

// Axis 0 is x, 1 is y, 2 is z.
std::string LocalAxisName(int Axis);
// Text in capitals (ASCII), as the class lines and titles write an axis name.
std::string UpperCase(std::string Text);

} // namespace veltrik
