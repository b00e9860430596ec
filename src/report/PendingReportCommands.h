#pragma once
// Printing from the main window: the active window, the calculation report and its lists.
// Not in this build yet: each reports so through the message layer and does nothing else.

#include <cstdint>

namespace veltrik {

void PrintActiveWindow();
void PrintCalculationReport();
void ShowReportListsDialog();

} // namespace veltrik
