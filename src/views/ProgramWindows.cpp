#include "views/ProgramWindows.h"

#include <algorithm>

#include "base/MainWindowLink.h"
#include "model/StructureTables.h"

namespace veltrik {

int32_t CurrentView = 1;
std::array<bool, 6> WindowShownOnce{};
double MaxViewScale = 1200.0 / 1024.0;
uint8_t ShiftKeyState = 0;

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
    return std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]}) / 32000.0;
}

void ResetProgramWindows()
{
    CurrentView = 1;
    WindowShownOnce = {};
    MaxViewScale = 1200.0 / 1024.0;
    ShiftKeyState = 0;
}

} // namespace veltrik
