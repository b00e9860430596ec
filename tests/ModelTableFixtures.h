#pragma once
// Bars put straight into the live bar table, end nodes as given: the editing routine AddBar orders the
// ends, refuses coincident nodes and reuses a bar that joins the same nodes, which tests of the tables
// themselves must not go through. Nodes go through AddModelNode; Fix supports one;
// AddNodeLoad hangs a load item on one.

#include <cstddef>
#include <cstdint>

#include "base/Real48.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"

namespace veltrik::test {

inline int32_t AppendBarRecord(int32_t startNode, int32_t endNode)
{
    auto* bar = new TBarRecord();
    bar->StartNode = startNode;
    bar->EndNode = endNode;
    BarTable[++BarCount] = bar;
    return BarCount;
}

// Supports a node: the three translations always, the three rotations too when Rotations.
inline void Fix(int32_t Node, bool Rotations = true)
{
    for (int k = 0; k < 6; ++k)
        NodeTable[Node]->Support[k] = (k < 3 || Rotations) ? SupportRestrained : 0.0;
}

// A node load item (Kind with its three values) at the end of the node's chain of load group Group.
inline void AddNodeLoad(int32_t Node, int32_t Group, char Kind, double X, double Y, double Z)
{
    TNodeLoadItemData item{};
    item.Kind = Kind;
    item.ValueX = DoubleToReal48(X);
    item.ValueY = DoubleToReal48(Y);
    item.ValueZ = DoubleToReal48(Z);
    AppendToChain(NodeTable[Node]->LoadChain[static_cast<size_t>(Group - 1)], item);
}

} // namespace veltrik::test
