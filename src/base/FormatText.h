#pragma once
// Formatting a message text that takes one string argument, as the numbered language texts are written:
// "%s" takes the argument, "%%" stands for a percent sign. A text that needs a second argument doubles
// the percent sign of its second specifier and is formatted again with that argument.

#include <string>
#include <vector>

namespace veltrik {

// Specifiers: "%" [index ":"] ["-"] [width] ["." precision] "s"; precision cuts the argument,
// width pads it with blanks (on the right after "-"). Any other specifier, or one that asks for a second
// argument, raises EConvertError.
std::string FormatOneString(const std::string& Fmt, const std::string& Arg);

// A text that the user may have edited, filled without trusting its specifiers: the k-th "%s" or "%d"
// takes Args[k-1] (empty once the arguments run out), "%%" is a percent sign, and everything else,
// other specifiers included, stays as it stands. Never raises.
std::string FormatCheckedArguments(const std::string& Fmt, const std::vector<std::string>& Args);

} // namespace veltrik
