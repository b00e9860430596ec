#pragma once
// Taking nodes, bars and their loads out of the tables. Records move down by content when one is removed,
// so every number that refers to a later record is lowered with it: bar end nodes, the node and bar lists
// of the diaphragms, the crane-runway paths and the rows of the load-descent store. No undo snapshot is
// taken here.

#include <cstdint>

namespace veltrik {

// Frees the chain of load group Group (1..50) of a node / bar with the load-descent entries of its items.
// For a bar every crane-runway path of the group that holds the bar goes first.
void DeleteNodeLoads(int32_t Node, int32_t Group);
void DeleteBarLoads(int32_t Bar, int32_t Group);

// Removes every crane-runway path of Group that lists Bar.
void RemoveCraneRunwayPathsOfBar(int32_t Bar, int32_t Group);

// Removes bar record Bar: the records above move down, and the diaphragms, crane-runway paths and the
// load-descent rows follow. The bar's loads go with it.
void RemoveBarRecord(int32_t Bar);
// Removes node record Node in the same way; every bar end above it is lowered. The caller makes sure no
// bar ends in it.
void RemoveNodeRecord(int32_t Node);

// Deletes bar Bar with its loads, and each of its end nodes that no other bar uses, with theirs; then every
// diaphragm that no longer forms a planar polygon goes.
void DeleteBar(int32_t Bar);
// Deletes every bar selected in view 1 (after discarding the results), clears the selection and rebuilds
// the section usage, the windows and the menus of used sections and materials.
void DeleteSelectedBars();

} // namespace veltrik
