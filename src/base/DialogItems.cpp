#include "base/DialogItems.h"

#include <algorithm>

namespace veltrik {

TDialogItemSet DialogTextItems;
TDialogItemSet DialogUnitItems;

TDialogItemSet MakeDialogItemSet(std::initializer_list<int> items)
{
    TDialogItemSet set;
    for (int n : items)
        if (n >= 0 && n <= kMaxDialogItem)
            set.set(static_cast<std::size_t>(n));
    return set;
}

TDialogItemSet DialogItemRange(int first, int last)
{
    TDialogItemSet set;
    for (int n = std::max(first, 0); n <= std::min(last, kMaxDialogItem); ++n)
        set.set(static_cast<std::size_t>(n));
    return set;
}

void ResetDialogItems()
{
    DialogTextItems.reset();
    DialogUnitItems.reset();
}

} // namespace veltrik
