#pragma once
// What the connection windows share: their size kept in the program ini file, their translation, and
// the installation of the connection dialogs at start-up.

#include <string>

class QWidget;

namespace veltrik {

class TQtTaalBox;

// Section FormName + "_PREF", keys FormName + "_Height" and "_Width".
void LoadConnectionFormSize(QWidget* Form, const std::string& FormName, int DefaultHeight, int DefaultWidth);
void SaveConnectionFormSize(const QWidget* Form, const std::string& FormName);
// Translates the form into the current language when the language file is there.
void TranslateConnectionForm(TQtTaalBox* TaalBox);

// The choice dialog of the link questions and the link window behind the link command.
void InstallConnectionForms();

} // namespace veltrik
