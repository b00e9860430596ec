#pragma once
// The answer of the model objects to a number outside the range they hold: numbered message 200; the
// operation then changes nothing.

namespace veltrik {

constexpr int MsgNumberOutOfRange = 200;

void ShowNumberOutOfRange();

} // namespace veltrik
