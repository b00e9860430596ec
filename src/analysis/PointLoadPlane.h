#pragma once
// Bending of one plane of a bar under a point force and a point moment: the equivalent end loads of the
// bar clamped at both ends, and its load shapes at the 11 stations. The inertia is constant or varies
// linearly, I(x) = I1 + dI x / L; the end loads of a tapered bar are the exact closed forms.
//
// The plane is described as the local x-y plane: F along local y, M about local z turning in the negative
// sense of the right-hand rule (as point-load moments are given). The x-z plane passes Fz and -My and
// negates the resulting moments. End loads and rows follow the sign convention of TLineLoadPlane.

#include <array>

#include "analysis/LineLoadPlane.h"

namespace veltrik {

class TPointLoadPlane {
public:
    TPointLoadPlane(double L, double a, double F, double M, double I1, double I2, double dI, double E);

    TPlaneEndLoads EquivalentLoads() const;
    // Exact clamped shape for a tapered bar: deflection, M / (E I(x)) and V / (E I(x)).
    TPlaneSpanRows ExactSpanRows(const TPlaneEndLoads& ends) const;
    // Clamped cubics of the prismatic bar with the mean inertia, before and after the load.
    void ClampedPolynomials(const TPlaneEndLoads& ends, std::array<double, 6>& before,
                            std::array<double, 6>& after) const;
    // Simply supported prismatic bar under the force alone, with the start inertia.
    TPlaneSpanRows SimplySupportedSpanRows() const;

    // What an axial compression N adds to the clamped bar, to first order in N (the order of the geometric
    // stiffness of the frame bar): the end loads and span rows of the transverse load -N w0'' that the
    // compression exerts on the first-order deflection w0 (E I w'''' + N w'' = q). Its end loads are a pure
    // shear pair of larger clamping moments; the shear row keeps the transverse force in equilibrium with
    // the applied load, as the line loads do. `ends` are the first-order loads EquivalentLoads returned.
    struct TCompressionTerms {
        TPlaneEndLoads Ends;
        TPlaneSpanRows Rows;
    };
    TCompressionTerms CompressionTerms(const TPlaneEndLoads& ends, double N) const;

private:
    double FL, Fa, FF, FM, FI1, FI2, FdI, FE;
};

} // namespace veltrik
