// The line-load vector of the bar element: equivalent end loads, span lines and temperature records of
// one partial trapezoidal line load.

#include "analysis/TConstructieBalk.h"

#include <cmath>

#include "analysis/LineLoadPlane.h"
#include "analysis/TExtraDoorbuigingVoorLast.h"

namespace veltrik {

namespace {
// A station this close to the start of the loaded stretch counts as lying before it.
constexpr double kStretchStartTolerance = 1e-10;

// End values of an axial force or torque of a load over [a, L - b], and the row of the force along the
// bar divided by the station stiffness (the section forces multiply by the same station stiffness).
TStationRow AlongBarRow(const TConstructieBalk& bar, const TTrapezoidLoad& load, double endA, double endB, double a,
                        double b, double (*stiffnessAt)(const TConstructieBalk&, double))
{
    TStationRow row{};
    const double L = bar.Length;
    for (int i = 0; i < StationCount; ++i) {
        const double x = bar.StationX(i), t = static_cast<double>(i) / 10.0;
        double force;
        if (x < a || std::fabs(x - a) < kStretchStartTolerance)
            force = endA;
        else if (x > L - b)
            force = -endB;
        else
            force = endA - static_cast<double>(load.Moment(0, x)); // the load between a and x taken off
        row[i] = force / stiffnessAt(bar, t);
    }
    return row;
}

double AxialStiffnessAt(const TConstructieBalk& bar, double t)
{
    return bar.ElasticModulus * (bar.AreaStart + (bar.AreaEnd - bar.AreaStart) * t);
}

double TorsionStiffnessAt(const TConstructieBalk& bar, double t)
{
    return bar.ShearModulus * (bar.TorsionStart + (bar.TorsionEnd - bar.TorsionStart) * t);
}
} // namespace

void TConstructieBalk::LineLoadVector(int LoadCase, uint8_t GlobalAxes, const TLineLoadValues& In, TEndVector& EndLoads)
{
    const double L = Length, a = In.StartOffset, b = In.EndOffset, c = L - a - b, E = ElasticModulus;

    // 1. Taper per bending plane.
    const double dIy = TaperOf(InertiaYStart, InertiaYEnd);
    const double dIz = TaperOf(InertiaZStart, InertiaZEnd);

    // 2. Components in local axes.
    TVec3 qS{In.QxStart, In.QyStart, In.QzStart}, qE{In.QxEnd, In.QyEnd, In.QzEnd};
    TVec3 mS = In.MomentStart, mE = In.MomentEnd;
    if (GlobalAxes != 0) {
        qS = LocalAxes.ToLocal(qS);
        qE = LocalAxes.ToLocal(qE);
        mS = LocalAxes.ToLocal(mS);
        mE = LocalAxes.ToLocal(mE);
    }
    // A stretch of no length (a + b >= L) carries no load.
    const bool loaded = c > 0.0;

    // 3. Axial: F_xA = integral q (L - xi) / L, F_xB = integral q xi / L.
    const double q1 = qS.X, dq = qE.X - qS.X;
    const double FxA = loaded ? c * q1 / 2 + q1 * c * (b - a) / (2 * L) + dq * c * (L - a + 2 * b) / (6 * L) : 0.0;
    const double FxB = loaded ? c * q1 / 2 - q1 * c * (b - a) / (2 * L) + dq * c * (2 * L + a - 2 * b) / (6 * L) : 0.0;
    const bool shapes = RecordLoadShapes;
    const TTrapezoidLoad axial{a, L - b, loaded ? q1 : 0.0, loaded ? dq / c : 0.0};
    if (shapes)
        AddSpanLine(LoadCase, 'X', AlongBarRow(*this, axial, FxA, FxB, a, b, AxialStiffnessAt), 1);

    // 4. Torsion: only the local x components act, as their mean spread evenly over the stretch.
    const double m = loaded ? (mS.X + mE.X) / 2 : 0.0;
    const double TA = c * m * (c / 2 + b) / L, TB = c * m * (c / 2 + a) / L;
    if (shapes && (TA != 0.0 || TB != 0.0)) {
        const TTrapezoidLoad torque{a, L - b, m, 0.0};
        AddSpanLine(LoadCase, 'F', AlongBarRow(*this, torque, TA, TB, a, b, TorsionStiffnessAt), 2);
    }

    // 5. Bending: the x-y plane (forces along y, inertia about z), then the x-z plane.
    struct TPlaneInput {
        char Letter;
        double qStart, qEnd, I1, I2, dI;
    };
    const TPlaneInput planes[2] = {{'Y', qS.Y, qE.Y, InertiaZStart, InertiaZEnd, dIz},
                                   {'Z', qS.Z, qE.Z, InertiaYStart, InertiaYEnd, dIy}};
    TPlaneEndLoads ends[2];
    for (int p = 0; p < 2; ++p) {
        const TPlaneInput& in = planes[p];
        const double f = (GeometricPlanes & (p == 0 ? 1 : 2)) ? SecondOrderLoadFactor((in.I1 + in.I2) / 2) : 1.0;
        const TLineLoadPlane plane(L, a, b, f * in.qStart, f * in.qEnd, in.I1, in.I2, in.dI, E);
        const TPlaneEndLoads scaledEnds = plane.FixedEndForces();
        ends[p] = scaledEnds;
        // The axial compression amplifies the clamping moments of the load, not the load: the bar still
        // carries the load itself to its ends, and only the shear pair of the amplified end moments comes on
        // top (N acts along the chord of the clamped bar, so it adds no transverse end force). Taking the
        // simply supported part of the scaled load back out keeps the end forces in equilibrium with the
        // applied load, and the shear line along the bar with them.
        const double g = f != 1.0 ? (f - 1.0) / f : 0.0;
        if (g != 0.0) {
            ends[p].FA -= g * static_cast<double>(plane.SimpleSpanShear(0.0L));
            ends[p].FB += g * static_cast<double>(plane.SimpleSpanShear(L));
        }
        const auto addShearCorrection = [&] {
            if (g == 0.0)
                return;
            TStationRow row{};
            for (int i = 0; i < StationCount; ++i) {
                const double t = static_cast<double>(i) / 10.0, inertia = in.I1 + (in.I2 - in.I1) * t;
                row[i] = g * static_cast<double>(plane.SimpleSpanShear(t * L)) / (E * inertia);
            }
            AddSpanLine(LoadCase, in.Letter, row, 3);
        };
        if (!shapes)
            continue;
        if (!plane.IsTapered() && plane.IsFullLength()) {
            if (Kind() == TElementKind::ekFrame) {
                TExtraDoorbuigingVoorLast shape;
                shape.SwitchPosition = L;
                shape.FirstPolynomial = plane.FullLengthClampedPolynomial();
                AddPolynomialSpanLines(LoadCase, in.Letter, shape);
                addShearCorrection();
                continue;
            }
            if (Kind() != TElementKind::ekTruss)
                continue;
            const TPlaneSpanRows rows = plane.SimplySupportedSpanRows();
            AddSpanLine(LoadCase, in.Letter, rows.W, 0);
            AddSpanLine(LoadCase, in.Letter, rows.W2, 2);
            AddSpanLine(LoadCase, in.Letter, rows.W3, 3);
            addShearCorrection();
            continue;
        }
        const TPlaneSpanRows rows = plane.ClampedSpanRows(scaledEnds);
        AddSpanLine(LoadCase, in.Letter, rows.W, 0);
        AddSpanLine(LoadCase, in.Letter, rows.W2, 2);
        AddSpanLine(LoadCase, in.Letter, rows.W3, 3);
        addShearCorrection();
    }

    // 7. Local end loads: the x-z plane's moments are about local y, minus the slope sense.
    TEndVector local{FxA, ends[0].FA, ends[1].FA, TA, -ends[1].MA, ends[0].MA,
                     FxB, ends[0].FB, ends[1].FB, TB, -ends[1].MB, ends[0].MB};

    // 6. Temperature: recorded for the section forces, and the end loads of the restrained strains.
    const double dT = In.TemperatureChange, dTy = In.TemperatureDifferenceY, dTz = In.TemperatureDifferenceZ;
    if (shapes && (dT != 0.0 || dTy != 0.0 || dTz != 0.0))
        AddLoadCaseTemperature(LoadCase, {dT, dTy, dTz});
    const double alpha = ThermalExpansion;
    if (dT != 0.0) {
        const double N = alpha * E * MeanArea() * dT;
        local[0] -= N;
        local[6] += N;
    }
    // M_T = alpha E I_m dT / (e1 + e2), e1 + e2 the distance between the two extreme fibres.
    auto gradientMoment = [alpha, E](double dTg, double I1, double I2, double W1, double W1e, double W2, double W2e) {
        const double e1 = (I1 + I2) / (W1 + W1e), e2 = (I1 + I2) / (W2 + W2e);
        return alpha * E * ((W1 + W1e) / 2) * dTg * e1 / (e1 + e2);
    };
    if (dTy != 0.0) {
        const double MT =
            gradientMoment(dTy, InertiaYStart, InertiaYEnd, ModulusYStart, ModulusYEnd, ModulusY2Start, ModulusY2End);
        local[4] += MT;
        local[10] -= MT;
    }
    if (dTz != 0.0) {
        const double MT =
            gradientMoment(dTz, InertiaZStart, InertiaZEnd, ModulusZStart, ModulusZEnd, ModulusZ2Start, ModulusZ2End);
        local[5] -= MT;
        local[11] += MT;
    }

    EndLoadsToGlobal(local, EndLoads);
}

} // namespace veltrik
