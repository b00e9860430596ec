#pragma once
// An independent integration of a section outline for the property tests: polygons (Green's theorem) with
// arcs as fine chords, plastic moduli by cutting the outline at the equal-area axis. Nothing here comes from
// the code under test.

#include <algorithm>
#include <array>
#include <initializer_list>
#include <cmath>
#include <numbers>
#include <vector>

namespace veltrik::test {

struct TPt {
    double y, z;
};

// A closed outline, either orientation; holes are separate outlines with the opposite sign.
struct TOutline {
    std::vector<TPt> Points;
    double Sign = 1; // -1 for a hole

    TOutline& To(double y, double z)
    {
        Points.push_back({y, z});
        return *this;
    }
    // An arc about (cy, cz) of radius r from angle a0 to a1 (degrees, counter-clockwise from +y), both ends
    // included.
    TOutline& Arc(double cy, double cz, double r, double a0, double a1, int steps = 2000)
    {
        for (int i = 0; i <= steps; ++i) {
            const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180;
            Points.push_back({cy + r * std::cos(a), cz + r * std::sin(a)});
        }
        return *this;
    }
};

// Area integrals of a polygon: A, the first moments Sy = ∫z dA, Sz = ∫y dA, and ∫z², ∫y², ∫yz.
struct TIntegrals {
    double A = 0, Sy = 0, Sz = 0, Izz0 = 0, Iyy0 = 0, Iyz0 = 0;
    void Add(const TIntegrals& o, double sign)
    {
        A += sign * o.A;
        Sy += sign * o.Sy;
        Sz += sign * o.Sz;
        Izz0 += sign * o.Izz0;
        Iyy0 += sign * o.Iyy0;
        Iyz0 += sign * o.Iyz0;
    }
};

inline TIntegrals PolygonIntegrals(const std::vector<TPt>& p)
{
    TIntegrals s;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const TPt a = p[i], b = p[(i + 1) % n];
        const double c = a.y * b.z - b.y * a.z;
        s.A += c / 2;
        s.Sz += (a.y + b.y) * c / 6;
        s.Sy += (a.z + b.z) * c / 6;
        s.Iyy0 += (a.y * a.y + a.y * b.y + b.y * b.y) * c / 12;
        s.Izz0 += (a.z * a.z + a.z * b.z + b.z * b.z) * c / 12;
        s.Iyz0 += (a.y * b.z + 2 * a.y * a.z + 2 * b.y * b.z + b.y * a.z) * c / 24;
    }
    if (s.A < 0) { // clockwise: every integral changes sign
        TIntegrals f;
        f.Add(s, -1);
        return f;
    }
    return s;
}

// The part of a polygon on one side of a line coord = at (coord z when alongZ, else y): Sutherland-Hodgman
// against one half-plane, exact for the integrals even for a polygon that is not convex.
inline std::vector<TPt> Clip(const std::vector<TPt>& p, bool alongZ, double at, bool keepAbove)
{
    const auto value = [&](TPt q) { return (alongZ ? q.z : q.y) - at; };
    const auto inside = [&](TPt q) { return keepAbove ? value(q) >= 0 : value(q) <= 0; };
    std::vector<TPt> out;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        const TPt a = p[i], b = p[(i + 1) % n];
        if (inside(a))
            out.push_back(a);
        if (inside(a) != inside(b)) {
            const double t = value(a) / (value(a) - value(b));
            out.push_back({a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)});
        }
    }
    return out;
}

struct TOutlineProperties {
    double A = 0, yc = 0, zc = 0;
    double Iy = 0, Iz = 0, Iyz = 0; // centroidal: ∫(z - zc)², ∫(y - yc)², ∫(y - yc)(z - zc)
    double Wy = 0, Wz = 0;          // to the farther extreme fibre
    double WplY = 0, WplZ = 0;      // about the equal-area axes
    double I1 = 0, I2 = 0;          // principal second moments, larger first
};

inline TIntegrals Integrals(const std::vector<TOutline>& parts)
{
    TIntegrals s;
    for (const TOutline& o : parts)
        s.Add(PolygonIntegrals(o.Points), o.Sign);
    return s;
}

inline TIntegrals ClippedIntegrals(const std::vector<TOutline>& parts, bool alongZ, double at, bool above)
{
    TIntegrals s;
    for (const TOutline& o : parts) {
        const std::vector<TPt> c = Clip(o.Points, alongZ, at, above);
        if (c.size() >= 3)
            s.Add(PolygonIntegrals(c), o.Sign);
    }
    return s;
}

// The plastic modulus about the axis coord = const that halves the area: bisection, then the first moments of
// both halves about it.
inline double PlasticModulus(const std::vector<TOutline>& parts, bool alongZ, double lo, double hi, double area)
{
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (ClippedIntegrals(parts, alongZ, mid, false).A < area / 2 ? lo : hi) = mid;
    }
    const double at = (lo + hi) / 2;
    const TIntegrals above = ClippedIntegrals(parts, alongZ, at, true);
    const TIntegrals below = ClippedIntegrals(parts, alongZ, at, false);
    const double firstAbove = (alongZ ? above.Sy : above.Sz) - at * above.A;
    const double firstBelow = (alongZ ? below.Sy : below.Sz) - at * below.A;
    return firstAbove - firstBelow;
}

inline TOutlineProperties Integrate(const std::vector<TOutline>& parts)
{
    const TIntegrals s = Integrals(parts);
    TOutlineProperties p;
    p.A = s.A;
    p.yc = s.Sz / s.A;
    p.zc = s.Sy / s.A;
    p.Iy = s.Izz0 - s.A * p.zc * p.zc;
    p.Iz = s.Iyy0 - s.A * p.yc * p.yc;
    p.Iyz = s.Iyz0 - s.A * p.yc * p.zc;
    double yMin = 1e300, yMax = -1e300, zMin = 1e300, zMax = -1e300;
    for (const TOutline& o : parts)
        for (const TPt& q : o.Points) {
            yMin = std::min(yMin, q.y);
            yMax = std::max(yMax, q.y);
            zMin = std::min(zMin, q.z);
            zMax = std::max(zMax, q.z);
        }
    p.Wy = p.Iy / std::max(zMax - p.zc, p.zc - zMin);
    p.Wz = p.Iz / std::max(yMax - p.yc, p.yc - yMin);
    p.WplY = PlasticModulus(parts, true, zMin, zMax, p.A);
    p.WplZ = PlasticModulus(parts, false, yMin, yMax, p.A);
    const double mean = (p.Iy + p.Iz) / 2, radius = std::hypot((p.Iy - p.Iz) / 2, p.Iyz);
    p.I1 = mean + radius;
    p.I2 = mean - radius;
    return p;
}

// Rectangles y0..y1 by z0..z1 as one outline each (they may touch, not overlap).
inline std::vector<TOutline> Blocks(std::initializer_list<std::array<double, 4>> blocks)
{
    std::vector<TOutline> parts;
    for (const auto& b : blocks) {
        TOutline o;
        o.To(b[0], b[2]).To(b[1], b[2]).To(b[1], b[3]).To(b[0], b[3]);
        parts.push_back(o);
    }
    return parts;
}

} // namespace veltrik::test
