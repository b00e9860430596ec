#pragma once
// What the user can set in a dialog, to tell whether anything was changed between two moments (the dialog
// filled, OK pressed).

#include <QString>

#include <vector>

class QWidget;

namespace veltrik {

// The text of every edit, the choice of every list and spin box and the state of every check box and radio
// button inside Dialog, in creation order.
std::vector<QString> InputStates(const QWidget& Dialog);

} // namespace veltrik
