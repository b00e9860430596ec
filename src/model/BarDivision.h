#pragma once
// Dividing bars into equal pieces: each piece is a bar made with the divided bar as template, the divided
// bar's end conditions stay at the two outer ends, loads and load descent go to the pieces, tapered
// sections are interpolated piece by piece and the diaphragms it bounds are bounded by its pieces.

#include <cstdint>

namespace veltrik {

constexpr int32_t MinDivisionPieces = 2;
constexpr int32_t MaxDivisionPieces = 20;

// Divides every bar selected in view 1 into Pieces equal pieces under one undo snapshot (action 3) and
// deletes the divided bars. A bar for which the tables have no room left (Pieces - 1 nodes, Pieces bars)
// shows message 145, once; it and the rest of the selection stay whole.
void DivideSelectedBars(int32_t Pieces);

} // namespace veltrik
