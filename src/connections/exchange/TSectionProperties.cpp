// The section properties of an exchange section, from the triangles of its outline: area, centroid,
// first and second moments, principal axes, elastic and plastic moduli with their neutral axes. The
// torsion constant and the shear areas come from closed formulas per shape code.
#include "connections/exchange/TSection.h"

#include <algorithm>
#include <cmath>

#include "base/MathHelpers.h"

namespace veltrik {

namespace {

// Triangles of no more area than this (fillets of radius 0, toe roundings of a sharp angle) add nothing.
constexpr double kNegligibleTriangle = 1e-7;
// An outline of no more area than this has no properties.
constexpr double kNegligibleArea = 0.0001;
// Products of inertia and differences of second moments below this are zero.
constexpr double kNegligibleMoment = 0.00001;
// Distances from the centroid to an extreme fibre below this give no elastic modulus.
constexpr double kNegligibleDistance = 0.00001;
// The search for a plastic neutral axis ends when the areas on both sides agree within this or the
// bracket is this narrow.
constexpr double kPlasticAreaBalance = 0.001;
constexpr double kPlasticBracket = 0.000001;
// Halving a bracket of doubles more often changes nothing; the limit ends the search on dimensions so
// large (or not finite) that the bracket never narrows to kPlasticBracket.
constexpr int kMaxBisections = 200;
// Sides of a rectangle below this make it vanish in the torsion formula.
constexpr double kNegligibleSide = 0.000001;
// The triangle sum of the torsion constant of other shapes: triangles above this area count.
constexpr double kTorsionTriangle = 0.001;
constexpr double kTorsionFloor = 0.00001;

struct TExtremes {
    double xmin = 1e99;
    double xmax = -1e99;
    double ymin = 1e99;
    double ymax = -1e99;
};

struct TAreaCentroid {
    double A = 0;
    double Xc = 0;
    double Yc = 0;
};

TExtremes ExtremesOf(const TListTriangle& Triangles)
{
    TExtremes e;
    for (const TTriangle& t : Triangles)
        for (const TYZPoint* p : {&t.P1, &t.P2, &t.P3}) {
            e.xmin = std::min(e.xmin, p->y);
            e.xmax = std::max(e.xmax, p->y);
            e.ymin = std::min(e.ymin, p->z);
            e.ymax = std::max(e.ymax, p->z);
        }
    return e;
}

double AreaOf(const TTriangle& t)
{
    return TriangleArea(t.P1, t.P2, t.P3);
}

TYZPoint CentroidOf(const TTriangle& t)
{
    TYZPoint c;
    TriangleCentroid(t.P1, t.P2, t.P3, c);
    return c;
}

// The running mean keeps the centroid exact to rounding for any order of triangles.
TAreaCentroid AreaAndCentroid(const TListTriangle& Triangles)
{
    TAreaCentroid r;
    for (const TTriangle& t : Triangles) {
        const double a = AreaOf(t);
        if (a <= kNegligibleTriangle)
            continue;
        const TYZPoint c = CentroidOf(t);
        r.Xc = r.Xc * r.A / (r.A + a) + a * c.y / (r.A + a);
        r.Yc = r.Yc * r.A / (r.A + a) + a * c.z / (r.A + a);
        r.A += a;
    }
    return r;
}

double SecondMomentAboutHorizontal(const TListTriangle& Triangles, double Yc)
{
    double sum = 0;
    for (const TTriangle& t : Triangles)
        if (AreaOf(t) > kNegligibleTriangle)
            sum += TriangleInertiaY(t.P1, t.P2, t.P3, CentroidOf(t), Yc);
    return sum;
}

double SecondMomentAboutVertical(const TListTriangle& Triangles, double Xc)
{
    double sum = 0;
    for (const TTriangle& t : Triangles)
        if (AreaOf(t) > kNegligibleTriangle)
            sum += TriangleInertiaZ(t.P1, t.P2, t.P3, CentroidOf(t), Xc);
    return sum;
}

struct TPlasticAxis {
    double Position = 0; // of the line that halves the area
    double Modulus = 0;  // the integral of the distance to that line
};

// The line that halves the area, by bisection between the extremes, and the plastic modulus about it.
// Horizontal: lines y = p (areas below and above); else vertical lines x = p (left and right).
TPlasticAxis PlasticAxis(const TListTriangle& Triangles, double lo, double hi, bool Horizontal)
{
    double p = (lo + hi) / 2;
    double position = p;
    for (int pass = 0;; ++pass) {
        if (SameWithin(hi - lo, 0, kPlasticBracket) || pass == kMaxBisections) {
            position = lo;
            break;
        }
        double low = 0;
        double high = 0;
        for (const TTriangle& t : Triangles) {
            double above = 0;
            double below = 0;
            if (Horizontal)
                TriangleAreasAboutY(t.P1, t.P2, t.P3, p, above, below);
            else
                TriangleAreasAboutZ(t.P1, t.P2, t.P3, p, above, below);
            high += above;
            low += below;
        }
        if (std::fabs(high - low) < kPlasticAreaBalance) {
            position = p;
            break;
        }
        if (high > low)
            lo = p;
        else
            hi = p;
        p = (lo + hi) / 2;
    }
    double modulus = 0;
    for (const TTriangle& t : Triangles)
        modulus += Horizontal ? TriangleAbsMomentY(t.P1, t.P2, t.P3, p) : TriangleAbsMomentZ(t.P1, t.P2, t.P3, p);
    return {position, modulus};
}

// Distance to an extreme fibre, when there is one.
bool HasFibre(double Distance)
{
    return !SameWithin(Distance, 0, kNegligibleDistance);
}

double RectangleTorsion(double A, double B)
{
    if (std::fabs(A) < kNegligibleSide || std::fabs(B) < kNegligibleSide)
        return 0;
    const double t = std::min(A, B);
    const double L = std::max(A, B);
    if (10 * t < L)
        return L * t * t * t / 3;
    // Solid rectangle, Roark's formula in full sides.
    return L * t * t * t / 16 * (16.0 / 3 - 3.36 * (t / L) * (1 - std::pow(t, 4) / (12 * std::pow(L, 4))));
}

// Thin-walled closed box by Bredt: IT = 4·Am² / ∮ds/t with Am = bm·hm on the wall mid-lines, walls tw
// (the sides) and tf (top and bottom).
double BredtBoxTorsion(double b, double h, double tw, double tf)
{
    const double bm = b - tw;
    const double hm = h - tf;
    const double denominator = bm * tw + hm * tf;
    if (std::fabs(denominator) < kNegligibleSide)
        return 0;
    return 2 * bm * bm * hm * hm * tw * tf / denominator;
}

// The turned triangles of the principal axes: every corner (x, y) to (x cos a + y sin a, -x sin a + y cos a).
TListTriangle Turned(const TListTriangle& Triangles, double alpha)
{
    const double c = std::cos(alpha);
    const double s = std::sin(alpha);
    auto turn = [c, s](const TYZPoint& p) { return TYZPoint{p.y * c + p.z * s, -p.y * s + p.z * c}; };
    TListTriangle turned;
    turned.reserve(Triangles.size());
    for (const TTriangle& t : Triangles)
        turned.push_back({turn(t.P1), turn(t.P2), turn(t.P3)});
    return turned;
}

} // namespace

double TSection::TorsionConstant(const TListTriangle& Triangles) const
{
    const auto d = [this](int32_t i) { return GetDimension(i); };
    const auto RT = RectangleTorsion;
    switch (FSectionType) {
    case kExchangeShapeRectangle:
        return RT(d(1), d(2));
    case kExchangeShapeTeeFlangeTop:
    case kExchangeShapeTeeFlangeBottom:
        return RT(d(3), d(4)) + RT(d(2) - d(4), d(1));
    case kExchangeShapeI:
        return 1.3 * (2 * RT(d(1), d(4)) + RT(d(2) - 2 * d(4), d(3)));
    case kExchangeShapeIFourOutstands:
        return RT(d(1), d(2)) + RT(d(3), d(7)) + RT(d(4), d(8)) + RT(d(5), d(9)) + RT(d(6), d(10));
    case kExchangeShapeAngle:
        return RT(d(2), d(3)) + RT(d(1) - d(3), d(3));
    case kExchangeShapeZ:
        return RT(d(1), d(2)) + RT(d(3), d(4)) + RT(d(5), d(6));
    case kExchangeShapeChannel:
        return 2 * RT(d(1), d(4)) + RT(d(2) - 2 * d(4), d(3));
    case kExchangeShapeBox:
        return BredtBoxTorsion(d(1), d(2), d(3), d(4));
    case kExchangeShapeRoundBar:
        return M_PI / 2 * std::pow(d(1) / 2, 4);
    case kExchangeShapeCircularTube:
        return M_PI / 2 * (std::pow(d(1) / 2, 4) - std::pow(d(1) / 2 - d(2), 4));
    case kExchangeShapeRectangularTube:
        return BredtBoxTorsion(d(1), d(2), d(4), d(3));
    case kExchangeShapeIUnequalFlanges:
        return RT(d(1), d(5)) + RT(d(3) - d(5) - d(6), d(4)) + RT(d(2), d(6));
    default:
        break;
    }
    // Other outlines: a sum over the triangles, each as a solid of torsion constant A⁴ / (40·Ip).
    double sum = kTorsionFloor;
    for (const TTriangle& t : Triangles) {
        const double a = AreaOf(t);
        if (a <= kTorsionTriangle)
            continue;
        const TYZPoint c = CentroidOf(t);
        const double Ip = TriangleInertiaY(t.P1, t.P2, t.P3, c, c.z) + TriangleInertiaZ(t.P1, t.P2, t.P3, c, c.y);
        if (Ip > 0)
            sum += std::pow(a, 4) / (40 * Ip);
    }
    return sum;
}

void TSection::ShearAreas(double& Avz, double& Avy) const
{
    Avz = 0;
    Avy = 0;
    const auto d = [this](int32_t i) { return GetDimension(i); };
    const double A = GetSurface(0);
    switch (FSectionType) {
    case kExchangeShapeRectangle:
    case kExchangeShapeRoundBar:
    case kExchangeShapeTrapezoid:
        Avz = Avy = A;
        break;
    case kExchangeShapeTeeFlangeTop:
    case kExchangeShapeTeeFlangeBottom:
        Avz = d(1) * d(2);
        Avy = d(3) * d(4);
        break;
    case kExchangeShapeI:
        // Rolled: EN 1993-1-1 6.2.6(3)a, A - 2·b·tf + (tw + 2r)·tf.
        Avz = FRolled ? A - 2 * d(1) * d(4) + (d(3) + 2 * d(5)) * d(4) : d(2) * d(3);
        Avy = 2 * d(1) * d(4);
        break;
    case kExchangeShapeIFourOutstands:
        Avz = d(1) * d(2);
        Avy = d(1) * std::max(d(7), d(8)) + d(3) * d(7) + d(4) * d(8) + d(5) * d(9) + d(1) * std::max(d(9), d(10)) +
              d(6) * d(10);
        break;
    case kExchangeShapeAngle:
        Avz = d(3) * d(2);
        Avy = d(1) * d(3);
        break;
    case kExchangeShapeZ:
        Avz = d(1) * d(2);
        Avy = (d(1) + d(3)) * d(4) + (d(5) + d(1)) * d(6);
        break;
    case kExchangeShapeChannel:
        // Rolled: EN 1993-1-1 6.2.6(3)c, A - 2·b·tf + (tw + r)·tf.
        Avz = FRolled ? A - 2 * d(1) * d(4) + (d(3) + d(5)) * d(4) : d(3) * d(2);
        Avy = 2 * d(1) * d(4);
        break;
    case kExchangeShapeBox:
        Avz = 2 * d(3) * d(2);
        Avy = 2 * d(4) * d(1);
        break;
    case kExchangeShapeCircularTube:
        // 0.6·A is kept where EN 1993-1-1 6.2.6(3)g gives 2A/π: the connection program expects it.
        Avz = Avy = 0.6 * A;
        break;
    case kExchangeShapeTriangularTube:
        Avz = Avy = 2.0 / 3 * A;
        break;
    case kExchangeShapeRectangularTube:
        if (d(1) + d(2) != 0) {
            Avz = A * d(2) / (d(1) + d(2));
            Avy = A * d(1) / (d(1) + d(2));
        }
        break;
    case 14:
    case 15:
        Avz = d(2) * d(3);
        Avy = 2 * d(1) * d(3);
        break;
    case kExchangeShapeIUnequalFlanges:
        Avz = d(3) * d(4);
        Avy = d(2) * d(6) + d(1) * d(5);
        break;
    case 17:
        Avz = FRolled ? A - 4 * d(1) * d(4) + 2 * (2 * d(5) + d(3)) * d(4) : 2 * d(2) * d(3);
        Avy = 4 * d(1) * d(4);
        break;
    case 18:
        Avz = FRolled
                  ? A - 2 * d(1) * d(4) + 2 * (2 * d(5) + d(3)) * d(4) - 2 * d(6) * d(9) + 2 * (2 * d(10) + d(8)) * d(9)
                  : d(2) * d(3) + d(7) * d(8);
        Avy = 2 * d(1) * d(4) + 2 * d(6) * d(9);
        break;
    case 19:
        Avz = 2 * d(3) * d(2);
        Avy = 2 * d(1) * d(3);
        break;
    case 20:
        Avz = FRolled ? A - 4 * d(1) * d(4) + 2 * (d(5) + d(3)) * d(4) : 2 * d(3) * d(2);
        Avy = 4 * d(1) * d(4);
        break;
    case 21:
        Avz = d(1) * d(5);
        Avy = (d(3) + d(4)) * d(5);
        break;
    case 22:
        Avz = d(2) * d(4) + 2 * d(7) * d(11);
        Avy = 2 * d(1) * d(5) + d(8) * d(10);
        break;
    case 23:
        Avz = d(3) * d(2) + 2 * d(6) * d(9);
        Avy = d(8) * d(7) + 2 * d(1) * d(4);
        break;
    case kExchangeShapeLippedChannel:
        Avz = d(2) * d(4);
        Avy = 2 * d(1) * d(4);
        break;
    case kExchangeShapeTrapezoidFlangeStem:
        Avz = (d(1) + d(2)) / 2 * d(4);
        Avy = d(3) * d(5);
        break;
    default:
        break;
    }
}

void TSection::ComputeProperties()
{
    TListTriangle triangles;
    BuildTriangles(triangles);
    const TExtremes e = ExtremesOf(triangles);
    const TAreaCentroid ac = AreaAndCentroid(triangles);
    TSectionProperties& p = PropertiesForWriting(0);
    p.Surface = ac.A;
    if (ac.A <= kNegligibleArea)
        return;
    const double A = ac.A;
    const double Xc = ac.Xc;
    const double Yc = ac.Yc;
    p.Ys = Xc - e.xmin;
    p.Zs = Yc - e.ymin;

    p.Sy = p.Sz = p.Iyz = 0;
    for (const TTriangle& t : triangles) {
        const double a = AreaOf(t);
        if (a <= kNegligibleTriangle)
            continue;
        const TYZPoint c = CentroidOf(t);
        p.Sy += (c.z - e.ymin) * a;
        p.Sz += (c.y - e.xmin) * a;
        p.Iyz += TriangleProductInertia(t.P1, t.P2, t.P3, c) + (c.y - Xc) * (c.z - Yc) * a;
    }
    p.Iy = SecondMomentAboutHorizontal(triangles, Yc);
    p.Iz = SecondMomentAboutVertical(triangles, Xc);
    p.ry = std::sqrt(p.Iy / A);
    p.rz = std::sqrt(p.Iz / A);

    if (std::fabs(p.Iyz) < kNegligibleMoment)
        p.alpha = 0;
    else if (std::fabs(p.Iy - p.Iz) < kNegligibleMoment)
        p.alpha = M_PI / 4;
    else
        p.alpha = 0.5 * std::atan(2 * p.Iyz / (p.Iz - p.Iy));

    if (HasFibre(e.ymax - Yc))
        p.Wyu = p.Iy / (e.ymax - Yc);
    if (HasFibre(Yc - e.ymin))
        p.Wyb = p.Iy / (Yc - e.ymin);
    if (HasFibre(e.xmax - Xc))
        p.Wzr = p.Iz / (e.xmax - Xc);
    if (HasFibre(Xc - e.xmin))
        p.Wzl = p.Iz / (Xc - e.xmin);

    const TPlasticAxis aboutY = PlasticAxis(triangles, e.ymin, e.ymax, true);
    p.Zplyz = aboutY.Position - e.ymin;
    p.Wply = aboutY.Modulus;
    const TPlasticAxis aboutZ = PlasticAxis(triangles, e.xmin, e.xmax, false);
    p.Yplyz = aboutZ.Position - e.xmin;
    p.Wplz = aboutZ.Modulus;

    p.IT = TorsionConstant(triangles);
    ShearAreas(p.Avz, p.Avy);
    p.Iw = WarpingConstant();

    if (std::fabs(p.alpha) < kNegligibleMoment) {
        // Principal axes along the section's own: the values are copied. The fibres about the horizontal
        // axis go to the zeta moduli here, where the turned branch below gives them to the psi moduli;
        // the connection program reads them so.
        p.Ipsi = p.Iy;
        p.Izetha = p.Iz;
        p.Wzethau = p.Wyu;
        p.Wzethab = p.Wyb;
        p.Wpsiu = p.Wzl;
        p.Wpsib = p.Wzr;
        p.Zplpsizetha = p.Zplyz;
        p.Yplpsizetha = p.Yplyz;
        p.Wplpsi = p.Wply;
        p.Wplzetha = p.Wplz;
    } else {
        const TListTriangle turned = Turned(triangles, p.alpha);
        const TExtremes te = ExtremesOf(turned);
        const TAreaCentroid tc = AreaAndCentroid(turned);
        p.Ipsi = SecondMomentAboutHorizontal(turned, tc.Yc);
        p.Izetha = SecondMomentAboutVertical(turned, tc.Xc);
        if (HasFibre(te.ymax - tc.Yc))
            p.Wpsiu = p.Ipsi / (te.ymax - tc.Yc);
        if (HasFibre(tc.Yc - te.ymin))
            p.Wpsib = p.Ipsi / (tc.Yc - te.ymin);
        if (HasFibre(te.xmax - tc.Xc))
            p.Wzethau = p.Izetha / (te.xmax - tc.Xc);
        if (HasFibre(tc.Xc - te.xmin))
            p.Wzethab = p.Izetha / (tc.Xc - te.xmin);
        const TPlasticAxis aboutPsi = PlasticAxis(turned, te.ymin, te.ymax, true);
        p.Yplpsizetha = aboutPsi.Position - te.ymin;
        p.Wplpsi = aboutPsi.Modulus;
        const TPlasticAxis aboutZeta = PlasticAxis(turned, te.xmin, te.xmax, false);
        p.Zplpsizetha = aboutZeta.Position - te.xmin;
        p.Wplzetha = aboutZeta.Modulus;
    }
    FPropertyCalculated = true;
}

} // namespace veltrik
