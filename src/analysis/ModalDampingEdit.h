#pragma once
// The damping of one mode as the engineer types it in the modal damping window.

#include <cstdint>

namespace veltrik {

// The undo action of a damping typed in the modal damping window (named by indexed text 501/N).
constexpr int32_t kUndoModalDamping = 49;

// Sets the damping ratio of mode Mode (1-based) to Ratio as one undo step of the main window. The results
// were computed with the damping that was: they go, the modes stay (their frequencies and shapes do not
// depend on damping). Undo gives back the damping with the results and checks, Redo the new damping. False,
// and nothing changes, for a mode that has no damping or a ratio it already has.
bool SetModalDampingRatio(int32_t Mode, double Ratio);

} // namespace veltrik
