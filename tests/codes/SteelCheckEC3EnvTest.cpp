#include "codes/SteelCheckEC3Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "base/Errors.h"

namespace veltrik {
namespace {

constexpr double kPi = std::numbers::pi;

// HE 200 A, S235, EN 10365 properties, given (not computed): A 53.83 cm², i_y 8.28, i_z 4.98 cm, I_y 3692,
// I_z 1336, I_t 20.98 cm⁴, I_w 108.0e3 cm⁶, W_pl,y 429.5, W_el,y 388.6 cm³.
TSteelStationValues He200A(double L)
{
    TSteelStationValues s;
    s.Shape = 4;
    s.Dim3 = 6.5;
    s.Dim4 = 10;
    s.A = 5383;
    s.WelY = 388.6e3;
    s.WplY = 429.5e3;
    s.WelZ = 133.6e3;
    s.WplZ = 203.8e3;
    s.AvZ = 1808;
    s.AvY = 4000;
    s.Wt = 20.98e4 / 10;
    s.IY = 36.92e6;
    s.IZ = 13.36e6;
    s.It = 20.98e4;
    s.Iw = 108.0e9;
    s.RadiusY = 82.8;
    s.RadiusZ = 49.8;
    s.Fy = 235;
    s.GammaM0 = s.GammaM1 = 1;
    s.Ly = s.Lz = s.LltPos = s.LltNeg = L;
    s.AlphaY = 0.34; // rolled, h/b <= 1.2: curve b about y, c about z
    s.AlphaZ = 0.49;
    s.SetGrossEffectiveValues();
    return s;
}

// IPE 300, S235: I_y 8356, I_z 603.8, I_t 20.12 cm⁴, I_w 125.9e3 cm⁶, W_pl,y 628.4 cm³.
TSteelStationValues Ipe300(double L)
{
    TSteelStationValues s;
    s.Shape = 4;
    s.Dim3 = 7.1;
    s.Dim4 = 10.7;
    s.A = 5381;
    s.WelY = 557.1e3;
    s.WplY = 628.4e3;
    s.WelZ = 80.5e3;
    s.WplZ = 125.2e3;
    s.AvZ = 2568;
    s.AvY = 3210;
    s.Wt = 20.12e4 / 10.7;
    s.IY = 83.56e6;
    s.IZ = 6.038e6;
    s.It = 20.12e4;
    s.Iw = 125.9e9;
    s.RadiusY = 124.6;
    s.RadiusZ = 33.5;
    s.Fy = 235;
    s.GammaM0 = s.GammaM1 = 1;
    s.Ly = s.Lz = s.LltPos = s.LltNeg = L;
    s.AlphaY = 0.21;
    s.AlphaZ = 0.34;
    s.SetGrossEffectiveValues();
    return s;
}

// Independent χ: 5.5.1.2 written out.
double Chi(double alpha, double lam)
{
    const double phi = 0.5 * (1 + alpha * (lam - 0.2) + lam * lam);
    return std::min(1.0, 1 / (phi + std::sqrt(phi * phi - lam * lam)));
}

TEST(SteelCheckEC3Env, PinnedColumnFlexuralBuckling)
{
    TSteelResultBlock b{};
    const TSteelStationValues s = He200A(4000);
    TSteelStabilityRatios out;
    // 500 kN compression at station 6 of combination 3.
    const double R = CheckSteelStabilityValues(b, s, 6, 3, false, 1.132, 1, 1, -500, 0, 0, out);
    EXPECT_NEAR(b.BucklingYGroup.Chi, 0.878, 0.0005);
    EXPECT_NEAR(b.BucklingZGroup.Chi, 0.628, 0.001); // 0.6275 by hand
    EXPECT_NEAR(b.BucklingZGroup.Chi, Chi(0.49, 4000 / 49.8 / 93.9), 1e-9);
    EXPECT_NEAR(b.BucklingZGroup.NbRd / 1000, 794, 0.5);
    EXPECT_NEAR(b.BucklingYGroup.LambdaRel, 4000 / 82.8 / 93.9, 1e-6);
    EXPECT_NEAR(b.BucklingZGroup.Ratio, 500.0 / 793.7, 0.001);
    EXPECT_NEAR(R, b.BucklingZGroup.Ratio, 1e-9);
    EXPECT_NEAR(out.Buckling, b.BucklingYGroup.Ratio, 1e-9);
    EXPECT_EQ(b.BucklingZGroup.Station, 6);
    EXPECT_EQ(b.BucklingZGroup.Combination, 3);
    EXPECT_DOUBLE_EQ(double(b.BucklingZGroup.N), 500e3); // stored positive for compression
    EXPECT_EQ(b.BucklingInteractionGroup.Ratio, 0.0);    // no moment: no interaction
}

TEST(SteelCheckEC3Env, TensionOnlyLeavesBucklingGroups)
{
    TSteelResultBlock b{};
    TSteelStabilityRatios out;
    // Tension with a moment about y only: no buckling, no interaction (needs both moments when not compressed).
    CheckSteelStabilityValues(b, He200A(4000), 1, 1, false, 1.132, 1, 1, 200, 10, 0, out);
    EXPECT_EQ(b.BucklingYGroup.Ratio, 0.0);
    EXPECT_EQ(b.BucklingZGroup.Station, 0);
    EXPECT_EQ(b.BucklingInteractionGroup.Ratio, 0.0);
    EXPECT_GT(b.LateralTorsionalGroup.Ratio, 0.0);
    // A tie rod under compression counts as N = 0.
    TSteelResultBlock t{};
    CheckSteelStabilityValues(t, He200A(4000), 1, 1, true, 1.132, 1, 1, -200, 0, 0, out);
    EXPECT_EQ(t.BucklingYGroup.Ratio, 0.0);
}

TEST(SteelCheckEC3Env, BeamLateralTorsionalBuckling)
{
    TSteelResultBlock b{};
    const TSteelStationValues s = Ipe300(6000);
    TSteelStabilityRatios out;
    // Uniform load, ends free of moment: M at the quarter points 3/4 of the 50 kNm at mid-span.
    const double C1 = ComputeSteelC1(1, {0, 37.5, 50, 37.5, 0});
    EXPECT_NEAR(C1, 1.132, 1e-12);
    // Annex F: M_cr = C1 π² E I_z / L² √(I_w/I_z + L² G I_t / (π² E I_z)), G I_t/(π² E) taken as 0.039 I_t.
    const double L = 6000;
    const double Mcr =
        C1 * kPi * kPi * 210000 * 6.038e6 / (L * L) * std::sqrt(125.9e9 / 6.038e6 + 0.039 * L * L * 20.12e4 / 6.038e6);
    EXPECT_NEAR(Mcr / 1e6, 102.3, 0.05);
    CheckSteelStabilityValues(b, s, 6, 1, false, C1, 1, 1, 0, 50, 0, out);
    const auto& g = b.LateralTorsionalGroup;
    EXPECT_NEAR(g.Mcr / 1e6, Mcr / 1e6, 1e-3);
    EXPECT_NEAR(g.LambdaLT, 1.201, 0.0005);
    EXPECT_NEAR(g.ChiLT, 0.529, 0.0005);
    EXPECT_NEAR(g.MbRd / 1e6, 78.2, 0.05);
    EXPECT_NEAR(g.AlphaLT, 0.21, 1e-9);
    EXPECT_NEAR(out.Ltb, 50e6 / g.MbRd, 1e-9);
    EXPECT_NEAR(double(g.My), 50e6, 1);

    // Welded (fabrication kind 2.0) takes 0.49, 1.9 still counts as rolled.
    for (const auto& [kind, alpha] : {std::pair{1.9, 0.21}, std::pair{2.0, 0.49}}) {
        TSteelResultBlock w{};
        TSteelStationValues sw = s;
        sw.FabricationKind = kind;
        CheckSteelStabilityValues(w, sw, 6, 1, false, C1, 1, 1, 0, 50, 0, out);
        EXPECT_NEAR(w.LateralTorsionalGroup.AlphaLT, alpha, 1e-9) << kind;
        EXPECT_NEAR(w.LateralTorsionalGroup.ChiLT, Chi(alpha, 1.2015), 0.001) << kind;
    }

    // A short segment with λ̄_LT at 0.4 or below gets no lateral-torsional check.
    TSteelResultBlock shortBeam{};
    TSteelStationValues ss = s;
    ss.LltPos = 1000;
    CheckSteelStabilityValues(shortBeam, ss, 6, 1, false, C1, 1, 1, 0, 50, 0, out);
    EXPECT_LE(std::sqrt(628.4e3 * 235 /
                        (C1 * kPi * kPi * 210000 * 6.038e6 / 1e6 *
                         std::sqrt(125.9e9 / 6.038e6 + 0.039 * 1e6 * 20.12e4 / 6.038e6))),
              0.4);
    EXPECT_EQ(shortBeam.LateralTorsionalGroup.Ratio, 0.0);
    EXPECT_EQ(out.Ltb, 0.0);
}

TEST(SteelCheckEC3Env, BeamColumnInteraction)
{
    TSteelResultBlock b{};
    TSteelStabilityRatios out;
    const TSteelStationValues s = He200A(4000);
    // N = 300 kN, M_y 40 kNm at station 1 falling to 0: ψ = 0, C1 = 1.879 (Table F.1.1, k = 1).
    const double psi = SteelEndMomentRatio(40, 0);
    EXPECT_EQ(psi, 0.0);
    const double C1 = ComputeSteelC1(1, {40, 30, 20, 10, 0});
    EXPECT_NEAR(C1, 1.879, 1e-12);
    CheckSteelStabilityValues(b, s, 1, 2, false, C1, psi, 1, -300, 40, 0, out);

    // Hand values, 5.5.4 (1): μ_y = λ̄_y (2 β_M,y − 4) + (W_pl − W_el)/W_el, β_M = 1.8 − 0.7 ψ.
    const double lamY = 4000 / 82.8 / 93.9, lamZ = 4000 / 49.8 / 93.9;
    const double chiY = Chi(0.34, lamY), chiZ = Chi(0.49, lamZ);
    const double muY = lamY * (2 * 1.8 - 4) + (429.5 - 388.6) / 388.6;
    const double nY = 300e3 / (chiY * 5383 * 235), nZ = 300e3 / (chiZ * 5383 * 235);
    const double kY = 1 - muY * nY;
    const double MplY = 429.5e3 * 235;
    const auto& g15 = b.BucklingInteractionGroup;
    EXPECT_NEAR(g15.Values.MuY, -0.101, 0.0005);
    EXPECT_NEAR(g15.Values.MuY, muY, 1e-6);
    EXPECT_NEAR(g15.Values.KY, 1.027, 0.0005);
    EXPECT_NEAR(g15.Ratio, 0.785, 0.0005);
    EXPECT_NEAR(g15.Ratio, nZ + kY * 40e6 / MplY, 1e-5);
    EXPECT_EQ(g15.ClassY, 1);
    EXPECT_NEAR(g15.Values.NbMinRd, 300e3 / nZ, 1);

    const double Mcr =
        C1 * kPi * kPi * 210000 * 13.36e6 / 16e6 * std::sqrt(108.0e9 / 13.36e6 + 0.039 * 16e6 * 20.98e4 / 13.36e6);
    const auto& g16 = b.LtbInteractionGroup;
    // M_cr = 1.879 x 158.3 kNm (the C1 = 1 value) = 297.4 x 1.879 / 1.285 = 434.9 kNm; λ̄_LT = √(100.93 /
    // 434.9) = 0.4817, φ_LT = 0.5 (1 + 0.21 x 0.2817 + 0.2320) = 0.6456, χ_LT = 1 / (0.6456 + √(0.4168 -
    // 0.2320)) = 0.9299. 5.5.4(7): mu_LT = 0.15 x 0.8554 x 1.8 - 0.15 = 0.0810, k_LT = 1 - 0.0810 x 0.378 =
    // 0.9694; ratio = n_z + k_LT x 40 / (0.9299 x 100.93) = 0.378 + 0.9694 x 0.426 = 0.791.
    EXPECT_NEAR(g16.Mcr / 1e6, 434.9, 0.1);
    EXPECT_NEAR(g16.Mcr, Mcr, 1);
    EXPECT_NEAR(g16.ChiLT, 0.9299, 0.0005);
    EXPECT_NEAR(g16.KLT, 0.9694, 0.0005);
    EXPECT_NEAR(g16.Ratio, 0.791, 0.001);
    EXPECT_NEAR(g16.Ratio, nZ + (1 - (0.15 * lamZ * 1.8 - 0.15) * nZ) * 40e6 / (g16.ChiLT * MplY), 1e-5);
    EXPECT_EQ(g16.Station, 1);
    EXPECT_EQ(g16.Combination, 2);
    EXPECT_NEAR(out.Interaction, g16.Ratio, 1e-9);
}

// The HE 200 A column of 5 m with a clamped foot, 300 kN and 10 kN at its head (50 kNm at the foot, 0 at
// the head, psi = 0), l_y = 10 m, l_z = l_LT = 5 m, gamma_M1 = 1.1. By hand:
//   lambda_z = 5000 / 49.8 / 93.9 = 1.0692, chi_z (curve c) = 0.5009, N_b,z,Rd = 0.5009 x 5383 x 235 / 1.1 = 576.0 kN;
//   lambda_y = 10000 / 82.8 / 93.9 = 1.2862, chi_y (curve b) = 0.4336, N_b,y,Rd = 498.6 kN;
//   C1 = 1.879: M_cr = 318.3 kNm, lambda_LT = sqrt(100.93 / 318.3) = 0.5631, chi_LT = 0.9035,
//   M_b,Rd = 0.9035 x 100.93 / 1.1 = 82.90 kNm;
//   5.5.4(7): mu_LT = 0.15 x 1.0692 x 1.8 - 0.15 = 0.1387, k_LT = 1 - 0.1387 x 300 / (0.5009 x 5383 x 0.235) =
//   0.9343; ratio = 300 / 576.0 + 0.9343 x 50 / 82.90 = 0.5208 + 0.5635 = 1.0844.
// The note's axial resistance is the one the ratio divides by (about z), not the smaller one about y.
TEST(SteelCheckEC3Env, LateralTorsionalInteractionTakesKltAndTheResistanceAboutZ)
{
    TSteelResultBlock b{};
    TSteelStabilityRatios out;
    TSteelStationValues s = He200A(5000);
    s.Ly = 10000;
    s.GammaM1 = 1.1;
    const double C1 = ComputeSteelC1(1, {50, 37.5, 25, 12.5, 0});
    CheckSteelStabilityValues(b, s, 1, 1, false, C1, SteelEndMomentRatio(50, 0), 1, -300, 50, 0, out);
    const auto& g = b.LtbInteractionGroup;
    EXPECT_NEAR(g.Values.ChiZ, 0.5009, 0.0001);
    EXPECT_NEAR(g.Values.NbMinRd / 1e3, 576.0, 0.1);
    EXPECT_NEAR(b.BucklingYGroup.NbRd / 1e3, 498.6, 0.1);
    EXPECT_NEAR(g.Mcr / 1e6, 318.3, 0.1);
    EXPECT_NEAR(g.ChiLT, 0.9035, 0.0002);
    EXPECT_NEAR(g.Values.MyRd / 1e6, 82.90, 0.02);
    EXPECT_NEAR(g.KLT, 0.9343, 0.0002);
    EXPECT_NEAR(g.Ratio, 1.0844, 0.0005);
    // The ratio follows from the values the note shows.
    EXPECT_NEAR(g.Ratio, g.Values.N / g.Values.NbMinRd + g.KLT * g.Values.My / g.Values.MyRd, 1e-9);

    // k_LT stays at most 1: a uniform moment (psi = 1, beta_M,LT = 1.1) at l_z = 4 m makes mu_LT =
    // 0.15 x 0.8554 x 1.1 - 0.15 = -0.0089.
    TSteelResultBlock r{};
    TSteelStationValues shorter = He200A(4000);
    shorter.Ly = 10000;
    shorter.GammaM1 = 1.1;
    CheckSteelStabilityValues(r, shorter, 1, 1, false, ComputeSteelC1(1, {50, 50, 50, 50, 50}),
                              SteelEndMomentRatio(50, 50), 1, -300, 50, 0, out);
    ASSERT_GT(r.LtbInteractionGroup.Ratio, 0.0);
    EXPECT_EQ(r.LtbInteractionGroup.KLT, 1.0);
}

TEST(SteelCheckEC3Env, SectionResistances)
{
    // γ_M0 = γ_M1 = 1.1 (the ENV values); hand values from the gross section.
    TSteelStationValues s = He200A(4000);
    s.GammaM0 = s.GammaM1 = 1.1;
    TSteelResultBlock b{};
    double R = CheckSteelSectionValues(b, s, 4, 7, false, 500, 0, 0, 0, 0, 0);
    EXPECT_NEAR(b.TensionGroup.Value[2], 5383 * 235 / 1.1, 1e-3);
    EXPECT_NEAR(b.TensionGroup.Ratio, 500e3 / (5383 * 235 / 1.1), 1e-9);
    EXPECT_DOUBLE_EQ(double(b.TensionGroup.Value[1]), -500e3);
    EXPECT_EQ(b.TensionGroup.Station, 4);
    EXPECT_EQ(b.TensionGroup.Combination, 7);
    EXPECT_NEAR(R, b.TensionGroup.Ratio, 1e-9); // equal to the axial-bending ratio here
    EXPECT_EQ(b.CompressionGroup.Ratio, 0.0);   // tension: compression check has N < 0
    EXPECT_EQ(b.DesignYieldStrength, 235.0);

    // A tie rod under compression: no compression ratio, tension group untouched.
    TSteelResultBlock t{};
    CheckSteelSectionValues(t, s, 1, 1, true, -300, 0, 0, 0, 0, 0);
    EXPECT_EQ(t.CompressionGroup.Ratio, 0.0);
    EXPECT_EQ(t.TensionGroup.Station, 0);

    // Bending per class: 1/2 plastic, 3 min(elastic, plastic), 4 min(W_eff f_y / γ_M1, plastic).
    const struct {
        int cls;
        double expected;
    } bending[] = {
        {1, 429.5e3 * 235 / 1.1}, {2, 429.5e3 * 235 / 1.1}, {3, 388.6e3 * 235 / 1.1}, {4, 350e3 * 235 / 1.1}};
    for (const auto& c : bending) {
        TSteelStationValues sc = s;
        sc.ClassY = c.cls;
        sc.WeffY = 350e3;
        TSteelResultBlock bc{};
        CheckSteelSectionValues(bc, sc, 1, 1, false, 0, 0, 0, 0, 60, 0);
        EXPECT_NEAR(bc.BendingYGroup.Value[2], c.expected, 1) << c.cls;
        EXPECT_NEAR(bc.BendingYGroup.Ratio, 60e6 / c.expected, 1e-6) << c.cls;
        EXPECT_EQ(bc.BendingYGroup.Class, c.cls);
    }

    // Class 4 compression: min(A_eff f_y / γ_M1, N_pl).
    TSteelStationValues s4 = s;
    s4.ClassY = 4;
    s4.Aeff = 4500;
    TSteelResultBlock b4{};
    CheckSteelSectionValues(b4, s4, 1, 1, false, -400, 0, 0, 0, 0, 0);
    EXPECT_NEAR(b4.CompressionGroup.Value[2], 4500 * 235 / 1.1, 1e-3);
    EXPECT_NEAR(b4.CompressionGroup.Value[0], 4500, 1e-6);
    EXPECT_EQ(b4.CompressionGroup.Class, 4);
}

TEST(SteelCheckEC3Env, ShearReducesPlasticModulusOfAnISection)
{
    TSteelStationValues s = He200A(4000);
    const double VplzRd = 1808 * 235 / std::sqrt(3.0);
    TSteelResultBlock b{};
    // r_Vz = 0.75 gives ρ = (2·0.75 − 1)² = 0.25 and W_pl,y − ρ A_v² / (4 t_w).
    CheckSteelSectionValues(b, s, 2, 1, false, 0, 0, 0.75 * VplzRd / 1000, 0, 30, 0);
    const auto& g = b.BendingShearYGroup;
    EXPECT_NEAR(b.ShearZGroup.Ratio, 0.75, 1e-9);
    EXPECT_NEAR(g.Rho, 0.25, 1e-9);
    const double MV = (429.5e3 - 0.25 * 1808.0 * 1808 / (4 * 6.5)) * 235;
    EXPECT_NEAR(g.MVRd, MV, 1);
    EXPECT_NEAR(g.Ratio, 30e6 / MV, 1e-6);
    EXPECT_NEAR(b.AxialBendingShearGroup.RhoZ, 0.25, 1e-9);
    EXPECT_NEAR(b.AxialBendingShearGroup.Ratio, 30e6 / MV, 1e-6);

    // Without plates of its own to carry the shear (a solid rectangle) the reduced strength (1 − ρ) f_y
    // holds over the whole section (5.4.7 (3)): 0.75 M_pl,Rd, no longer the full M_pl,Rd.
    TSteelStationValues r = s;
    r.Shape = 1;
    TSteelResultBlock br{};
    CheckSteelSectionValues(br, r, 2, 1, false, 0, 0, 0.75 * VplzRd / 1000, 0, 30, 0);
    EXPECT_NEAR(br.BendingShearYGroup.Rho, 0.25, 1e-9);
    EXPECT_NEAR(br.BendingShearYGroup.MVRd, 0.75 * 429.5e3 * 235, 1);

    // Class 3 resists elastically: (1 − ρ) M_el,Rd, where W_pl − ρ A_v² / (4 t_w) would lie above M_el,Rd.
    TSteelStationValues e = s;
    e.ClassY = 3;
    TSteelResultBlock be{};
    CheckSteelSectionValues(be, e, 2, 1, false, 0, 0, 0.75 * VplzRd / 1000, 0, 30, 0);
    EXPECT_GT(MV, 388.6e3 * 235);
    EXPECT_NEAR(be.BendingShearYGroup.MVRd, 0.75 * 388.6e3 * 235, 1);
}

TEST(SteelCheckEC3Env, GroupsKeepTheStrictlyLargerCase)
{
    TSteelResultBlock b{};
    const TSteelStationValues s = He200A(4000);
    CheckSteelSectionValues(b, s, 3, 1, false, 0, 0, 0, 0, 40, 0);
    CheckSteelSectionValues(b, s, 5, 2, false, 0, 0, 0, 0, 40, 0); // same ratio: the first keeps it
    EXPECT_EQ(b.BendingYGroup.Combination, 1);
    EXPECT_EQ(b.BendingYGroup.Station, 3);
    CheckSteelSectionValues(b, s, 7, 3, false, 0, 0, 0, 0, -41, 0);
    EXPECT_EQ(b.BendingYGroup.Combination, 3);
    EXPECT_DOUBLE_EQ(double(b.BendingYGroup.Value[1]), -41e6); // sign of the analysis kept
    EXPECT_EQ(b.TensionGroup.Combination, 0);                  // never a positive ratio
}

TEST(SteelCheckEC3Env, MomentFactorFromTheTablesOfAnnexF)
{
    // Table F.1.1 (end moments only, C1 for k = 1.0 and 0.5) at ψ = +1, +1/2, 0, -1/2, -1, with the larger
    // end moment at either end.
    const struct {
        double psi, k1, k05;
    } endMoments[] = {{1, 1.000, 1.000}, {0.5, 1.323, 1.514}, {0, 1.879, 2.150}, {-0.5, 2.704, 3.093}, {-1, 2.752, 3.149}};
    for (const auto& e : endMoments) {
        const double Ma = 80, Mb = 80 * e.psi;
        const TSegmentMoments forward{Ma, (3 * Ma + Mb) / 4, (Ma + Mb) / 2, (Ma + 3 * Mb) / 4, Mb};
        const TSegmentMoments backward{Mb, forward[3], forward[2], forward[1], Ma};
        EXPECT_NEAR(ComputeSteelC1(1, forward), e.k1, 1e-12) << e.psi;
        EXPECT_NEAR(ComputeSteelC1(1, backward), e.k1, 1e-12) << e.psi;
        EXPECT_NEAR(ComputeSteelC1(0.5, forward), e.k05, 1e-12) << e.psi;
        // Negative moments have the same ratio.
        const TSegmentMoments negative{-forward[0], -forward[1], -forward[2], -forward[3], -forward[4]};
        EXPECT_NEAR(ComputeSteelC1(1, negative), e.k1, 1e-12) << e.psi;
    }
    // Between the rows: ψ = 0.25 is a row (1.563), ψ = 0.375 halfway between 1.323 and 1.563.
    EXPECT_NEAR(ComputeSteelC1(1, {80, 65, 50, 35, 20}), 1.563, 1e-12);
    EXPECT_NEAR(ComputeSteelC1(1, {80, 67.5, 55, 42.5, 30}), (1.323 + 1.563) / 2, 1e-12);

    // Table F.1.2 for the shapes it lists, by the moments at the quarter points (q L = 8, L = 1; F = 8, L = 1).
    const struct {
        const char* name;
        TSegmentMoments M;
        double k1, k05;
    } transverse[] = {
        {"uniform load, simple supports", {0, 0.75, 1, 0.75, 0}, 1.132, 0.972},          // 3/32, 1/8 q L²
        {"uniform load, fixed ends", {-8.0 / 12, 1.0 / 12, 4.0 / 12, 1.0 / 12, -8.0 / 12}, 1.285, 0.712}, // -1/12, 1/96, 1/24
        {"central point load, simple supports", {0, 1, 2, 1, 0}, 1.365, 1.070},          // F L / 8, F L / 4
        {"central point load, fixed ends", {-1, 0, 1, 0, -1}, 1.565, 0.938},             // -F L / 8, 0, F L / 8
    };
    for (const auto& t : transverse) {
        EXPECT_NEAR(ComputeSteelC1(1, t.M), t.k1, 1e-12) << t.name;
        EXPECT_NEAR(ComputeSteelC1(0.5, t.M), t.k05, 1e-12) << t.name;
    }
    // A diagram neither table lists (uniform load with unequal end moments) takes the smallest value for k.
    const TSegmentMoments propped{-1, 0, 0.5, 0.5, 0}; // fixed and simply supported end, q L² / 8 = 1
    EXPECT_NEAR(ComputeSteelC1(1, propped), 1.0, 1e-12);
    EXPECT_NEAR(ComputeSteelC1(0.5, propped), 0.712, 1e-12);
    // No moment at all.
    EXPECT_EQ(ComputeSteelC1(1, {0, 0, 0, 0, 0}), 1.0);
}

TEST(SteelCheckEC3Env, MomentFactorOfTheStationSegment)
{
    // M_y rises linearly from 0 at station 1 to 10 kNm at station 6 and stays there.
    std::array<double, 11> M{};
    for (int i = 0; i < 11; ++i)
        M[i] = std::min(2.0 * i, 10.0);
    // Spacing 2.5 m on 5 m: two segments (t 1..6 and 6..11); station 11 stays in segment 2. The first is
    // straight from 0 (ψ = 0: 1.879), the second uniform (ψ = 1: 1.000).
    const struct {
        double L, spacing;
        int station;
        double c1;
    } cases[] = {
        {5, 2.5, 3, 1.879}, {5, 2.5, 5, 1.879}, {5, 2.5, 8, 1.0}, {5, 2.5, 11, 1.0},
        {5, -1, 3, 1.0}, // negative spacing: one segment, bent at station 6, neither table's shape
        {5, 2, 5, 1.879}, // 5/2 = 2.5 rounds to 2 (halves to even): station 5 still in segment 1
        {6, 2, 2, 1.879}, // three segments: station 2 in t 1..4.33, straight from 0
        {6, 2, 5, 1.0},   // station 5 in t 4.33..7.67, bent at station 6
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ComputeStationSteelC1(1, c.L, c.spacing, c.spacing, c.station, M), c.c1, 1e-12)
            << c.L << " " << c.spacing << " " << c.station;
    // A restraint spacing of 0 is an arithmetic error, not an undefined conversion.
    EXPECT_THROW(ComputeStationSteelC1(1, 5, 0, 0, 8, M), EMathError);
}

TEST(SteelCheckEC3Env, EndMomentRatios)
{
    const struct {
        double a, b, psi;
    } cases[] = {{0, 0, 1}, {0.001, -0.001, 1}, {40, 0, 0}, {20, 40, 0.5}, {40, -20, -0.5}, {-30, 30, -1}};
    for (const auto& c : cases)
        EXPECT_NEAR(SteelEndMomentRatio(c.a, c.b), c.psi, 1e-12) << c.a << " " << c.b;
}

TEST(SteelCheckEC3Env, ArithmeticFailuresAreRaised)
{
    TSteelResultBlock b{};
    TSteelStabilityRatios out;
    TSteelStationValues s = He200A(4000);
    s.LltPos = s.LltNeg = 0; // l_LT = 0: division by zero
    EXPECT_THROW(CheckSteelStabilityValues(b, s, 1, 1, false, 1.132, 1, 1, 0, 10, 0, out), EMathError);
    TSteelStationValues a = He200A(4000);
    a.Shape = 6;
    a.RadiusV = 0;
    EXPECT_THROW(CheckSteelStabilityValues(b, a, 1, 1, false, 1.132, 1, 1, -10, 0, 0, out), EMathError);
    TSteelStationValues z = He200A(4000);
    z.AvZ = 0;
    EXPECT_THROW(CheckSteelSectionValues(b, z, 1, 1, false, 0, 0, 1, 0, 0, 0), EZeroDivide);
}

} // namespace
} // namespace veltrik
