#include "model/SectionCharacteristics.h"

#include "platform/Messages.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>
#include <string>

namespace veltrik {

constinit std::vector<Coordon> CoordonBuffer;
constinit std::vector<int32_t> CoordonPointCounts;
constinit uint8_t CoordonPartCount = 0;
constinit TCharacteristicsExtra CharacteristicsExtra;

namespace {

constexpr double Pi = std::numbers::pi;
// Below this area the centroid is taken at the origin.
constexpr double ZeroArea = 1e-6;
// An extreme-fibre distance at or below this gives no modulus on that side.
constexpr double ZeroDistance = 1e-6;
constexpr double NoExtreme = 1e10;
// A count byte at or above this is a negative part count: no parts.
constexpr int NegativePartCount = 128;

bool IsCirclePart(int32_t pointCount)
{
    return pointCount == 2;
}

// A part whose arrays are too short for its point count cannot be read; callers size them as documented.
bool PartIsReadable(const Coordon& part, int32_t pointCount)
{
    const size_t needed = IsCirclePart(pointCount) ? 3 : static_cast<size_t>(std::max(pointCount, 0)) + 1;
    const bool readable = part.Y.size() >= needed && part.Z.size() >= needed;
    assert(readable && "section part arrays shorter than their point count");
    return readable;
}

struct TAccumulation {
    double SA = 0;  // area
    double Sy = 0;  // sum of z dA
    double Sz = 0;  // sum of y dA
    double Iyy = 0; // sum of z^2 dA
    double Izz = 0; // sum of y^2 dA
    double YMin = NoExtreme, YMax = -NoExtreme, ZMin = NoExtreme, ZMax = -NoExtreme;

    void TakeExtreme(double y, double z)
    {
        YMin = std::min(YMin, y);
        YMax = std::max(YMax, y);
        ZMin = std::min(ZMin, z);
        ZMax = std::max(ZMax, z);
    }
};

// The parts of a list that can be read: the count is bounded by both arrays.
size_t UsablePartCount(const std::vector<Coordon>& parts, const std::vector<int32_t>& counts, size_t wanted)
{
    return std::min({wanted, parts.size(), counts.size()});
}

void AccumulateCircle(const Coordon& part, double sign, TAccumulation& acc)
{
    const double y0 = part.Y[1];
    const double z0 = part.Z[1];
    const double r = part.Y[2] / 2;
    const double a = Pi * r * r;
    const double own = Pi * r * r * r * r / 4;
    acc.SA += sign * a;
    acc.Iyy += sign * (own + a * z0 * z0);
    acc.Izz += sign * (own + a * y0 * y0);
    acc.Sy += sign * a * z0;
    acc.Sz += sign * a * y0;
    acc.TakeExtreme(y0 - r, z0 - r);
    acc.TakeExtreme(y0 + r, z0 + r);
}

// Each edge adds the trapezoid between itself and the line z = 0: the rectangle R = z1 dy and the
// triangle T = dy dz / 2 on top of it, with their own second moments.
void AccumulatePolygon(const Coordon& part, int32_t n, TAccumulation& acc)
{
    for (int32_t j = 1; j <= n; ++j) {
        const int32_t next = j == n ? 1 : j + 1;
        const double y1 = part.Y[j], z1 = part.Z[j];
        const double dy = part.Y[next] - y1;
        const double dz = part.Z[next] - z1;
        const double R = z1 * dy;
        const double T = dy * dz / 2;
        acc.SA += R + T;
        acc.Iyy += z1 * z1 * R / 3 + T * (z1 + dz / 3) * (z1 + dz / 3) + dz * dz * (dy * dz) / 36;
        acc.Izz += R * (y1 + dy / 2) * (y1 + dy / 2) + dy * dy * R / 12 + dy * dy * (dy * dz) / 36 +
                   T * (y1 + 2 * dy / 3) * (y1 + 2 * dy / 3);
        acc.Sy += R * z1 / 2 + T * (z1 + dz / 3);
        acc.Sz += R * (y1 + dy / 2) + T * (y1 + 2 * dy / 3);
        acc.TakeExtreme(y1, z1);
    }
}

TAccumulation Accumulate(const std::vector<Coordon>& parts, const std::vector<int32_t>& counts, size_t wanted)
{
    const size_t partCount = UsablePartCount(parts, counts, wanted);
    TAccumulation acc;
    for (size_t p = 0; p < partCount; ++p) {
        if (!PartIsReadable(parts[p], counts[p]))
            continue;
        if (IsCirclePart(counts[p]))
            AccumulateCircle(parts[p], p == 0 ? 1.0 : -1.0, acc);
        else
            AccumulatePolygon(parts[p], counts[p], acc);
    }
    return acc;
}

// First moment, about an axis, of the strip between an edge and the axis, over the stretch of the edge on
// the positive side. `run` is the edge's signed extent along the axis, h1 and h2 the heights of its ends
// above the axis. A trapezoid of heights h1, h2 has the moment run (h1² + h1 h2 + h2²) / 6; an edge that
// crosses the axis keeps the triangle of its positive stretch, run' h² / 6.
double PositiveSideMoment(double run, double h1, double h2)
{
    if (h1 >= 0 && h2 >= 0)
        return run * (h1 * h1 + h1 * h2 + h2 * h2) / 6;
    if (h1 > 0) // h2 < 0: the stretch from end 1 to the crossing
        return run * (h1 / (h1 - h2)) * h1 * h1 / 6;
    if (h2 > 0) // h1 < 0: the stretch from the crossing to end 2
        return run * (h2 / (h2 - h1)) * h2 * h2 / 6;
    return 0;
}

// First moment about an axis at distance `offset` from a circle's centre (positive when the axis lies on
// the positive side of the centre) of the circle's part beyond the axis. The segment of half-angle alpha
// has the moment (2/3) r³ sin³alpha about the centre and the area r² (2 alpha - sin 2alpha) / 2; this form
// is the segment's area times its arm and stays finite when the segment vanishes.
double CircleBeyondAxisMoment(double offset, double d)
{
    const double rho = d > ZeroDistance ? 2 * offset / d : 0.0;
    if (rho < -1)
        return std::fabs(offset) * Pi * d * d / 4;
    if (rho > 1)
        return 0;
    const double alpha = ArcCosClamped(rho);
    const double r = d / 2;
    const double s = std::sin(alpha);
    return 2.0 / 3.0 * r * r * r * s * s * s - std::cos(alpha) * r * (r * r * (2 * alpha - std::sin(2 * alpha)) / 2);
}

void PlasticMoments(const std::vector<Coordon>& parts, const std::vector<int32_t>& counts, size_t wanted, double yc,
                    double zc, double& upper, double& right)
{
    const size_t partCount = UsablePartCount(parts, counts, wanted);
    upper = 0;
    right = 0;
    for (size_t p = 0; p < partCount; ++p) {
        const Coordon& part = parts[p];
        const int32_t n = counts[p];
        if (!PartIsReadable(part, n))
            continue;
        if (IsCirclePart(n)) {
            const double sign = p == 0 ? 1.0 : -1.0;
            upper += sign * CircleBeyondAxisMoment(zc - part.Z[1], part.Y[2]);
            right += sign * CircleBeyondAxisMoment(yc - part.Y[1], part.Y[2]);
            continue;
        }
        for (int32_t j = 1; j <= n; ++j) {
            const int32_t next = j == n ? 1 : j + 1;
            upper += PositiveSideMoment(part.Y[next] - part.Y[j], part.Z[j] - zc, part.Z[next] - zc);
            // With y and z exchanged a clockwise outline runs the other way round, hence the sign.
            right -= PositiveSideMoment(part.Z[next] - part.Z[j], part.Y[j] - yc, part.Y[next] - yc);
        }
    }
}

// Steps of the search for the plastic neutral axes: each keeps two thirds of the interval.
constexpr int PlasticAxisSteps = 90;

// The plastic modulus about a horizontal axis (horizontal) or a vertical one: the first moment of the
// absolute distance, f(a) = integral of |z - a| dA, at the axis a that halves the area, which is where the convex
// f is smallest. f(a) = 2 S+(a) - A (centroid - a), S+ the first moment of the part beyond the axis. About
// the centroid f is the plastic modulus only for a section symmetric about that axis; for a T, a channel
// about its weak axis or an unequal I it is larger, on the unsafe side.
double PlasticModulus(const std::vector<Coordon>& parts, const std::vector<int32_t>& counts, size_t wanted,
                      const TAccumulation& acc, double centroid, bool horizontal)
{
    const auto f = [&](double a) {
        double upper = 0, right = 0;
        PlasticMoments(parts, counts, wanted, horizontal ? 0.0 : a, horizontal ? a : 0.0, upper, right);
        return 2 * (horizontal ? upper : right) - acc.SA * (centroid - a);
    };
    double lo = horizontal ? acc.ZMin : acc.YMin, hi = horizontal ? acc.ZMax : acc.YMax;
    if (!(lo < hi))
        return f(centroid);
    for (int i = 0; i < PlasticAxisSteps; ++i) {
        const double a1 = lo + (hi - lo) / 3, a2 = hi - (hi - lo) / 3;
        if (f(a1) <= f(a2))
            hi = a2;
        else
            lo = a1;
    }
    return f((lo + hi) / 2);
}

double ModulusOrZero(double I, double distance)
{
    return std::fabs(distance) <= ZeroDistance ? 0.0 : I / distance;
}

// Area, centroid and the second moments about the centroidal axes.
TBasicCharacteristics Centred(const TAccumulation& acc)
{
    TBasicCharacteristics out;
    if (acc.SA > ZeroArea) {
        out.Yc = acc.Sz / acc.SA;
        out.Zc = acc.Sy / acc.SA;
    }
    out.Area = acc.SA;
    out.Iy = acc.Iyy - out.Zc * out.Zc * acc.SA;
    out.Iz = acc.Izz - out.Yc * out.Yc * acc.SA;
    out.ZMax = acc.ZMax;
    out.ZMin = acc.ZMin;
    return out;
}

TSectionCharacteristics Characteristics(const std::vector<Coordon>& parts, const std::vector<int32_t>& counts,
                                        size_t wanted)
{
    const TAccumulation acc = Accumulate(parts, counts, wanted);
    const TBasicCharacteristics basic = Centred(acc);

    TSectionCharacteristics out;
    TCharacteristicsExtra& x = out.Extra;
    x.CentroidY = basic.Yc;
    x.CentroidZ = basic.Zc;
    out.Area = basic.Area;
    out.Iy = basic.Iy;
    out.Iz = basic.Iz;
    x.DistAbove = acc.ZMax - x.CentroidZ;
    x.DistBelow = x.CentroidZ - acc.ZMin;
    x.DistLeft = x.CentroidY - acc.YMin;
    x.DistRight = acc.YMax - x.CentroidY;
    out.WelY = ModulusOrZero(out.Iy, x.DistAbove);
    x.WelYOther = ModulusOrZero(out.Iy, x.DistBelow);
    out.WelZ = ModulusOrZero(out.Iz, x.DistLeft);
    x.WelZOther = ModulusOrZero(out.Iz, x.DistRight);

    const double wplY = PlasticModulus(parts, counts, wanted, acc, x.CentroidZ, true);
    const double wplZ = PlasticModulus(parts, counts, wanted, acc, x.CentroidY, false);
    if (!std::isfinite(wplY) || !std::isfinite(wplZ)) {
        out.PlasticValid = false;
        return out;
    }
    out.WplY = wplY;
    out.WplZ = wplZ;
    out.WelY = std::min(out.WelY, x.WelYOther);
    out.WelZ = std::min(out.WelZ, x.WelZOther);
    out.Zc = x.CentroidZ;
    return out;
}

size_t BufferPartCount()
{
    return CoordonPartCount >= NegativePartCount ? 0 : static_cast<size_t>(CoordonPartCount) + 1;
}

} // namespace

void TSectionParts::AddPolygon(std::initializer_list<std::pair<double, double>> points)
{
    AddPolygon(std::vector<std::pair<double, double>>(points));
}

void TSectionParts::AddPolygon(const std::vector<std::pair<double, double>>& points)
{
    Coordon part;
    part.Y.assign(points.size() + 2, 0.0);
    part.Z.assign(points.size() + 2, 0.0);
    for (size_t i = 0; i < points.size(); ++i) {
        part.Y[i + 1] = points[i].first;
        part.Z[i + 1] = points[i].second;
    }
    Parts.push_back(std::move(part));
    PointCounts.push_back(static_cast<int32_t>(points.size()));
}

void TSectionParts::AddCircle(double centreY, double centreZ, double diameter)
{
    Parts.push_back(Coordon{{0.0, centreY, diameter}, {0.0, centreZ, 0.0}});
    PointCounts.push_back(2);
}

TSectionCharacteristics CalculCaracteristiques(const TSectionParts& parts)
{
    return Characteristics(parts.Parts, parts.PointCounts, parts.Parts.size());
}

TBasicCharacteristics CalculCaracteristiquesBasic(const TSectionParts& parts)
{
    return Centred(Accumulate(parts.Parts, parts.PointCounts, parts.Parts.size()));
}

void ReportCharacteristicsFailure(const char* what)
{
    ShowMessage(std::string("Exception in \"CalculCaracteristiques\":\n\r") + what);
}

void ResetCoordonBuffer()
{
    CoordonBuffer.clear();
    CoordonPointCounts.clear();
    CoordonPartCount = 0;
    CharacteristicsExtra = TCharacteristicsExtra{};
}

void CalculCaracteristiques(double& Area, double& Iy, double& WelY, double& WplY, double& Iz, double& WelZ,
                            double& WplZ, double& Zc)
{
    const TSectionCharacteristics c = Characteristics(CoordonBuffer, CoordonPointCounts, BufferPartCount());
    CharacteristicsExtra = c.Extra;
    Area = c.Area;
    Iy = c.Iy;
    Iz = c.Iz;
    WelY = c.WelY;
    WelZ = c.WelZ;
    if (!c.PlasticValid) {
        ReportCharacteristicsFailure("Invalid floating point operation");
        return;
    }
    WplY = c.WplY;
    WplZ = c.WplZ;
    Zc = c.Zc;
}

void CalculCaracteristiquesBasic(double& Area, double& Iy, double& Iz, double& Yc, double& Zc, double& ZMax,
                                 double& ZMin)
{
    const TBasicCharacteristics c = Centred(Accumulate(CoordonBuffer, CoordonPointCounts, BufferPartCount()));
    Area = c.Area;
    Iy = c.Iy;
    Iz = c.Iz;
    Yc = c.Yc;
    Zc = c.Zc;
    ZMax = c.ZMax;
    ZMin = c.ZMin;
}

double SignedPower(double X, double A)
{
    if (std::fabs(X) < 1e-6)
        return 0;
    const double magnitude = std::exp(A * std::log(std::fabs(X)));
    const double nearestOdd = 2 * std::round((A - 1) / 2) + 1;
    const bool oddWhole = std::fabs(A - nearestOdd) < 1e-6;
    return X < 0 && oddWhole ? -magnitude : magnitude;
}

double ArcCosClamped(double X)
{
    if (std::fabs(X) <= 1e-50)
        return Pi / 2;
    if (X >= 1)
        return 0;
    if (X <= -1)
        return Pi;
    const double a = std::atan(std::sqrt(1 / (X * X) - 1));
    return X > 0 ? a : Pi - a;
}

} // namespace veltrik
