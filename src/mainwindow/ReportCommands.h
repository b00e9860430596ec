#pragma once
// The report commands of the main window: the print dialog of the calculation report, the list
// definitions, and the print of the active window (one page with what the current window shows under a
// boxed title holding its caption). The dialogs live above this layer and install their openers.

#include <cstdint>
#include <functional>
#include <string>

#include "model/ListDefinition.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

class ICanvas;

// "Print berekeningsnota": the print dialog (its opener); the workflow step comes back afterwards.
void SetPrintDialogOpener(std::function<void()> Opener);
void PrintCalculationReport();

// The preferences' list definitions (at least one) and the chosen one, as a working copy.
TListDefinitionTable LoadListDefinitionTable();
// Writes the working copy back and makes its current definition the active one.
void StoreListDefinitionTable(const TListDefinitionTable& Table);
// "Lijsten...": the list definitions dialog (its opener).
void SetListDefinitionsDialogOpener(std::function<int()> Opener);
int ShowReportListsDialog();

// What a program window tells its print: its caption, its horizontal pixels per inch and, for the data
// window and the results table, the row height of its grid.
struct TPrintedWindow {
    std::string Caption;
    int32_t PixelsPerInch = 96;
    int32_t RowHeight = 0;
};
// Whether window N (1..5) exists, and its print data. The windows install it; without one no window
// exists.
using TPrintedWindowLookup = std::function<bool(int32_t Window, TPrintedWindow& Page)>;
void SetPrintedWindowLookup(TPrintedWindowLookup Lookup);

// The rectangle a structure view is printed in: (0, 0, Width, Height) with the side that would stretch
// the window's proportions shortened.
TRect FitPrintedViewRect(const TRect& Window, int32_t Width, int32_t Height);

// Prints the current window (CurrentView) on one page: Preview false on the printer after its print
// dialog; Preview true on Canvas at TargetPixelsPerInch, PageWidth × PageHeight target pixels (-1: the
// preview's page size). The device state (canvas, scale, origin, line height, pen, the view's rectangle,
// CurrentView) is as before afterwards, also when drawing fails; a failed print is aborted and the error
// passes to the caller. View 1..3 draws that structure view (1 geometry, 2 loads, 3 results) in place of
// the one of the workflow step.
void PrintActiveWindow(bool Preview, ICanvas* Canvas, int32_t TargetPixelsPerInch, int32_t PageWidth,
                       int32_t PageHeight, int32_t View = 0);
// A window's caption as its printed page and its preview are titled: the project's file named without the
// folder it lies in.
std::string PrintedWindowCaption(const std::string& Caption);
// The menu's and tool bar's print of the active window.
void PrintActiveWindow();
// The main window's print preview of the active window: the page in the preview window, from which it is
// printed or saved as PDF; no printer is needed to see it. DirectToPrinter prints the page at once
// through the print dialog instead of showing it.
void PreviewActiveWindow(bool DirectToPrinter);

} // namespace veltrik
