#include "model/TGeometrie.h"

#include <cmath>

#include "base/GeometryMath.h"
#include "model/PlaneThroughPoints.h"

namespace veltrik {

namespace {

// Two points closer than this in every coordinate are one point for the collinearity test.
constexpr double kCollinearTolerance = 1e-10;
// A point farther than this from the fitted plane (in A*x + B*y + C*z + D, normal not normalised)
// makes the set not plane.
constexpr double kPlaneTolerance = 1e-5;

bool Collinear(const TGeometriePunt& a, const TGeometriePunt& b, const TGeometriePunt& c)
{
    // Parametrise the line a-b by the coordinate in which it has extent and check the other two.
    const auto near = [](double value, double target) { return std::fabs(value - target) <= kCollinearTolerance; };
    if (std::fabs(b.x - a.x) > kCollinearTolerance) {
        const double t = (c.x - a.x) / (b.x - a.x);
        return near(a.y + (b.y - a.y) * t, c.y) && near(a.z + (b.z - a.z) * t, c.z);
    }
    if (std::fabs(b.y - a.y) > kCollinearTolerance) {
        const double t = (c.y - a.y) / (b.y - a.y);
        return near(a.x + (b.x - a.x) * t, c.x) && near(a.z + (b.z - a.z) * t, c.z);
    }
    if (std::fabs(b.z - a.z) > kCollinearTolerance) {
        const double t = (c.z - a.z) / (b.z - a.z);
        return near(a.x + (b.x - a.x) * t, c.x) && near(a.y + (b.y - a.y) * t, c.y);
    }
    return true; // a and b coincide
}

TVector3 AsVector(const TGeometriePunt& p)
{
    return {p.x, p.y, p.z};
}

} // namespace

void TGeometrie::AddPoint(double X, double Y, double Z)
{
    FPoints.Add(new TGeometriePunt{X, Y, Z});
}

void TGeometrie::Clear()
{
    FPoints.FreeAll();
    FHasPlane = false;
    FA = FB = FC = FD = 0;
    FAllCollinear = false;
    FPlanar = false;
    FPlaneAngle = 0;
    FInclination = 0;
}

void TGeometrie::Analyse()
{
    FAllCollinear = true;
    FPlanar = true;
    FHasPlane = false;
    const int32_t n = FPoints.Count();
    if (n < 2) {
        FPlanar = false;
        return;
    }

    int32_t pi = -1, pj = -1, pk = -1;
    for (int32_t i = 0; i < n && pi < 0; ++i)
        for (int32_t j = i + 1; j < n && pi < 0; ++j)
            for (int32_t k = j + 1; k < n; ++k)
                if (!Collinear(Point(i), Point(j), Point(k))) {
                    pi = i, pj = j, pk = k;
                    break;
                }

    if (pi >= 0) {
        FAllCollinear = false;
        const TPlaneCoefficients plane =
            PlaneThroughPoints(AsVector(Point(pi)), AsVector(Point(pj)), AsVector(Point(pk)));
        FA = plane.A, FB = plane.B, FC = plane.C, FD = plane.D;
        FHasPlane = true;
        for (int32_t m = 3; m < n; ++m) {
            const TGeometriePunt& p = Point(m);
            if (std::fabs(FA * p.x + FB * p.y + FC * p.z + FD) > kPlaneTolerance) {
                FHasPlane = false;
                FPlanar = false;
                return;
            }
        }
    } else {
        // All on one line: the vertical plane through it, or the plane z = 0 for a vertical line.
        const TGeometriePunt& p1 = Point(0);
        const TGeometriePunt& p2 = Point(1);
        if (p1.x != p2.x || p1.z != p2.z) {
            // Normal (z2 - z1, 0, x1 - x2) is perpendicular to the line's plan direction (x2 - x1, z2 - z1),
            // so both points satisfy the equation.
            FA = p2.z - p1.z;
            FB = 0;
            FC = p1.x - p2.x;
            FD = -(p1.x * p2.z - p2.x * p1.z);
        } else {
            FA = 0;
            FB = 0;
            FC = 1;
            FD = 0;
        }
        FHasPlane = true;
    }
    ComputeAngles();
}

void TGeometrie::ComputeAngles()
{
    const double length = std::sqrt(FA * FA + FB * FB + FC * FC);
    double angle = 0;
    if (length > 0) {
        angle = std::acos(FC / length);
        if (FA < 0)
            angle = -angle;
        if (angle > GeoHalfPi)
            angle -= GeoPi;
        if (std::fabs(angle + GeoHalfPi) < 1e-10)
            angle += GeoPi;
    }
    FPlaneAngle = angle;

    const double horizontal = std::sqrt(FA * FA + FC * FC);
    FInclination = horizontal <= 1e-15 ? GeoHalfPi : std::atan(FB / horizontal);
}

void TGeometrie::ToPlaneCoordinates(double X, double Y, double Z, double& U, double& V, double& W) const
{
    if (!FHasPlane || FPoints.Count() == 0)
        return;
    const TGeometriePunt& p1 = Point(0);
    const double dx = X - p1.x;
    const double dy = Y - p1.y;
    const double dz = Z - p1.z;
    const double c = std::cos(FPlaneAngle);
    const double s = std::sin(FPlaneAngle);
    U = c * dx - s * dz;
    V = dy;
    W = s * dx + c * dz;
}

} // namespace veltrik
