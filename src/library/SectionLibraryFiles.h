#pragma once
// The section libraries of a folder as the program offers them: every "*.mvl", then every "*.tvs" without a
// "*.mvl" of the same base name (the newer file holds the same library). Extensions are compared without
// regard to case, and a name is kept as it is on disk, since the file system tells case apart.

#include <string>
#include <vector>

namespace veltrik {

// The file names (without folder) in that order, each kind in the order of their lower-case names.
std::vector<std::string> SectionLibraryFiles(const std::string& Folder);

// The file name of the library Name (without extension) in Folder: the first of SectionLibraryFiles whose
// base name equals Name without regard to case; Name + ".tvs" when the folder holds none.
std::string SectionLibraryFileOf(const std::string& Folder, const std::string& Name);

} // namespace veltrik
