#include "files/FileCommandSettings.h"

#include <filesystem>

#include "base/DialogFolder.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"

namespace veltrik {

bool NetworkOpenCopy = false;
bool FileMessagesDebug = false;

std::string ProgramIniFileName()
{
    return PreferenceFolder + ProgramIniName;
}

void ReadFileCommandSettings()
{
    const TIniFile ini(ProgramIniFileName());
    NetworkOpenCopy = ini.ReadBool("Network", "Open", false);
    FileMessagesDebug = ini.ReadInteger("Debug", "FileMessages", 0) == 1;
}

bool BackupWithoutResults()
{
    return TIniFile(ProgramIniFileName()).ReadBool("Save_File_Options", "Backup_Without_Results", false);
}

std::string StoredDialogFolder()
{
    std::error_code ec;
    std::string current = std::filesystem::current_path(ec).string();
    if (!current.empty() && current.back() != '/')
        current += '/';
    return LoadDialogFolder(ProgramIniFileName(), DialogFolderSection, DialogFolderKeyName, "", "", current);
}

void StoreDialogFolder(const std::string& ChosenFile)
{
    try {
        SaveDialogFolder(ProgramIniFileName(), DialogFolderSection, DialogFolderKeyName, "", "", ChosenFile);
    } catch (const EIniFileException&) {
        // The folder is a convenience for the next dialog; the command itself has succeeded.
    }
}

void ResetFileCommandSettings()
{
    NetworkOpenCopy = false;
    FileMessagesDebug = false;
}

} // namespace veltrik
