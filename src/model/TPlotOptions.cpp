#include "model/TPlotOptions.h"

namespace veltrik {

namespace {

// The limit of kinds 1 to 3 follows the style and four unused bytes; that of kinds 16 to 19 follows the
// style at once.
constexpr int kDeflectionLimitOffset = 28;
constexpr int kReinforcementLimitOffset = 24;

int SlotOf(int32_t K) { return PlotSlotOffset(K); }

template <typename T>
T Get(const TPlotOptions& O, int Offset)
{
    T v;
    std::memcpy(&v, O.Bytes.data() + Offset, sizeof v);
    return v;
}

template <typename T>
void Put(TPlotOptions& O, int Offset, T v)
{
    std::memcpy(O.Bytes.data() + Offset, &v, sizeof v);
}

int LimitOffset(int32_t K)
{
    if ((K >= 1 && K <= 3) || K == 20)
        return SlotOf(K) + kDeflectionLimitOffset;
    if (K >= 16 && K <= 19)
        return SlotOf(K) + kReinforcementLimitOffset;
    return -1;
}

} // namespace

TPlotStyleValues ReadPlotStyle(const TPlotOptions& Options, int32_t K)
{
    TPlotStyleValues s;
    const int o = SlotOf(K);
    if (o < 0)
        return s;
    s.LimitStateChoice = Get<int16_t>(Options, o + plotstyle::kLimitStateChoice);
    s.ResultOrder = Get<int16_t>(Options, o + plotstyle::kResultOrder);
    s.ShowMaxValues = Get<int16_t>(Options, o + plotstyle::kShowMaxValues);
    s.ShowFavourable = Get<int16_t>(Options, o + plotstyle::kShowFavourable);
    s.ScaleMode = Get<int16_t>(Options, o + plotstyle::kScaleMode);
    s.OwnMaximum = Get<double>(Options, o + plotstyle::kOwnMaximum);
    s.Hatching = Get<int16_t>(Options, o + plotstyle::kHatching);
    return s;
}

void WritePlotStyle(TPlotOptions& Options, int32_t K, const TPlotStyleValues& Style)
{
    const int o = SlotOf(K);
    if (o < 0)
        return;
    Put(Options, o + plotstyle::kLimitStateChoice, Style.LimitStateChoice);
    Put(Options, o + plotstyle::kResultOrder, Style.ResultOrder);
    Put(Options, o + plotstyle::kShowMaxValues, Style.ShowMaxValues);
    Put(Options, o + plotstyle::kShowFavourable, Style.ShowFavourable);
    Put(Options, o + plotstyle::kScaleMode, Style.ScaleMode);
    Put(Options, o + plotstyle::kOwnMaximum, Style.OwnMaximum);
    Put(Options, o + plotstyle::kHatching, Style.Hatching);
}

bool PlotKindHasLimit(int32_t K) { return LimitOffset(K) >= 0; }

double ReadPlotLimit(const TPlotOptions& Options, int32_t K)
{
    const int o = LimitOffset(K);
    return o < 0 ? 0.0 : Get<double>(Options, o);
}

void WritePlotLimit(TPlotOptions& Options, int32_t K, double Limit)
{
    if (const int o = LimitOffset(K); o >= 0)
        Put(Options, o, Limit);
}

} // namespace veltrik
