#include "exchange/QbpExchangeText.h"

#include <utility>

#include "base/Pending.h"

namespace veltrik {

namespace {

std::function<std::string()>& Hook()
{
    static std::function<std::string()> hook;
    return hook;
}

} // namespace

std::string WriteQbpClipboardText()
{
    if (Hook())
        return Hook()();
    VELTRIK_PENDING("the .qbp exchange text of the selected concrete bars");
    return {};
}

void SetQbpClipboardTextHook(std::function<std::string()> Installed)
{
    Hook() = std::move(Installed);
}

} // namespace veltrik
