#include "base/SegmentIntersection.h"

#include <cmath>

namespace veltrik {

namespace {

constexpr double LineTolerance = 1e-6;
constexpr double SpaceTolerance = 1e-10;

// A coordinate in which a segment has extent must lie strictly between the segment's ends.
bool StrictlyInside(double value, double end1, double end2)
{
    if (std::fabs(end2 - end1) <= LineTolerance)
        return true;
    return (value - end1) * (value - end2) < 0;
}

} // namespace

bool ParamInUnitRange(double T)
{
    return T > 0 && T < 1;
}

bool IntersectLines2D(const TPlanePoint& A1, const TPlanePoint& A2, const TPlanePoint& B1, const TPlanePoint& B2,
                      bool WithinSegments, TPlanePoint& P)
{
    const double d1 = A2[0] - A1[0];
    const double d2 = B2[0] - B1[0];
    bool parallel = false;
    double X = 0, Y = 0;
    if (std::fabs(d1) < LineTolerance && std::fabs(d2) < LineTolerance) {
        parallel = true;
    } else if (std::fabs(d1) < LineTolerance) {
        X = A2[0];
        Y = B1[1] + (B2[1] - B1[1]) * (X - B1[0]) / d2;
    } else if (std::fabs(d2) < LineTolerance) {
        X = B2[0];
        Y = A1[1] + (A2[1] - A1[1]) * (X - A1[0]) / d1;
    } else {
        const double m1 = (A2[1] - A1[1]) / d1;
        const double m2 = (B2[1] - B1[1]) / d2;
        if (m1 == m2) {
            parallel = true;
        } else {
            X = ((B1[1] - A1[1]) + A1[0] * m1 - B1[0] * m2) / (m1 - m2);
            Y = A1[1] + m1 * (X - A1[0]);
        }
    }
    P = {X, Y};
    if (parallel)
        return false;
    if (!WithinSegments)
        return true;
    const bool inside = StrictlyInside(X, A1[0], A2[0]) && StrictlyInside(Y, A1[1], A2[1]) &&
                        StrictlyInside(X, B1[0], B2[0]) && StrictlyInside(Y, B1[1], B2[1]);
    if (!inside)
        return false;
    const bool aIsPoint = std::fabs(d1) < LineTolerance && std::fabs(A2[1] - A1[1]) < LineTolerance;
    if (aIsPoint)
        return std::fabs(X - A1[0]) < LineTolerance && std::fabs(Y - A1[1]) < LineTolerance;
    return true;
}

bool IntersectSegments3D(const TSpacePoint& A1, const TSpacePoint& A2, const TSpacePoint& B1, const TSpacePoint& B2,
                         TSpacePoint& P, double Tolerance)
{
    const auto [x1, y1, z1] = A1;
    const auto [x2, y2, z2] = A2;
    const auto [x3, y3, z3] = B1;
    const auto [x4, y4, z4] = B2;

    if (std::fabs(y3 - y4) < SpaceTolerance) { // B at constant y
        if (std::fabs(y1 - y2) > SpaceTolerance) {
            const double t = (y3 - y1) / (y2 - y1);
            const double X = x1 + (x2 - x1) * t;
            const double Za = z1 + (z2 - z1) * t;
            if (std::fabs(x4 - x3) > SpaceTolerance) {
                const double s = (X - x3) / (x4 - x3);
                const double Zb = z3 + (z4 - z3) * s;
                if (!ParamInUnitRange(s) || !ParamInUnitRange(t) || !(std::fabs(Za - Zb) < Tolerance))
                    return false;
                P = {X, y3, Za};
                return true;
            }
            // B parallel to the z axis: its own parameter is not tested.
            if (!ParamInUnitRange(t) || !(std::fabs(X - x3) < Tolerance))
                return false;
            P = {X, y3, Za};
            return true;
        }
        if (!(std::fabs(y1 - y3) < Tolerance))
            return false;
        TPlanePoint Q{};
        if (!IntersectLines2D({x1, z1}, {x2, z2}, {x3, z3}, {x4, z4}, true, Q))
            return false;
        P = {Q[0], y1, Q[1]};
        return true;
    }

    const double D1 = (x2 - x1) - (y2 - y1) * (x4 - x3) / (y4 - y3);
    if (std::fabs(D1) >= SpaceTolerance) { // the general case
        const double N1 = (x3 - x1) + (y1 - y3) * (x4 - x3) / (y4 - y3);
        const double t = N1 / D1;
        const double s = ((y1 - y3) + (y2 - y1) * t) / (y4 - y3);
        const double Za = z1 + (z2 - z1) * t;
        const double Zb = z3 + (z4 - z3) * s;
        if (!ParamInUnitRange(s) || !ParamInUnitRange(t) || !(std::fabs(Za - Zb) < Tolerance))
            return false;
        P = {x1 + (x2 - x1) * t, y1 + (y2 - y1) * t, Za};
        return true;
    }
    if (std::fabs(z4 - z3) > SpaceTolerance) { // parallel in the x-y projection
        const double D2 = (x2 - x1) - (z2 - z1) * (x4 - x3) / (z4 - z3);
        if (std::fabs(D2) > SpaceTolerance) {
            const double N2 = (x3 - x1) + (z1 - z3) * (x4 - x3) / (z4 - z3);
            const double t = N2 / D2;
            const double s = ((z1 - z3) + (z2 - z1) * t) / (z4 - z3);
            const double Ya = y1 + (y2 - y1) * t;
            const double Yb = y3 + (y4 - y3) * s;
            if (!ParamInUnitRange(s) || !ParamInUnitRange(t) || !(std::fabs(Ya - Yb) < Tolerance))
                return false;
            P = {x1 + (x2 - x1) * t, Ya, z1 + (z2 - z1) * t};
            return true;
        }
        TPlanePoint Q{};
        if (!IntersectLines2D({y1, z1}, {y2, z2}, {y3, z3}, {y4, z4}, true, Q))
            return false;
        P = {x1, Q[0], Q[1]};
        return true;
    }
    if (std::fabs(z2 - z1) <= SpaceTolerance) // both at constant z and parallel in x-y
        return false;
    const double t = (z3 - z1) / (z2 - z1);
    const double s = ((y1 - y3) + (y2 - y1) * t) / (y4 - y3);
    const double Xa = x1 + (x2 - x1) * t, Ya = y1 + (y2 - y1) * t;
    const double Xb = x3 + (x4 - x3) * s, Yb = y3 + (y4 - y3) * s;
    if (!ParamInUnitRange(s) || !ParamInUnitRange(t) || !(std::fabs(Xa - Xb) < Tolerance) ||
        !(std::fabs(Ya - Yb) < Tolerance))
        return false;
    P = {Xa, Ya, z4};
    return true;
}

} // namespace veltrik
