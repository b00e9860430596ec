#pragma once
// One pass over the whole structure that splits every bar at every node lying on it, so that a beam drawn
// as one line becomes several bars at the columns drawn onto it. The readers of drawings and of other
// programs' models run it after they have added their bars. Bars of no length are deleted first.
//
// A node lies on a bar when the sum of its distances to the bar's ends exceeds the bar's length by less
// than 10 mm and its distance from the bar's axis is under 10 mm. From 50 bars on, each node is tested
// only against the bars listed in the cells of a grid around it (TStructureBoxes); the result is the same
// as testing every bar.

#include <cstdint>
#include <functional>

namespace veltrik {

// Called for every node with the pass's progress 10 + round(90 * node / node count) (a status window
// shows 0..100 over the whole import, the pass being its last 90).
using TSplitProgress = std::function<void(int32_t Position)>;

// False when a split found the bar table full: message 145 has been shown and the pass stopped, the bars
// split so far staying split. The pass leaves the results alone: the caller discards them when it keeps
// the split structure, and keeps them when it puts the structure back.
bool SplitBarsAtNodes(const TSplitProgress& Progress = {});

} // namespace veltrik
