#pragma once
// The deflection-driven enlargement of the design dialogs: while the relative deflection of a member of
// the active structure exceeds 1/n, its governing bar gets the next larger section.

#include <cstdint>
#include <string>

namespace veltrik {

struct TDeflectionResizeRequest {
    uint8_t DeflectionByte = 0; // the structure's serviceability combination of the deflection check
    int32_t Mode = 0;           // 0 next section of the library class, 1 wider, 2 higher
    std::string LibraryPath;    // mode 0: the section library (empty: none)
    bool OnlySelected = false;
    double Step = 0.0;    // mm
    double Maximum = 0.0; // mm
    double Minimum = 0.0; // mm
    double LimitN = 0.0;  // the limit L/n
};

// The enlargement itself runs analyses and lives with the analysis driver: DeflectionResize in
// mainwindow/DeflectionOptimisation.h.

} // namespace veltrik
