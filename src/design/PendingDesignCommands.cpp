#include "design/PendingDesignCommands.h"

#include <utility>

#include "base/Pending.h"
#include "design/MostLoadedBars.h"
#include "codes/SteelSettings.h"

namespace veltrik {

namespace {
TBarBucklingLengthsHook g_BucklingLengths;
}

TBarBucklingLengthsHook SetBarBucklingLengthsHook(TBarBucklingLengthsHook Hook)
{
    std::swap(Hook, g_BucklingLengths);
    return Hook;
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

void RunBucklingLengthCalculation(int32_t /*Bar*/, int32_t /*Direction*/, int32_t /*Mode*/)
{
    VELTRIK_PENDING("the buckling-length calculation");
}

bool ComputeBarBucklingLengths(int32_t Bar, double& Ly, double& Lz)
{
    if (g_BucklingLengths)
        return g_BucklingLengths(Bar, Ly, Lz);
    VELTRIK_PENDING("the automatic buckling lengths of a bar");
    return false;
}

void SelectMostLoadedBars()
{
    ShowSelectMostLoadedDialog();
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
