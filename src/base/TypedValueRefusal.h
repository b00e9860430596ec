#pragma once
// A value the engineer typed that the program cannot take is refused, never read as 0: the message names
// the field and the range it takes, in the chosen language.

#include <optional>
#include <string>

namespace veltrik {

// Value as read from Typed (none where the text is no number) when it lies within [Least, Most]; else the
// refusal (the field's name Field, the text and the range) and none.
std::optional<double> AcceptTypedValue(const std::string& Field, const std::string& Typed, std::optional<double> Value,
                                       double Least, double Most);

// Typed read as a real number (point or comma), none where it is not one.
std::optional<double> RealOfText(const std::string& Typed);

// A field's caption as the message names it: without the colon and blanks a label ends with.
std::string FieldNameOfCaption(std::string Caption);

} // namespace veltrik
