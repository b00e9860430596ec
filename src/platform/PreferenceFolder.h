#pragma once
// The preference folder: where the program's ini file, its preferences file and the language files live.

#include <string>

namespace veltrik {

// The name of the program's ini file. The one in the preference folder holds the user's settings; the
// one beside the program names the preference folder.
inline constexpr char ProgramIniName[] = "Halbek.ini";

// The preference folder with a trailing '/'; empty until InitPreferenceFolder ran and after the program
// ended (ClearPreferenceFolder).
extern std::string PreferenceFolder;

// Sets PreferenceFolder from the ini file beside the program (section "Path pref", key "Dir"):
// "%WINDIR%" in it stands for the default preference folder, and an empty or missing value means that
// folder. The folder is created when missing; false when it cannot be.
bool InitPreferenceFolder();
void ClearPreferenceFolder();

} // namespace veltrik
