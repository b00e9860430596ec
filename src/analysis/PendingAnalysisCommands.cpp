#include "analysis/PendingAnalysisCommands.h"

#include "base/Pending.h"

namespace veltrik {

void RunAnalysis(bool /*Dynamic*/)
{
    VELTRIK_PENDING("the analysis run");
}

} // namespace veltrik
