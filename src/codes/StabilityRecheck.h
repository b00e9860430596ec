#pragma once
// The walk over a bar's positions that re-checks its stability checks alone after the engineer edited its
// lengths: per position a fresh detail record of the code, CheckPosition in its stability-only mode, the
// code's governing records of the stability checks, and the station's stability ratio.

#include <functional>

#include "codes/TCheckNorm.h"

namespace veltrik {

// Keep receives the position's detail record after its stability checks ran. The caller has run the base
// CheckBar first. A position that cannot be set up counts as not computable in every stability check.
void RecheckStabilityPositions(TCheckNorm& Check, const std::function<void(TCheckDetail&)>& Keep);

} // namespace veltrik
