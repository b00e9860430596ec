#include "input/PlotOptionsEditing.h"

#include "base/Pending.h"
#include "model/ModelBlockSettings.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "views/ProgramWindows.h"

namespace veltrik {

TPlotOptions PlotOptionsWorkingCopy;
uint8_t PlotOptionsMode = 0;

namespace {

// The window that shows the results as a structure drawing beside the views.
constexpr int32_t kPlotWindow = 3;

TPlotDialogOpener& Opener(uint8_t Mode)
{
    static TPlotDialogOpener openers[2];
    return openers[Mode == 0 ? 0 : 1];
}

int ShowPlotDialog(uint8_t Mode)
{
    if (TPlotDialogOpener& open = Opener(Mode))
        return open();
    if (Mode == 0)
        VELTRIK_PENDING("the plot-data dialog of the views");
    else
        VELTRIK_PENDING("the plot-choice dialog of the graph definitions");
    return mrCancel;
}

} // namespace

void SetPlotDialogOpener(uint8_t Mode, TPlotDialogOpener Open)
{
    Opener(Mode) = std::move(Open);
}

void EditPlotOptions(uint8_t Mode, TPlotOptions& Options)
{
    PlotOptionsMode = Mode;
    PlotOptionsWorkingCopy = Options;
    if (ShowPlotDialog(Mode) == mrOk)
        Options = PlotOptionsWorkingCopy;
    const int32_t points = ModelViewState.MaxDisplacementPoints; // a packed field: by value
    TGeometryCollection& project = GetGeometryCollection();
    for (int32_t i = 1; i <= project.Count(); ++i)
        if (TStructureW* window = project.GetWindow(i)) {
            window->GetScreensettings().SetPlotSettings(Options, points);
            window->FormPaint();
        }
    RedrawWindow(kPlotWindow);
}

} // namespace veltrik
