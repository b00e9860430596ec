#pragma once
// Integrals over a closed polygon (Green's theorem, edge by edge) and over its part beyond a straight cut.
// Sums are formed in long double. A counter-clockwise polygon (y to the right, z up) gives a positive area.

#include "model/TPolygoon.h"

namespace veltrik {

struct TOutlineIntegrals {
    long double A = 0;
    long double Qy = 0;  // integral of y dA
    long double Qz = 0;  // integral of z dA
    long double Iyy = 0; // integral of y^2 dA
    long double Izz = 0; // integral of z^2 dA
    long double Iyz = 0; // integral of y z dA
};

TOutlineIntegrals IntegrateOutline(const TPolygoon& points);
// Area of the polygon in extended precision.
long double SignedOutlineArea(const TPolygoon& points);

// Principal axes from the centroidal second moments: Alpha the angle of the major axis from y (degrees,
// -45..135; 0 for equal moments without product), IKsi and IEta the major and minor second moments.
struct TPrincipalAxes {
    double Alpha = 0;
    double IKsi = 0;
    double IEta = 0;
};
TPrincipalAxes PrincipalAxes(double Iy, double Iz, double Iyz);

// Bounds of a polygon; all four 0 when it is empty.
struct TOutlineBounds {
    double YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
};
TOutlineBounds OutlineBounds(const TPolygoon& points);

// The part of the polygon beyond a cut: for a z-cut (ByY false) the part with z >= Cut, for a y-cut the
// part with y >= Cut; with Upper false the part on the other side, taken with the same sign.
// Area: the signed area of that part; positive for a clockwise polygon.
long double AreaBeyond(const TPolygoon& points, bool byY, double cut, bool upper);
// First moment of that part about the line at Ref parallel to the cut (Ref = Cut: about the cut itself).
long double MomentBeyond(const TPolygoon& points, bool byY, double cut, double ref, bool upper);
// Length of the cut line inside the polygon (crossings counted by direction, so a slit passed both ways
// and a vertex where the outline only touches the line add nothing). Coordinates within 1e-5 of the line
// count as on it.
double ChordInside(const TPolygoon& points, bool byY, double cut);

} // namespace veltrik
