#pragma once
// Result-series names that the program composes from its texts (a limit-state word and a combination
// word) follow the language: a name composed in any language column is given again in the current one.

#include <string>

namespace veltrik {

// Name in the current language when it is one of the composed limit-state series names in any language
// column (the earliest matching candidate of the first matching column counts), else empty.
std::string TranslateSeriesName(const std::string& Name);

} // namespace veltrik
