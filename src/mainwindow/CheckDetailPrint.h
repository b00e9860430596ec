#pragma once
// The check pages of the reported steel and timber bars on the printer or a print preview page: the same
// pages as the calculation note saved as RTF, laid out by measured text widths, with the page title
// repeated at the top of every continuation page. A bar under a later steel code gets its code's note,
// drawn on the page below the current line.

#include <cstdint>

#include "files/ReportSettings.h"

namespace veltrik {

// LineNo: the report's running line on the current page (in and out); Capacity: the last line of a page;
// Left, Top: the print area's corner; HalfTitle: half the title box's height. BarNo below 1 or above the
// bar count: every reported bar (only its governing check's detail); BarNo with SingleFlag: that bar with
// every check's detail. Options: the maxima choice (only the most loaded bars).
void PrintStrengthCheckPages(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t Top, int32_t LineHeight,
                             int32_t HalfTitle, const TPrintAlgemeneGegevens& Options, int32_t BarNo,
                             bool SingleFlag);
void PrintStabilityCheckPages(int32_t& LineNo, int32_t Capacity, int32_t Left, int32_t Top, int32_t LineHeight,
                              int32_t HalfTitle, const TPrintAlgemeneGegevens& Options, int32_t BarNo,
                              bool SingleFlag);

} // namespace veltrik
