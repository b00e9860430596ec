#pragma once
// Editing a plot-settings record (which result quantities the structure windows plot, and how) in the
// plot dialog of its mode, then applying it to every structure window of the project. Mode 0 edits the
// live plot settings in the plot-data dialog of the views, mode 1 the plot settings of a graph
// definition in the plot-choice dialog. The dialogs live above this layer: each installs its opener.

#include <cstdint>
#include <functional>

#include "model/TPlotOptions.h"

namespace veltrik {

// What the dialog of the mode works on while it is shown.
extern TPlotOptions PlotOptionsWorkingCopy;
extern uint8_t PlotOptionsMode;

// Shows the dialog of its mode modally on PlotOptionsWorkingCopy and returns its modal result (1 OK).
using TPlotDialogOpener = std::function<int()>;
// Installs the opener of Mode (0 or 1); an empty one takes it away.
void SetPlotDialogOpener(uint8_t Mode, TPlotDialogOpener Opener);

// Options take the dialog's copy only after OK; in every case the record then goes to every structure
// window's settings with the largest plotted displacement in screen points, and the windows repaint
// (the results table window too).
void EditPlotOptions(uint8_t Mode, TPlotOptions& Options);

} // namespace veltrik
