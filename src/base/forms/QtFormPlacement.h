#pragma once
// Remembered window placement for Qt windows: the form's object name names its keys.

#include <string>

class QWidget;

namespace veltrik {

// Writes the five placement keys of Form; nothing for no form.
void SaveFormPlacement(QWidget* Form, const std::string& IniFileName, const std::string& Section);
// Restores the stored placement (maximised, bounds pulled onto the work area, or centred when nothing
// is stored). Always true.
bool LoadFormPlacement(QWidget* Form, const std::string& IniFileName, const std::string& Section);
// A window that opens, or grows as its values come in, keeps within the work area of its screen: no larger
// than the area (where its layout allows) and moved so that its frame lies inside it, title bar first.
void KeepWithinScreen(QWidget* Form);
// Forms are laid out by Qt's layouts, which follow the screen's resolution themselves: there is no
// scaling of fixed positions to undo, so this does nothing.
void ResetDpiScaling(QWidget* Form);

} // namespace veltrik
