#pragma once
// The program's drawing windows by number (1 to 3 the views of the active structure window, 4 the data
// window, 5 the results table), their redraw, the refresh that every command runs first, and the view
// limits the zoom commands compare with.

#include <array>
#include <cstdint>
#include <functional>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// The structure view (1..3) that keyboard, menu and zoom commands act on; printing sets 4 or 5 while it
// outputs those windows.
extern int32_t CurrentView;
// Whether window 1..5 was shown once in this run ([0] unused).
extern std::array<bool, 6> WindowShownOnce;
// The largest view scale that zooming out may reach: 1200 / the screen width.
extern double MaxViewScale;
// The drawing rectangles of windows 1..5 ([0] unused): a structure view's is its client area.
extern std::array<TRect, 6> WindowRects;
// The main window's stored size in pixels; fitting never shows more than 1200 / ScreenWorkWidth metres
// per pixel.
extern int32_t ScreenWorkWidth;
extern int32_t ScreenWorkHeight;
// The main window's stored size, taken once at start-up after the preferences are read and the size is
// fitted to the screen: sets ScreenWorkWidth and ScreenWorkHeight and MaxViewScale := 1200 / Width. A size
// that is not positive leaves all three as they are.
void SetScreenWorkSize(int32_t Width, int32_t Height);
// Repaints a structure view's window rectangle less the scroll bars; the structure window installs it.
extern std::function<void(int32_t View)> ViewInvalidateHook;
void InvalidateViewArea(int32_t View);
// Bit 0 set while Shift is held (kept by the windows' key handlers).
extern uint8_t ShiftKeyState;
// Where the drawing put the label of a repeating structure or a concrete slab in view 1 (the label's
// double click opens its values); empty when none is drawn.
extern TRect RepeatingStructureLabelRect;

// Repaints window N; nothing when it does not exist.
void RedrawWindow(int32_t N);
void RedrawAllWindows();
// The refresh every menu click, tool-button click and inter-process command runs first: the main
// window's controls, then the commands that depend on the kinds of bars.
void UpdateMainFormControls();
// The smallest scale a view zooms in to: the largest node extent in x, y or z divided by 32000; 0.005
// with fewer than two nodes.
double ModelExtentTolerance();

// Back to the state at program start (tests).
void ResetProgramWindows();

} // namespace veltrik
