#include "views/ProgramWindows.h"

#include <algorithm>

#include "base/MainWindowLink.h"
#include "model/StructureTables.h"
#include "views/ViewText.h"

namespace veltrik {

int32_t CurrentView = 1;
std::array<bool, 6> WindowShownOnce{};
double MaxViewScale = 1200.0 / 1024.0;
uint8_t ShiftKeyState = 0;
TRect RepeatingStructureLabelRect{};
std::array<TRect, 6> WindowRects{};
int32_t ScreenWorkWidth = 1024;
int32_t ScreenWorkHeight = 768;
std::function<void(int32_t View)> ViewInvalidateHook;

void InvalidateViewArea(int32_t View)
{
    if (ViewInvalidateHook)
        ViewInvalidateHook(View);
}

void RedrawWindow(int32_t N)
{
    if (N < 1 || N > 5)
        return;
    MainWindowLink().RedrawWindow(N);
}

void RedrawAllWindows()
{
    for (int32_t n = 1; n <= 5; ++n)
        RedrawWindow(n);
}

void UpdateMainFormControls()
{
    MainWindowLink().UpdateControls();
    MainWindowLink().UpdateMenusByBarTypes();
}

double ModelExtentTolerance()
{
    if (NodeCount < 2)
        return 0.005;
    double lo[3] = {NodeTable[1]->X, NodeTable[1]->Y, NodeTable[1]->Z};
    double hi[3] = {lo[0], lo[1], lo[2]};
    for (int32_t i = 2; i <= NodeCount; ++i) {
        const double p[3] = {NodeTable[i]->X, NodeTable[i]->Y, NodeTable[i]->Z};
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
    const double extent = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    // Nodes that all coincide have no extent: a scale of 0 would divide by zero in every fit.
    if (extent <= 0)
        return 0.005;
    return extent / 32000.0;
}

void SetScreenWorkSize(int32_t Width, int32_t Height)
{
    if (Width <= 0 || Height <= 0)
        return;
    ScreenWorkWidth = Width;
    ScreenWorkHeight = Height;
    MaxViewScale = 1200.0 / Width;
}

void ResetProgramWindows()
{
    CurrentView = 1;
    WindowShownOnce = {};
    MaxViewScale = 1200.0 / 1024.0;
    ShiftKeyState = 0;
    RepeatingStructureLabelRect = {};
    WindowRects = {};
    ScreenWorkWidth = 1024;
    ScreenWorkHeight = 768;
    // Unmeasured, as at start: the first structure window measures it in its own font. A value some drawing
    // measured on another canvas (a picture, a page) would set the margins and label spacing of the next one.
    TextLineHeight = 0;
}

} // namespace veltrik
