// Section forces and extreme-fibre stresses of the bar element at its 11 stations.

#include "analysis/TConstructieBalk.h"

#include <algorithm>

namespace veltrik {

void TConstructieBalk::ComputeSectionForces(int LoadCase, TElementStationForces& Stations, const TEndVector& d)
{
    TMatrix1212 K;
    LocalStiffness(K);
    SectionForcesFromLocalStiffness(LoadCase, Stations, d, K);
}

void TConstructieBalk::SectionForcesFromLocalStiffness(int LoadCase, TElementStationForces& Stations,
                                                       const TEndVector& d, const TMatrix1212& K)
{
    SectionForcesFromLoads(SectionForceLoads(LoadCase), Stations, d, K);
}

TConstructieBalk::TSectionForceLoads TConstructieBalk::SectionForceLoads(int LoadCase)
{
    ComputeLocalAxes();
    TSectionForceLoads loads;
    TVec3 temperature;
    GetLoadCaseTemperatures(LoadCase, temperature);

    // In the self-weight case the core turns the offsets of the line loads into moments itself, so the
    // displacements are taken at the nodes there.
    loads.eA = {OffsetX[0], OffsetY[0], OffsetZ[0]};
    loads.eB = {OffsetX[1], OffsetY[1], OffsetZ[1]};
    if (LoadCase == 1)
        loads.eA = loads.eB = TVec3{};
    loads.eAl = LocalAxes.ToLocal(loads.eA);
    loads.eBl = LocalAxes.ToLocal(loads.eB);

    // Restrained temperature strains; the gradients use the start section, whose two fibre distances
    // I / W add up to the depth.
    const double E = ElasticModulus, alpha = ThermalExpansion;
    const double dT = temperature.X, dTy = temperature.Y, dTz = temperature.Z;
    loads.Restrained[0] = dT != 0.0 ? dT * alpha * E * MeanArea() : 0.0;
    loads.Restrained[1] =
        dTy != 0.0 ? dTy * alpha * E * InertiaYStart / (InertiaYStart / ModulusYStart + InertiaYStart / ModulusY2Start)
                   : 0.0;
    loads.Restrained[2] =
        dTz != 0.0 ? dTz * alpha * E * InertiaZStart / (InertiaZStart / ModulusZStart + InertiaZStart / ModulusZ2Start)
                   : 0.0;

    // The loads inside the span, through the station stiffness.
    GetSpanLine(LoadCase, 'X', 1, loads.X1);
    GetSpanLine(LoadCase, 'F', 2, loads.F2);
    GetSpanLine(LoadCase, 'Y', 2, loads.Y2);
    GetSpanLine(LoadCase, 'Y', 3, loads.Y3);
    GetSpanLine(LoadCase, 'Z', 2, loads.Z2);
    GetSpanLine(LoadCase, 'Z', 3, loads.Z3);
    return loads;
}

double TConstructieBalk::MeanAxialCompression(int LoadCase, const TEndVector& d)
{
    // The steps and their order are those of SectionForceLoads and SectionForcesFromLoads for the two end
    // stations, so that the result is the same double.
    ComputeLocalAxes();
    TVec3 temperature;
    GetLoadCaseTemperatures(LoadCase, temperature);
    TVec3 eA{OffsetX[0], OffsetY[0], OffsetZ[0]}, eB{OffsetX[1], OffsetY[1], OffsetZ[1]};
    if (LoadCase == 1)
        eA = eB = TVec3{};
    const TVec3 uA{d[0], d[1], d[2]}, rA{d[3], d[4], d[5]}, uB{d[6], d[7], d[8]}, rB{d[9], d[10], d[11]};
    const double u0 = LocalAxes.ToLocal(uA + Cross(rA, eA)).X, u6 = LocalAxes.ToLocal(uB + Cross(rB, eB)).X;
    const double E = ElasticModulus, kN = E * (AreaStart + AreaEnd) / (2.0 * Length);
    const double S0 = kN * u0 + -kN * u6, S6 = -kN * u0 + kN * u6;
    const double dT = temperature.X;
    const double restrained = dT != 0.0 ? dT * ThermalExpansion * E * MeanArea() : 0.0;
    TStationRow X1;
    GetSpanLine(LoadCase, 'X', 1, X1);
    double first = -S0, last = S6;
    first -= restrained;
    last -= restrained;
    first += X1[0] * E * AreaAt(0.0);
    last += X1[StationCount - 1] * E * AreaAt(1.0);
    return -(first + last) / 2.0;
}

void TConstructieBalk::SectionForcesFromLoads(const TSectionForceLoads& Loads, TElementStationForces& Stations,
                                              const TEndVector& d, const TMatrix1212& K) const
{
    const TVec3 &eA = Loads.eA, &eB = Loads.eB, &eAl = Loads.eAl, &eBl = Loads.eBl;

    // Rigid offsets: the element end moves with the node's translation plus rotation x offset.
    const TVec3 uA{d[0], d[1], d[2]}, rA{d[3], d[4], d[5]}, uB{d[6], d[7], d[8]}, rB{d[9], d[10], d[11]};
    const TVec3 vectors[4] = {LocalAxes.ToLocal(uA + Cross(rA, eA)), LocalAxes.ToLocal(rA),
                              LocalAxes.ToLocal(uB + Cross(rB, eB)), LocalAxes.ToLocal(rB)};
    double u[12];
    for (int t = 0; t < 4; ++t)
        for (int k = 0; k < 3; ++k)
            u[3 * t + k] = vectors[t][k];

    // End forces on the element from its own stiffness between its ends, in local axes.
    double S[12];
    for (int i = 0; i < 12; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j)
            s += K.At(i + 1, j + 1) * u[j];
        S[i] = s;
    }

    const double E = ElasticModulus, G = ShearModulus;
    TStationForceRecord& first = Stations[0];
    TStationForceRecord& last = Stations[StationCount - 1];
    first[svN] = -S[0], first[svVy] = S[1], first[svVz] = S[2];
    first[svMt] = -S[3], first[svMy] = S[4], first[svMz] = -S[5];
    last[svN] = S[6], last[svVy] = -S[7], last[svVz] = -S[8];
    last[svMt] = S[9], last[svMy] = -S[10], last[svMz] = S[11];

    for (TStationForceRecord* end : {&first, &last}) {
        (*end)[svN] -= Loads.Restrained[0];
        (*end)[svMy] -= Loads.Restrained[1];
        (*end)[svMz] -= Loads.Restrained[2];
    }

    for (int i = 1; i < StationCount - 1; ++i)
        for (int v = svN; v <= svMz; ++v)
            Stations[i][v] = first[v] + (last[v] - first[v]) * i / 10.0;

    // The axial compression of a second-order run acts on the bar's deflection from its chord as well: the
    // end moments from K hold its share of the ends' offset (the geometric stiffness), and the bar cut at x
    // balances E I w''(x) = (the line between the end moments) - N (w(x) - chord). The deflection from the
    // end rotations is the cubic the geometric stiffness is made of; that of the loads inside the span
    // comes with their span lines. A bar in tension keeps the line, as its loads keep their first-order
    // terms: it lies straighter than the cubic, which would overstate the relief.
    const double N = std::max(AxialCompression, 0.0);
    const double Ny = (GeometricPlanes & 1) ? N : 0.0, Nz = (GeometricPlanes & 2) ? N : 0.0;
    if (Ny != 0.0 || Nz != 0.0) {
        const double L = Length;
        // End slopes against the chord: dv/dx is the rotation about z, dw/dx minus the rotation about y.
        const double chordY = (u[7] - u[1]) / L, chordZ = (u[8] - u[2]) / L;
        const double yA = u[5] - chordY, yB = u[11] - chordY;
        const double zA = -u[4] - chordZ, zB = -u[10] - chordZ;
        for (int i = 1; i < StationCount - 1; ++i) {
            const double t = i / 10.0;
            const double hA = L * t * (1 - t) * (1 - t), hB = -L * t * t * (1 - t);
            Stations[i][svMz] -= Ny * (hA * yA + hB * yB);
            Stations[i][svMy] -= Nz * (hA * zA + hB * zB);
        }
    }

    const TStationRow &X1 = Loads.X1, &F2 = Loads.F2, &Y2 = Loads.Y2, &Y3 = Loads.Y3, &Z2 = Loads.Z2,
                      &Z3 = Loads.Z3;
    const bool hasEz = eAl.Z != 0.0 || eBl.Z != 0.0, hasEy = eAl.Y != 0.0 || eBl.Y != 0.0;
    for (int i = 0; i < StationCount; ++i) {
        const double t = i / 10.0;
        TStationForceRecord& s = Stations[i];
        const double axial = X1[i] * E * AreaAt(t);
        s[svN] += axial;
        if (hasEz)
            s[svMy] += (eAl.Z + (eBl.Z - eAl.Z) * t) * axial;
        if (hasEy)
            s[svMz] += (eAl.Y + (eBl.Y - eAl.Y) * t) * axial;
        s[svMt] += F2[i] * G * TorsionAt(t);
        s[svVy] += Y3[i] * E * InertiaZAt(t);
        s[svVz] += Z3[i] * E * InertiaYAt(t);
        s[svMy] += Z2[i] * E * InertiaYAt(t);
        s[svMz] += Y2[i] * E * InertiaZAt(t);

        const double A = AreaAt(t);
        const double Wy = ModulusYStart + (ModulusYEnd - ModulusYStart) * t;
        const double Wz = ModulusZStart + (ModulusZEnd - ModulusZStart) * t;
        s[svStress7] = s[svN] / A - s[svMy] / Wy;
        s[svStress8] = s[svN] / A + s[svMy] / Wy;
        s[svStress9] = s[svN] / A + s[svMz] / Wz;
        s[svStress10] = s[svN] / A - s[svMz] / Wz;
    }
}

} // namespace veltrik
