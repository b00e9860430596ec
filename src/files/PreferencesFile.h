#pragma once
// The preferences file: one untyped binary file of fixed and counted blocks, written whole and read over
// a full set of defaults.
#include <cstdint>
#include <string>

namespace veltrik {

// The text shown when the file cannot be read in full.
inline constexpr char UnableToReadPreferences[] = "Unable to read preferences.";
// The oldest layout this reader takes; older files are refused as unreadable (defaults stay).
constexpr int32_t OldestPreferencesVersion = 301;

// Writes every setting to PreferencesFileName through a temporary file and a rename, so that a failed
// write leaves the previous file whole. A failure is reported with the file-error message.
void WritePreferencesFile();
// The bytes of the work file Path that WritePreferencesFile wrote; raises EInOutError when the file cannot
// be opened, or the read stops short of its size or holds not even the version, so that the preferences
// are never replaced by less than was written.
std::string ReadBackPreferencesWork(const std::string& Path);
// Sets every default, then reads PreferencesFileName over them (writing the defaults when it is missing)
// and puts the design-code state and the menu marks in force.
void ReadPreferencesFile();

}  // namespace veltrik
