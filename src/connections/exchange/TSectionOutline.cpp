// The outline of each exchange shape as triangles. The section properties are sums over these triangles,
// so the way arcs are cut into chords decides the computed values: quarter circles in 30 chords of 3°,
// full circles in 120 chords of 3°, the 120° corners of the triangular tube in 30 chords of 4°. Arcs are
// inscribed polygons, so a round bar of diameter 100 has the area 7850.39, not 7853.98.
#include "connections/exchange/TSection.h"

#include <algorithm>
#include <cmath>

#include "base/MathHelpers.h"

namespace veltrik {

namespace {

// The second height, width or diameter of a shape must equal the first.
constexpr double kSecondDimensionTolerance = 0.0001;
constexpr int kQuarterChords = 30;
constexpr int kCircleChords = 120;
constexpr double kChordDegrees = 3;
constexpr double kTriangularCornerDegrees = 4;
constexpr double kDegree = M_PI / 180;

TYZPoint At(double x, double y)
{
    return {x, y};
}

TYZPoint OnArc(const TYZPoint& Centre, double Radius, double Degrees)
{
    return {Centre.y + Radius * std::cos(Degrees * kDegree), Centre.z + Radius * std::sin(Degrees * kDegree)};
}

class TOutline {
public:
    explicit TOutline(TListTriangle& Triangles) : FTriangles(Triangles) {}

    void Triangle(const TYZPoint& A, const TYZPoint& B, const TYZPoint& C) { FTriangles.push_back({A, B, C}); }
    // A four-sided piece, split along the diagonal A-C.
    void Quad(const TYZPoint& A, const TYZPoint& B, const TYZPoint& C, const TYZPoint& D)
    {
        Triangle(A, B, C);
        Triangle(A, C, D);
    }
    void Rectangle(double x0, double y0, double x1, double y1) { Quad(At(x0, y0), At(x1, y0), At(x1, y1), At(x0, y1)); }
    // Triangles (Apex, arc point k, arc point k+1) along the arc from FromDegrees in Chords steps of
    // StepDegrees (negative: clockwise). Apex at the corner of two faces gives a root fillet, at the
    // centre a toe rounding or a disc.
    void Fan(const TYZPoint& Apex, const TYZPoint& Centre, double Radius, double FromDegrees, int Chords,
             double StepDegrees)
    {
        for (int k = 0; k < Chords; ++k)
            Triangle(Apex, OnArc(Centre, Radius, FromDegrees + k * StepDegrees),
                     OnArc(Centre, Radius, FromDegrees + (k + 1) * StepDegrees));
    }
    // The quarter-circle fillet of radius R between the faces that meet at Apex, its arc centred at Centre
    // and starting at FromDegrees (anticlockwise).
    void Fillet(const TYZPoint& Apex, const TYZPoint& Centre, double R, double FromDegrees)
    {
        Fan(Apex, Centre, R, FromDegrees, kQuarterChords, kChordDegrees);
    }
    // The ring between an outer and an inner arc (their centres may differ), quadrilaterals between the
    // points of equal angle. Bends of cold-formed sections take the other diagonal.
    void Ring(const TYZPoint& OuterCentre, double Outer, const TYZPoint& InnerCentre, double Inner, double FromDegrees,
              int Chords, double StepDegrees, bool OtherDiagonal = false)
    {
        for (int k = 0; k < Chords; ++k) {
            const double a0 = FromDegrees + k * StepDegrees;
            const double a1 = a0 + StepDegrees;
            const TYZPoint o0 = OnArc(OuterCentre, Outer, a0);
            const TYZPoint o1 = OnArc(OuterCentre, Outer, a1);
            const TYZPoint i0 = OnArc(InnerCentre, Inner, a0);
            const TYZPoint i1 = OnArc(InnerCentre, Inner, a1);
            if (OtherDiagonal) {
                Triangle(i0, o0, o1);
                Triangle(i0, o1, i1);
            } else {
                Triangle(o0, o1, i1);
                Triangle(o0, i1, i0);
            }
        }
    }

private:
    TListTriangle& FTriangles;
};

// An I of flange widths b1 (bottom) and b2 (top), centred on the wider flange, with root fillets r1 at
// the lower and r2 at the upper web corners (codes 4 and 16).
void BuildI(TOutline& o, double b1, double b2, double h, double tw, double t1, double t2, double r1, double r2)
{
    const double m = std::max(b1, b2) / 2;
    const double xl = m - tw / 2;
    const double xr = m + tw / 2;
    o.Rectangle(m - b1 / 2, 0, m + b1 / 2, t1);
    o.Rectangle(xl, t1, xr, h - t2);
    o.Rectangle(m - b2 / 2, h - t2, m + b2 / 2, h);
    o.Fillet(At(xl, t1), At(xl - r1, t1 + r1), r1, 270);
    o.Fillet(At(xr, t1), At(xr + r1, t1 + r1), r1, 180);
    o.Fillet(At(xl, h - t2), At(xl - r2, h - t2 - r2), r2, 0);
    o.Fillet(At(xr, h - t2), At(xr + r2, h - t2 - r2), r2, 90);
}

// An isosceles trapezoid centred on x = Centre, of width Bottom at y = y0 and Top at y = y1.
void BuildTrapezoid(TOutline& o, double Centre, double Bottom, double Top, double y0, double y1)
{
    const TYZPoint bl = At(Centre - Bottom / 2, y0);
    const TYZPoint br = At(Centre + Bottom / 2, y0);
    const TYZPoint tl = At(Centre - Top / 2, y1);
    const TYZPoint tr = At(Centre + Top / 2, y1);
    o.Triangle(bl, tl, br);
    o.Triangle(br, tl, tr);
}

void BuildTriangularTube(TOutline& o, double W, double t, double r)
{
    const double L = W - 2 * (t + r);
    const TYZPoint centres[3] = {At(t + r, t + r), At(t + r + L, t + r), At(W / 2, t + r + L * std::sin(60 * kDegree))};
    // Walls: along each side of the triangle of corner centres (anticlockwise), between the distances r
    // and t + r outwards.
    for (int k = 0; k < 3; ++k) {
        const TYZPoint& a = centres[k];
        const TYZPoint& b = centres[(k + 1) % 3];
        const double length = std::hypot(b.y - a.y, b.z - a.z);
        const double ny = length > 0 ? (b.z - a.z) / length : 0;
        const double nz = length > 0 ? -(b.y - a.y) / length : 0;
        auto out = [&](const TYZPoint& p, double d) { return At(p.y + d * ny, p.z + d * nz); };
        o.Quad(out(a, t + r), out(b, t + r), out(b, r), out(a, r));
    }
    // Corners: 120° rings from the outward normal of the side before to that of the side after.
    const double from[3] = {150, 270, 30};
    for (int k = 0; k < 3; ++k)
        o.Ring(centres[k], t + r, centres[k], r, from[k], kQuarterChords, kTriangularCornerDegrees);
}

void BuildRectangularTube(TOutline& o, double b, double h, double tf, double tw, double ri, double ro)
{
    o.Quad(At(ro, 0), At(b - ro, 0), At(b - tw - ri, tf), At(tw + ri, tf));
    o.Quad(At(0, ro), At(0, h - ro), At(tw, h - tf - ri), At(tw, tf + ri));
    o.Quad(At(b, ro), At(b, h - ro), At(b - tw, h - tf - ri), At(b - tw, tf + ri));
    o.Quad(At(ro, h), At(b - ro, h), At(b - tw - ri, h - tf), At(tw + ri, h - tf));
    o.Ring(At(ro, ro), ro, At(tw + ri, tf + ri), ri, 180, kQuarterChords, kChordDegrees);
    o.Ring(At(b - ro, ro), ro, At(b - tw - ri, tf + ri), ri, 270, kQuarterChords, kChordDegrees);
    o.Ring(At(b - ro, h - ro), ro, At(b - tw - ri, h - tf - ri), ri, 0, kQuarterChords, kChordDegrees);
    o.Ring(At(ro, h - ro), ro, At(tw + ri, h - tf - ri), ri, 90, kQuarterChords, kChordDegrees);
}

void BuildLippedChannel(TOutline& o, double b, double h, double t, double c, double r)
{
    const double R = t + r;
    o.Rectangle(0, R, t, h - R);
    o.Rectangle(R, 0, b - R, t);
    o.Rectangle(R, h - t, b - R, h);
    o.Rectangle(b - t, R, b, c);
    o.Rectangle(b - t, h - c, b, h - R);
    const TYZPoint centres[4] = {At(R, R), At(b - R, R), At(b - R, h - R), At(R, h - R)};
    const double from[4] = {180, 270, 0, 90};
    for (int k = 0; k < 4; ++k)
        o.Ring(centres[k], R, centres[k], r, from[k], kQuarterChords, kChordDegrees, true);
}

void BuildAngle(TOutline& o, double b, double h, double t, double r1, double r2)
{
    o.Triangle(At(0, 0), At(0, h), At(t - r2, h - r2));
    o.Triangle(At(0, h), At(t - r2, h), At(t - r2, h - r2));
    o.Triangle(At(0, 0), At(t - r2, h - r2), At(t, t));
    o.Triangle(At(t, t), At(t - r2, h - r2), At(t, h - r2));
    o.Triangle(At(0, 0), At(b, 0), At(b - r2, t - r2));
    o.Triangle(At(b, 0), At(b - r2, t - r2), At(b, t - r2));
    o.Triangle(At(0, 0), At(t, t), At(b - r2, t - r2));
    o.Triangle(At(t, t), At(b - r2, t), At(b - r2, t - r2));
    // Toe roundings, fanned from their centres; the root fillet, fanned from the inner corner.
    o.Fan(At(t - r2, h - r2), At(t - r2, h - r2), r2, 90, kQuarterChords, -kChordDegrees);
    o.Fan(At(b - r2, t - r2), At(b - r2, t - r2), r2, 90, kQuarterChords, -kChordDegrees);
    o.Fan(At(t, t), At(t + r1, t + r1), r1, 270, kQuarterChords, -kChordDegrees);
}

void BuildChannel(TOutline& o, double b, double h, double tw, double tf, double r)
{
    o.Triangle(At(0, 0), At(0, h), At(tw, h - tf));
    o.Triangle(At(0, 0), At(tw, h - tf), At(tw, tf));
    o.Triangle(At(0, 0), At(tw, tf), At(b, tf));
    o.Triangle(At(0, 0), At(b, tf), At(b, 0));
    o.Triangle(At(0, h), At(b, h), At(b, h - tf));
    o.Triangle(At(0, h), At(b, h - tf), At(tw, h - tf));
    o.Fillet(At(tw, tf), At(tw + r, tf + r), r, 180);
    o.Fillet(At(tw, h - tf), At(tw + r, h - tf - r), r, 90);
}

void BuildBox(TOutline& o, double b, double h, double tw, double tf)
{
    o.Triangle(At(0, 0), At(0, h), At(tw, h - tf));
    o.Triangle(At(0, 0), At(tw, h - tf), At(tw, tf));
    o.Triangle(At(0, 0), At(tw, tf), At(b - tw, tf));
    o.Triangle(At(0, 0), At(b - tw, tf), At(b, 0));
    o.Triangle(At(b, 0), At(b - tw, tf), At(b, h));
    o.Triangle(At(b - tw, tf), At(b - tw, h - tf), At(b, h));
    o.Triangle(At(0, h), At(b, h), At(tw, h - tf));
    o.Triangle(At(tw, h - tf), At(b, h), At(b - tw, h - tf));
}

} // namespace

bool TSection::HasConsistentDimensions() const
{
    auto same = [this](int32_t a, int32_t b) {
        return SameWithin(GetDimension(a), GetDimension(b), kSecondDimensionTolerance);
    };
    switch (FSectionType) {
    case kExchangeShapeRectangle:
        return same(4, 2) && same(3, 1);
    case kExchangeShapeTeeFlangeTop:
    case kExchangeShapeTeeFlangeBottom:
    case kExchangeShapeBox:
        return same(5, 2);
    case kExchangeShapeI:
    case kExchangeShapeAngle:
    case kExchangeShapeChannel:
        return same(6, 2);
    case kExchangeShapeIFourOutstands:
        return same(11, 2);
    case kExchangeShapeZ:
        return same(7, 2);
    case kExchangeShapeRoundBar:
        return same(2, 1);
    case kExchangeShapeCircularTube:
        return same(3, 1);
    case kExchangeShapeTriangularTube:
        return same(4, 1);
    case kExchangeShapeRectangularTube:
        return same(7, 2) && same(8, 1);
    case kExchangeShapeIUnequalFlanges:
        return same(9, 3);
    case kExchangeShapeLippedChannel:
        return same(3, 2);
    case kExchangeShapeTrapezoid:
    case kExchangeShapeTrapezoidFlangeStem:
        return true;
    default:
        return false;
    }
}

void TSection::BuildTriangles(TListTriangle& Triangles) const
{
    Triangles.clear();
    if (!HasConsistentDimensions())
        return;
    const auto d = [this](int32_t i) { return GetDimension(i); };
    TOutline o(Triangles);
    switch (FSectionType) {
    case kExchangeShapeRectangle:
        o.Rectangle(0, 0, d(1), d(2));
        break;
    case kExchangeShapeTeeFlangeTop: {
        const double tw = d(1), h = d(2), b = d(3), tf = d(4);
        o.Rectangle((b - tw) / 2, 0, (b + tw) / 2, h - tf);
        o.Rectangle(0, h - tf, b, h);
        break;
    }
    case kExchangeShapeTeeFlangeBottom: {
        const double tw = d(1), h = d(2), b = d(3), tf = d(4);
        o.Rectangle(0, 0, b, tf);
        o.Rectangle((b - tw) / 2, tf, (b + tw) / 2, h);
        break;
    }
    case kExchangeShapeI:
        BuildI(o, d(1), d(1), d(2), d(3), d(4), d(4), d(5), d(5));
        break;
    case kExchangeShapeIFourOutstands: {
        const double tw = d(1), h = d(2), e = d(5);
        o.Rectangle(e, 0, e + tw, h);
        o.Rectangle(0, 0, e, d(9));
        o.Rectangle(e + tw, 0, e + tw + d(6), d(10));
        o.Rectangle(e - d(3), h - d(7), e, h);
        o.Rectangle(e + tw, h - d(8), e + tw + d(4), h);
        break;
    }
    case kExchangeShapeAngle:
        BuildAngle(o, d(1), d(2), d(3), d(4), d(5));
        break;
    case kExchangeShapeZ: {
        const double tw = d(1), h = d(2), a = d(3), ta = d(4), c = d(5), tc = d(6);
        o.Rectangle(a, 0, a + tw, h);
        o.Rectangle(a + tw, 0, a + tw + c, tc);
        o.Rectangle(0, h - ta, a, h);
        break;
    }
    case kExchangeShapeChannel:
        BuildChannel(o, d(1), d(2), d(3), d(4), d(5));
        break;
    case kExchangeShapeBox:
        BuildBox(o, d(1), d(2), d(3), d(4));
        break;
    case kExchangeShapeRoundBar: {
        const TYZPoint centre = At(d(1) / 2, d(1) / 2);
        o.Fan(centre, centre, d(1) / 2, 0, kCircleChords, kChordDegrees);
        break;
    }
    case kExchangeShapeCircularTube: {
        const TYZPoint centre = At(d(1) / 2, d(1) / 2);
        o.Ring(centre, d(1) / 2, centre, d(1) / 2 - d(2), 0, kCircleChords, kChordDegrees);
        break;
    }
    case kExchangeShapeTriangularTube:
        BuildTriangularTube(o, d(1), d(2), d(3));
        break;
    case kExchangeShapeRectangularTube:
        BuildRectangularTube(o, d(1), d(2), d(3), d(4), d(5), d(6));
        break;
    case kExchangeShapeIUnequalFlanges:
        BuildI(o, d(1), d(2), d(3), d(4), d(5), d(6), d(7), d(8));
        break;
    case kExchangeShapeLippedChannel:
        BuildLippedChannel(o, d(1), d(2), d(4), d(5), d(6));
        break;
    case kExchangeShapeTrapezoid: {
        const double B = d(1), T = d(2), H = d(3);
        BuildTrapezoid(o, std::max(B, T) / 2, B, T, 0, H);
        break;
    }
    case kExchangeShapeTrapezoidFlangeStem: {
        const double F1 = d(1), F2 = d(2), s = d(3), a = d(4), H = d(5);
        o.Rectangle(0, a - H, s, a);
        BuildTrapezoid(o, s / 2, F2, F1, a - H, 0);
        break;
    }
    default:
        break;
    }
}

} // namespace veltrik
