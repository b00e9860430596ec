#include "codes/OptimisationStatus.h"

namespace veltrik {

namespace {

TOptimisationStatusState gPlainStatus;
IOptimisationStatus* gStatus = nullptr;

} // namespace

std::string OptimisationStatusText(const std::string& Text)
{
    if (Text.compare(0, 3, "INF") == 0)
        return "1000" + Text.substr(3);
    return Text;
}

IOptimisationStatus& OptimisationStatus()
{
    return gStatus ? *gStatus : gPlainStatus;
}

IOptimisationStatus* SetOptimisationStatus(IOptimisationStatus* Status)
{
    IOptimisationStatus* previous = gStatus;
    gStatus = Status;
    return previous;
}

} // namespace veltrik
