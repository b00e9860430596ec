#pragma once
// A count raised by every insertion and removal of a node or bar record (so by splits and merges too), by
// the undo exchange and by replacing the tables: a node or bar number kept across such a change no longer
// names the same object, and a holder compares the serial it noted with the present one.

#include <cstdint>

namespace veltrik {

extern uint32_t TopologySerial;
inline void RaiseTopologySerial() { ++TopologySerial; }

} // namespace veltrik
