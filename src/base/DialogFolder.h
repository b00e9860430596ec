#pragma once
// The remembered folders of the file dialogs in the program's ini file. The key is the caller's, or
// when empty the owner form's name, "/" and the dialog's name from its fifth character on, so that
// "OpenDialog1" and "SaveDialog1" of one form share their folder.

#include <string>

namespace veltrik {

std::string DialogFolderKey(const std::string& Key, const std::string& OwnerName, const std::string& DialogName);

// Stores the folder part of ChosenFile, with its trailing '/'.
void SaveDialogFolder(const std::string& IniFileName, const std::string& Section, const std::string& Key,
                      const std::string& OwnerName, const std::string& DialogName, const std::string& ChosenFile);
// The stored folder, or CurrentFolder when none is stored.
std::string LoadDialogFolder(const std::string& IniFileName, const std::string& Section, const std::string& Key,
                             const std::string& OwnerName, const std::string& DialogName,
                             const std::string& CurrentFolder);

} // namespace veltrik
