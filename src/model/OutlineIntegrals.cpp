#include "model/OutlineIntegrals.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltrik {

namespace {

// Two coordinates closer than this count as equal when a point is tested against a cut line.
constexpr double kOnLineTolerance = 1e-5;
// An edge rising less than this across a cut takes its start point as the crossing.
constexpr double kFlatEdge = 1e-6;

// A point in the frame of a cut: v across the cut (v >= cut is beyond it), u along it, oriented so that the
// beyond-area is the integral of (v - cut) du. z-cut: (u, v) = (y, z); y-cut: (u, v) = (-z, y). The far
// side is the same with every coordinate negated (a half turn keeps the orientation).
struct TCutPoint {
    long double U;
    long double V;
};

TCutPoint ToCutFrame(const TPolygonPoint& p, bool byY, bool upper)
{
    const long double u = byY ? -static_cast<long double>(p.Z) : p.Y;
    const long double v = byY ? p.Y : p.Z;
    return upper ? TCutPoint{u, v} : TCutPoint{-u, -v};
}

// Integral over the polygon's part beyond the cut of f(v) du, f given on a straight piece from (u1, v1) to
// (u2, v2) by Piece.
template <typename F>
long double IntegrateBeyond(const TPolygoon& points, bool byY, long double cut, bool upper, F&& piece)
{
    const size_t n = points.size();
    long double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        TCutPoint a = ToCutFrame(points[i], byY, upper);
        TCutPoint b = ToCutFrame(points[(i + 1) % n], byY, upper);
        const bool aIn = a.V >= cut, bIn = b.V >= cut;
        if (!aIn && !bIn)
            continue;
        if (aIn != bIn) {
            const long double dv = b.V - a.V;
            const long double uc = std::fabs(dv) <= kFlatEdge ? a.U : a.U + (b.U - a.U) * (cut - a.V) / dv;
            (aIn ? b : a) = {uc, cut};
        }
        sum += piece(a, b);
    }
    return sum;
}

} // namespace

TOutlineIntegrals IntegrateOutline(const TPolygoon& points)
{
    TOutlineIntegrals r;
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        const long double yi = points[i].Y, zi = points[i].Z;
        const long double yj = points[(i + 1) % n].Y, zj = points[(i + 1) % n].Z;
        const long double t = yi * zj - yj * zi;
        r.A += t / 2;
        r.Qz += (zi + zj) * t / 6;
        r.Qy += (yi + yj) * t / 6;
        r.Izz += (zi * zi + zi * zj + zj * zj) * t / 12;
        r.Iyy += (yi * yi + yi * yj + yj * yj) * t / 12;
        r.Iyz += (2 * yi * zi + yi * zj + yj * zi + 2 * yj * zj) * t / 24;
    }
    return r;
}

long double SignedOutlineArea(const TPolygoon& points)
{
    const size_t n = points.size();
    long double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const TPolygonPoint& p = points[i];
        const TPolygonPoint& q = points[(i + 1) % n];
        sum += static_cast<long double>(p.Y) * q.Z - static_cast<long double>(q.Y) * p.Z;
    }
    return sum / 2;
}

TPrincipalAxes PrincipalAxes(double Iy, double Iz, double Iyz)
{
    // Moments closer than this share of Iy count as equal, and so does a product this small.
    constexpr double kEqualMomentRatio = 1e-5;
    TPrincipalAxes p;
    const bool equalMoments =
        Iy != 0 ? std::fabs((Iy - Iz) / Iy) < kEqualMomentRatio : std::fabs(Iz) < kEqualMomentRatio;
    if (equalMoments) {
        const bool noProduct = Iy != 0 ? std::fabs(Iyz / Iy) < kEqualMomentRatio : Iyz == 0;
        p.Alpha = noProduct ? 0 : (Iyz < 0 ? 45 : 135);
    } else {
        // tan 2 alpha = 2 Iyz / (Iz - Iy); the quarter turn picks the major axis.
        p.Alpha = std::atan(2 * Iyz / (Iz - Iy)) * 90 / std::numbers::pi;
        if (Iz > Iy)
            p.Alpha += 90;
    }
    const double R = std::sqrt(std::fabs(((Iy - Iz) / 2) * ((Iy - Iz) / 2) + Iyz * Iyz));
    p.IKsi = (Iy + Iz) / 2 + R;
    p.IEta = (Iy + Iz) / 2 - R;
    return p;
}

TOutlineBounds OutlineBounds(const TPolygoon& points)
{
    if (points.empty())
        return {};
    TOutlineBounds b{points[0].Y, points[0].Y, points[0].Z, points[0].Z};
    for (const TPolygonPoint& p : points) {
        b.YMin = std::min(b.YMin, p.Y);
        b.YMax = std::max(b.YMax, p.Y);
        b.ZMin = std::min(b.ZMin, p.Z);
        b.ZMax = std::max(b.ZMax, p.Z);
    }
    return b;
}

long double AreaBeyond(const TPolygoon& points, bool byY, double cut, bool upper)
{
    const long double c = upper ? cut : -static_cast<long double>(cut);
    return IntegrateBeyond(points, byY, c, upper,
                           [c](const TCutPoint& a, const TCutPoint& b) { return (b.U - a.U) * ((a.V + b.V) / 2 - c); });
}

long double MomentBeyond(const TPolygoon& points, bool byY, double cut, double ref, bool upper)
{
    const long double c = upper ? cut : -static_cast<long double>(cut);
    const long double r = upper ? ref : -static_cast<long double>(ref);
    // f(v) = ((v - r)^2 - (c - r)^2) / 2 vanishes on the cut line, so the part's boundary along the cut adds
    // nothing, and df/dv = v - r: Green's theorem gives the first moment about v = r.
    const long double cr2 = (c - r) * (c - r);
    return IntegrateBeyond(points, byY, c, upper, [r, cr2](const TCutPoint& a, const TCutPoint& b) {
        const long double e1 = a.V - r, e2 = b.V - r;
        return (b.U - a.U) * ((e1 * e1 + e1 * e2 + e2 * e2) / 3 - cr2) / 2;
    });
}

double ChordInside(const TPolygoon& points, bool byY, double cut)
{
    const size_t n = points.size();
    // Sides of the line: a point within the tolerance counts as on it, and on-line points count as below,
    // so that a crossing through a vertex is counted once and a touching vertex twice in opposite senses.
    auto above = [&](const TPolygonPoint& p) {
        const double v = byY ? p.Y : p.Z;
        return v - cut > kOnLineTolerance;
    };
    long double sum = 0;
    for (size_t i = 0; i < n; ++i) {
        const TPolygonPoint& a = points[i];
        const TPolygonPoint& b = points[(i + 1) % n];
        const bool aAbove = above(a), bAbove = above(b);
        if (aAbove == bAbove)
            continue;
        const long double ua = byY ? a.Z : a.Y, ub = byY ? b.Z : b.Y;
        const long double va = byY ? a.Y : a.Z, vb = byY ? b.Y : b.Z;
        const long double dv = vb - va;
        const long double uc = std::fabs(dv) < 1e-100L ? ua : ua + (ub - ua) * (cut - va) / dv;
        sum += bAbove ? uc : -uc;
    }
    return static_cast<double>(std::fabs(sum));
}

} // namespace veltrik
