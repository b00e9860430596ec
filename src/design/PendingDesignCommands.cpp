#include "design/PendingDesignCommands.h"

#include <utility>

#include "base/Pending.h"
#include "codes/SteelSettings.h"

namespace veltrik {

namespace {
TRecheckBarHook g_RecheckBar;
}

void RecheckBarAllCombinations(int32_t Bar)
{
    if (g_RecheckBar) {
        g_RecheckBar(Bar);
        return;
    }
    VELTRIK_PENDING("the re-check of a bar over all combinations");
}

TRecheckBarHook SetRecheckBarHook(TRecheckBarHook Hook)
{
    std::swap(Hook, g_RecheckBar);
    return Hook;
}

void CalculateReinforcement(int32_t /*Bar*/, int32_t /*Group*/, int32_t /*Mode*/)
{
    VELTRIK_PENDING("the reinforcement design run");
}

void CalculateSteelAndTimber(int32_t /*Bar*/, int32_t /*Group*/, int32_t /*Mode*/)
{
    VELTRIK_PENDING("the steel and timber design run");
}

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
    VELTRIK_PENDING("the selection of the most loaded bars");
}

void ShowMaterialEstimate()
{
    VELTRIK_PENDING("the material estimate");
}

void ShowReinforcementSketch()
{
    VELTRIK_PENDING("the reinforcement sketch");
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
