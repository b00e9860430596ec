#pragma once
// Texts of the language tables that carry a place for one string argument ("Structure %s").

#include <string>

namespace veltrik {

// Format with one string argument: the first "%s" becomes Arg, "%%" becomes "%"; every other character
// stays as it is. A format without "%s" comes back unchanged (but for its "%%").
std::string FormatText(const std::string& Format, const std::string& Arg);

} // namespace veltrik
