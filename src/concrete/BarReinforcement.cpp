#include "concrete/BarReinforcement.h"

#include <cstring>

#include "base/Pending.h"

namespace veltrik {

bool IsBarReinforcementValid(int32_t /*bar*/)
{
    VELTRIK_PENDING("reinforcement design results of a bar");
    return false;
}

bool FillBarReinforcementRecord(int32_t /*bar*/, TReinforcementRecord& record)
{
    std::memset(&record, 0, sizeof(record));
    VELTRIK_PENDING("reinforcement design results of a bar");
    return false;
}

} // namespace veltrik
