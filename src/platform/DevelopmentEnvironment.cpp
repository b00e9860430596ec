#include "platform/DevelopmentEnvironment.h"

#include <cstdlib>
#include <cstring>

namespace veltrik {

namespace {
int g_Forced = -1;
}

bool IsDevelopmentEnvironmentRunning()
{
    if (g_Forced >= 0)
        return g_Forced != 0;
    const char* value = std::getenv("VELTRIK_LANGUAGE_MAINTENANCE");
    return value && std::strcmp(value, "1") == 0;
}

void SetDevelopmentEnvironmentRunning(int forced)
{
    g_Forced = forced;
}

} // namespace veltrik
