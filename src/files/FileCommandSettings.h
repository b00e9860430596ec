#pragma once
// The settings of the open and save commands: those of the program ini file in the preference folder
// (read at start-up or at every save) and the fixed ones.

#include <string>

namespace veltrik {

// Project files that are written without results are packed into a wrapped ZIP archive with a picture,
// and packed project files are unpacked on opening.
constexpr bool ZipProjectFiles = true;
// A project on a network share is read from a local copy ("Network", "Open").
extern bool NetworkOpenCopy;
// The file commands show the ini path and the project name ("Debug", "FileMessages" = 1).
extern bool FileMessagesDebug;

// The program ini file: PreferenceFolder + "Halbek.ini".
std::string ProgramIniFileName();
// Reads NetworkOpenCopy and FileMessagesDebug (at start-up).
void ReadFileCommandSettings();
// "Save_File_Options", "Backup_Without_Results": also write a results-free copy (read at every save).
bool BackupWithoutResults();
// The section and key under which the file dialogs keep their folder.
inline constexpr char DialogFolderSection[] = "Open dialogs";
inline constexpr char DialogFolderKeyName[] = "AllFiles";
// The folder the file dialogs open in: the stored one, else the current folder.
std::string StoredDialogFolder();
// Stores the folder of ChosenFile for the file dialogs.
void StoreDialogFolder(const std::string& ChosenFile);

// Back to the state at program start (tests).
void ResetFileCommandSettings();

} // namespace veltrik
