#include "connections/model/InteractionDiagram.h"

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"

namespace veltrik {

namespace {

// Nearest integer, halves to the even one.
int32_t RoundEven(double v) { return static_cast<int32_t>(std::nearbyint(v)); }

bool NearlyEqual(double a, double b) { return std::fabs(a - b) < 0.0001; }

bool Between(double v, double a, double b, double widen) {
    return v >= std::min(a, b) - widen && v <= std::max(a, b) + widen;
}

} // namespace

bool IsPointInPolygon(const std::vector<MNPoint>& points, int32_t count, double x, double y) {
    if (count < 3 || static_cast<int32_t>(points.size()) < count)
        return false;
    double minX = points[0].N, maxX = points[0].N, minY = points[0].M, maxY = points[0].M;
    for (int32_t i = 1; i < count; ++i) {
        minX = std::min(minX, points[i].N);
        maxX = std::max(maxX, points[i].N);
        minY = std::min(minY, points[i].M);
        maxY = std::max(maxY, points[i].M);
    }
    if (x < minX || x > maxX || y < minY || y > maxY)
        return false;
    std::vector<double> crossings; // ascending
    auto add = [&](double v) { crossings.insert(std::upper_bound(crossings.begin(), crossings.end(), v), v); };
    bool onBoundary = false;
    for (int32_t i = 0; i < count; ++i) {
        const MNPoint& a = points[i];
        const MNPoint& b = points[(i + 1) % count];
        const MNPoint& c = points[(i + 2) % count];
        if (NearlyEqual(a.N, b.N) && NearlyEqual(x, a.N) && Between(y, a.M, b.M, 0.0001))
            onBoundary = true;
        if (!Between(x, a.N, b.N, 0.0001))
            continue;
        if (NearlyEqual(a.N, b.N)) {
            add(a.M);
            add(b.M);
        } else if (!NearlyEqual(x, a.N) && !NearlyEqual(x, b.N)) {
            add(a.M + (b.M - a.M) * (x - a.N) / (b.N - a.N));
        } else if (NearlyEqual(x, b.N) && !NearlyEqual(b.N, c.N)) {
            // A vertex on the line counts once, through the edge that ends at it.
            add(b.M);
        }
    }
    for (size_t k = 0; 2 * k + 1 < crossings.size(); ++k)
        if (crossings[2 * k] <= y && y <= crossings[2 * k + 1])
            return true;
    return onBoundary;
}

bool DrawInteractionDiagram(const TConnexion& connection, ICanvas& canvas, int32_t left, int32_t top, int32_t right,
                            int32_t bottom, double scale, bool showLoads) {
    const int count = connection.InteractionPointCount();
    if (count < 4 || right - left < RoundEven(60 * scale) || bottom - top < RoundEven(50 * scale))
        return true;
    std::vector<MNPoint> polygon;
    for (int i = 0; i < count; ++i)
        polygon.push_back(connection.GetInteractionPoint(i));
    const TBarre* member = connection.BarCount() == 1 ? connection.GetBar(0) : nullptr;
    double minN = 0, maxN = 0, minM = 0, maxM = 0;
    auto takeIn = [&](double n, double m) {
        minN = std::min(minN, n);
        maxN = std::max(maxN, n);
        minM = std::min(minM, m);
        maxM = std::max(maxM, m);
    };
    for (const MNPoint& p : polygon)
        takeIn(p.N, p.M);
    if (member)
        for (const auto& load : member->GetLoads())
            takeIn(load->GetN(0), load->GetM(0));
    // The axes cross inside the picture only when the polygon spans both signs of N and M.
    if (!(minN <= -0.0001 && minM <= -0.0001 && maxN >= 0.0001 && maxM >= 0.0001))
        return true;

    const double scaleX = (right - left - RoundEven(20 * scale)) / (maxN - minN);
    const double scaleY = (bottom - top - RoundEven(20 * scale)) / (maxM - minM);
    const int32_t x0 = RoundEven((left + right) / 2.0) - RoundEven((minN + maxN) / 2 * scaleX);
    const int32_t y0 = RoundEven((top + bottom) / 2.0) + RoundEven((minM + maxM) / 2 * scaleY);
    auto px = [&](double n) { return x0 + RoundEven(n * scaleX); };
    auto py = [&](double m) { return y0 - RoundEven(m * scaleY); };
    const double unit = std::max(scaleX, scaleY);
    auto u = [&](double k) { return RoundEven(k * unit); };

    const TColor savedBrush = canvas.BrushColor();
    const TColor savedPen = canvas.PenColor();

    canvas.SetPenWidth(std::max(1, RoundEven(scale)));
    canvas.SetPenColor(RGBColor(0, 128, 0));
    canvas.SetBrushColor(RGBColor(196, 255, 196));
    std::vector<TPoint> screen;
    for (const MNPoint& p : polygon)
        screen.push_back({px(p.N), py(p.M)});
    canvas.Polygon(screen);
    canvas.SetBrushColor(savedBrush);

    canvas.SetFontColor(RGBColor(0, 0, 0));
    canvas.SetFontStyle(0);
    canvas.SetFontSize(RoundEven(scale * 8 * 0.8));
    canvas.TextOut(x0 + u(6), top + u(1), "M", TTextAnchor::Top);
    canvas.TextOut(right - u(2) - canvas.TextExtent("N").Cx, y0 + u(2), "N", TTextAnchor::Top);

    canvas.SetPenColor(RGBColor(0, 0, 0));
    auto stroke = [&](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        canvas.MoveTo(x1, y1);
        canvas.LineTo(x2, y2);
    };
    const int32_t nEnd = right - u(5);
    stroke(left + u(5), y0, nEnd, y0);
    stroke(nEnd, y0, nEnd - u(10), y0 - u(4));
    stroke(nEnd, y0, nEnd - u(10), y0 + u(4));
    const int32_t mEnd = top + u(5);
    stroke(x0, bottom - u(5), x0, mEnd);
    stroke(x0, mEnd, x0 - u(4), mEnd + u(10));
    stroke(x0, mEnd, x0 + u(4), mEnd + u(10));

    bool allInside = true;
    if (showLoads && member) {
        for (const auto& load : member->GetLoads()) {
            const double n = load->GetN(0);
            const double m = load->GetM(0);
            const bool inside = IsPointInPolygon(polygon, count, n, m);
            canvas.SetPenColor(inside ? RGBColor(0, 0, 0) : RGBColor(255, 0, 0));
            allInside = allInside && inside;
            const int32_t x = px(n), y = py(m);
            stroke(x - u(10), y, x + u(10), y);
            stroke(x, y - u(10), x, y + u(10));
        }
    }

    canvas.SetBrushColor(savedBrush);
    canvas.SetPenColor(savedPen);
    // The canvas does not tell its pen width; the diagram leaves the thin pen its callers draw with.
    canvas.SetPenWidth(1);
    return allInside;
}

} // namespace veltrik
