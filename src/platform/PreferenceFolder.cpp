#include "platform/PreferenceFolder.h"

#include <algorithm>
#include <filesystem>

#include "platform/Folders.h"
#include "platform/TIniFile.h"

namespace veltrik {

// Holds no text before the start-up routine fills it: an empty string costs nothing to construct.
std::string PreferenceFolder;

bool InitPreferenceFolder()
{
    TIniFile ini(ProgramFolder() + ProgramIniName);
    std::string dir = ini.ReadString("Path pref", "Dir", "");
    // The file may come from a Windows installation, whose folders are written with backslashes.
    std::replace(dir.begin(), dir.end(), '\\', '/');
    dir = ExpandWindowsFolder(dir);
    PreferenceFolder = dir.empty() ? DefaultPreferenceFolder() : IncludeTrailingSlash(dir);
    std::error_code ec;
    std::filesystem::create_directories(PreferenceFolder, ec);
    return std::filesystem::is_directory(PreferenceFolder, ec);
}

void ClearPreferenceFolder()
{
    PreferenceFolder.clear();
}

} // namespace veltrik
