#include "views/BarSegments.h"

#include <algorithm>
#include <cmath>

#include "views/ViewProjection.h"

namespace veltrik {

namespace {

// An axis point this close to another bar (pixels): the bars meet at the point labelled.
constexpr double kMeetsAtPoint = 2.0;
// How much nearer its own point or bar than any other member a box stands at least (pixels).
constexpr double kClearer = 1.0;
// A bar whose ends lie this close to the line of another (pixels) is seen on that line.
constexpr double kOnLine = 1.5;

double PointToSegment(double X, double Y, TPoint A, TPoint B)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((X - A.X) * dx + (Y - A.Y) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(X - (A.X + t * dx), Y - (A.Y + t * dy));
}

// The distance from P to the whole straight line through A and B.
double PointToLine(TPoint P, TPoint A, TPoint B)
{
    const double dx = B.X - A.X, dy = B.Y - A.Y, l = std::hypot(dx, dy);
    return l > 0 ? std::fabs(dx * (P.Y - A.Y) - dy * (P.X - A.X)) / l
                 : std::hypot(double(P.X - A.X), double(P.Y - A.Y));
}

bool SegmentsCross(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        return (qx - px) * (ry - py) - (qy - py) * (rx - px);
    };
    const double d1 = side(cx, cy, dx, dy, ax, ay), d2 = side(cx, cy, dx, dy, bx, by);
    const double d3 = side(ax, ay, bx, by, cx, cy), d4 = side(ax, ay, bx, by, dx, dy);
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

} // namespace

double PointToBox(TPoint P, const TRect& Box)
{
    const double dx = std::max({Box.Left - P.X, 0, P.X - Box.Right});
    const double dy = std::max({Box.Top - P.Y, 0, P.Y - Box.Bottom});
    return std::hypot(dx, dy);
}

double BoxToSegment(const TRect& Box, TPoint A, TPoint B)
{
    const double l = Box.Left, t = Box.Top, r = Box.Right, b = Box.Bottom;
    if ((A.X >= l && A.X <= r && A.Y >= t && A.Y <= b) || (B.X >= l && B.X <= r && B.Y >= t && B.Y <= b))
        return 0;
    const double edges[4][4] = {{l, t, r, t}, {r, t, r, b}, {r, b, l, b}, {l, b, l, t}};
    double d = std::min(PointToBox(A, Box), PointToBox(B, Box));
    for (const auto& e : edges) {
        if (SegmentsCross(e[0], e[1], e[2], e[3], A.X, A.Y, B.X, B.Y))
            return 0;
        d = std::min(d, PointToSegment(e[0], e[1], A, B));
    }
    return d;
}

void TBarSegments::Add(int32_t Bar, int32_t Chain, TPoint A, TPoint B)
{
    const int32_t index = static_cast<int32_t>(FSegments.size());
    FSegments.push_back({Bar, Chain, A, B});
    const double length = std::hypot(double(B.X - A.X), double(B.Y - A.Y));
    if (length > kLongLine) {
        FEverywhere.push_back(index);
        return;
    }
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kCell)));
    for (int k = 0; k <= pieces; ++k) {
        const uint64_t key = Key(CellOf(A.X + RoundHalfEven((B.X - A.X) * double(k) / pieces)),
                                 CellOf(A.Y + RoundHalfEven((B.Y - A.Y) * double(k) / pieces)));
        std::vector<int32_t>& cell = FCells[key];
        if (cell.empty() || cell.back() != index)
            cell.push_back(index);
    }
}

template <typename F> bool TBarSegments::NoneNearer(const TRect& Box, double Own, F&& Skip) const
{
    const auto nearer = [&](int32_t index) {
        const TSegment& s = FSegments[static_cast<size_t>(index)];
        return !Skip(s) && BoxToSegment(Box, s.A, s.B) <= Own + kClearer;
    };
    for (int32_t index : FEverywhere)
        if (nearer(index))
            return false;
    // A cell a whole cell further out than the distance takes in every bar that may come that near.
    const int32_t reach = static_cast<int32_t>(std::ceil(Own)) + kCell;
    for (int32_t cy = CellOf(Box.Top - reach); cy <= CellOf(Box.Bottom + reach); ++cy)
        for (int32_t cx = CellOf(Box.Left - reach); cx <= CellOf(Box.Right + reach); ++cx)
            if (const auto it = FCells.find(Key(cx, cy)); it != FCells.end())
                for (int32_t index : it->second)
                    if (nearer(index))
                        return false;
    return true;
}

bool TBarSegments::NearestToOwnPoint(const TRect& Box, TPoint Base, TPoint Tip, int32_t Chain) const
{
    return NoneNearer(Box, PointToBox(Base, Box), [&](const TSegment& s) {
        return s.Chain == Chain || PointToSegment(Tip.X, Tip.Y, s.A, s.B) <= kMeetsAtPoint;
    });
}

bool TBarSegments::NearestToOwnBar(const TRect& Box, TPoint A, TPoint B, int32_t Chain) const
{
    return NoneNearer(Box, BoxToSegment(Box, A, B), [&](const TSegment& s) {
        return s.Chain == Chain || (PointToLine(s.A, A, B) <= kOnLine && PointToLine(s.B, A, B) <= kOnLine);
    });
}

} // namespace veltrik
