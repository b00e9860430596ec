#include "concrete/PendingConcreteCommands.h"

#include "base/Pending.h"

namespace veltrik {

void ShowConcreteSettingsDialog()
{
    VELTRIK_PENDING("the concrete settings dialog");
}

void ShowReinforcingSteelDialog()
{
    VELTRIK_PENDING("the reinforcing-steel settings dialog");
}

} // namespace veltrik
