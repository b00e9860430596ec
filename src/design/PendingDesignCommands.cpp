#include "design/PendingDesignCommands.h"

#include <utility>

#include "base/Pending.h"
#include "design/MostLoadedBars.h"
#include "codes/SteelSettings.h"

namespace veltrik {

void ShowSteelSettingsDialog()
{
    ShowDefaultSteelGradeDialog();
}

namespace {

std::function<int()>& TimberSettingsHook()
{
    static std::function<int()> hook;
    return hook;
}

} // namespace

void SetTimberSettingsDialogHook(std::function<int()> Hook)
{
    TimberSettingsHook() = std::move(Hook);
}

void ShowTimberSettingsDialog()
{
    if (!TimberSettingsHook()) {
        VELTRIK_PENDING("the timber design settings");
        return;
    }
    TimberSettingsHook()();
}

void ShowStructureErrorsDialog()
{
    ShowStructureImperfectionDialog();
}


void SelectMostLoadedBars()
{
    ShowSelectMostLoadedDialog();
}

void ShowMaterialEstimate()
{
    VELTRIK_PENDING("the material estimate");
}

namespace {

std::function<void()>& SketchHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetReinforcementSketchHook(std::function<void()> Hook)
{
    SketchHook() = std::move(Hook);
}

void ShowReinforcementSketch()
{
    if (SketchHook())
        SketchHook()();
}

void ShowOptimisationDialog()
{
    VELTRIK_PENDING("the optimisation of the structure");
}

void ShowLoadLevelHistogram()
{
    VELTRIK_PENDING("the histogram of load levels");
}

void ShowConnectionLink()
{
    VELTRIK_PENDING("the link with the connection program");
}

void ShowConnectionLibrary()
{
    VELTRIK_PENDING("the connection library");
}

} // namespace veltrik
