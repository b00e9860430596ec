#pragma once
// The check of the standard libraries that ship beside the program, made once at start-up: a library that
// is missing or cannot be read is named in one message, and the program goes on without it.

#include <string>
#include <vector>

namespace veltrik {

// The texts that report each shipped library of Folder that is missing or cannot be read (language texts
// (0, 15020) and (0, 15021) in the current language); empty when every one reads.
std::vector<std::string> CheckShippedLibraries(const std::string& folder);
// Shows the problems of the program folder's libraries, all in one warning; nothing when there are none.
void ReportShippedLibraries();

} // namespace veltrik
