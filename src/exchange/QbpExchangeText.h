#pragma once
// The continuous-beam text of the concrete bars third-selected in view 3, for the clipboard and the ".qbp"
// export: lines each ended by a single LF, the first "@QBP@", the second "710", then the concrete settings,
// the load-group factors and names, and per span and bar of the first beam its geometry, section, offsets
// and the result and reinforcement values at the 11 stations.

#include <functional>
#include <string>

namespace veltrik {

// The text; empty when no beam is selected.
std::string WriteQbpClipboardText();
// Tests may install a stand-in for the text (an empty function restores the writer).
void SetQbpClipboardTextHook(std::function<std::string()> Hook);
// A real as the text writes it: 23 characters, a blank or a minus sign, one digit, a point, 14 digits,
// "E", the exponent's sign and four digits (1 is " 1.00000000000000E+0000").
std::string FormatQbpReal(double Value);

} // namespace veltrik
