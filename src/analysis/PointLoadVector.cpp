// The point-load vector of the bar element: equivalent end loads and load shapes of one point force and
// point moment.

#include "analysis/TConstructieBalk.h"

#include <algorithm>

#include "analysis/PointLoadPlane.h"
#include "analysis/TExtraDoorbuigingVoorLast.h"

namespace veltrik {

void TConstructieBalk::PointLoadVector(int LoadCase, uint8_t GlobalAxes, const TPointLoadValues& In,
                                       TEndVector& EndLoads)
{
    const double L = Length, E = ElasticModulus, G = ShearModulus;
    const double dIy = TaperOf(InertiaYStart, InertiaYEnd);
    const double dIz = TaperOf(InertiaZStart, InertiaZEnd);

    TVec3 F{In.Fx, In.Fy, In.Fz}, M{In.Mx, In.My, In.Mz};
    if (GlobalAxes != 0) {
        F = LocalAxes.ToLocal(F);
        M = LocalAxes.ToLocal(M);
    }

    const bool shapes = RecordLoadShapes;

    // Axial part: the bar clamped at both ends takes the force in proportion to the far lengths.
    const double x1 = In.X1;
    const double NA = F.X * (L - x1) / L, NB = F.X * x1 / L;
    {
        const double EAm = E * MeanArea();
        TStationRow u{}, strain{};
        for (int i = 0; i < StationCount; ++i) {
            const double x = StationX(i), t = static_cast<double>(i) / 10.0;
            const bool after = UsesSecondPiece(i, x, x1);
            u[i] = after ? F.X * x1 * (L - x) / (L * EAm) : F.X * (L - x1) * x / (L * EAm);
            // The strain row carries the normal force over the station stiffness, so that the section
            // forces of a tapered bar get the normal force itself back.
            strain[i] = (after ? -NB : NA) / (E * AreaAt(t));
        }
        if (shapes) {
            AddSpanLine(LoadCase, 'X', u, 0);
            AddSpanLine(LoadCase, 'X', strain, 1);
        }
    }

    // Torsion part: the moment turns in the negative sense, so the right-handed torque is -Mx.
    const double TA = -M.X * (L - x1) / L, TB = -M.X * x1 / L;
    {
        TStationRow twist{};
        for (int i = 0; i < StationCount; ++i) {
            const double x = StationX(i), t = static_cast<double>(i) / 10.0;
            const double torque = x > x1 ? M.X * x1 / L : -M.X * (L - x1) / L;
            twist[i] = torque / (G * TorsionAt(t));
        }
        if (shapes)
            AddSpanLine(LoadCase, 'F', twist, 2);
    }

    // Bending: the x-y plane with Fy and Mz, the x-z plane with Fz and -My (moments there are about
    // local y, minus the slope sense, hence the sign change of its end moments).
    struct TPlaneInput {
        char Letter;
        double a, F, M, I1, I2, dI;
    };
    const TPlaneInput planes[2] = {{'Y', In.X2, F.Y, M.Z, InertiaZStart, InertiaZEnd, dIz},
                                   {'Z', In.X3, F.Z, -M.Y, InertiaYStart, InertiaYEnd, dIy}};
    TPlaneEndLoads ends[2];
    for (int p = 0; p < 2; ++p) {
        const TPlaneInput& in = planes[p];
        const TPointLoadPlane plane(L, in.a, in.F, in.M, in.I1, in.I2, in.dI, E);
        const TPlaneEndLoads firstOrder = plane.EquivalentLoads();
        // The compression of the bar in this plane enlarges the clamping moments, as it does those of a
        // line load; a bar in tension keeps its first-order terms, as a line load does.
        const double N = (GeometricPlanes & (p == 0 ? 1 : 2)) ? std::max(AxialCompression, 0.0) : 0.0;
        const TPointLoadPlane::TCompressionTerms extra = plane.CompressionTerms(firstOrder, N);
        ends[p] = firstOrder;
        ends[p].FA += extra.Ends.FA, ends[p].MA += extra.Ends.MA;
        ends[p].FB += extra.Ends.FB, ends[p].MB += extra.Ends.MB;
        if (!shapes)
            continue;
        const auto addRows = [&](const TPlaneSpanRows& rows) {
            AddSpanLine(LoadCase, in.Letter, rows.W, 0);
            AddSpanLine(LoadCase, in.Letter, rows.W2, 2);
            AddSpanLine(LoadCase, in.Letter, rows.W3, 3);
        };
        if (in.dI != 0.0) {
            addRows(plane.ExactSpanRows(firstOrder));
        } else if (Kind() == TElementKind::ekFrame) {
            TExtraDoorbuigingVoorLast shape;
            shape.SwitchPosition = in.a;
            plane.ClampedPolynomials(firstOrder, shape.FirstPolynomial, shape.SecondPolynomial);
            AddPolynomialSpanLines(LoadCase, in.Letter, shape);
        } else {
            addRows(plane.SimplySupportedSpanRows());
        }
        if (N > 0.0)
            addRows(extra.Rows);
    }

    const TEndVector local{NA, ends[0].FA, ends[1].FA, TA, -ends[1].MA, ends[0].MA,
                           NB, ends[0].FB, ends[1].FB, TB, -ends[1].MB, ends[0].MB};
    EndLoadsToGlobal(local, EndLoads);
}

} // namespace veltrik
