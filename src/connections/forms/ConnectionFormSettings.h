#pragma once
// What the connection library's windows share: translation into the current language, and their size in
// the program ini file (section <form name>_PREF, keys <form name>_Height and _Width).

#include <string>

class QBoxLayout;
class QPushButton;
class QToolButton;
class QWidget;

namespace veltrik {

class TQtTaalBox;

// Creates the window's translation component and translates the window when the language file exists.
TQtTaalBox* TranslateConnectionWindow(QWidget* Window);

std::string FormSettingsSection(const QWidget* Window);
std::string FormSettingsKey(const QWidget* Window, const char* Suffix);
void LoadFormSize(QWidget* Window, int DefaultHeight, int DefaultWidth);
void SaveFormSize(const QWidget* Window);

// The context-help button SBHelp at the left of Row.
QToolButton* AddHelpButton(QWidget* Window, QBoxLayout* Row);
// The closing buttons at the right of Row: Button1 "&OK" (the default button) and, with a caption,
// Button2 (for instance "&Annuleer").
void AddClosingButtons(QWidget* Window, QBoxLayout* Row, QPushButton*& Button1, QPushButton** Button2 = nullptr,
                       const char* Button2Caption = nullptr);

} // namespace veltrik
