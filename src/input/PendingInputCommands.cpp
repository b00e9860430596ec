#include "input/PendingInputCommands.h"

#include "base/Pending.h"

namespace veltrik {

void GroupSelectedBars()
{
    VELTRIK_PENDING("grouping the selected bars");
}

void UngroupSelectedBars()
{
    VELTRIK_PENDING("ungrouping the selected bars");
}

void HideSelected(int32_t /*View*/)
{
    VELTRIK_PENDING("hiding the selected elements");
}

void HideUnselected(int32_t /*View*/)
{
    VELTRIK_PENDING("showing only the selected elements");
}

void ShowAllElements()
{
    VELTRIK_PENDING("showing every hidden element");
}

} // namespace veltrik
