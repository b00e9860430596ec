#include "model/SectionClassification.h"

#include "model/PlateLimits.h"
#include "model/SteelSectionData.h"
#include "model/SteelSectionRoutinesEN.h"
#include "model/TriangularTube.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace veltrik {

namespace {

using platelimits::FireEpsilonFactor;
using platelimits::NoBendingStress;
using platelimits::NoEdgeStress;
using platelimits::NoMoment;
using platelimits::TensionEdge;
// Yield stresses of the two grade tables closer than this count as equal.
constexpr double SameYieldStress = 1e-5;

bool IsYieldStress(double fy)
{
    return fy > 0 && std::isfinite(fy);
}

std::optional<double> ClassificationEpsilon(int grade, bool useSecondGradeTable)
{
    const double fyA = FirstYieldStress(SteelGradeTable, grade);
    if (useSecondGradeTable) {
        // Nothing fills the second table: an empty row falls back to the first instead of giving an infinite
        // epsilon, which would make every plate class 1.
        const double fyB = FirstYieldStress(SecondSteelGradeTable, grade);
        if (IsYieldStress(fyB) && std::fabs(fyB - fyA) > SameYieldStress)
            return FireEpsilonFactor * Epsilon(fyB);
    }
    if (!IsYieldStress(fyA))
        return std::nullopt;
    return Epsilon(fyA);
}

// The plate limits of ENV 1993-1-1 Table 5.3.1 for one section: epsilon, the fabrication and the axial stress
// sigmaN (compression positive). A ratio that is not a number (a zero thickness) fails every limit: class 4.
class TPlateLimits {
public:
    TPlateLimits(double eps, bool welded, double sigmaN) : e(eps), Welded(welded), sN(sigmaN) {}

    // Compressed fraction alpha of an internal element's depth under sigmaN and edge bending stresses
    // +-sigmaM: (m + sigmaN) / (2 m), at most 1; 1 without bending. 0 when the edges are at zero and tension.
    double Alpha(double sigmaM) const
    {
        const double m = std::fabs(sigmaM);
        if (m < NoBendingStress)
            return 1;
        if (std::fabs(m + sN) < NoEdgeStress)
            return 0;
        return std::min(1.0, 1 / ((m - sN) / (m + sN) + 1));
    }

    // Internal element in bending and compression.
    int W(double r, double sigmaM) const
    {
        const double m = std::fabs(sigmaM);
        const double psi = std::fabs(m + sN) < NoEdgeStress ? 1 : (sN - m) / (m + sN);
        return InternalPartClass(r, e, Alpha(sigmaM), psi);
    }

    // Internal element in uniform compression.
    int I(double r) const { return InternalCompressionClass(r, e); }

    // A welded outstand's limits are one epsilon lower than a rolled one's.
    const TOutstandLimits& Outstand() const { return Welded ? kOutstandLimits : kRolledOutstandLimits; }

    // Outstand in uniform compression; the limits are exclusive.
    int U(double r) const { return OutstandCompressionClass(r, e, Outstand()); }

    // Outstand with a stress gradient, alpha the compressed fraction.
    int G(double r, double alpha) const { return OutstandGradientClass(r, e, alpha, Outstand()); }

    // Wall of a hollow section acting as a flange.
    int F(double r, double sigmaM) const { return FlangeWallClass(r, e, std::fabs(sigmaM) > NoBendingStress); }

    double e;
    bool Welded;
    double sN;
};

struct TStresses {
    double N = 0; // compression positive
    double My = 0;
    double Mz = 0;
};

// Outstand widths ci and thicknesses ti of the general shape: top left, top right, bottom left, bottom right.
struct TOutstand {
    double c = 0;
    double t = 0;
    bool Present = false; // an outstand without width or thickness is no plate
};

std::array<TOutstand, 4> GeneralOutstands(const TSteelSectionData& S)
{
    const double allowance = S.Welded() ? 0 : S.d(1) / 2;
    std::array<TOutstand, 4> out;
    for (int i = 0; i < 4; ++i) {
        const double width = S.d(3 + i), t = S.d(7 + i);
        out[i] = {width + allowance, t, width > 0 && t > 0};
    }
    return out;
}

TSectionClasses Tee(const TSteelSectionData& S, const TPlateLimits& L, const TSectionForces& F)
{
    const int stem = S.d(2) / S.d(1) <= 15 * L.e ? 3 : 4;
    const int flange = (S.d(3) / 2) / S.d(4) <= 15 * L.e ? 3 : 4;
    const int both = std::max(stem, flange);
    return {std::fabs(F.My) > NoMoment ? 4 : both, std::fabs(F.Mz) > NoMoment ? 4 : both};
}

TSectionClasses IOrH(const TSteelSectionData& S, const TPlateLimits& L, const TStresses& s)
{
    const double d = S.d(2) - 3 * S.d(4);
    const double c = S.Welded() ? (S.d(1) - 3 * S.d(3)) / 2 : S.d(1) / 2;
    const int classY = std::max(L.W(d / S.d(3), s.My), L.U(c / S.d(4)));
    // About z the web is compressed as a whole, or lies in tension where the axial stress is tension.
    double alphaZ = L.Alpha(s.Mz);
    int web = 1;
    if (alphaZ >= 0.5) {
        alphaZ = 1;
        web = L.I(d / S.d(3));
    } else {
        alphaZ *= 2;
    }
    return {classY, std::max(web, L.G(c / S.d(4), alphaZ))};
}

TSectionClasses General(const TSteelSectionData& S, const TPlateLimits& L, const TStresses& s)
{
    const double tw = S.d(1);
    const double d = S.d(2) - std::max(S.d(7), S.d(8)) - std::max(S.d(9), S.d(10));
    const std::array<TOutstand, 4> out = GeneralOutstands(S);
    int classY = L.W(d / tw, s.My);
    for (const TOutstand& o : out)
        classY = std::max(classY, o.Present ? L.U(o.c / o.t) : 1);
    double alphaZ = L.Alpha(s.Mz);
    int web = 1;
    const bool symmetric = S.d(3) == S.d(4) && S.d(5) == S.d(6);
    if (alphaZ <= 0.5 && symmetric) {
        alphaZ *= 2;
    } else {
        alphaZ = 1;
        web = L.I(d / tw);
    }
    int classZ = web;
    for (const TOutstand& o : out)
        classZ = std::max(classZ, o.Present ? L.G(o.c / o.t, alphaZ) : 1);
    return {classY, classZ};
}

TSectionClasses Angle(const TSteelSectionData& S, const TPlateLimits& L, const TSectionForces& F)
{
    const double t = S.d(3);
    const bool legsSlender = !((S.d(1) + S.d(2)) / (2 * t) <= 11.5 * L.e);
    const auto legClass = [&](double leg, double moment) {
        if (std::fabs(moment) > NoMoment)
            return 4;
        return legsSlender || !(leg / t <= 15 * L.e) ? 4 : 3;
    };
    return {legClass(S.d(1), F.My), legClass(S.d(2), F.Mz)};
}

TSectionClasses Zed(const TSteelSectionData& S, const TPlateLimits& L, const TStresses& s)
{
    const double d = S.d(2) - (S.d(4) + S.d(6));
    const double top = S.d(3) / S.d(4), bottom = S.d(5) / S.d(6);
    const double m = std::fabs(s.My);
    const double topCounted = m > 0 || m + s.N > 0 ? top : 0;
    const double bottomCounted = s.N - m > 0 ? bottom : 0;
    return {std::max(L.W(d / S.d(1), s.My), L.U(std::max(topCounted, bottomCounted))),
            std::max(L.I(d / S.d(1)), L.U(std::max(top, bottom)))};
}

TSectionClasses Channel(const TSteelSectionData& S, const TPlateLimits& L, const TStresses& s)
{
    const double d = S.d(2) - 3 * S.d(4);
    const int flange = L.U(S.d(1) / S.d(4));
    return {std::max(L.W(d / S.d(3), s.My), flange), std::max(L.I(d / S.d(3)), flange)};
}

// A rectangular tube: side walls of thickness tSide, top and bottom walls tTop; each wall loses n thicknesses.
TSectionClasses RectangularTube(double b, double h, double tSide, double tTop, double nY, double nZ,
                                const TPlateLimits& L, const TStresses& s)
{
    const double dy = h - nY * tTop, cy = b - nY * tTop;
    const double cz = b - nZ * tSide, dz = h - nZ * tSide;
    return {std::max(L.W(dy / tSide, s.My), L.F(cy / tTop, s.My)),
            std::max(L.W(cz / tTop, s.Mz), L.F(dz / tSide, s.Mz))};
}

int CircularTubeClass(double ratio, double eps)
{
    const double e2 = eps * eps;
    if (ratio < 50 * e2)
        return 1;
    if (ratio < 70 * e2)
        return 2;
    if (ratio < 90 * e2)
        return 3;
    return 4;
}

TSectionClasses TriangularTube(const TSteelSectionData& S, const TPlateLimits& L, const TStresses& s)
{
    const double C = S.d(1), t = S.d(2);
    const double h = HexagonShapeTerm(C, S.d(3), t);
    const double n = S.Welded() ? 2 : 3;
    const double tInclined = t / Cos30; // an inclined wall's thickness measured horizontally
    const double dy = h - n * t, cy = C - n * t;
    const double cz = C - n * t, dz = h - n * t / Cos30;
    return {std::max(L.W(dy / tInclined, s.My), L.F(cy / t, s.My)),
            std::max(L.W(cz / t, s.Mz), L.F(dz / tInclined, s.Mz))};
}

// The classes of a shape with a rule; nothing for the others.
std::optional<TSectionClasses> ByShape(const TSteelSectionData& S, const TPlateLimits& L, const TStresses& s,
                                       const TSectionForces& F)
{
    switch (S.Shape) {
    case 1:
        return TSectionClasses{3, 3};
    case 2:
    case 3:
        return Tee(S, L, F);
    case 4:
        return IOrH(S, L, s);
    case 5:
        return General(S, L, s);
    case 6:
        return Angle(S, L, F);
    case 7:
        return Zed(S, L, s);
    case 8:
        return Channel(S, L, s);
    case 9: {
        const double n = S.Welded() ? 2 : 3;
        return RectangularTube(S.d(1), S.d(2), S.d(3), S.d(4), n, n, L, s);
    }
    case 10:
        return TSectionClasses{1, 1};
    case 11: {
        const int c = CircularTubeClass(S.d(1) / S.d(2), L.e);
        return TSectionClasses{c, c};
    }
    case 13: {
        // Rounded corners always take three thicknesses off a wall, sharp ones two when welded.
        const double n = S.d(5) > RoundedCornerRadius || !S.Welded() ? 3 : 2;
        return RectangularTube(S.d(1), S.d(2), S.d(4), S.d(3), n, n, L, s);
    }
    case 20:
        return TriangularTube(S, L, s);
    default:
        return std::nullopt;
    }
}

} // namespace

bool ComputeSectionClasses(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                           const TSectionForces& Forces, TSectionClasses& Classes, bool UseSecondGradeTable)
{
    // The EN routines read their own grade tables.
    if (SectionRoutinesFollowEN())
        return SteelSectionRoutinesEN().ComputeSectionClassesEN(Rec, Position, Forces, Classes, false);
    TSteelSectionData S = ReadSteelSection(Rec);
    ApplyPosition(S, Position, false);
    const std::optional<double> eps = ClassificationEpsilon(S.Grade, UseSecondGradeTable);
    if (!eps)
        return false;
    const TStresses s{-Forces.N / S.A, Forces.My / S.Wy, Forces.Mz / S.Wz};
    const TPlateLimits limits(*eps, S.Welded(), s.N);
    TSectionClasses result = Classes;
    if (const std::optional<TSectionClasses> byShape = ByShape(S, limits, s, Forces))
        result = *byShape;
    // A section wholly in tension about an axis cannot buckle locally in bending about it.
    if (s.N + s.My < TensionEdge && s.N - s.My < TensionEdge)
        result.ClassY = 1;
    if (s.N + s.Mz < TensionEdge && s.N - s.Mz < TensionEdge)
        result.ClassZ = 1;
    Classes = result;
    return true;
}

} // namespace veltrik
