#include "codes/SteelCheckEC3Env.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/Errors.h"

namespace veltrik {

namespace {

// C++ does not trap: a zero resistance or length must fail the way the arithmetic of the check would.
double Div(double a, double b)
{
    if (b == 0)
        throw EZeroDivide();
    return a / b;
}

double Root(double x)
{
    if (x < 0 || std::isnan(x))
        throw EInvalidOp();
    return std::sqrt(x);
}

// True when r is larger than the group's ratio so far: the group then takes the ratio, station and
// combination, and the caller stores the values of the case.
template <class Group> bool Governs(Group& g, double r, int32_t station, int32_t comb)
{
    if (!(r > g.Ratio))
        return false;
    g.Ratio = r;
    g.Station = station;
    g.Combination = comb;
    return true;
}

void Update3(TSteelCheckGroup3& g, double r, int32_t station, int32_t comb, int32_t cls, double a, double b, double c)
{
    if (!Governs(g, r, station, comb))
        return;
    g.Class = cls;
    g.Value[0] = a;
    g.Value[1] = b;
    g.Value[2] = c;
}

bool ReducesForShear(int16_t shape)
{
    return shape == 4 || shape == 8 || shape == 9 || shape == 13;
}

// The modulus of a class about one axis: plastic for classes 1 and 2, elastic for 3, effective for 4.
double ModulusOfClass(int32_t cls, double wpl, double wel, double weff)
{
    return cls <= 2 ? wpl : (cls == 3 ? wel : weff);
}

// The axial resistance of the bending-with-axial-force groups: the effective area, its resistance and the
// shifts of the neutral axes when the effective section carries the compression, else the gross area.
template <class Group>
void StoreAxialResistance(Group& g, bool EffectiveN, const TSteelStationValues& S, double NeffRd, double Npl)
{
    if (EffectiveN) {
        g.Area = S.Aeff;
        g.NRd = NeffRd;
        g.ENy = S.ENy;
        g.ENz = S.ENz;
    } else {
        g.Area = S.A;
        g.NRd = Npl;
    }
}

} // namespace

void TSteelStationValues::SetGrossEffectiveValues()
{
    Aeff = A;
    WeffY = WelY;
    WeffZ = WelZ;
    ENy = 0;
    ENz = 0;
}

double SteelReductionFactor(double Alpha, double LambdaRel)
{
    const double phi = 0.5 * (1 + Alpha * (LambdaRel - 0.2) + LambdaRel * LambdaRel);
    return std::min(1.0, Div(1.0, phi + Root(phi * phi - LambdaRel * LambdaRel)));
}

double CheckSteelSectionValues(TSteelResultBlock& B, const TSteelStationValues& S, int32_t st, int32_t comb,
                               bool TieRod, double N, double Vy, double Vz, double Mt, double My, double Mz)
{
    if (TieRod && N < 0)
        N = 0;
    N *= 1000;
    Vy *= 1000;
    Vz *= 1000;
    Mt *= 1e6;
    My *= 1e6;
    Mz *= 1e6;
    const double fy = S.Fy, g0 = S.GammaM0, g1 = S.GammaM1;
    const int32_t cy = S.ClassY, cz = S.ClassZ, cmax = std::max(cy, cz);
    B.DesignYieldStrength = fy;
    double R = 0;

    // Tension (5.4.3).
    if (N > 0) {
        const double NtRd = S.A * fy / g0;
        const double r = Div(N, NtRd);
        R = std::max(R, r);
        Update3(B.TensionGroup, r, st, comb, cmax, S.A, -N, NtRd);
    }
    N = -N; // compression positive from here on

    // Compression (5.4.4).
    const double Npl = S.A * fy / g0;
    const double NeffRd = S.Aeff * fy / g1;
    if (N >= 0) {
        const double NcRd = cmax == 4 ? std::min(NeffRd, Npl) : Npl;
        const double r = Div(N, NcRd);
        R = std::max(R, r);
        Update3(B.CompressionGroup, r, st, comb, cmax, S.Aeff, N, NcRd);
    }

    // Bending (5.4.5).
    const double MplY = S.WplY * fy / g0, MelY = S.WelY * fy / g0, MeffY = S.WeffY * fy / g1;
    const double MplZ = S.WplZ * fy / g0, MelZ = S.WelZ * fy / g0, MeffZ = S.WeffZ * fy / g1;
    const double McyRd = cy <= 2 ? MplY : std::min(cy == 3 ? MelY : MeffY, MplY);
    const double MczRd = cz <= 2 ? MplZ : std::min(cz == 3 ? MelZ : MeffZ, MplZ);
    {
        const double r = Div(std::fabs(My), McyRd);
        R = std::max(R, r);
        Update3(B.BendingYGroup, r, st, comb, cy, ModulusOfClass(cy, S.WplY, S.WelY, S.WeffY), My, McyRd);
    }
    {
        const double r = Div(std::fabs(Mz), MczRd);
        R = std::max(R, r);
        Update3(B.BendingZGroup, r, st, comb, cz, ModulusOfClass(cz, S.WplZ, S.WelZ, S.WeffZ), Mz, MczRd);
    }

    // Shear (5.4.6).
    const double fv = fy / std::sqrt(3.0);
    const double VplzRd = S.AvZ * fv / g0;
    const double rVz = Div(std::fabs(Vz), VplzRd);
    R = std::max(R, rVz);
    Update3(B.ShearZGroup, rVz, st, comb, cz, S.AvZ, Vz, VplzRd);
    const double VplyRd = S.AvY * fv / g0;
    const double rVy = Div(std::fabs(Vy), VplyRd);
    R = std::max(R, rVy);
    Update3(B.ShearYGroup, rVy, st, comb, cy, S.AvY, Vy, VplyRd);

    // Bending with shear (5.4.7): the shear area works at the reduced strength (1 − ρ) f_y. The moment about
    // one axis meets the shear along the other; t is the thickness of the plates that carry that shear.
    double rhoZ = 0, rhoY = 0, MVyRd = McyRd, MVzRd = MczRd;
    const auto bendingWithShear = [&](TSteelBendingShearGroup& g, double rV, int32_t cls, double t, double Av,
                                      double Wpl, double V, double VplRd, double M, double& rho, double& MVRd) {
        rho = (2 * rV - 1) * (2 * rV - 1);
        if (ReducesForShear(S.Shape)) {
            const double av2 = Av * Av;
            rho = std::min(rho, Div(4 * Wpl * t, av2) - 0.01);
            MVRd = (Wpl - Div(rho * av2, 4 * t)) * fy / g0;
        }
        const double r = Div(std::fabs(M), MVRd);
        R = std::max(R, r);
        if (!Governs(g, r, st, comb))
            return;
        g.Class = cls;
        g.Av = Av;
        g.V = V;
        g.VplRd = VplRd;
        g.Rho = rho;
        g.Wpl = Wpl;
        g.M = M;
        g.MVRd = MVRd;
    };
    if (rVz > 0.5)
        bendingWithShear(B.BendingShearYGroup, rVz, cy, S.Shape == 13 ? S.Dim4 : S.Dim3, S.AvZ, S.WplY, Vz, VplzRd, My,
                         rhoZ, MVyRd);
    if (rVy > 0.5)
        bendingWithShear(B.BendingShearZGroup, rVy, cz, S.Shape == 13 ? S.Dim3 : S.Dim4, S.AvY, S.WplZ, Vy, VplyRd, Mz,
                         rhoY, MVzRd);

    // Axial force with bending (5.4.8): the linear criterion.
    const bool effectiveN = cmax == 4 && N > 0;
    {
        const double aN = std::fabs(N);
        const double MyRes = cy <= 2 ? MplY : (cy == 3 ? MelY : MeffY);
        const double MzRes = cz <= 2 ? MplZ : (cz == 3 ? MelZ : MeffZ);
        const double my = Div(std::fabs(My) + (cy == 4 ? aN * S.ENy : 0), MyRes);
        const double mz = Div(std::fabs(Mz) + (cz == 4 ? aN * S.ENz : 0), MzRes);
        const double n = effectiveN ? Div(aN, NeffRd) : Div(aN, Npl);
        const double r = n + my + mz;
        R = std::max(R, r);
        auto& g = B.AxialBendingGroup;
        if (Governs(g, r, st, comb)) {
            g.ClassY = cy;
            g.ClassZ = cz;
            g.N = N;
            StoreAxialResistance(g, effectiveN, S, NeffRd, Npl);
            g.Wy = ModulusOfClass(cy, S.WplY, S.WelY, S.WeffY);
            g.My = My;
            g.MyRd = MyRes;
            g.Wz = ModulusOfClass(cz, S.WplZ, S.WelZ, S.WeffZ);
            g.Mz = Mz;
            g.MzRd = MzRes;
        }
    }

    // Axial force with bending and shear (5.4.9).
    if (rVy > 0.5 || rVz > 0.5) {
        const double aN = std::fabs(N);
        double r;
        if (effectiveN) {
            r = Div(std::fabs(My) + aN * S.ENy, MVyRd) + Div(std::fabs(Mz) + aN * S.ENz, MVzRd) + Div(aN, NeffRd);
        } else {
            r = 0;
            if (std::fabs(MVyRd) > 1e-6)
                r += std::fabs(My) / MVyRd;
            if (std::fabs(MVzRd) > 1e-6)
                r += std::fabs(Mz) / MVzRd;
            if (std::fabs(Npl) > 1e-6)
                r += aN / Npl;
        }
        R = std::max(R, r);
        auto& g = B.AxialBendingShearGroup;
        if (Governs(g, r, st, comb)) {
            g.Class = cmax;
            g.N = N;
            StoreAxialResistance(g, effectiveN, S, NeffRd, Npl);
            g.Avy = S.AvY;
            g.Vy = Vy;
            g.VplyRd = VplyRd;
            g.RhoY = rhoY;
            g.Avz = S.AvZ;
            g.Vz = Vz;
            g.VplzRd = VplzRd;
            g.RhoZ = rhoZ;
            g.WplY = S.WplY;
            g.My = My;
            g.MVyRd = MVyRd;
            g.WplZ = S.WplZ;
            g.Mz = Mz;
            g.MVzRd = MVzRd;
        }
    }

    // Torsion: elastic shear stress limit, no partial factor.
    {
        const double MtRd = std::fabs(S.Wt) < 0.001 ? 1.0 : fv * S.Wt;
        const double r = std::fabs(Mt) / MtRd;
        R = std::max(R, r);
        auto& g = B.TorsionGroup;
        if (Governs(g, r, st, comb)) {
            g.Wt = S.Wt;
            g.Mt = Mt;
            g.MtRd = MtRd;
        }
    }
    return R;
}

namespace {

void StoreInteraction(TSteelInteractionValues& v, const TSteelStationValues& S, double lamY, double lamZ, double muY,
                      double kY, double muZ, double kZ, double chiY, double chiZ, double N, double NbMin, double Wy,
                      double My, double MyRd, double Wz, double Mz, double MzRd)
{
    v.Aeff = S.Aeff;
    v.AlphaY = S.AlphaY;
    v.AlphaZ = S.AlphaZ;
    v.LambdaRelY = lamY;
    v.LambdaRelZ = lamZ;
    v.MuY = muY;
    v.KY = kY;
    v.MuZ = muZ;
    v.KZ = kZ;
    v.ChiY = chiY;
    v.ChiZ = chiZ;
    v.ENy = S.ENy;
    v.ENz = S.ENz;
    v.N = N;
    v.NbMinRd = NbMin;
    v.Wy = Wy;
    v.My = My;
    v.MyRd = MyRd;
    v.Wz = Wz;
    v.Mz = Mz;
    v.MzRd = MzRd;
}

} // namespace

double CheckSteelStabilityValues(TSteelResultBlock& B, const TSteelStationValues& S, int32_t st, int32_t comb,
                                 bool TieRod, double C1, double PsiY, double PsiZ, double N, double My, double Mz,
                                 TSteelStabilityRatios& Out)
{
    if (TieRod && N < 0)
        N = 0;
    Out = {};
    double R = 0;
    N *= 1000;
    My *= 1e6;
    Mz *= 1e6;
    int32_t cy = S.ClassY, cz = S.ClassZ;
    if (cy < 1 || cy > 4 || cz < 1 || cz > 4)
        cy = cz = 1;
    const int32_t cmax = std::max(cy, cz);
    const double fy = S.Fy, g1 = S.GammaM1;
    const double lambda1 = 93.9 * std::sqrt(235 / fy);
    const double betaA = cmax == 4 ? Div(S.Aeff, S.A) : 1.0;
    const double sqrtBetaA = Root(betaA);

    N = -N; // compression positive

    // Flexural buckling (5.5.1); an angle buckles about its minor axis v, with the effective slenderness
    // of single angles.
    auto slenderness = [&](double L, double radius) {
        const double l = Div(Div(L, radius), lambda1) * sqrtBetaA;
        if (S.Shape != 6)
            return l;
        if (S.RadiusV == 0)
            throw EMathError("The angle section has no radius of gyration about its minor axis.");
        const double lv = Div(Div(L, S.RadiusV), lambda1) * sqrtBetaA;
        return std::max(0.35 + 0.7 * lv, 0.5 + 0.7 * l);
    };
    // The ratio of flexural buckling about one axis, 0 without compression.
    const auto buckling = [&](TSteelBucklingGroup& g, double alpha, double lam, double chi, double NbRd) {
        if (!(N > 1e-30))
            return 0.0;
        const double r = Div(N, NbRd);
        R = std::max(R, r);
        if (Governs(g, r, st, comb)) {
            g.Class = cmax;
            g.Aeff = S.Aeff;
            g.Alpha = alpha;
            g.LambdaRel = lam;
            g.Chi = chi;
            g.N = N;
            g.NbRd = NbRd;
        }
        return r;
    };
    const double lamY = slenderness(S.Ly, S.RadiusY);
    const double chiY = SteelReductionFactor(S.AlphaY, lamY);
    const double NbyRd = chiY * betaA * S.A * fy / g1;
    const double rY = buckling(B.BucklingYGroup, S.AlphaY, lamY, chiY, NbyRd);
    Out.Buckling = rY;
    const double lamZ = slenderness(S.Lz, S.RadiusZ);
    const double chiZ = SteelReductionFactor(S.AlphaZ, lamZ);
    const double NbzRd = chiZ * betaA * S.A * fy / g1;
    const double rZ = buckling(B.BucklingZGroup, S.AlphaZ, lamZ, chiZ, NbzRd);
    N = -N; // tension positive again

    // Lateral-torsional buckling (5.5.2, M_cr of Annex F with C2 = C3 = 0).
    const double betaW = cy <= 2 ? 1.0 : Div(cy == 3 ? S.WelY : S.WeffY, S.WplY);
    const double lLT = My > 0 ? S.LltPos : S.LltNeg;
    const double Imin = std::min(S.IY, S.IZ);
    const double kl = S.K * lLT;
    const double Mcr = C1 * std::numbers::pi * std::numbers::pi * S.E * Div(Imin, kl * kl) *
                       Root(Div(S.K, S.Kw) * Div(S.K, S.Kw) * Div(S.Iw, Imin) + 0.039 * kl * kl * Div(S.It, Imin));
    const double lamLT = Root(Div(betaW * S.WplY * fy, Mcr));
    double rLT = 0, chiLT = 0, alphaLT = 0;
    if (lamLT > 0.4) {
        alphaLT = S.FabricationKind < 2 ? 0.21 : 0.49;
        chiLT = SteelReductionFactor(alphaLT, lamLT);
        const double MbRd = chiLT * betaW * S.WplY * fy / g1;
        rLT = Div(std::fabs(My), MbRd);
        R = std::max(R, rLT);
        auto& g = B.LateralTorsionalGroup;
        if (Governs(g, rLT, st, comb)) {
            g.ClassY = cy;
            g.C1 = C1;
            g.LambdaLT = lamLT;
            g.ChiLT = chiLT;
            g.AlphaLT = alphaLT;
            g.Mcr = Mcr;
            g.BetaWWplY = betaW * S.WplY;
            g.My = My;
            g.MbRd = MbRd;
        }
        Out.Ltb = rLT;
    }

    // Interaction (5.5.4): a compressed member with any bending, or bending about both axes.
    const bool compressed = N < -1e-30;
    const bool bentY = std::fabs(My) > 1, bentZ = std::fabs(Mz) > 1;
    if (!(compressed ? (bentY || bentZ) : (bentY && bentZ)))
        return R;
    N = -N;
    const double Wy = ModulusOfClass(cy, S.WplY, S.WelY, S.WeffY);
    const double Wz = ModulusOfClass(cz, S.WplZ, S.WelZ, S.WeffZ);
    const double MyRd = Wy * fy / g1, MzRd = Wz * fy / g1;
    const double Ax = cmax == 4 ? S.Aeff : S.A;
    const double nY = Div(N, chiY * Ax * fy / g1), nZ = Div(N, chiZ * Ax * fy / g1);
    const double n = std::max(nY, nZ);
    const double NbMin = std::fabs(n) < 1e-5 ? 0.0 : N / n;
    const double betaMY = 1.8 - 0.7 * PsiY, betaMZ = 1.8 - 0.7 * PsiZ;
    double muY = lamY * (2 * betaMY - 4) + (cy <= 2 ? Div(S.WplY - S.WelY, S.WelY) : 0.0);
    double muZ = lamZ * (2 * betaMZ - 4) + (cz <= 2 ? Div(S.WplZ - S.WelZ, S.WelZ) : 0.0);
    muY = std::min(muY, 0.9);
    muZ = std::min(muZ, 0.9);
    const double kY = std::min(1 - muY * nY / g1, 1.5);
    const double kZ = std::min(1 - muZ * nZ / g1, 1.5);
    const double shiftY = cy == 4 ? std::fabs(N * S.ENy) : 0.0;
    const double shiftZ = cz == 4 ? std::fabs(N * S.ENz) : 0.0;
    const double zTerm = Div(kZ * std::fabs(Mz) + shiftZ, MzRd);
    const double ri = n + Div(kY * std::fabs(My) + shiftY, MyRd) + zTerm;
    const double r15 = std::max(ri, rY);
    {
        auto& g = B.BucklingInteractionGroup;
        if (Governs(g, r15, st, comb)) {
            g.ClassY = cy;
            g.ClassZ = cz;
            StoreInteraction(g.Values, S, lamY, lamZ, muY, kY, muZ, kZ, chiY, chiZ, N, NbMin, MyRd * g1 / fy, My, MyRd,
                             MzRd * g1 / fy, Mz, MzRd);
        }
    }
    Out.Interaction = r15;
    R = std::max(R, r15);

    // Lateral-torsional buckling with axial force, k_LT taken as 1.
    if (lamLT > 0.4) {
        const double MbyRd = chiLT * Wy * fy / g1;
        const double r16 = nZ >= 1 ? std::max({rZ, rY, rLT, r15}) : nZ + Div(std::fabs(My) + shiftY, MbyRd) + zTerm;
        auto& g = B.LtbInteractionGroup;
        if (r16 > g.Ratio) {
            g.Ratio = r16;
            g.ChiLT = chiLT;
            g.KLT = 1.0;
            g.C1 = C1;
            g.LambdaLT = lamLT;
            g.Mcr = Mcr;
            g.AlphaLT = alphaLT;
            g.Station = st;
            g.Combination = comb;
            g.ClassY = cy;
            g.ClassZ = cz;
            StoreInteraction(g.Values, S, lamY, lamZ, muY, kY, muZ, kZ, chiY, chiZ, N, NbMin, MbyRd * g1 / (fy * chiLT),
                             My, MbyRd, MzRd * g1 / fy, Mz, MzRd);
        }
        Out.Interaction = r16;
        R = std::max({R, rLT, r16});
    }
    return R;
}

double ComputeSteelC1(double K, double MEnd, double MStart)
{
    if (std::fabs(MStart - MEnd) < 0.1 && std::fabs(MStart) < 0.1)
        return 0.972 + (K - 0.5) * 0.16 / 0.5;
    return 0.712 + (K - 0.5) * 0.573 / 0.5;
}

double ComputeStationSteelC1(double K, double L, double SpacingPos, double SpacingNeg, int32_t s,
                             const std::array<double, 11>& M)
{
    const double l = M[s - 1] > 0 ? SpacingPos : SpacingNeg;
    const double segments = std::max(Div(L, l), 1.0);
    if (!std::isfinite(segments) || segments > 1e9)
        throw EInvalidOp();
    // Halves to even, as the segment count always was.
    const int32_t n = static_cast<int32_t>(std::nearbyint(segments));
    double MStart = M[0], MEnd = M[10];
    if (n > 1) {
        const int32_t j = std::min(static_cast<int32_t>(std::trunc((s - 1) / 10.0 * n + 1)), n);
        const double t1 = (j - 1) / static_cast<double>(n) * 10 + 1;
        const double t2 = j / static_cast<double>(n) * 10 + 1;
        auto at = [&](double t) {
            const int32_t i = std::clamp(static_cast<int32_t>(std::trunc(t + 0.001)), 1, 10);
            return M[i - 1] + (t - i) * (M[i] - M[i - 1]);
        };
        MStart = at(t1);
        const int32_t i2 = static_cast<int32_t>(std::trunc(t2 + 0.001));
        MEnd = (t2 - i2 <= 0.001 && i2 >= 1 && i2 <= 11) ? M[i2 - 1] : at(t2);
    }
    return ComputeSteelC1(K, MEnd, MStart);
}

double SteelEndMomentRatio(double Ma, double Mb)
{
    if (std::fabs(Ma) <= 0.001 && std::fabs(Mb) <= 0.001)
        return 1;
    if (std::fabs(Mb) > 0.001 && std::fabs(Ma / Mb) <= 1)
        return Ma / Mb;
    return Mb / Ma;
}

} // namespace veltrik
