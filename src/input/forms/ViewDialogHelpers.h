#pragma once
// Building blocks the small numbered dialogs of the views share: named controls and the OK/Cancel row.

#include <QString>

#include "base/forms/TMyDialog.h" // DialogItemName

class QBoxLayout;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace veltrik {

QLabel* AddItemLabel(QWidget* parent, int itemNr, const QString& text);
QLineEdit* AddItemEdit(QWidget* parent, int itemNr);
// A row of (label, edit, unit label) items in Grid at Row.
void AddQuantityRow(QWidget* parent, QGridLayout* grid, int row, int labelItem, int editItem, int unitItem,
                    const QString& label, const QString& unitCode);
// OK (item 1, default) and Cancel (item 2) at the right, and a help button "SBHelp" when Help is set.
QBoxLayout* AddOkCancelRow(QWidget* parent, bool help);

} // namespace veltrik
