#pragma once
// Time signals for the dynamic load coefficients: one manual piece, an alternating square signal or a
// staircase, added to a coefficient; and the layout of the diagram that shows a coefficient against time.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace veltrik {

class TDynamischeLastenCoefficient;

// The result of one use of the pattern dialog.
struct TDynamicPattern {
    uint8_t ShapeKind = 0;     // 0 manual piece, 1 alternating signal, 2 staircase
    uint8_t GeneratedKind = 0; // the signal a generator made, 0 until one was confirmed
    double StartTime = 0.0;    // s
    double Duration = 0.0;     // s: the manual piece; the whole staircase
    double FirstValue = 0.0;   // manual factor; minimum amplitude; begin amplitude
    double SecondValue = 0.0;  // manual factor; maximum amplitude; end amplitude
    int32_t StepCount = 0;     // staircase steps
    double PeriodTime = 0.0;   // s, one period of the alternating signal
    int32_t PeriodCount = 0;
};

// Adds the pattern to Coefficient: the manual piece; PeriodCount periods holding the minimum in their
// first half and the maximum in their second; or StepCount + 1 equal steps from the begin to the end
// amplitude over Duration.
void AddDynamicPattern(TDynamischeLastenCoefficient& Coefficient, const TDynamicPattern& Pattern);

// Decimals of the time labels of a diagram that ends at EndTime: 2 - trunc(log10(EndTime)), 1 for 0.
int32_t TimeLabelDecimals(double EndTime);

// The diagram of a coefficient in a box of Width x Height pixels: the polyline of the factor (the axis
// at half height, the largest factor at half the height), the time labels that keep a gap between them,
// and the factor scale: a vertical axis with ticks and labels at the largest factor, half of it and 0, each
// with and without its sign. With TextHeight (pixels of a line of text) the time labels go under the
// drawing, where the factor line never crosses them; the left margin widens to the factor labels.
struct TCoefficientDiagram {
    struct TPoint {
        int32_t X, Y;
    };
    struct TLabel {
        int32_t Left, Top;
        std::string Text;
    };
    TPoint AxisFrom{}, AxisTo{};
    std::vector<TPoint> Line; // empty for an empty coefficient
    std::vector<TLabel> Labels;
    // Thin strokes of the scales: the factor axis and the ticks of both axes, two points each.
    std::vector<std::pair<TPoint, TPoint>> Strokes;
    int32_t TimeDecimals = 1;
};
// TextWidth: the width of a label on the device.
TCoefficientDiagram LayOutCoefficientDiagram(TDynamischeLastenCoefficient& Coefficient, int32_t Width,
                                             int32_t Height, const std::function<int32_t(const std::string&)>& TextWidth,
                                             int32_t TextHeight = 0);

} // namespace veltrik
