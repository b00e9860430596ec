#pragma once
// Conversion of typed text to numbers. A value may be typed with a point or a comma whatever the user's
// decimal separator: the conversion tries the separator in force first and the other one second.

#include <string>

namespace veltrik {

// The user's decimal separator, '.' until the program sets another. Readers of stored text in a fixed
// form (ini files) set '.' for the duration of their reads and put the previous one back.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

// The number in S: an optional sign, digits with at most one decimal separator, an optional exponent
// introduced by E or e; blanks around the number are allowed. Tries the separator in force, then the
// text with every ',' and '.' exchanged. The empty text gives 0. Raises EConvertError
// "'<text>' is not a valid floating point value" (for the exchanged text) when both fail, also for a
// magnitude too large for a double. Independent of the process locale.
double TextToReal(const std::string& S);

// True when TextToReal reads S. A sign and blanks alone (what is left while the user is still typing)
// are false without a sound; any other text that is no number is false with the system's beep.
bool IsRealText(const std::string& S);
// True when TextToReal reads S and the value is >= MinValue (when CheckMin) and <= MaxValue (when
// CheckMax). No beep.
bool IsRealTextInRange(const std::string& S, bool CheckMin, bool CheckMax, double MinValue, double MaxValue);
// True for the empty text, and for a text whose first character is '+', '-' or a digit and whose further
// characters are all digits ("+" and "-" alone are valid: the user may still be typing).
bool IsIntegerTextLong(const std::string& S);
// The 32-bit integer in S (an optional sign and decimal digits, blanks around allowed). Raises
// EConvertError "'<text>' is not a valid integer value" for any other text and for a value beyond 32 bits.
int TextToIntegerStrict(const std::string& S);

} // namespace veltrik
