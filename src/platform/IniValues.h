#pragma once
// Numbers as the ini files hold them: integers in decimal or hexadecimal ("$1F", "0x1F"), reals with a
// point as the decimal separator, and reals written in the general form with 15 significant digits.

#include <cstdint>
#include <string>
#include <string_view>

namespace veltrik {

// The integer text rule of the ini readers: a text longer than two characters that begins with "0x" or
// "0X" is hexadecimal; otherwise leading blanks, an optional sign, then "$" and hexadecimal digits or
// decimal digits. Default for an empty text or one that is no 32-bit integer.
int32_t IniTextToInteger(std::string_view text, int32_t defaultValue);

// Leading and trailing blanks, an optional sign, digits with at most one point, an optional exponent
// introduced by E or e. False (Value untouched) for anything else, the empty text included.
bool TryIniTextToFloat(std::string_view text, double& value);
double IniTextToFloat(std::string_view text, double defaultValue);

// The general floating-point text with 15 significant digits and a point: 0.5, 1234.5, 1E20, 1.5E-7.
std::string FloatToGeneralText(double x);

} // namespace veltrik
