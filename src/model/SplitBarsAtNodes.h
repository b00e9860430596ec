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
#include <string>
#include <vector>

namespace veltrik {

// Called for every node with the pass's progress 10 + round(90 * node / node count) (a status window
// shows 0..100 over the whole import, the pass being its last 90).
using TSplitProgress = std::function<void(int32_t Position)>;

// False when a split found the bar table full: message 145 has been shown and the pass stopped, the bars
// split so far staying split. The pass leaves the results alone: the caller discards them when it keeps
// the split structure, and keeps them when it puts the structure back.
bool SplitBarsAtNodes(const TSplitProgress& Progress = {});

// What an import's pass did to the bars the structure had before it: a bar split at a node (its pieces keep
// its section, material, ends, loads and member; the first keeps its number, the other comes last), or a
// bar of the import lying where a bar of the structure (or a piece of one) lies, which the structure's bar
// takes the place of. Nodes by their numbers after the pass; Section is the structure's bar's section name
// and Bar its number after the pass (for a split, the piece from its start node).
struct TSplitEvent {
    bool Split = false; // else merged
    int32_t StartNode = 0, EndNode = 0;
    int32_t AtNode = 0; // the node of a split
    std::string Section;
    int32_t Bar = 0;
};
using TSplitReport = std::vector<TSplitEvent>;

// The pass of an import: bars 1 .. FirstImportedBar - 1 are the structure's, the rest the import's; a bar
// of the structure that is split keeps its number for its first piece, so that the structure's bars keep
// theirs. A bar of the import that lies where a piece of a structure's bar comes leaves the table, so that
// the piece is made from the structure's bar and nothing of it is lost. Report, when given, gets what was
// split and merged.
bool SplitBarsAtNodes(const TSplitProgress& Progress, int32_t FirstImportedBar, TSplitReport* Report);

} // namespace veltrik
