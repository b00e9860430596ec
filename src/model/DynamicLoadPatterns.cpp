#include "model/DynamicLoadPatterns.h"

#include <algorithm>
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

namespace {

// Pixels kept free between two time labels, and between the factor labels and their axis.
constexpr int32_t kLabelGap = 8;

// A factor as its scale shows it: up to three significant digits, no trailing zeros.
std::string FactorText(double Value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.3g", std::fabs(Value) < 1e-12 ? 0.0 : Value);
    return text;
}

} // namespace

TCoefficientDiagram LayOutCoefficientDiagram(TDynamischeLastenCoefficient& k, int32_t w, int32_t h,
                                             const std::function<int32_t(const std::string&)>& TextWidth,
                                             int32_t TextHeight)
{
    TCoefficientDiagram d;
    const double tEnd = k.EndTime();
    const double fMax = k.MaxAbsFactor();
    const auto widthOf = [&TextWidth](const std::string& s) { return TextWidth ? TextWidth(s) : 0; };
    // The factor scale: the largest factor, half of it and 0, on both sides of the axis.
    const double levels[5] = {fMax, fMax / 2, 0.0, -fMax / 2, -fMax};
    int32_t factorWidth = 0;
    if (fMax > 0.0)
        for (double v : levels)
            factorWidth = std::max(factorWidth, widthOf(FactorText(v)));
    const int32_t L = std::max(static_cast<int32_t>(std::lround(w / 20.0)), factorWidth > 0 ? factorWidth + kLabelGap : 0);
    const int32_t R = w - static_cast<int32_t>(std::lround(w / 20.0));
    const int32_t Tm = std::max(static_cast<int32_t>(std::lround(h / 20.0)), TextHeight / 2);
    const int32_t B = h - Tm - (TextHeight > 0 ? TextHeight + 2 : 0);
    const int32_t Ym = (Tm + B) / 2;
    d.AxisFrom = {L - 5, Ym};
    d.AxisTo = {R + 5, Ym};
    d.TimeDecimals = TimeLabelDecimals(tEnd);
    if (tEnd <= 0.0 || fMax <= 0.0)
        return d;
    const auto yOf = [&](double f) { return Ym - static_cast<int32_t>(std::lround((B - Tm) / 2.0 * f / fMax)); };
    d.Strokes.push_back({{L, Tm}, {L, B}});
    for (double v : levels) {
        const int32_t y = yOf(v);
        d.Strokes.push_back({{L - 3, y}, {L + 3, y}});
        const std::string text = FactorText(v);
        d.Labels.push_back({L - kLabelGap / 2 - widthOf(text), y - TextHeight / 2, text});
    }
    d.Line.push_back({L - 5, Ym});
    d.Line.push_back({L, Ym});
    k.ResetCursor();
    double t = 0.0, f = 0.0;
    double previous = -1.0;
    for (k.NextBreakpoint(t, f); t != -1.0; k.NextBreakpoint(t, f)) {
        const int32_t x = L + static_cast<int32_t>(std::lround(t * (R - L) / tEnd));
        const int32_t y = yOf(f);
        // Pieces laid end to end by sums of their durations leave gaps of a rounding error between them:
        // the factor goes from one piece to the next there, not down to 0 and back.
        if (previous >= 0.0 && t - previous < 1e-9 * tEnd && d.Line.size() > 2) {
            d.Line.back().Y = y;
            previous = t;
            continue;
        }
        previous = t;
        d.Line.push_back({x, d.Line.back().Y});
        d.Line.push_back({x, y});
    }
    // The time axis: ticks at a regular step of 1, 2 or 5 times a power of ten, from 0 to the end, as many
    // as their labels leave room for; the end of the function gets its own tick and label when no tick
    // falls on it. (Labels at the breakpoints would crowd where a function changes often, a generated
    // ramp, and leave the rest of the axis bare.)
    const auto xOf = [&](double time) { return L + static_cast<int32_t>(std::lround(time * (R - L) / tEnd)); };
    const auto timeText = [](double time, int32_t decimals) {
        char text[64];
        std::snprintf(text, sizeof text, "%.*fs", decimals, std::fabs(time) < 1e-12 ? 0.0 : time);
        return std::string(text);
    };
    const int32_t widest = std::max(1, widthOf(timeText(tEnd, d.TimeDecimals + 1)));
    const int32_t room = std::max(1, (R - L) / (widest + kLabelGap));
    const double rough = tEnd / room;
    double power = std::pow(10.0, std::floor(std::log10(rough)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= rough * (1 - 1e-9)) {
            step = m * power;
            break;
        }
    const int32_t stepDecimals = std::max(0, -static_cast<int32_t>(std::floor(std::log10(step) + 1e-9)));
    const int32_t decimals = std::max(d.TimeDecimals, stepDecimals);
    int32_t lastLabelEnd = -kLabelGap - 1;
    const auto addTick = [&](double time) {
        const int32_t x = xOf(time);
        const std::string text = timeText(time, decimals);
        const int32_t tw = widthOf(text);
        // Within the box, and apart from the label before it.
        const int32_t left = std::min(x - tw / 2, w - tw);
        if (lastLabelEnd + kLabelGap >= left)
            return false;
        d.Labels.push_back({left, TextHeight > 0 ? B + 4 : Ym + 1, text});
        d.Strokes.push_back({{x, Ym - 3}, {x, Ym + 3}});
        lastLabelEnd = left + tw;
        return true;
    };
    const int32_t ticks = static_cast<int32_t>(std::floor(tEnd / step * (1 + 1e-9)));
    for (int32_t i = 0; i <= ticks; ++i)
        addTick(i * step);
    if (std::fabs(ticks * step - tEnd) > 1e-9 * tEnd && !addTick(tEnd) && ticks > 0) {
        // No room beside the last regular tick: the end takes its place.
        d.Labels.pop_back();
        d.Strokes.pop_back();
        lastLabelEnd = -kLabelGap - 1;
        if (!d.Labels.empty() && d.Labels.back().Text.back() == 's')
            lastLabelEnd = d.Labels.back().Left + widthOf(d.Labels.back().Text);
        addTick(tEnd);
    }
    d.Line.push_back({R + 5, Ym});
    return d;
}

} // namespace veltrik
