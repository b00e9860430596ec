#include "analysis/PendingAnalysisCommands.h"

#include "base/Pending.h"

namespace veltrik {

bool RunEigenmodeAnalysis(int32_t /*Group*/, bool /*Multimodal*/)
{
    VELTRIK_PENDING("the eigenmode analysis");
    return false;
}

} // namespace veltrik
