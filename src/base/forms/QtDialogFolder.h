#pragma once
// Remembered folders for Qt file dialogs: the dialog's and its owner form's object names make the key
// when the caller gives none.

#include <string>

class QFileDialog;

namespace veltrik {

// Stores the folder of the file chosen in Dialog; nothing when no file was chosen.
void SaveDialogFolder(QFileDialog* Dialog, const std::string& IniFileName, const std::string& Section,
                      const std::string& Key);
// Opens Dialog in the stored folder; its present folder when none is stored.
void LoadDialogFolder(QFileDialog* Dialog, const std::string& IniFileName, const std::string& Section,
                      const std::string& Key);

} // namespace veltrik
