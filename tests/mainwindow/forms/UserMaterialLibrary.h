#pragma once
// The user's own material library, empty, as the shipped one would be copied for a first start: a test
// that reads projects is asked nothing about libraries.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "library/LibraryFiles.h"

namespace veltrik::test {

// Where MaterialLibraryFileName names no file yet (or nothing: then Fallback), an empty library is written.
inline void GiveTheUserAMaterialLibrary(const std::string& Fallback)
{
    if (MaterialLibraryFileName.empty())
        MaterialLibraryFileName = Fallback;
    std::error_code ec;
    if (std::filesystem::is_regular_file(MaterialLibraryFileName, ec))
        return;
    std::filesystem::create_directories(std::filesystem::path(MaterialLibraryFileName).parent_path(), ec);
    std::ofstream library(MaterialLibraryFileName, std::ios::binary);
    const int16_t newerLayout = NewMaterialLibraryMarker, noMaterials = 0;
    const int32_t partVersion = 1, noMaterialRecords = 0;
    library.write(reinterpret_cast<const char*>(&newerLayout), sizeof newerLayout);
    library.write(std::string(MaterialLibraryHeaderSize, '\0').data(), MaterialLibraryHeaderSize);
    library.write(reinterpret_cast<const char*>(&noMaterials), sizeof noMaterials);
    library.write(reinterpret_cast<const char*>(&partVersion), sizeof partVersion);
    library.write(reinterpret_cast<const char*>(&noMaterialRecords), sizeof noMaterialRecords);
}

} // namespace veltrik::test
