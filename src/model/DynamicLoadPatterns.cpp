#include "model/DynamicLoadPatterns.h"

#include <cmath>
#include <cstdio>

#include "model/TDynamischeLastenCoefficient.h"

namespace veltrik {

void AddDynamicPattern(TDynamischeLastenCoefficient& k, const TDynamicPattern& p)
{
    switch (p.ShapeKind) {
    case 0:
        k.AddInterval(p.SecondValue, p.Duration, p.StartTime);
        break;
    case 1:
        for (int32_t i = 0; i < p.PeriodCount; ++i) {
            const double start = p.StartTime + p.PeriodTime * i;
            k.AddInterval(p.FirstValue, p.PeriodTime / 2.0, start);
            k.AddInterval(p.SecondValue, p.PeriodTime / 2.0, start + p.PeriodTime / 2.0);
        }
        break;
    case 2: {
        const int32_t n = p.StepCount;
        if (n <= 0)
            break; // a staircase needs at least one step between its amplitudes
        for (int32_t i = 0; i <= n; ++i)
            k.AddInterval(p.FirstValue + (static_cast<double>(i) / n) * (p.SecondValue - p.FirstValue),
                          p.Duration / (n + 1), p.StartTime + p.Duration * i / (n + 1));
        break;
    }
    default:
        break;
    }
}

int32_t TimeLabelDecimals(double EndTime)
{
    if (EndTime == 0.0)
        return 1;
    return 2 - static_cast<int32_t>(std::trunc(std::log10(EndTime)));
}

TCoefficientDiagram LayOutCoefficientDiagram(TDynamischeLastenCoefficient& k, int32_t w, int32_t h,
                                             const std::function<int32_t(const std::string&)>& TextWidth)
{
    TCoefficientDiagram d;
    const int32_t L = static_cast<int32_t>(std::lround(w / 20.0));
    const int32_t R = w - L;
    const int32_t Tm = static_cast<int32_t>(std::lround(h / 20.0));
    const int32_t B = h - Tm;
    const int32_t Ym = (Tm + B) / 2;
    d.AxisFrom = {L - 5, Ym};
    d.AxisTo = {R + 5, Ym};
    const double tEnd = k.EndTime();
    const double fMax = k.MaxAbsFactor();
    d.TimeDecimals = TimeLabelDecimals(tEnd);
    if (tEnd <= 0.0 || fMax <= 0.0)
        return d;
    d.Line.push_back({L - 5, Ym});
    d.Line.push_back({L, Ym});
    k.ResetCursor();
    int32_t lastLabelEnd = -1;
    double t = 0.0, f = 0.0;
    for (k.NextBreakpoint(t, f); t != -1.0; k.NextBreakpoint(t, f)) {
        const int32_t x = L + static_cast<int32_t>(std::lround(t * (R - L) / tEnd));
        const int32_t y = Ym - static_cast<int32_t>(std::lround((B - Tm) / 2.0 * f / fMax));
        d.Line.push_back({x, d.Line.back().Y});
        d.Line.push_back({x, y});
        char text[64];
        std::snprintf(text, sizeof text, "%.*fs", d.TimeDecimals, t);
        const int32_t tw = TextWidth ? TextWidth(text) : 0;
        if (lastLabelEnd < x - tw / 2) {
            d.Labels.push_back({x - tw / 2, Ym + 1, text});
            lastLabelEnd = x + tw / 2;
        }
    }
    d.Line.push_back({R + 5, Ym});
    return d;
}

} // namespace veltrik
