#pragma once
// A grey control says what it waits for: its tip names the reason, and a click on it shows the reason at
// once (a click on a grey control otherwise does nothing at all). A grey menu item's tip is the reason.

#include <string>

class QAction;
class QWidget;

namespace veltrik {

// Enables or disables Control; while it is grey, Reason (when not empty) follows its plain tip and is
// shown on a click. The plain tip is the one the control had the first time it came here.
void SetEnabledWithReason(QWidget* Control, bool Enabled, const std::string& Reason);
// The same for a menu item: its tip and status tip are the reason alone while it is grey, empty otherwise.
void SetEnabledWithReason(QAction* Item, bool Enabled, const std::string& Reason);
// Gives Control a new plain tip, keeping a reason it shows now.
void SetPlainTip(QWidget* Control, const QString& Tip);
// The reason a grey control or item shows (empty when it is enabled or gives none).
std::string GreyReason(const QWidget* Control);
std::string GreyReason(const QAction* Item);

} // namespace veltrik
