#include "concrete/ConcreteSettingsCommands.h"

#include <utility>

#include "base/Pending.h"

namespace veltrik {

namespace {

std::function<void()>& ConcreteSlot()
{
    static std::function<void()> slot;
    return slot;
}

std::function<void()>& SteelSlot()
{
    static std::function<void()> slot;
    return slot;
}

} // namespace

void SetConcreteSettingsDialogs(std::function<void()> Concrete, std::function<void()> ReinforcingSteel)
{
    ConcreteSlot() = std::move(Concrete);
    SteelSlot() = std::move(ReinforcingSteel);
}

void ShowConcreteSettingsDialog()
{
    if (!ConcreteSlot()) {
        VELTRIK_PENDING("the concrete settings dialog");
        return;
    }
    ConcreteSlot()();
}

void ShowReinforcingSteelDialog()
{
    if (!SteelSlot()) {
        VELTRIK_PENDING("the reinforcing-steel settings dialog");
        return;
    }
    SteelSlot()();
}

} // namespace veltrik
