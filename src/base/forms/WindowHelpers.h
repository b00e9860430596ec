#pragma once
// Small helpers of the user interface: enabling, hiding and focusing controls, sub-items of menus by
// position (from 1), captions of the program windows by number, scroll-bar positions, the square between
// two scroll bars. A null control, menu or form is ignored everywhere.

#include <QString>

class QAction;
class QMenu;
class QScrollBar;
class QWidget;

namespace veltrik {

void DimControl(QWidget* control, bool dimmed);
void HideControl(QWidget* control);
void FocusControlIf(QWidget* control);
// Fills the 15 x 15 square at the bottom right of the control with the button-face colour.
void ClearCornerBox(QWidget* control);
void MenuEnableItem(QMenu* menu, int index);
void MenuDisableItem(QMenu* menu, int index);
void MenuCheckItem(QMenu* menu, int index, bool checked);
void MenuSetItemText(QMenu* menu, int index, const QString& text);
// The caption without any "&".
void MenuGetItemText(QMenu* menu, int index, QString& text);
void SetWindowCaption(int index, const QString& text);
void HideFormIfAssigned(QWidget* form);
void ResetCursor();
void SetScrollBarPosition(QScrollBar* scrollBar, int value);
int GetScrollBarPosition(QScrollBar* scrollBar);
// Repaints structure window 1 at once; the rectangle is not used.
void DevInvalidateRect();

} // namespace veltrik
