#pragma once
// Bars put straight into the live bar table, end nodes as given: the editing routine AddBar orders the
// ends, refuses coincident nodes and reuses a bar that joins the same nodes, which tests of the tables
// themselves must not go through. Nodes go through AddModelNode.

#include <cstdint>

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

} // namespace veltrik::test
