#pragma once
// The 524-byte record of the result-plot choices: 19 option sets of int16 values, one per result kind.
// Stored byte for byte in the model block and the preferences file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace veltrik {

struct TPlotOptions {
    static constexpr size_t kSize = 524;
    std::array<uint8_t, kSize> Bytes{};
    // The int16 at byte Offset.
    int16_t W(size_t offset) const
    {
        int16_t v;
        std::memcpy(&v, Bytes.data() + offset, sizeof v);
        return v;
    }
    void SetW(size_t offset, int16_t value) { std::memcpy(Bytes.data() + offset, &value, sizeof value); }
    bool operator==(const TPlotOptions&) const = default;
};
static_assert(sizeof(TPlotOptions) == TPlotOptions::kSize);

// The live structure's record.
extern TPlotOptions PlotOptions;

} // namespace veltrik
