#pragma once
// A count raised by every insertion and removal of a node or bar record (so by splits and merges too), by
// the undo exchange and by replacing the tables: a node or bar number kept across such a change no longer
// names the same object, and a holder compares the serial it noted with the present one.

#include <cstdint>

namespace veltrik {

extern uint32_t TopologySerial;
// A count raised by every change that may touch what the tables hold (the topology serial's changes, a
// change of the model, another structure's tables made live): a holder of a digest of the tables knows its
// digest still holds while this stands.
extern uint32_t TableContentSerial;
inline void RaiseTableContentSerial()
{
    ++TableContentSerial;
}
inline void RaiseTopologySerial()
{
    ++TopologySerial;
    RaiseTableContentSerial();
}

} // namespace veltrik
