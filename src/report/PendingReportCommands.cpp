#include "report/PendingReportCommands.h"

#include "base/Pending.h"

namespace veltrik {

void PrintActiveWindow()
{
    VELTRIK_PENDING("printing the active window");
}

void PrintCalculationReport()
{
    VELTRIK_PENDING("printing the calculation report");
}

void ShowReportListsDialog()
{
    VELTRIK_PENDING("the report lists set-up");
}

} // namespace veltrik
