#include "report/ReportProject.h"

#include "platform/ServiceSlot.h"

namespace veltrik {

namespace {
TServiceSlot<IReportProject>& Slot()
{
    static TServiceSlot<IReportProject> slot;
    return slot;
}
} // namespace

IReportProject& ReportProject()
{
    return Slot().Get();
}

IReportProject* SetReportProject(IReportProject* Project)
{
    return Slot().Set(Project);
}

TReportStructureSwap::TReportStructureSwap(IReportProject& Project, int32_t Index, bool ChangeActive)
    : FProject(Project), FIndex(Index), FActive(Project.ActiveIndex()), FChangeActive(ChangeActive)
{
    FProject.Restore(FIndex);
    if (FChangeActive)
        FProject.SetActiveIndex(FIndex);
}

TReportStructureSwap::~TReportStructureSwap()
{
    FProject.Store(FIndex);
    if (FChangeActive)
        FProject.SetActiveIndex(FActive);
    if (FActive >= 1)
        FProject.Restore(FActive);
}

} // namespace veltrik
