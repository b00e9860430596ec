#pragma once
// The least editing primitives on the node and bar tables: adding a node and a bar with the values every
// writer of the tables must keep. Undo snapshots, discarding results and the load-descent bookkeeping
// belong to the editing commands that call these.

#include <cstdint>

namespace veltrik {

struct TBarRecord;
struct TFixedSectionRecord;

// Adds a node at world coordinates (m) and returns its number; 0 with message 145 when the table is full.
int32_t AddModelNode(double x, double y, double z);

// Adds a bar between two nodes and returns its number. Nodes closer than 1e-9 m give 0; a bar that joins
// the two nodes already is returned as it is. The new bar runs from the lower to the higher node number.
// With a template (a bar number, 0 for none) the new bar copies the template's record; when it runs the
// other way than the nodes were given, its end pairs are swapped as the template's direction requires.
int32_t AddBar(int32_t node1, int32_t node2, int32_t templateBar = 0);

// Writes the empty fixed section record of a bar without section: group "@P@", name "?", material "?".
void SetEmptyFixedSection(TFixedSectionRecord& record);

// The next member number: one above the highest in use.
int32_t NextMemberNumber();

}  // namespace veltrik
