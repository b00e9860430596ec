#pragma once
// The places the program uses on this system: its own folder (data files beside the executable), the
// preference folder and a private temporary folder. Paths are held as UTF-8 text ending in '/' for folders.

#include <string>

namespace veltrik {

// Folder of the running executable, with a trailing '/'. Tests point it elsewhere with SetProgramFolder.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// Full path of the running executable.
std::string ProgramFilePath();

// $XDG_CONFIG_HOME/veltrik/ (by default ~/.config/veltrik/), with a trailing '/'.
std::string DefaultPreferenceFolder();
// Replaces "%WINDIR%" (any case) by the default preference folder without its trailing '/'; the
// ini file beside the program uses it to name the preference folder.
std::string ExpandWindowsFolder(const std::string& path);

// A per-user temporary folder (mode 0700), created when missing, with a trailing '/'.
std::string UserTempFolder();
// Creates a new empty file with an unpredictable name in UserTempFolder() (or in Folder when given)
// and returns its path; the name starts with Prefix and ends with Suffix. Throws std::runtime_error.
std::string MakeTempFile(const std::string& prefix, const std::string& suffix = "",
                         const std::string& folder = "");
// Creates a new private folder with an unpredictable name; returns it with a trailing '/'.
std::string MakeTempFolder(const std::string& prefix);

// Adds a '/' when the path does not end in one (an empty path stays empty).
std::string IncludeTrailingSlash(const std::string& path);

}  // namespace veltrik
