#include "model/ShapeProperties.h"

#include "base/GeometryMath.h"
#include "model/SectionCharacteristics.h"
#include "model/ShapeContours.h"
#include "model/TriangularTube.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace veltrik {

namespace {

constexpr double Pi = 3.1415926535898;
constexpr double TwoPi = 6.2831853071796;
constexpr double PiOver6 = 0.5235987755983;
// Area of the four corner pieces between a square r x r and its quarter circles, per r²: 4 - pi.
constexpr double CornerAreaFactor = 0.8584073464102;
// Overlap test of code 13's outlines.
constexpr double OverlapTolerance = 1e-5;

using TMember = double TShapeProperties::*;
constexpr std::array<TMember, ShapePropertyCount> Fields = {
    &TShapeProperties::A,    &TShapeProperties::Iy,  &TShapeProperties::Wy,  &TShapeProperties::WplY,
    &TShapeProperties::iiY,  &TShapeProperties::AVZ, &TShapeProperties::Iz,  &TShapeProperties::Wz,
    &TShapeProperties::WplZ, &TShapeProperties::iiZ, &TShapeProperties::AVY, &TShapeProperties::IT,
    &TShapeProperties::IW,   &TShapeProperties::IU,  &TShapeProperties::iiU, &TShapeProperties::IV,
    &TShapeProperties::iiV};

double Sq(double x)
{
    return x * x;
}
double Cube(double x)
{
    return x * x * x;
}
double Pow4(double x)
{
    return Sq(Sq(x));
}

// Radius of gyration, 0 for a vanishing area.
double Gyration(double I, double A)
{
    return A > 0.001 ? std::sqrt(I / A) : 0.0;
}

void SetGyrationRadii(TShapeProperties& p)
{
    p.iiY = Gyration(p.Iy, p.A);
    p.iiZ = Gyration(p.Iz, p.A);
}

// Area, second moments and the elastic and plastic moduli from the shape's outline.
void TakeFromContours(const TSectionParts& parts, TShapeProperties& p)
{
    const TSectionCharacteristics c = CalculCaracteristiques(parts);
    p.A = c.Area;
    p.Iy = c.Iy;
    p.Iz = c.Iz;
    p.Wy = c.WelY;
    p.Wz = c.WelZ;
    if (!c.PlasticValid) {
        ReportCharacteristicsFailure("Invalid floating point operation");
        return;
    }
    p.WplY = c.WplY;
    p.WplZ = c.WplZ;
}

// The outputs that invalid code-13 and code-20 geometry sets to zero; IU..iiV are zero already.
void ZeroTubeOutputs(TShapeProperties& p)
{
    p.A = p.Iy = p.Wy = p.WplY = p.AVY = p.AVZ = p.IW = p.iiY = p.iiZ = p.Iz = p.Wz = p.WplZ = p.IT = 0;
}

void Rectangle(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double b = D[0], h = D[1];
    p.A = b * h;
    p.Iy = b * Cube(h) / 12;
    p.Wy = b * Sq(h) / 6;
    p.WplY = b * Sq(h) / 4;
    p.AVZ = p.A;
    p.Iz = h * Cube(b) / 12;
    p.Wz = h * Sq(b) / 6;
    p.WplZ = h * Sq(b) / 4;
    p.AVY = p.A;
    SetGyrationRadii(p);
    const double m = std::min(b, h), M = std::max(b, h);
    // Saint-Venant torsion of the solid rectangle by Roark's series approximation.
    p.IT = m <= 1e-5 ? 0.0 : (Cube(m) * M / 16) * (16.0 / 3.0 - 3.36 * (m / M) * (1 - Pow4(m) / (12 * Pow4(M))));
    p.IW = 0;
}

void TeeSection(int shape, const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double tw = D[0], h = D[1], b = D[2], tf = D[3];
    TakeFromContours(ShapeContours(shape, D), p);
    SetGyrationRadii(p);
    p.AVZ = 0.9 * (p.A - b * tf);
    p.AVY = p.A;
    p.IT = (h - tf) * Cube(tw) / 3 + b * Cube(tf) / 3;
    p.IW = 0;
}

// Rolled I and H with root radius r: the plates plus the four fillets, each (1 - pi/4) r² with its
// centroid 0.2234 r from the faces it joins.
void RolledI(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double b = D[0], h = D[1], tw = D[2], tf = D[3], r = D[4];
    const double hw = h - 2 * tf;
    p.A = tw * hw + 2 * b * tf + CornerAreaFactor * Sq(r);
    p.Iy = (b * Cube(h) - (b - tw) * Cube(hw)) / 12 + 0.03 * Pow4(r) + 0.2146 * Sq(r) * Sq(hw - 0.4468 * r);
    p.Wy = h > 0.001 ? 2 * p.Iy / h : 0.0;
    p.WplY =
        tw * Sq(h) / 4 + tf * (h - tf) * (b - tw) + CornerAreaFactor * Sq(r) * hw / 2 - 0.5752220392306 * Cube(r) / 3;
    // EN 1993-1-1 6.2.6(3)(a)
    p.AVZ = p.A - 2 * b * tf + (tw + 2 * r) * tf;
    p.Iz = (hw * Cube(tw) + 2 * tf * Cube(b)) / 12 + 0.03 * Pow4(r) + 0.2146 * Sq(r) * Sq(tw + 0.4468 * r);
    p.Wz = b > 0.001 ? 2 * p.Iz / b : 0.0;
    p.WplZ = tf * Sq(b) / 2 + hw * Sq(tw) / 4 + 0.4292036732051 * tw * Sq(r) + 0.19174067974353 * Cube(r);
    p.AVY = p.A - tw * h + tw * (2 * r + tf);
    SetGyrationRadii(p);
    if (tf <= 1e-9) {
        p.IT = 0;
    } else {
        // The plates' thin-walled values plus the web-to-flange junctions with their fillets
        // (inscribed circle D of the junction).
        const double Dj = (Sq(tf + r) + Sq(tw / 2 + r) - Sq(r)) / (tf + 2 * r);
        p.IT = 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * Pow4(Dj) + hw * Cube(tw) / 3 +
               (2.0 / 3.0) * (b - 0.63 * tf) * Cube(tf);
    }
    // Doubly symmetric I: Iw = Iz,flange (h - tf)² / 2
    p.IW = Sq(h - tf) * tf * Cube(b) / 24;
}

void GeneralI(const TShapeDimensionValues& D, TShapeProperties& p)
{
    TakeFromContours(ShapeContours(5, D), p);
    SetGyrationRadii(p);
    // GeneralShapeShearAreas: the web, plus any outstand given with a negative width.
    p.AVZ = D[0] * D[1];
    for (int k = 2; k <= 5; ++k)
        if (D[k] < 0)
            p.AVZ += D[k] * D[k + 4];
    const double top =
        std::max({D[7] * (D[3] + D[0]), D[6] * (D[2] + D[0]), (D[2] + D[3] + D[0]) * std::min(D[6], D[7])});
    const double bottom =
        std::max({D[9] * (D[5] + D[0]), D[8] * (D[4] + D[0]), (D[4] + D[5] + D[0]) * std::min(D[8], D[9])});
    p.AVY = std::max(p.AVZ, top + bottom);
    const std::array<std::pair<double, double>, 5> plates = {
        {{D[0], D[1]}, {D[2], D[6]}, {D[3], D[7]}, {D[4], D[8]}, {D[5], D[9]}}};
    p.IT = 0;
    for (const auto& [a, c] : plates)
        p.IT += Cube(std::min(a, c)) * std::max(a, c) / 3;
    p.IW = 0;
}

// Rolled angle with root radius r1 and toe radii r2, from the first and second moments about its outer
// faces; the principal values from the product of inertia.
void Angle(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double b = D[0], h = D[1], t = D[2], r1 = D[3], r2 = D[4];
    p.A = b * t + (h - t) * t + 0.2146 * Sq(r1) - 0.4292 * Sq(r2);
    const double root = 0.2146 * Sq(r1) * (t + 0.2234 * r1);
    const double Sz =
        root + (Sq(h) - Sq(t)) * t / 2 + Sq(t) * b / 2 - 0.2146 * Sq(r2) * ((t - 0.2234 * r2) + (h - 0.2234 * r2));
    const double Sy =
        root + Sq(t) * (h - t) / 2 + Sq(b) * t / 2 - 0.2146 * Sq(r2) * ((t - 0.2234 * r2) + (b - 0.2234 * r2));
    const bool hasArea = std::fabs(p.A) > 1e-28;
    const double ez = hasArea ? Sz / p.A : 0.0; // above the horizontal leg's underside
    const double ey = hasArea ? Sy / p.A : 0.0; // from the vertical leg's outer face

    const double rootSquare = 0.2146 * Sq(r1) * Sq(t + 0.2234 * r1);
    p.Iy = 0.0075 * Pow4(r1) + Cube(h - t) * t / 12 + Cube(t) * b / 12 + rootSquare + Sq(h + t) * (h - t) * t / 4 +
           Cube(t) * b / 4 - 0.2146 * Sq(r2) * (Sq(h - 0.2234 * r2) + Sq(t - 0.2234 * r2)) - 0.015 * Pow4(r2) - Sz * ez;
    p.Wy = std::fabs(h - ez) > 1e-6 ? p.Iy / (h - ez) : 0.0;
    p.AVZ = t * h;
    p.Iz = 0.0075 * Pow4(r1) + Cube(t) * (h - t) / 12 + Cube(b) * t / 12 + rootSquare + Cube(t) * (h - t) / 4 +
           Cube(b) * t / 4 - 0.2146 * Sq(r2) * (Sq(t - 0.2234 * r2) + Sq(b - 0.2234 * r2)) - 0.015 * Pow4(r2) - Sy * ey;
    p.Wz = std::fabs(b - ey) > 1e-28 ? p.Iz / (b - ey) : 0.0;
    // An angle bends about its geometric axes with an inclined neutral axis, and a plastic neutral axis that
    // halves the area parallel to y or z carries a moment about the other axis as well: the section is given
    // its elastic moduli as its plastic ones, which every check may take safely.
    p.WplY = p.Wy;
    p.WplZ = p.Wz;
    p.AVY = t * b;
    SetGyrationRadii(p);

    const double Iyz =
        0.2146 * Sq(r1) * (t + 0.5756 * r1 - ez) * (t + 0.5756 * r1 - ey) +
        (Pi / 4) * Sq(r2) *
            ((h - 0.5756 * r2 - ez) * (t - 0.5756 * r2 - ey) + (t - 0.5756 * r2 - ez) * (b - 0.5756 * r2 - ey)) +
        (h - t - r2) * (t / 4) * (h - r2 + t - 2 * ez) * (t - 2 * ey) +
        (b - r2) * (t / 4) * (b - r2 - 2 * ey) * (t - 2 * ez) +
        (t - r2) * (r2 / 4) * ((2 * h - r2 - 2 * ez) * (t - r2 - 2 * ey) + (t - r2 - 2 * ez) * (2 * b - r2 - 2 * ey)) -
        0.033 * Pow4(r2) - 0.0108 * Pow4(r1);
    const double alpha = std::fabs(p.Iz - p.Iy) < 1e-6 ? Pi / 4 : std::atan(2 * Iyz / (p.Iz - p.Iy)) / 2;
    const double s = std::sin(alpha), c = std::cos(alpha), s2 = std::sin(2 * alpha);
    p.IU = Sq(s) * p.Iz + Sq(c) * p.Iy - s2 * Iyz;
    p.IV = s2 * Iyz + Sq(c) * p.Iz + Sq(s) * p.Iy;
    // The half-angle of the arc tangent finds one principal axis; which one depends on the sign of Iz - Iy.
    // U is the major axis and V the minor one (EN 10056-1), whichever leg is the longer: a minor iiV too large
    // would overstate the buckling resistance about the weak axis.
    if (p.IU < p.IV)
        std::swap(p.IU, p.IV);
    const bool hasGyration = std::fabs(p.A) > 1e-6;
    p.iiU = hasGyration ? std::sqrt(p.IU / p.A) : 0.0;
    p.iiV = hasGyration ? std::sqrt(p.IV / p.A) : 0.0;
    p.IT = (h - t) * Cube(t) / 3 + b * Cube(t) / 3;
    p.IW = 0;
}

void ZedSection(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double tw = D[0], h = D[1];
    TakeFromContours(ShapeContours(7, D), p);
    SetGyrationRadii(p);
    ZedShearAreas(D, p.AVY, p.AVZ);
    p.IT = (h - D[3] - D[5]) * Cube(tw) / 3 + (tw + D[4]) * Cube(D[5]) / 3 + (tw + D[2]) * Cube(D[3]) / 3;
    const double a = (D[2] + D[4]) / 2, c = (D[3] + D[5]) / 2;
    const double N = tw * (h - c) + 2 * (tw + a) * c;
    p.IW = std::fabs(N) > 1e-28 ? (2 - 3 * (tw + a) * c / N) * Sq(h - c) * Cube(tw + a) * c / 12 : 0.0;
}

} // namespace

void ZedShearAreas(const TShapeDimensionValues& D, double& AvY, double& AvZ)
{
    const double tw = D[0], h = D[1];
    AvZ = tw * h;
    AvY = (tw + D[2]) * D[3] + (tw + D[4]) * D[5];
}

namespace {

// Chords per root fillet of the channel outline: the area the chords add to a fillet of radius r is below
// 1e-5 r², far inside the tables' rounding.
constexpr int ChannelFilletChords = 64;

// The plastic modulus of a rolled channel about z from its outline with the root fillets as fine chords.
// The neutral axis halves the area and lies in the flanges or the fillets, so the web does not lie on one
// side of it over the full height: a closed formula that counts it so overstates Wpl,z (1.7 % on a UPE 200).
double ChannelPlasticModulusZ(double b, double h, double tw, double tf, double r)
{
    // Clockwise from the web's back at the bottom: up the back, along the top flange, down its tip, back
    // along its underside to the upper fillet, down the web face, the lower fillet, out to the lower tip.
    std::vector<std::pair<double, double>> points = {{0, 0}, {0, h}, {b, h}, {b, h - tf}};
    const auto fillet = [&](double cz, double from, double to) {
        for (int i = 0; i <= ChannelFilletChords; ++i) {
            const double a = from + (to - from) * i / ChannelFilletChords;
            points.emplace_back(tw + r + r * std::cos(a), cz + r * std::sin(a));
        }
    };
    constexpr double Quarter = 1.5707963267948966;
    if (r > 0) {
        fillet(h - tf - r, Quarter, 2 * Quarter); // from the flange's underside to the web face
        fillet(tf + r, 2 * Quarter, 3 * Quarter); // from the web face to the lower flange's top
    } else {
        points.emplace_back(tw, h - tf);
        points.emplace_back(tw, tf);
    }
    points.emplace_back(b, tf);
    points.emplace_back(b, 0);
    TSectionParts parts;
    parts.AddPolygon(points);
    const TSectionCharacteristics c = CalculCaracteristiques(parts);
    return c.PlasticValid ? c.WplZ : 0.0;
}

// Rolled channel with root radius r: plates and two fillets of (1 - pi/4) r².
void Channel(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double b = D[0], h = D[1], tw = D[2], tf = D[3], r = D[4];
    const double hw = h - 2 * tf;
    constexpr double k = 0.21460183660255;
    p.A = 2 * (tw * (h / 2 - tf) + tf * b + k * Sq(r));
    p.Iy = tw * Cube(hw) / 12 + 2 * (tf * b * Sq((h - tf) / 2) + b * Cube(tf) / 12 + 0.00755 * Pow4(r) +
                                     k * Sq(r) * Sq(h / 2 - tf - 0.2234 * r));
    p.Wy = std::fabs(h) > 1e-28 ? 2 * p.Iy / h : 0.0;
    p.WplY = 2 * (tw * (h / 2 - tf) * hw / 4 + tf * b * (h - tf) / 2 + k * Sq(r) * (h / 2 - tf - 0.2234 * r));
    // EN 1993-1-1 6.2.6(3)(b)
    p.AVZ = p.A - 2 * b * tf + (tw + r) * tf;
    const double halfArea = b * tf + (h / 2 - tf) * tw + k * Sq(r);
    const double ey = halfArea > 1e-28
                          ? (k * Sq(r) * (tw + 0.2234 * r) + tf * Sq(b) / 2 + (h / 2 - tf) * Sq(tw) / 2) / halfArea
                          : 0.0; // from the web's back
    p.Iz = 2 * (k * Sq(r) * Sq(ey - tw - 0.2234 * r) + tf * b * Sq(ey - b / 2) + tw * (h / 2 - tf) * Sq(ey - tw / 2) +
                Cube(tw) * hw / 24 + tf * Cube(b) / 12 + 0.00755 * Pow4(r));
    p.Wz = std::fabs(b - ey) > 1e-28 ? p.Iz / (b - ey) : 0.0;
    p.WplZ = tf > 1e-28 && tw > 1e-28 ? ChannelPlasticModulusZ(b, h, tw, tf, r) : 0.0;
    p.AVY = tw * (r / 2 + tw) + 2 * b * tf;
    SetGyrationRadii(p);
    if (tf <= 1e-9) {
        p.IT = 0;
    } else {
        const double alphaC =
            0.1231 * r / tf + 0.2621 * tw / tf - 0.0752 * r * tw / Sq(tf) - 0.0945 * Sq(tw) / Sq(tf) - 0.0908;
        const double Dj = 2 * (3 * r + tf + tw - std::sqrt(2 * (tf + 2 * r) * (tw + 2 * r)));
        p.IT = 2 * alphaC * Pow4(Dj) + hw * Cube(tw) / 3 + 2 * b * Cube(tf) / 3 - 0.42 * Pow4(tf);
    }
    if (p.Iy <= 1e-9) {
        p.IW = 0;
    } else {
        const double If = Sq(h - tf) * tf * b / 4 + b * Cube(tf) / 12;
        p.IW = (Sq(b - tw / 2) / 3) * (Sq(If) + 2 * If * tw * Cube(hw) / 12) / p.Iy;
    }
}

void SharpHollowRectangle(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double b = D[0], h = D[1], tv = D[2], th = D[3];
    TakeFromContours(ShapeContours(9, D), p);
    SetGyrationRadii(p);
    p.AVZ = 2 * h * tv;
    p.AVY = 2 * b * th;
    if (b > 1e-6 && h > 1e-6 && tv > 1e-6 && th > 1e-6) {
        // Bredt: 4 Am² / (integral of ds / t) over the wall's mid-line
        p.IT = 2 * Sq(h - th) * Sq(b - tv) / (h / tv + b / th);
    } else if (std::nearbyint(tv - th) != 0) {
        p.IT = 2 * (h - 2 * th) * Cube(tv) / 3 + 2 * b * Cube(th) / 3;
    } else if (std::fabs(h + b) > 1e-6) {
        p.IT = 2 * tv * Sq(h - tv) * Sq(b - tv) / (h + b);
    } else {
        p.IT = 0;
    }
    p.IW = 0;
}

void SolidCircle(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double d = D[0];
    TakeFromContours(ShapeContours(10, D), p);
    SetGyrationRadii(p);
    p.AVZ = p.AVY = p.A;
    p.IT = Pi * Pow4(d) / 32;
    p.IW = 0;
}

void HollowCircle(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double d = D[0], t = D[1];
    TakeFromContours(ShapeContours(11, D), p);
    SetGyrationRadii(p);
    // EN 1993-1-1 6.2.6(3)(g)
    p.AVZ = p.AVY = 2 * p.A / Pi;
    p.IT = Pi * (Pow4(d) - Pow4(d - 2 * t)) / 32;
    p.IW = 0;
}

void TriangularTube(const TShapeDimensionValues& D, TShapeProperties& p)
{
    const double D1 = D[0], t = D[1], r = D[2], R = r + t;
    if (R > D1 / 2) {
        ZeroTubeOutputs(p);
        return;
    }
    TakeFromContours(ShapeContours(20, D), p);
    p.A = TriangularTubeArea(D1, r, t);
    p.IT = TriangularTubeTorsion(D1, r, t);
    SetGyrationRadii(p);
    p.AVY = p.AVZ = (t * D1 + 2 * t * ((std::sqrt(3.0) / 2) * (D1 - 2 * R) + 2 * R) / std::cos(PiOver6)) / 2;
    p.IW = 0;
}

TVector3 OutlinePoint(const Coordon& c, int i)
{
    return {c.Y[i], c.Z[i], 0.0};
}

} // namespace

TShapePropertyArray ToArray(const TShapeProperties& p)
{
    TShapePropertyArray a{};
    for (size_t i = 0; i < ShapePropertyCount; ++i)
        a[i] = p.*Fields[i];
    return a;
}

TShapeProperties FromArray(const TShapePropertyArray& a)
{
    TShapeProperties p;
    for (size_t i = 0; i < ShapePropertyCount; ++i)
        p.*Fields[i] = a[i];
    return p;
}

TShapeDimensionValues DimensionValues(const TShapeDimensions& dims)
{
    TShapeDimensionValues d{};
    for (size_t i = 0; i < ShapeDimensionCount; ++i)
        d[i] = Real48ToDouble(dims[i]);
    return d;
}

TShapeDimensionValues DimensionsAtHeight(int Shape, TShapeDimensionValues D, double H, double sameHeightFraction)
{
    if (Shape >= 1 && Shape <= 9) {
        D[1] = H;
    } else if (Shape == 10 || Shape == 11 || Shape == 20) {
        D[0] = H;
    } else if (Shape == 13) {
        const double t = std::fabs(D[6] - D[1]) > 1e-5 ? (H - D[1]) / (D[6] - D[1]) : sameHeightFraction;
        D[0] = D[0] + (D[5] - D[0]) * t;
        D[1] = H;
    }
    return D;
}

namespace {

// The corner piece between a square r x r and its quarter circle: area (1 - pi/4) r², first moment
// (5/6 - pi/4) r³ and second moment (1 - 5 pi/16) r^4 about either straight edge.
constexpr double kSpandrelArea = 0.21460183660255172;
constexpr double kSpandrelFirstMoment = 0.04793516993588509;
constexpr double kSpandrelSecondMoment = 0.01825229575318965;

// A solid b x h rectangle with its four corners rounded to radius r, about its centroidal axes: second
// moments and the first moment of the half above (right of) the axis.
struct TRoundedRectangle {
    double Iy = 0, Iz = 0, HalfMomentY = 0, HalfMomentZ = 0;
};

// The four corner pieces' second moment about the axis at distance c from the edge they sit on, and the
// two upper pieces' first moment about it.
double CornerSecondMoment(double c, double r)
{
    return 4 * (Sq(c) * kSpandrelArea * Sq(r) - 2 * c * kSpandrelFirstMoment * Cube(r) + kSpandrelSecondMoment * Pow4(r));
}
double CornerFirstMoment(double c, double r)
{
    return 2 * (c * kSpandrelArea * Sq(r) - kSpandrelFirstMoment * Cube(r));
}

TRoundedRectangle RoundedRectangleValues(double b, double h, double r)
{
    TRoundedRectangle v;
    if (!(b > 0) || !(h > 0))
        return v;
    v.Iy = b * Cube(h) / 12 - CornerSecondMoment(h / 2, r);
    v.Iz = h * Cube(b) / 12 - CornerSecondMoment(b / 2, r);
    v.HalfMomentY = b * Sq(h) / 8 - CornerFirstMoment(h / 2, r);
    v.HalfMomentZ = h * Sq(b) / 8 - CornerFirstMoment(b / 2, r);
    return v;
}

} // namespace

double RolledITorsionPolynomial(double b, double h, double tw, double tf, double r)
{
    if (!(tf > 0))
        return 0.0;
    const double alpha = -0.042 + 0.2204 * tw / tf + 0.1355 * r / tf - 0.0865 * r * tw / Sq(tf) - 0.0725 * Sq(tw) / Sq(tf);
    const double D1 = (Sq(tf + r) + (r + tw / 4) * tw) / (2 * r + tf);
    return 2.0 / 3.0 * b * Cube(tf) + (h - 2 * tf) * Cube(tw) / 3 + 2 * alpha * Pow4(D1) - 0.420 * Pow4(tf);
}

double RhsAreaWithRadii(double b, double h, double th, double tv, double ri, double ro)
{
    return b * h - (b - 2 * tv) * (h - 2 * th) - CornerAreaFactor * Sq(ro) + CornerAreaFactor * Sq(ri);
}

double RhsMidlineArea(double b, double h, double th, double tv, double rm)
{
    return (b - tv) * (h - th) - CornerAreaFactor * Sq(rm);
}

double RhsTorsionWithRadii(double b, double h, double th, double tv, double ri, double ro)
{
    const double rm = (ro + ri) / 2;
    const double Am = RhsMidlineArea(b, h, th, tv, rm);
    double S = 0; // integral of ds / t round the mid-line
    if (std::fabs(th) > 0.001)
        S += (b - tv - 2 * rm) * 2 / th;
    if (std::fabs(tv) > 0.001)
        S += (h - th - 2 * rm) * 2 / tv;
    if (std::fabs((th + tv) / 2) > 0.001)
        S += TwoPi * rm / ((th + tv) / 2);
    if (!(std::fabs(S) > 0.001))
        return 0.0;
    // EN 10210-2 Annex B: I_t = t^3 p / 3 + 2 K A_h with K = 2 A_h t / p, p the mid-line's length: Bredt's
    // closed cell plus the walls' own open-section share.
    const double t = (th + tv) / 2;
    const double p = (b - tv - 2 * rm) * 2 + (h - th - 2 * rm) * 2 + TwoPi * rm;
    return 4 * Sq(Am) / S + Cube(t) * p / 3;
}

double TriangularTubeArea(double D1, double r, double t)
{
    const double R = r + t;
    return 3 * t * (D1 - 2 * R) + Pi * (Sq(R) - Sq(r));
}

double TriangularTubeTorsion(double D1, double r, double t)
{
    const double rm = r + t / 2;
    const double s = D1 - 2 * (r + t);
    const double Am = TriangularTubeEnclosedArea(D1, r, t);
    const double U = 3 * s + TwoPi * rm;
    return std::fabs(U) >= 1e-5 ? 4 * Sq(Am) * t / U : 0.0;
}

bool RhsRadiiGeometryValid(const TShapeDimensionValues& D, bool testWalls)
{
    const double b = D[0], h = D[1], th = D[2], tv = D[3], ri = D[4], ro = D[7];
    if (ro > b / 2 || ro > h / 2 || ri > b / 2 - tv || ri > h / 2 - th)
        return false;
    return !testWalls || (th > 0 && tv > 0);
}

bool RhsRadiiContoursOverlap(const TShapeDimensionValues& D)
{
    const TSectionParts parts = ShapeContours(13, D);
    const Coordon& outer = parts.Parts[0];
    const Coordon& inner = parts.Parts[1];
    // The outer top-left corner against the inner left wall and the inner top-left corner.
    const std::array<std::array<int, 4>, 4> pairs = {{{2, 3, 11, 10}, {2, 3, 10, 9}, {3, 4, 9, 8}, {3, 4, 8, 7}}};
    TVector3 meeting{};
    for (const auto& [a1, a2, b1, b2] : pairs) {
        if (IntersectSegments3D(OutlinePoint(outer, a1), OutlinePoint(outer, a2), OutlinePoint(inner, b1),
                                OutlinePoint(inner, b2), meeting, OverlapTolerance))
            return true;
    }
    return false;
}

void HollowRectangleWithRadii(const TShapeDimensionValues& D, bool testWalls, TShapeProperties& p)
{
    if (!RhsRadiiGeometryValid(D, testWalls) || RhsRadiiContoursOverlap(D)) {
        ZeroTubeOutputs(p);
        return;
    }
    const double b = D[0], h = D[1], th = D[2], tv = D[3], ri = D[4], ro = D[7];
    // The outline's exact values: the outer rounded rectangle less the inner one. A polygon through the
    // corner arcs would cut them short (1.2 % of I_y on an RHS 200x100x8).
    const TRoundedRectangle outer = RoundedRectangleValues(b, h, ro);
    const TRoundedRectangle inner = RoundedRectangleValues(b - 2 * tv, h - 2 * th, ri);
    p.Iy = outer.Iy - inner.Iy;
    p.Iz = outer.Iz - inner.Iz;
    p.Wy = h > 0 ? 2 * p.Iy / h : 0.0;
    p.Wz = b > 0 ? 2 * p.Iz / b : 0.0;
    p.WplY = 2 * (outer.HalfMomentY - inner.HalfMomentY);
    p.WplZ = 2 * (outer.HalfMomentZ - inner.HalfMomentZ);
    p.A = RhsAreaWithRadii(b, h, th, tv, ri, ro);
    p.AVY = 2 * th * b;
    p.AVZ = 2 * tv * h;
    p.IT = RhsTorsionWithRadii(b, h, th, tv, ri, ro);
    p.IW = 0;
    p.iiY = p.A > 0.001 && p.Iy > 0 ? std::sqrt(p.Iy / p.A) : 0.0;
    p.iiZ = p.A > 0.001 && p.Iz > 0 ? std::sqrt(p.Iz / p.A) : 0.0;
}

TShapeProperties ComputeShapeProperties(int Shape, const TShapeDimensionValues& Dims, bool Tapered, double H, int K,
                                        const TShapeProperties& Start)
{
    TShapeProperties p = Start;
    p.IU = p.iiU = p.IV = p.iiV = 0;
    const TShapeDimensionValues D = Tapered ? DimensionsAtHeight(Shape, Dims, H, (K - 1) / 10.0) : Dims;
    switch (Shape) {
    case 1:
        Rectangle(D, p);
        break;
    case 2:
    case 3:
        TeeSection(Shape, D, p);
        break;
    case 4:
        RolledI(D, p);
        break;
    case 5:
        GeneralI(D, p);
        break;
    case 6:
        Angle(D, p);
        break;
    case 7:
        ZedSection(D, p);
        break;
    case 8:
        Channel(D, p);
        break;
    case 9:
        SharpHollowRectangle(D, p);
        break;
    case 10:
        SolidCircle(D, p);
        break;
    case 11:
        HollowCircle(D, p);
        break;
    case 13:
        HollowRectangleWithRadii(D, true, p);
        break;
    case 20:
        TriangularTube(D, p);
        break;
    default:
        break; // no closed form
    }
    p.WplY = std::max(p.WplY, p.Wy);
    p.WplZ = std::max(p.WplZ, p.Wz);
    return p;
}

TShapeProperties ComputeShapeProperties(int Shape, const TShapeDimensions& Dims, bool Tapered, Real48 H, int K,
                                        const TShapeProperties& Start)
{
    return ComputeShapeProperties(Shape, DimensionValues(Dims), Tapered, Real48ToDouble(H), K, Start);
}

void ComputeShapePropertyRecord(int Shape, const TShapeDimensions& Dims, bool Tapered, Real48 H,
                                TShapeProperties& Props)
{
    Props = ComputeShapeProperties(Shape, Dims, Tapered, H, 1, Props);
}

void ComputeShapePropertiesReal48(int Shape, const TShapeDimensions& Dims, bool Tapered, Real48 H,
                                  std::array<Real48, ShapePropertyCount>& Out)
{
    TShapePropertyArray start{};
    for (size_t i = 0; i < ShapePropertyCount; ++i)
        start[i] = Real48ToDouble(Out[i]);
    TShapeProperties props = FromArray(start);
    ComputeShapePropertyRecord(Shape, Dims, Tapered, H, props);
    const TShapePropertyArray values = ToArray(props);
    for (size_t i = 0; i < ShapePropertyCount; ++i)
        Out[i] = DoubleToReal48(values[i]);
}

void ComputeShapePropertiesAtHeight(int Shape, const TShapeDimensions& Dims, bool Flag, double H,
                                    TShapePropertyArray& Out)
{
    Out = ToArray(ComputeShapeProperties(Shape, Dims, Flag, DoubleToReal48(H), 1, FromArray(Out)));
}

} // namespace veltrik
