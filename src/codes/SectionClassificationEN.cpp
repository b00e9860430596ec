#include "codes/SectionClassificationEN.h"

#include "codes/SteelSectionStartEN.h"
#include "model/PlateLimits.h"
#include "model/TriangularTube.h"

#include <algorithm>
#include <cmath>

namespace veltrik {

namespace {

using platelimits::FireEpsilonFactor;
using platelimits::NoBendingStress;
using platelimits::NoEdgeStress;
using platelimits::NoMoment;
using platelimits::TensionEdge;

// The limits of EN 1993-1-1 Table 5.2 for one section: epsilon and the axial stress sigmaN (compression
// positive). A plate without thickness marks the whole classification as not computable.
class TLimitsEN {
public:
    TLimitsEN(double eps, double sigmaN) : e(eps), sN(sigmaN) {}

    // c / t; a plate without positive thickness or a ratio that is no number leaves the section unclassified.
    double Ratio(double c, double t)
    {
        const double r = c / t;
        if (!(t > 0) || !std::isfinite(r))
            Finite = false;
        return r;
    }

    // Compressed fraction alpha of an element bent with edge stresses +-sigmaM over sigmaN: (m + sigmaN) / 2m,
    // at most 1; 1 without bending. No lower bound: alpha <= 0 means the axis is wholly in tension, which the
    // tension rule settles.
    double Alpha(double sigmaM) const
    {
        const double m = std::fabs(sigmaM);
        if (m < NoBendingStress)
            return 1;
        return std::min(1.0, (m + sN) / (2 * m));
    }

    // Stress ratio psi of the element's two edges.
    double Psi(double sigmaM) const
    {
        const double m = std::fabs(sigmaM);
        if (std::fabs(m + sN) < NoEdgeStress)
            return 1;
        return (sN - m) / (sN + m);
    }

    // Internal part in bending and compression.
    int IB(double r, double sigmaM) const { return InternalPartClass(r, e, Alpha(sigmaM), Psi(sigmaM)); }

    // Internal part in compression.
    int IC(double r) const { return InternalCompressionClass(r, e); }

    // Outstand in compression, the limits of Table 5.2 (c/t <= limit).
    int OC(double r) const { return OutstandCompressionClass(r, e, kOutstandLimits); }

    // Outstand with the compressed fraction alpha'. Departs from Table 5.2: the class-3 limit stays 14 eps
    // instead of 21 eps sqrt(k_sigma).
    int OA(double r, double alphaP) const { return OutstandGradientClass(r, e, alphaP, kOutstandLimits); }

    // Outstand of a Z section: welded sections take the outstand limits, rolled and cold-formed ones limits one
    // eps higher.
    int OF(double r, bool welded) const
    {
        return OutstandCompressionClass(r, e, welded ? kOutstandLimits : kRolledOutstandLimits);
    }

    // Stem or flange of a T: never better than class 3 (14 eps, as the outstand limit about the other axis).
    int T3(double r) const { return r <= 14 * e ? 3 : 4; }

    // A wall that acts as a flange of a triangular tube: classified when its axis is bent, otherwise only
    // told slender or not.
    int Flat(double r, double sigmaM) const { return FlangeWallClass(r, e, std::fabs(sigmaM) > NoBendingStress); }

    double e;
    double sN;
    bool Finite = true;
};

struct TStresses {
    double N = 0; // compression positive
    double My = 0;
    double Mz = 0;
};

struct TClasses {
    int Y = 0;
    int Z = 0;
};

TClasses Tee(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s)
{
    const double stem = L.Ratio(S.d(2) - S.d(4), S.d(1));
    const double flange = L.Ratio((S.d(3) - S.d(1)) / 2, S.d(4));
    // About y a T is at best class 3 (departs from Table 5.2, which would class its flange).
    const int classY = std::max(L.T3(stem), L.T3(flange));
    const double alpha = L.Alpha(s.Mz);
    const double alphaP = alpha > 0.5 ? 1 : 2 * alpha;
    const int stemZ = alpha > 0.5 ? L.T3(stem) : 3;
    return {classY, std::max(stemZ, L.OA(flange, alphaP))};
}

TClasses IOrH(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s)
{
    const double r = S.d(5);
    const double web = L.Ratio(S.d(2) - 2 * S.d(4) - 2 * r, S.d(3));
    const double flange = L.Ratio((S.d(1) - S.d(3) - 2 * r) / 2, S.d(4));
    const int classY = std::max(L.IB(web, s.My), L.OC(flange));
    // About z the web lies on the axis: in tension or barely compressed below alpha 0.5, else compressed.
    const double alpha = L.Alpha(s.Mz);
    const bool webInCompression = alpha > 0.5;
    const double alphaP = webInCompression ? 1 : 2 * alpha;
    const int webZ = webInCompression ? L.IC(web) : 1;
    return {classY, std::max(webZ, L.OA(flange, alphaP))};
}

TClasses General(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s)
{
    const double tTop = std::max(S.d(7), S.d(8)), tBottom = std::max(S.d(9), S.d(10));
    const double web = L.Ratio(S.d(2) - tTop - tBottom, S.d(1));
    const double alpha = L.Alpha(s.Mz);
    const bool symmetric = S.d(3) == S.d(4) && S.d(5) == S.d(6);
    const bool webOnAxis = alpha <= 0.5 && symmetric;
    const double alphaP = webOnAxis ? 2 * alpha : 1;
    int classY = L.IB(web, s.My);
    int classZ = webOnAxis ? 1 : L.IC(web);
    for (int i = 0; i < 4; ++i) {
        const double c = S.d(3 + i), t = S.d(7 + i);
        // An outstand of no width or no thickness is no plate.
        if (!(c > 0) || !(t > 0))
            continue;
        const double ratio = L.Ratio(c, t);
        classY = std::max(classY, L.OC(ratio));
        classZ = std::max(classZ, L.OA(ratio, alphaP));
    }
    return {classY, classZ};
}

// Angles: any moment about an axis makes the angle class 4 about it (departs from Table 5.2, which only
// covers angles in compression).
TClasses Angle(const TSteelSectionData& S, TLimitsEN& L, double My, double Mz)
{
    const double t = S.d(3);
    const double mean = L.Ratio((S.d(1) + S.d(2)) / 2, t);
    const auto legClass = [&](double leg, double moment) {
        if (std::fabs(moment) > NoMoment)
            return 4;
        return mean <= 11.5 * L.e && L.Ratio(leg, t) <= 15 * L.e ? 3 : 4;
    };
    return {legClass(S.d(1), My), legClass(S.d(2), Mz)};
}

TClasses Zed(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s)
{
    const double web = L.Ratio(S.d(2) - (S.d(4) + S.d(6)), S.d(1));
    const double first = L.Ratio(S.d(3), S.d(4)), second = L.Ratio(S.d(5), S.d(6));
    const double m = std::fabs(s.My);
    // A flange counts about y only where it sees compression.
    const double firstCounted = m > 0 || s.N + m > 0 ? first : 0;
    const double secondCounted = s.N - m > 0 ? second : 0;
    return {std::max(L.IB(web, s.My), L.OF(std::max(firstCounted, secondCounted), S.Welded())),
            std::max(L.IC(web), L.OF(std::max(first, second), S.Welded()))};
}

TClasses Channel(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s)
{
    const double r = S.d(5);
    const double web = L.Ratio(S.d(2) - 2 * S.d(4) - 2 * r, S.d(3));
    // Departs from Table 5.2 about z: the flanges count as uniformly compressed.
    const int flange = L.OC(L.Ratio(S.d(1) - S.d(3) - r, S.d(4)));
    return {std::max(L.IB(web, s.My), flange), std::max(L.IC(web), flange)};
}

// Rectangular tube: the walls along the height (flat length cHeight, thickness tHeight) are webs about y, the
// walls along the width (cWidth, tWidth) about z.
TClasses RectangularTube(double cHeight, double tHeight, double cWidth, double tWidth, TLimitsEN& L, const TStresses& s)
{
    const double height = L.Ratio(cHeight, tHeight), width = L.Ratio(cWidth, tWidth);
    return {std::max(L.IB(height, s.My), L.IC(width)), std::max(L.IB(width, s.Mz), L.IC(height))};
}

// Circular tube, limits in eps² (Table 5.2 sheet 3); strict, so d/t at a limit takes the higher class.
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

// Triangular tube with 60-degree faces: the two inclined walls (A) and the base wall (B).
TClasses TriangularTube(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s)
{
    const double t = S.d(2);
    const double w = (S.d(1) + 2 * (std::sqrt(3.0) - 1) * (S.d(2) + S.d(3))) * std::sqrt(3.0) / 2;
    const double tInclined = t / Cos30; // an inclined wall cut horizontally
    const double k = S.Welded() ? 2 : 3;
    const double wallB = L.Ratio(S.d(1) - k * t, t);
    // About y the inclined walls always lose three thicknesses, whatever the fabrication.
    const double wallAY = L.Ratio(w - 3 * t, tInclined);
    const double wallAZ = L.Ratio(w - k * tInclined, tInclined);
    return {std::max(L.IB(wallAY, s.My), L.Flat(wallB, s.My)), std::max(L.IB(wallB, s.Mz), L.Flat(wallAZ, s.Mz))};
}

bool ClassesByShape(const TSteelSectionData& S, TLimitsEN& L, const TStresses& s, double My, double Mz, TClasses& out)
{
    switch (S.Shape) {
    case 1:
        // Departs from Table 5.2: a rectangle counts as class 3.
        out = {3, 3};
        return true;
    case 2:
    case 3:
        out = Tee(S, L, s);
        return true;
    case 4:
        out = IOrH(S, L, s);
        return true;
    case 5:
        out = General(S, L, s);
        return true;
    case 6:
        out = Angle(S, L, My, Mz);
        return true;
    case 7:
        out = Zed(S, L, s);
        return true;
    case 8:
        out = Channel(S, L, s);
        return true;
    case 9:
        out = RectangularTube(S.d(2) - 2 * S.d(4), S.d(3), S.d(1) - 2 * S.d(3), S.d(4), L, s);
        return true;
    case 10:
        out = {1, 1};
        return true;
    case 11: {
        const int c = CircularTubeClass(L.Ratio(S.d(1), S.d(2)), L.e);
        out = {c, c};
        return true;
    }
    case 13: {
        // Rounded corners take the thinner wall's thickness off each flat length.
        const double e = S.d(5) > RoundedCornerRadius ? std::min(S.d(3), S.d(4)) : 0;
        out = RectangularTube(S.d(2) - 2 * S.d(3) - e, S.d(4), S.d(1) - 2 * S.d(4) - e, S.d(3), L, s);
        return true;
    }
    case 20:
        out = TriangularTube(S, L, s);
        return true;
    default:
        return false;
    }
}

} // namespace

bool ClassifySectionEN1993(const TFixedSectionRecord& Section, bool Tapered, int& ClassY, double H, double My,
                           double Mz, double N, int& ClassZ, bool Fire)
{
    const std::optional<TSteelSectionData> section = SteelSectionAtPositionEN(Section, Tapered, H);
    if (!section)
        return false;
    const TSteelSectionData& S = *section;
    const std::optional<double> fy = YieldStrengthEN(S.Grade, Fire);
    if (!fy)
        return false;
    // Without a positive area and moduli no stress, and so no class, can be formed.
    if (!(S.A > 0) || !(S.Wy > 0) || !(S.Wz > 0))
        return false;
    const double eps = (Fire ? FireEpsilonFactor : 1.0) * std::sqrt(235 / *fy);
    const TStresses s{-N / S.A, My / S.Wy, Mz / S.Wz};
    if (!std::isfinite(s.N) || !std::isfinite(s.My) || !std::isfinite(s.Mz))
        return false;
    TLimitsEN limits(eps, s.N);
    TClasses result{ClassY, ClassZ};
    if (!ClassesByShape(S, limits, s, My, Mz, result)) {
        result = {ClassY, ClassZ};
    } else if (!limits.Finite) {
        return false;
    }
    // An axis wholly in tension cannot buckle locally in bending about it.
    if (s.N + s.My < TensionEdge && s.N - s.My < TensionEdge)
        result.Y = 1;
    if (s.N + s.Mz < TensionEdge && s.N - s.Mz < TensionEdge)
        result.Z = 1;
    ClassY = result.Y;
    ClassZ = result.Z;
    return true;
}

bool ClassifyCheckPositionEN1993(const TFixedSectionRecord& Section, bool Tapered, double H, double My, double Mz,
                                 double N, bool Fire, int& ClassY, int& ClassZ)
{
    using R = TFixedSectionRecord;
    const int imposedY = Section.Bytes[R::kImposedClassY];
    const int imposedZ = Section.Bytes[R::kImposedClassZ];
    // A shape without a rule is taken as class 3 (elastic resistances, no effective section).
    int y = 3, z = 3;
    if ((imposedY == 0 || imposedZ == 0) && !ClassifySectionEN1993(Section, Tapered, y, H, My, Mz, N, z, Fire))
        return false;
    ClassY = imposedY != 0 ? imposedY : y;
    ClassZ = imposedZ != 0 ? imposedZ : z;
    return true;
}

} // namespace veltrik
