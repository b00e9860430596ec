#include "project/StructureActions.h"

#include <map>
#include <utility>

#include "base/Pending.h"

namespace veltrik {

namespace {

std::map<std::string, TStructureAction>& Handlers()
{
    static std::map<std::string, TStructureAction> handlers;
    return handlers;
}

} // namespace

void SetStructureActionHandler(const std::string& Action, TStructureAction Handler)
{
    if (Handler)
        Handlers()[Action] = std::move(Handler);
    else
        Handlers().erase(Action);
}

void ExecuteStructureAction(TStructureW* Window, const std::string& Action)
{
    const auto it = Handlers().find(Action);
    if (it != Handlers().end()) {
        it->second(Window);
        return;
    }
    const std::string what = "the structure window's action " + Action;
    VELTRIK_PENDING(what.c_str());
}

} // namespace veltrik
