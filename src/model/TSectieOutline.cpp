// The outline of a section from its shape code and dimensions. Every shape is laid out clockwise (y to the
// right, z up) for angle 0 and no mirror; each point is then turned by the section's angle and mirrored.
// Hollow shapes are one polygon: the outer contour, a slit to the inner contour, the inner contour run the
// other way, and back along the slit; the two passes over the slit cancel in every integral.
#include "model/TSectie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veltrik {

namespace {

constexpr double kPi = std::numbers::pi;

class TOutlineWriter {
public:
    TOutlineWriter(TPolygoon& outline, int32_t angle, bool mirrored, size_t count)
        : FOutline(outline), FAngle(((angle % 360) + 360) % 360), FMirrored(mirrored)
    {
        FOutline.clear();
        FOutline.reserve(count);
    }

    // Places (y0, z0) turned clockwise by the angle, then mirrored.
    void Add(double y0, double z0)
    {
        double y = y0, z = z0;
        switch (FAngle) {
        case 0:
            break;
        case 90:
            y = z0;
            z = -y0;
            break;
        case 180:
            y = -y0;
            z = -z0;
            break;
        case 270:
            y = -z0;
            z = y0;
            break;
        default: {
            // Angles off the quarter turns turn the same way, clockwise.
            const double a = FAngle * kPi / 180;
            y = y0 * std::cos(a) + z0 * std::sin(a);
            z = -y0 * std::sin(a) + z0 * std::cos(a);
        }
        }
        if (FMirrored)
            y = -y;
        FOutline.push_back({y, z});
    }

private:
    TPolygoon& FOutline;
    int32_t FAngle;
    bool FMirrored;
};

size_t OutlinePointCount(TSectionShape shape, int n)
{
    switch (shape) {
    case shape::kRectangle:
        return 4;
    case shape::kTeeTop:
    case shape::kTeeBottom:
    case shape::kZed:
        return 8;
    case shape::kIorH:
        return static_cast<size_t>(4 * n + 12);
    case shape::kGeneral:
    case shape::kRectangularHollowSharp:
        return 12;
    case shape::kAngle:
        return static_cast<size_t>(3 * n + 6);
    case shape::kChannel:
        return static_cast<size_t>(2 * n + 8);
    case shape::kRoundBar:
        return static_cast<size_t>(4 * n);
    case shape::kCircularHollow:
        return static_cast<size_t>(8 * n + 2);
    case shape::kRectangularHollowRounded:
        return static_cast<size_t>(8 * n + 10);
    case shape::kTriangularHollow:
        return static_cast<size_t>(12 * n + 8);
    default:
        return 0;
    }
}

// N + 1 points of a quarter arc, theta_j = j pi / (2N), j = 0..N.
template <typename F> void QuarterArc(int n, F&& point)
{
    for (int j = 0; j <= n; ++j) {
        const double t = j * kPi / (2 * n);
        point(std::sin(t), std::cos(t));
    }
}

void AddIorH(TOutlineWriter& w, const std::array<double, 10>& d, int n)
{
    const double w1 = (d[0] - d[2]) / 2, w2 = (d[0] + d[2]) / 2;
    const double r = d[4], tf = d[3], h = d[1], b = d[0];
    w.Add(0, 0);
    w.Add(0, tf);
    QuarterArc(n, [&](double s, double c) { w.Add(w1 - r + r * s, tf + r - r * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(w1 - r + r * c, h - tf - r + r * s); });
    w.Add(0, h - tf);
    w.Add(0, h);
    w.Add(b, h);
    w.Add(b, h - tf);
    QuarterArc(n, [&](double s, double c) { w.Add(w2 + r - r * s, h - tf - r + r * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(w2 + r - r * c, tf + r - r * s); });
    w.Add(b, tf);
    w.Add(b, 0);
}

void AddAngle(TOutlineWriter& w, const std::array<double, 10>& d, int n)
{
    const double b = d[0], h = d[1], t = d[2], r1 = d[3], r2 = d[4];
    w.Add(0, 0);
    w.Add(0, h);
    QuarterArc(n, [&](double s, double c) { w.Add(t - r2 + r2 * s, h - r2 + r2 * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(t + r1 - r1 * c, t + r1 - r1 * s); });
    QuarterArc(n, [&](double s, double c) { w.Add(b - r2 + r2 * s, t - r2 + r2 * c); });
    w.Add(b, 0);
}

void AddChannel(TOutlineWriter& w, const std::array<double, 10>& d, int n)
{
    const double b = d[0], h = d[1], tw = d[2], tf = d[3], r = d[4];
    w.Add(0, 0);
    w.Add(0, h);
    w.Add(b, h);
    w.Add(b, h - tf);
    QuarterArc(n, [&](double s, double c) { w.Add(tw + r - r * s, h - tf - r + r * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(tw + r - r * c, tf + r - r * s); });
    w.Add(b, tf);
    w.Add(b, 0);
}

void AddRoundedHollow(TOutlineWriter& w, const std::array<double, 10>& d, int n)
{
    const double b = d[0], h = d[1], th = d[2], tv = d[3], ri = d[4], ro = d[7];
    const double cy = b / 2 - ro, cz = h / 2 - ro;
    const double iy = b / 2 - tv - ri, iz = h / 2 - th - ri;
    w.Add(-cy, h / 2);
    QuarterArc(n, [&](double s, double c) { w.Add(cy + ro * s, cz + ro * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(cy + ro * c, -cz - ro * s); });
    QuarterArc(n, [&](double s, double c) { w.Add(-cy - ro * s, -cz - ro * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(-cy - ro * c, cz + ro * s); });
    QuarterArc(n, [&](double s, double c) { w.Add(-iy - ri * s, iz + ri * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(-iy - ri * c, -iz - ri * s); });
    QuarterArc(n, [&](double s, double c) { w.Add(iy + ri * s, -iz - ri * c); });
    QuarterArc(n, [&](double s, double c) { w.Add(iy + ri * c, iz + ri * s); });
    w.Add(-iy, h / 2 - th);
}

void AddTriangularHollow(TOutlineWriter& w, const std::array<double, 10>& d, int n)
{
    const double t = d[1], r = d[2], ro = t + r;
    const double R = d[0] / 2 - ro;
    const double topZ = ro + std::sqrt(3.0) * R;
    // 2N + 1 points of a 120-degree arc about (cy, cz) with radius rad, psi from `from` to `to` degrees.
    auto arc = [&](double cy, double cz, double rad, double from, double to) {
        for (int j = 0; j <= 2 * n; ++j) {
            const double psi = (from + (to - from) * j / (2.0 * n)) * kPi / 180;
            w.Add(cy + rad * std::cos(psi), cz + rad * std::sin(psi));
        }
    };
    w.Add(R, 0);
    arc(-R, ro, ro, 270, 150);
    arc(0, topZ, ro, 150, 30);
    arc(R, ro, ro, 30, -90);
    arc(R, ro, r, -90, 30);
    arc(0, topZ, r, 30, 150);
    arc(-R, ro, r, 150, 270);
    w.Add(R, t);
}

void AddShape(TOutlineWriter& w, TSectionShape code, const std::array<double, 10>& d, int n)
{
    switch (code) {
    case shape::kRectangle:
        w.Add(-d[0] / 2, -d[1] / 2);
        w.Add(-d[0] / 2, d[1] / 2);
        w.Add(d[0] / 2, d[1] / 2);
        w.Add(d[0] / 2, -d[1] / 2);
        break;
    case shape::kTeeTop: {
        const double tw = d[0], h = d[1], tf = d[3], o = (d[2] - d[0]) / 2;
        for (auto [y, z] : {std::pair{0.0, 0.0},
                            {0.0, h - tf},
                            {-o, h - tf},
                            {-o, h},
                            {tw + o, h},
                            {tw + o, h - tf},
                            {tw, h - tf},
                            {tw, 0.0}})
            w.Add(y, z);
        break;
    }
    case shape::kTeeBottom: {
        const double tw = d[0], h = d[1], b = d[2], tf = d[3];
        for (auto [y, z] : {std::pair{0.0, 0.0},
                            {0.0, tf},
                            {(b - tw) / 2, tf},
                            {(b - tw) / 2, h},
                            {(b + tw) / 2, h},
                            {(b + tw) / 2, tf},
                            {b, tf},
                            {b, 0.0}})
            w.Add(y, z);
        break;
    }
    case shape::kIorH:
        AddIorH(w, d, n);
        break;
    case shape::kGeneral: {
        const double tw = d[0], h = d[1];
        for (auto [y, z] : {std::pair{0.0, 0.0},
                            {0.0, d[8]},
                            {d[4], d[8]},
                            {d[4], h - d[6]},
                            {d[4] - d[2], h - d[6]},
                            {d[4] - d[2], h},
                            {d[4] + tw + d[3], h},
                            {d[4] + tw + d[3], h - d[7]},
                            {d[4] + tw, h - d[7]},
                            {d[4] + tw, d[9]},
                            {d[4] + tw + d[5], d[9]},
                            {d[4] + tw + d[5], 0.0}})
            w.Add(y, z);
        break;
    }
    case shape::kAngle:
        AddAngle(w, d, n);
        break;
    case shape::kZed: {
        const double tw = d[0], h = d[1];
        for (auto [y, z] : {std::pair{0.0, 0.0},
                            {0.0, h - d[3]},
                            {-d[2], h - d[3]},
                            {-d[2], h},
                            {tw, h},
                            {tw, d[5]},
                            {tw + d[4], d[5]},
                            {tw + d[4], 0.0}})
            w.Add(y, z);
        break;
    }
    case shape::kChannel:
        AddChannel(w, d, n);
        break;
    case shape::kRectangularHollowSharp: {
        const double b2 = d[0] / 2, h2 = d[1] / 2, iy = d[0] / 2 - d[2], iz = d[1] / 2 - d[3];
        for (auto [y, z] : {std::pair{0.0, h2},
                            {b2, h2},
                            {b2, -h2},
                            {-b2, -h2},
                            {-b2, h2},
                            {0.0, h2},
                            {0.0, iz},
                            {-iy, iz},
                            {-iy, -iz},
                            {iy, -iz},
                            {iy, iz},
                            {0.0, iz}})
            w.Add(y, z);
        break;
    }
    case shape::kRoundBar: {
        const double R = d[0] / 2;
        for (int k = 1; k <= 4 * n; ++k) {
            const double phi = k * kPi / (2 * n);
            w.Add(R * std::sin(phi), R * std::cos(phi));
        }
        break;
    }
    case shape::kCircularHollow: {
        const double ro = d[0] / 2, ri = d[0] / 2 - d[1];
        for (int k = 0; k <= 4 * n; ++k) {
            const double phi = k * kPi / (2 * n);
            w.Add(ro * std::sin(phi), ro * std::cos(phi));
        }
        for (int k = 0; k <= 4 * n; ++k) {
            const double phi = k * kPi / (2 * n);
            w.Add(-ri * std::sin(phi), ri * std::cos(phi));
        }
        break;
    }
    case shape::kRectangularHollowRounded:
        AddRoundedHollow(w, d, n);
        break;
    case shape::kTriangularHollow:
        AddTriangularHollow(w, d, n);
        break;
    default:
        break; // no outline
    }
}

} // namespace

TPolygoon ShapeOutlineAtRest(TSectionShape code, const std::array<double, 10>& dims, int segmentsPerQuarter)
{
    const int n = std::max(segmentsPerQuarter, 1);
    TPolygoon outline;
    TOutlineWriter w(outline, 0, false, OutlinePointCount(code, n));
    AddShape(w, code, dims, n);
    return outline;
}

void TSectie::BuildOutline(bool Reorient, int SegmentsPerQuarter, bool Recompute, bool WithConnected)
{
    // A quarter circle needs at least one step; zero would divide by zero.
    const int n = std::max(SegmentsPerQuarter, 1);
    if (FShape == shape::kUserPolygon) {
        // The stored points are the section: they are turned and mirrored where they lie, on every build.
        const TPolygoon stored = FOutline;
        TOutlineWriter w(FOutline, FAngle, FMirrored, stored.size());
        for (const TPolygonPoint& p : stored)
            w.Add(p.Y, p.Z);
    } else {
        TOutlineWriter w(FOutline, FAngle, FMirrored, OutlinePointCount(FShape, n));
        AddShape(w, FShape, FDimensions, n);
    }
    FOutlineMade = true;
    if (Recompute)
        ComputeFromOutline(Reorient, false, false, false, -1);
    if (!WithConnected || FShape == shape::kUserPolygon)
        return;
    for (auto& part : FConnectedList)
        if (part)
            part->BuildOutline(Reorient, SegmentsPerQuarter, true, WithConnected);
}

} // namespace veltrik
