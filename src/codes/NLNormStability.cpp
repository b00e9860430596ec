// The NEN 6771 stability checks of one position: flexural buckling, buckling with biaxial bending,
// torsional buckling, lateral buckling with axial force and lateral-torsional buckling, and the per-position
// store of the forces that governed them.

#include <algorithm>
#include <cmath>

#include "codes/NLNorm.h"

namespace veltrik {

namespace {

constexpr double kNLPi = 3.1415926535898;
// End moments below this (Nmm) count as none.
constexpr double kNLNoEndMoment = 1e-5;
// The imperfection factor of torsional and torsional-flexural buckling.
constexpr double kNLTorsionalAlpha = 0.76;

// The moment-shape factors of NEN 6771 from the end moments M1, M2 and the equivalent uniform load q over
// the lateral buckling length Lg. With end moments of (almost) 0 and a load, q / M_end is undefined; both
// branches tend to C1 = 1.13, C2 = 0.45 there, the values of a simply supported beam under a uniform load.
void NLMomentShape(TNLLateralBuckling& o, double M1, double M2, double Lg, bool LoadPresent)
{
    const double Mmax = std::max(std::fabs(M1), std::fabs(M2));
    if (std::fabs(M1) == Mmax) {
        o.Beta = std::fabs(M1) < kNLNoEndMoment ? 0.0 : M2 / M1;
        o.MEnd = M1;
    } else {
        o.Beta = M1 / M2;
        o.MEnd = M2;
    }
    if (!std::isfinite(o.Beta))
        o.Beta = 0;
    const double EStar = std::min(2.3, 1.75 - 1.05 * o.Beta + 0.3 * o.Beta * o.Beta);
    if (!LoadPresent) {
        o.C1 = EStar;
        o.C2 = 0;
    } else if (std::fabs(o.MEnd) < kNLNoEndMoment) {
        o.C1 = 1.13;
        o.C2 = 0.45;
    } else {
        const double ql2 = std::fabs(o.Q) * Lg * Lg;
        const double Me = std::fabs(o.MEnd);
        const double As = CheckDivide(ql2, ql2 + 8 * Me);
        const double Bs = CheckDivide(8 * Me, ql2 + 8 * Me);
        const double Cs = CheckDivide(94 * Me, ql2);
        const double r = CheckDivide(Me, ql2);
        const double Ds = -72 * r * r;
        if (CheckDivide(o.Q, o.MEnd) > 0) {
            o.C1 = 1.13 * As + Bs * EStar;
            o.C2 = 0.45 * As;
        } else {
            o.C1 = 1.13 * As * (1.45 * Bs + 1) + Bs * EStar * (1 - 0.71 * As);
            o.C2 = 0.45 * As * (1 + Cs * std::exp(Ds) * (0.5 * o.Beta + 0.5));
        }
    }
    o.C2 = -o.C2;
}

} // namespace

TNLLateralBuckling TNLNorm::LateralBuckling(bool QOverBarLength, double SignMoment) const
{
    TNLLateralBuckling o;
    o.AlphaKip = CheckDivide(H * Tf * 1e12, Tw * Tw * Tw * B * Lg * Lg);
    o.Kred = CheckDivide(H, Tw) <= 75 ? 1.0 : o.AlphaKip <= 5000 ? std::min(1.0, 1.03 - 5.4e-5 * o.AlphaKip) : 0.76;
    const int shape = Shape();
    const bool closedOrSolid = shape == 1 || shape == 9 || shape == 10 || shape == 11 || shape == 13;
    o.Considered = IsDoublySymmetricI() || (closedOrSolid && o.AlphaKip > 575) || IsRolledIFamily();
    if (!o.Considered)
        return o;
    o.S = H / 2 * CheckRoot(CheckDivide(E * Iz, G * It));
    const double span = QOverBarLength ? L : Lg;
    o.Q = CheckDivide(4 * (2 * MyMid - MyStart - MyEnd), span * span);
    const bool present = QOverBarLength ? std::fabs(o.Q) > 0.001 : o.Q != 0;
    NLMomentShape(o, MyStart, MyEnd, Lg, present);
    o.L1 = SignMoment > 0 ? L1Pos : L1Neg;
    const double sl = CheckDivide(o.S, o.L1);
    o.C = kNLPi * o.C1 * CheckDivide(Lg, o.L1) *
          (CheckRoot(1 + kNLPi * kNLPi * sl * sl * (o.C2 * o.C2 + 1)) + kNLPi * o.C2 * sl);
    o.Mke = o.Kred * CheckDivide(o.C, Lg) * CheckRoot(E * Iz * G * It);
    o.Mud = (ClassY <= 2 ? WplY : ClassY == 3 ? WelY : WeffY) * Fyd;
    o.LambdaRel = CheckRoot(CheckDivide(std::fabs(o.Mud), o.Mke));
    o.AlphaK = FabricationKind() < 2 ? 0.21 : 0.49;
    o.OmegaKip = nen677x::BucklingReduction(o.LambdaRel, o.AlphaK, false);
    return o;
}

double TNLNorm::LateralBucklingFactor(TNLLateralBuckling& Out) const
{
    try {
        Out = LateralBuckling(false, My);
        return Out.Considered ? Out.OmegaKip : 0.0;
    } catch (...) {
        return NotComputable;
    }
}

long double TNLNorm::FlexuralBuckling(TNLBucklingDetail& d, double LambdaRel, double Alpha, int Class) const
{
    d.Ncud = CompressionCapacity(Class);
    if (N >= 0)
        return NoSuchCheck;
    d.Omega = nen677x::BucklingReduction(LambdaRel, Alpha, true);
    d.Ncsd = -N;
    return CheckDivide(-N, d.Omega * d.Ncud);
}

long double TNLNorm::CheckFlexuralBucklingY(TCheckDetail& Detail)
{
    return FlexuralBuckling(dynamic_cast<TNLDetailResultatenPos&>(Detail).BucklingY, LambdaRelY, AlphaY, ClassY);
}

long double TNLNorm::CheckFlexuralBucklingZ(TCheckDetail& Detail)
{
    return FlexuralBuckling(dynamic_cast<TNLDetailResultatenPos&>(Detail).BucklingZ, LambdaRelZ, AlphaZ, ClassZ);
}

long double TNLNorm::CheckLateralTorsionalBuckling(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail).Ltb;
    const int shape = Shape();
    const bool closedOrSolid = shape == 1 || shape == 9 || shape == 10 || shape == 11 || shape == 13;
    if (closedOrSolid && CheckDivide(H, B) < 3)
        return NoSuchCheck;
    // Members shorter than five depths and the Z and general shapes have no rule: left to the engineer.
    if (CheckDivide(Lg, H) < 5 || shape == 5 || shape == 7)
        return NotComputable;
    d.My = My, d.My1 = MyStart, d.My11 = MyEnd;
    d.Ltb = LateralBuckling(true, My);
    if (!d.Ltb.Considered)
        return NotComputable;
    if (d.Ltb.LambdaRel <= 0.4)
        return 0.0;
    return CheckDivide(std::fabs(My) - N * ENy, d.Ltb.OmegaKip * d.Ltb.Mud);
}

long double TNLNorm::CheckTorsionalFlexuralBuckling(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    auto& t = d.TorsFlex;
    const int shape = Shape();
    if (shape == 1 || shape == 4 || shape == 7 || shape == 9 || shape == 10 || shape == 11 || shape == 13) {
        if (shape != 4 || N >= 0)
            return NoSuchCheck;
        t.OmegaKip = LateralBucklingFactor(d.LateralFactor);
        if (t.OmegaKip == 0)
            return NoSuchCheck;
        if (t.OmegaKip == NotComputable)
            return NotComputable;
        t.My = My;
        const double M = CheckDivide(My, t.OmegaKip);
        t.R1 = static_cast<double>(BendingRatioY(t.BendingY, M));
        t.R2 = static_cast<double>(BendingAxialRatioY(t.BendingAxialY, M));
        t.R3 = static_cast<double>(BiaxialBendingRatio(t.Biaxial, M));
        // A section check that cannot be computed at the enlarged moment leaves the check open: the largest
        // of the others would pass for a result.
        if (t.R1 == NotComputable || t.R2 == NotComputable || t.R3 == NotComputable)
            return NotComputable;
        return std::max({t.R1, t.R2, t.R3});
    }
    if (N >= 0)
        return 0.0;
    t.Ncud = CompressionCapacity(ClassZ);
    t.Omega = nen677x::BucklingReduction(0.0, kNLTorsionalAlpha, true);
    t.Ncsd = -N;
    return NoSuchCheck;
}

long double TNLNorm::CheckTorsionalStability(TCheckDetail& Detail)
{
    auto& d = dynamic_cast<TNLDetailResultatenPos&>(Detail);
    if (IsRolledIFamily() || Shape() == 11 || N >= 0)
        return NoSuchCheck;
    d.TorsStabNcud = CompressionCapacity(ClassZ);
    d.TorsStabOmega = nen677x::BucklingReduction(0.0, kNLTorsionalAlpha, true);
    d.TorsStabNcsd = -N;
    // Torsional buckling of other sections under compression has no rule here: left to the engineer.
    return NotComputable;
}

long double TNLNorm::CheckBucklingBiaxial(TCheckDetail& Detail)
{
    const TMemberDiagramView member(*this);
    auto& b = dynamic_cast<TNLDetailResultatenPos&>(Detail).BucklingBiaxial;
    if (N >= 0)
        return NoSuchCheck;
    const double m1 = std::fabs(0.85 * MyStart), m11 = std::fabs(0.85 * MyEnd);
    const double sign = std::fabs(MyMid) > m1 && std::fabs(MyMid) > m11 ? MyMid : m1 > m11 ? MyStart : MyEnd;
    b.Ltb = LateralBuckling(false, sign);
    b.L1 = b.Ltb.L1;
    b.MyMin = std::min(std::fabs(MyStart), std::fabs(MyEnd));
    b.MyMax = std::max(std::fabs(MyStart), std::fabs(MyEnd));
    b.MyMid = MyMid;
    b.MzMin = std::min(std::fabs(MzStart), std::fabs(MzEnd));
    b.MzMax = std::max(std::fabs(MzStart), std::fabs(MzEnd));
    b.MzMid = MzMid;
    b.MyEq = std::max(0.85 * b.MyMax, std::fabs(MyMid));
    b.MzEq = std::max(0.85 * b.MzMax, std::fabs(MzMid));
    b.N = N, b.My = My, b.Mz = Mz;
    b.My1 = MyStart, b.My6 = MyMid, b.My11 = MyEnd;
    b.Ncud = CompressionCapacity(ClassY);
    b.Muy = ModulusY(ClassY) * Fyd;
    b.Muz = ModulusZ(ClassZ) * Fyd;
    const double Nabs = -N;
    if (b.Ltb.Considered) {
        b.LtbForm = 1;
        b.OmegaKip = b.Ltb.OmegaKip;
        b.NEy = CheckDivide(kNLPi * kNLPi * E * Iy, Ly * Ly);
        b.ny = std::fabs(CheckDivide(b.NEy, N));
        b.NEz = CheckDivide(kNLPi * kNLPi * E * Iz, Lz * Lz);
        b.nz = std::fabs(CheckDivide(b.NEz, N));
        b.AlphaY = AlphaY, b.LambdaRelY = LambdaRelY, b.LambdaY0 = 0.2;
        b.AlphaZ = AlphaZ, b.LambdaRelZ = LambdaRelZ, b.LambdaZ0 = 0.2;
        b.ChiY = b.ChiZ = 1.0;
        b.ey = CheckDivide((LambdaRelY - 0.2) * AlphaY * b.Muy, b.Ncud);
        b.ez = CheckDivide((LambdaRelZ - 0.2) * AlphaZ * b.Muz, b.Ncud);
        // At or beyond the Euler force n / (n - 1) turns negative: the member has no resistance left to share.
        if (b.ny <= 1 || b.nz <= 1)
            return NotComputable;
        const double fy = b.ny / (b.ny - 1), fz = b.nz / (b.nz - 1);
        // NEN 6771 (12.3-1): omega_kip reduces the resistance against the equivalent moment, as in (12.3-2);
        // the moment of the imperfection e* is taken against the full M_y;u;d.
        b.Uc1 = Nabs / b.Ncud + (CheckDivide(Nabs * b.ey, b.Muy) + CheckDivide(b.MyEq, b.OmegaKip * b.Muy)) * fy +
                b.ChiZ * CheckDivide(b.MzEq * fz, b.Muz);
        b.Uc2 = Nabs / b.Ncud + b.ChiY * CheckDivide(b.MyEq * fy, b.OmegaKip * b.Muy) +
                CheckDivide((b.MzEq + Nabs * b.ez) * fz, b.Muz);
        return std::max(b.Uc1, b.Uc2);
    }
    const int shape = Shape();
    const bool closedOrSolid = shape == 1 || shape == 9 || shape == 10 || shape == 11 || shape == 13;
    if (closedOrSolid && CheckDivide(H, B) < 3) {
        b.LtbForm = 0;
        b.OmegaY = nen677x::BucklingReduction(LambdaRelY, AlphaY, true);
        b.OmegaZ = nen677x::BucklingReduction(LambdaRelZ, AlphaZ, true);
        b.Uc1 = CheckDivide(1.1 * Nabs, b.OmegaY * A * Fyd) + CheckDivide(1.1 * b.MyEq, b.Muy);
        b.Uc2 = CheckDivide(1.1 * Nabs, b.OmegaZ * A * Fyd) + CheckDivide(1.1 * b.MzEq, b.Muz);
        return std::max(b.Uc1, b.Uc2);
    }
    return NotComputable;
}

void TNLNorm::StoreStabilityDetail(int K)
{
    const int p = Position;
    if (p < 1 || p > StationCount)
        return;
    switch (K) {
    case 0:
        PutStationValue(725, N);
        break;
    case 1:
        PutStationValue(736, N);
        break;
    case 4:
        PutStationValue(802, MyStart), PutStationValue(824, MyMid), PutStationValue(813, MyEnd);
        StoredMz1[p] = MzStart, StoredMz11[p] = MzEnd, StoredMz6[p] = MzMid;
        StoredMy[p] = My, StoredMz[p] = Mz, StoredN[p] = N;
        break;
    case 5:
        PutStationValue(747, N);
        break;
    case 6:
        PutStationValue(758, N);
        break;
    case 7:
        PutStationValue(857, My), PutStationValue(868, MyStart), PutStationValue(890, MyMid),
            PutStationValue(879, MyEnd);
        break;
    default:
        break;
    }
}

} // namespace veltrik
