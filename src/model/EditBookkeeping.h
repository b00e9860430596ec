#pragma once
// Bookkeeping after geometric edits of selected nodes: interior nodes of member chains follow the chain's
// moved ends, keeping their fraction of its length. Reads the old positions from the undo snapshot.

#include <cstdint>

namespace veltrik {

// After a move, mirror or rotation of the nodes selected in view 1 (old positions still in the undo
// node table): the interior nodes of every member chain (other than SkippedMember) one of whose ends was
// edited are put back on the straight line between the chain's new ends, at their old fraction of its
// length. FixedNode never moves.
void RepositionChainNodes(int32_t FixedNode, int32_t SkippedMember);
// True when any node has its work flag set.
bool AnyNodeFlagged();

} // namespace veltrik
