#pragma once
// The checks and conversions of the numeric text that the user types into dialog fields. Typed input
// accepts a point or a comma as decimal separator; callers check a text with IsIntegerText or
// IsRealTextShort before they convert it.

#include <string>

namespace veltrik {

// True when S is empty, or its first character is "+", "-" or a digit and every further one a digit.
bool IsIntegerText(const std::string& s);
// True when S is empty, or its first character is a digit, "+", "-", "," or "." and every further one a
// digit, "," or ".", with at most one "," or "." in the whole text.
bool IsRealTextShort(const std::string& s);
// The decimal text of N, without padding.
std::string IntToTextWidth(int n);
// The integer written in S; an empty text, a lone sign, any other text and a value beyond 32 bits give 0.
int TextToInteger(const std::string& s);
// The number written in S, with "," read as "."; an empty text, a lone "." or "," and a text that is
// no number give 0.
double TextToRealShort(const std::string& s);

} // namespace veltrik
