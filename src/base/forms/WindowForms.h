#pragma once
// The program windows by number: 1 to 3 the structure views, 4 the data window, 5 the results table.
// An entry is null while its window does not exist; each window sets and clears its own entry.

#include <QPointer>
#include <QWidget>

#include <array>

namespace veltrik {

extern std::array<QPointer<QWidget>, 6> WindowForms; // [0] unused

} // namespace veltrik
