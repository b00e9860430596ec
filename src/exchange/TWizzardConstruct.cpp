#include "exchange/TWizzardConstruct.h"

#include "base/Pending.h"

namespace veltrik {

bool TWizzardConstruct::RunAssistant(const std::string& /*FileName*/)
{
    VELTRIK_PENDING("running a structure assistant");
    return false;
}

bool TWizzardConstruct::ReadResultFile()
{
    return false;
}

bool TWizzardConstruct::ApplyToModel()
{
    return false;
}

} // namespace veltrik
