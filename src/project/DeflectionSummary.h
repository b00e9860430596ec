#pragma once
// The design summary of the active structure in a window's message lines: the failing bars, the
// governing relative deflection L/n against the structure's limit, and the limit when it holds.

namespace veltrik {

class TScreensettings;

// Rebuilds the message lines of Settings (mark-up, expanded when shown), sets the active structure's
// DeflectionOK and warns when the governing n lies below the limit.
void AddDeflectionSummaryLines(TScreensettings& Settings);

} // namespace veltrik
