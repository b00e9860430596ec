#pragma once
// InstallProgramDialogs puts the program's dialogs behind the seams of the logic, program-wide and for
// good. A test that installs them takes them back when it ends, so that the tests after it in the same
// process meet the stand-ins again (each seam then reports that its dialog is not in this build), as a
// fresh process does. Every hook here is one whose empty value is its stand-in.

#include "base/UnitTable.h"
#include "codes/SteelSettings.h"
#include "concrete/ConcreteSettingsCommands.h"
#include "design/DesignCommands.h"
#include "input/PlotOptionsEditing.h"
#include "project/StructureActions.h"
#include "views/ViewCommands.h"

namespace veltrik::test {

inline void TakeBackProgramDialogs()
{
    SetUnitsDialogHook({});
    SetViewDialogHooks({});
    SetViewCopyHook({});
    SetPlotDialogOpener(0, {});
    SetPlotDialogOpener(1, {});
    SetConcreteSettingsDialogs({}, {});
    SetSteelSettingsDialogHooks({}, {});
    SetTimberSettingsDialogHook({});
    for (const char* action : {"PaletSteunpunten", "PaletStaafscharnieren", "PaletGenereerstructuur"})
        SetStructureActionHandler(action, {});
}

} // namespace veltrik::test
