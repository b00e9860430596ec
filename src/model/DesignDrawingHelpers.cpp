#include "model/DesignDrawingHelpers.h"

#include <algorithm>
#include <cmath>

#include "base/DrawingDevice.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

// The folding constants of the line angle, as the drawings have always used them.
constexpr double kHalfPi = 1.5707963267949;
constexpr double kPi = 3.1415926535898;
constexpr double kFoldTolerance = 0.001;
constexpr double kNoRotation = 0.001;
constexpr double kCentreUnset = 1e20;
constexpr double kOnCentreLine = 1e-5;

int32_t RoundHalfEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

} // namespace

void RotatePoint(const TPoint& P, const TPoint& C, double A, TPoint& Out)
{
    const double dx = P.X - C.X;
    const double dy = P.Y - C.Y;
    const double c = std::cos(A), s = std::sin(A);
    Out = {RoundHalfEven(C.X + c * dx - s * dy), RoundHalfEven(C.Y + s * dx + c * dy)};
}

void RotateAboutCentre(const TPoint& P, const TPoint& C, TPoint& Out, double A)
{
    if (std::fabs(A) <= kNoRotation) {
        Out = P;
        return;
    }
    RotatePoint(P, C, A, Out);
}

double LineAngle(const TPoint& P1, const TPoint& P2)
{
    if (P1.X == P2.X)
        return P1.Y > P2.Y ? -std::atan2(1.0, 0.0) : std::atan2(1.0, 0.0);
    double a = std::atan2(double(P2.Y - P1.Y), double(P2.X - P1.X));
    if (a < -kHalfPi && std::fabs(a + kHalfPi) >= kFoldTolerance)
        a += kPi;
    if (a > kHalfPi && std::fabs(a - kHalfPi) >= kFoldTolerance)
        a -= kPi;
    return a;
}

void HatchRectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Step, const TPoint& C, double A,
                    const TPointTransform& Transform)
{
    if (Step <= 0 || Left >= Right || Top >= Bottom)
        return; // no band to hatch, and a step of 0 would never end
    const int32_t W = Right - Left;
    TPoint a{Left, Top};
    TPoint b{Right, Top - W};
    auto segment = [&](TPoint p, TPoint q) {
        TPoint tp, tq;
        Transform(p, C, tp, A);
        Transform(q, C, tq, A);
        DevMoveTo(tp.X, tp.Y);
        DevLineTo(tq.X, tq.Y);
    };
    do {
        a.Y += Step;
        b.Y += Step;
        if (a.Y > Top && a.Y < Bottom) {
            if (b.Y >= Top)
                segment(a, b);
            else
                segment(a, {Left + a.Y - Top, Top});
        } else if (b.Y < Top) {
            segment({Left + a.Y - Bottom, Bottom}, {Left + a.Y - Top, Top});
        } else if (b.Y < Bottom) {
            segment({Left + a.Y - Bottom, Bottom}, b);
        }
    } while (b.Y < Bottom);
}

std::pair<std::string, std::string> SplitCaptionAtMiddle(const std::string& Text)
{
    // The search starts one character before the middle (n div 2, 1-based), so that "Aantal structuren"
    // splits into its two words; a space further left is not used.
    const size_t h = Text.size() / 2;
    const size_t from = h >= 2 ? h - 2 : 0;
    const size_t space = Text.find(' ', from);
    if (space == std::string::npos)
        return {Text, std::string()};
    return {Text.substr(0, space), Text.substr(space + 1)};
}

int32_t BarSideOfStructure(int32_t Bar, double& CentreX, double& CentreY)
{
    if (CentreX > kCentreUnset && CentreY > kCentreUnset) {
        double minX = 1e30, maxX = -1e30, minY = 1e30, maxY = -1e30;
        for (int32_t n = 1; n <= NodeCount; ++n) {
            const double x = NodeTable[n]->ScreenPoint[0][0], y = NodeTable[n]->ScreenPoint[0][1];
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
        CentreX = (minX + maxX) / 2;
        CentreY = (minY + maxY) / 2;
    }
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return 0;
    const TNodeRecord* n1 = NodeTable[BarTable[Bar]->StartNode];
    const TNodeRecord* n2 = NodeTable[BarTable[Bar]->EndNode];
    const double x1 = n1->ScreenPoint[0][0], y1 = n1->ScreenPoint[0][1];
    const double x2 = n2->ScreenPoint[0][0], y2 = n2->ScreenPoint[0][1];
    const double cx = CentreX, cy = CentreY;
    if (std::fabs(x2 - x1) > std::fabs(y2 - y1)) {
        if (std::fabs(y1 - cy) < kOnCentreLine && std::fabs(y2 - cy) < kOnCentreLine)
            return 1;
        if (y1 > cy && y2 > cy)
            return 2;
        if (y1 < cy && y2 < cy)
            return 1;
        return 0;
    }
    if ((std::fabs(x1 - cx) < kOnCentreLine && std::fabs(x2 - cx) < kOnCentreLine) || (x1 > cx && x2 > cx))
        return 4;
    if (x1 < cx && x2 < cx)
        return 3;
    return 0;
}

} // namespace veltrik
