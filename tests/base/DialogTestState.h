#pragma once
// The process-wide state a dialog reads while it is created: the numbered text table, the item sets and
// the unit table. Tests of dialogs start from an empty table and the default units, and leave it so.

#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"

namespace veltrik::test {

inline void ResetDialogState()
{
    ResetLanguageTable();
    ResetDialogItems();
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
}

} // namespace veltrik::test
