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

// The slots, one per result quantity K, in record order: K 1, 2 (shared with 20) and 3 take 36 bytes
// (the 24-byte style, 4 unused bytes, N of the deflection limit 1/N as a double at 28); K 4, 6, 5 and 7
// to 15 take 24 (the style); K 16 to 19 take 32 (the style, then a reference value as a double at 24).
// The byte offset of quantity K's slot; -1 for a quantity without one.
constexpr int PlotSlotOffset(int32_t K)
{
    constexpr int offsets[] = {-1, 0, 36, 72, 108, 156, 132, 180, 204, 228, 252,
                               276, 300, 324, 348, 372, 396, 428, 460, 492, 36};
    return K >= 1 && K <= 20 ? offsets[K] : -1;
}
constexpr int PlotStyleSize = 24;
static_assert(PlotSlotOffset(19) + 32 == static_cast<int>(TPlotOptions::kSize));

// The fields of a slot's 24-byte style, at their byte offsets in the slot: the limit-state choice (0),
// first or second order (2), the tri-state flags "show the extreme values" (4) and "also the favourable
// state" (6), the colour scale mode (8: 0 none, 1 to the maximum, 2 to an own maximum, 3 to a limit), two
// bytes of padding, the own maximum (12, a double), hatching (20), two bytes of padding.
struct TPlotStyleValues {
    int16_t LimitStateChoice = 0;
    int16_t ResultOrder = 0;
    int16_t ShowMaxValues = 0;
    int16_t ShowFavourable = 0;
    int16_t ScaleMode = 0;
    double OwnMaximum = 0;
    int16_t Hatching = 0;
    bool operator==(const TPlotStyleValues&) const = default;
};
namespace plotstyle {
constexpr int kLimitStateChoice = 0;
constexpr int kResultOrder = 2;
constexpr int kShowMaxValues = 4;
constexpr int kShowFavourable = 6;
constexpr int kScaleMode = 8;
constexpr int kOwnMaximum = 12;
constexpr int kHatching = 20;
} // namespace plotstyle

// Field-by-field access to the style of result kind K (1..20; 20 is kind 2's slot); the padding bytes are
// never touched. Kinds without a slot read zeros and write nothing.
TPlotStyleValues ReadPlotStyle(const TPlotOptions& Options, int32_t K);
void WritePlotStyle(TPlotOptions& Options, int32_t K, const TPlotStyleValues& Style);
// Whether kind K keeps a limit beside its style: n of the deflection limit L/n for kinds 1 to 3 (and 20),
// -1 meaning "the structure's own largest relative deflection"; the limit value for kinds 16 to 19.
bool PlotKindHasLimit(int32_t K);
double ReadPlotLimit(const TPlotOptions& Options, int32_t K);
void WritePlotLimit(TPlotOptions& Options, int32_t K, double Limit);

// The live structure's record.
extern TPlotOptions PlotOptions;

} // namespace veltrik
