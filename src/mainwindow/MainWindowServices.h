#pragma once
// Small services of the main window that other parts of the program ask for: the edition name in
// texts, the critical-temperature method of the fire check, the user's documents folder, the version
// numbers of an executable and the data folder of the connection program.

#include <cstdint>
#include <string>

#include "base/LanguageTable.h" // ApplyEditionName

namespace veltrik {

// "Critical Temperature"/"Method" of the program ini file, 1 when missing or unreadable.
int32_t ReadCriticalTemperatureMethod();
// The user's documents folder with a trailing '/'; throws std::runtime_error "Could not find MyDocuments
// folder location." when the desktop names none.
std::string GetMyDocumentsFolder();
// The version numbers of an executable. Executables here carry no version resource: the numbers are
// left as they are, as for a file without one.
void GetFileVersionNumbers(const std::string& FileName, int16_t& Major, int16_t& Minor, int16_t& Release,
                           int16_t& Build);
// The connection program's data folder (created when missing): the first line of "FileLocalisation.txt"
// beside the program when that file exists, else the documents folder + "Quenbol/Version<major>r<minor>/".
// A failure of the second way shows "Problem in GetPreferencePath" with the reason; Folder then holds
// what was built so far.
void GetConnectionDataFolder(std::string& Folder);

} // namespace veltrik
