#pragma once
// Bar data parts of model blocks older than version 516. Their fixed section record lacked the two imposed
// class bytes and the eight effective section values (50 bytes), so everything behind it sat 50 bytes
// earlier; the three lateral lengths of the newer record were one value.

#include <cstdint>

namespace veltrik {

struct TBarData;

constexpr int32_t OldBarImageSize = 576;

// Fills the whole data part of New (bytes 0 to 613; 614 to 625 are left alone) from the 576-byte Old.
void ConvertOldBarRecord(const uint8_t* Old, TBarData& New);

} // namespace veltrik
