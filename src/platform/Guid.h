#pragma once
// New globally unique identifiers: random (version 4) UUIDs in the 38-character text form with braces
// and upper-case hexadecimal digits, {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}.

#include <string>

namespace veltrik {

// Raises std::system_error (with the system's error code and text) when the system has no random bytes.
std::string NewGuidString();

} // namespace veltrik
