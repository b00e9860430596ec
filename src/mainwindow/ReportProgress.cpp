#include "mainwindow/ReportProgress.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

int32_t ReportProgressPosition(int32_t GraphicsDone, int32_t ListsDone, int32_t GraphicsTotal, int32_t ListsTotal)
{
    const int64_t total = int64_t(GraphicsTotal) + ListsTotal;
    if (total == 0)
        return 100;
    const double position = std::nearbyint(double(int64_t(GraphicsDone) + ListsDone) / double(total) * 100);
    return static_cast<int32_t>(std::clamp(position, 0.0, 100.0));
}

std::string ReportProgressCount(int32_t Done, int32_t Total)
{
    return std::to_string(Done) + " / " + std::to_string(Total);
}

} // namespace veltrik
