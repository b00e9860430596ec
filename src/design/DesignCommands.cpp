#include "design/DesignCommands.h"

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

namespace {

std::function<void()>& OptimisationHook()
{
    static std::function<void()> hook;
    return hook;
}

std::function<void()>& HistogramHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetOptimisationDialogHooks(std::function<void()> Optimisation, std::function<void()> Histogram)
{
    OptimisationHook() = std::move(Optimisation);
    HistogramHook() = std::move(Histogram);
}

void ShowOptimisationDialog()
{
    if (OptimisationHook())
        OptimisationHook()();
}

void ShowLoadLevelHistogram()
{
    if (HistogramHook())
        HistogramHook()();
}

std::function<void()>& ConnectionLinkHook()
{
    static std::function<void()> hook;
    return hook;
}

void SetConnectionLinkHook(std::function<void()> Show)
{
    ConnectionLinkHook() = std::move(Show);
}

void ShowConnectionLink()
{
    if (ConnectionLinkHook())
        ConnectionLinkHook()();
}

namespace {

std::function<void()>& ConnectionLibraryHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void SetConnectionLibraryHook(std::function<void()> Hook)
{
    ConnectionLibraryHook() = std::move(Hook);
}

void ShowConnectionLibrary()
{
    if (ConnectionLibraryHook())
        ConnectionLibraryHook()();
}

} // namespace veltrik
