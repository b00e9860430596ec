#pragma once
// Bending of one plane of a bar under the force component of a partial trapezoidal line load: the
// equivalent end loads of the bar clamped at both ends, and the particular solution at the 11 stations.
// The bending stiffness is constant (prismatic) or varies linearly along the bar, I(x) = I1 + dI x / L.
//
// Sign convention of the plane: forces along the plane's deflection axis w, moments in the sense of the
// slope dw/dx. The end loads are the opposite of the clamp reactions:
//   E I(0) w''(0) = MA, -(E I w'')'(0) = FA, E I(L) w''(L) = -MB, (E I w'')'(L) = FB.

#include "analysis/BeamLoadMath.h"
#include "analysis/ElementLoads.h"

namespace veltrik {

struct TPlaneEndLoads {
    double FA = 0.0, MA = 0.0, FB = 0.0, MB = 0.0;
};

// Span-line rows of a plane: deflection (order 0), curvature (order 2), and shear over bending
// stiffness (order 3).
struct TPlaneSpanRows {
    TStationRow W{}, W2{}, W3{};
};

class TLineLoadPlane {
public:
    // L length, a and b the unloaded lengths at the start and the end, q1 and q2 the (already scaled)
    // load at the start and the end of the loaded stretch, I1 and I2 the real end inertias, dI the taper
    // (0 for a bar that counts as prismatic), E the modulus.
    TLineLoadPlane(double L, double a, double b, double q1, double q2, double I1, double I2, double dI, double E);

    bool IsFullLength() const { return FA0 == 0.0 && FB0 == 0.0; }
    bool IsTapered() const { return FdI != 0.0; }

    TPlaneEndLoads FixedEndForces() const;

    // Rows of the clamped particular solution for every case but the prismatic full-length one, which the
    // frame bar stores as a polynomial and the truss bar as the simply supported solution. Takes the end
    // loads that FixedEndForces returned (and, for a tapered bar under a partial load, kept).
    TPlaneSpanRows ClampedSpanRows(const TPlaneEndLoads& ends) const;
    // Deflection polynomial (c0..c5) of the prismatic clamped bar under a full-length load.
    std::array<double, 6> FullLengthClampedPolynomial() const;
    // The simply supported prismatic bar with the start inertia.
    TPlaneSpanRows SimplySupportedSpanRows() const;

    // The helpers of the numeric case, public for the tests.
    long double InertiaAt(long double x) const { return FI1 + FdI * x / FL; }
    long double SimpleSpanMoment(long double x) const;
    long double SimpleSpanShear(long double x) const;
    long double FlexibilityDeterminant() const;
    // End moments of the clamped bar in the sagging sense, by the trapezoidal rule on 1001 points.
    void NumericEndMoments(long double& MsA, long double& MsB) const;

private:
    TPlaneEndLoads PrismaticFullLength() const;
    TPlaneEndLoads PrismaticPartial() const;
    TPlaneEndLoads TaperedFullLength() const;
    TPlaneEndLoads TaperedPartial() const;
    TPlaneSpanRows TaperedPartialSpanRows() const;
    bool HasLoadedLength() const { return Fc > 0.0; }
    bool IsUnloaded() const { return Fq1 == 0.0 && Fdq == 0.0; }

    double FL, FA0, FB0, Fc, Fq1, Fdq, FI1, FI2, FdI, FE;
    TTrapezoidLoad FLoad;
    long double FR0 = 0.0L; // start reaction of the simply supported bar
    // End moments of the numeric case, kept from FixedEndForces for the span rows.
    mutable long double FMsA = 0.0L, FMsB = 0.0L;
};

} // namespace veltrik
