#pragma once
// The largest value of a plotted result kind in the live results, the bar where it occurs and, for the
// displacements, the largest relative deflection, as the plot-data dialog shows them.

#include <cstdint>
#include <string>

#include "model/TPlotOptions.h"

namespace veltrik {

struct TPlotMaximum {
    std::string Text = "?";          // the header and the value, or "?"
    int32_t Bar = 0;                 // 0: none found
    double LargestRelative = 0;      // kinds 1..3: the largest relative deflection (1/n)
    bool RelativeSearched = false;   // kinds 1..3 with first-order results present
};

// Kind 1..19 with its style in Options; SeriesText the name of the result series shown.
TPlotMaximum FindPlotMaximum(int32_t Kind, const TPlotOptions& Options, const std::string& SeriesText);

} // namespace veltrik
