#include "concrete/StationDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "base/Real48.h"
#include "concrete/BarReinforcementValidity.h"
#include "concrete/ConcreteDesignSettings.h"
#include "concrete/UltimateSectionSolver.h"
#include "model/BarReinforcement.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/NationalCodeDefaults.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {
namespace {

constexpr double kFyd = 500.0 / 1.15;

// EN 1992-1-1 without annex, C30/37 (fcd 20), B500 (fyd 434.78), bars 50 from the faces, no checks
// besides the ultimate design unless a test switches them on.
TStationDesignSettings EnSettings(double cover = 50.0)
{
    TStationDesignSettings s;
    TConcreteDesignContext& c = s.Ctx;
    c.DesignCodeNumber = 10;
    c.DesignCodeVariant = -1;
    c.ConcreteFck = 30;
    c.ConcreteFcd = 20;
    c.ConcreteModulus = 22000.0 * std::pow(3.8, 0.3);
    c.ConcreteFctm = 0.3 * std::pow(30.0, 2.0 / 3.0);
    c.ReinforcementFyk = 500;
    c.ReinforcementFyd = kFyd;
    c.ReinforcementModulus = 200000;
    c.ModularRatio = 200000 / c.ConcreteModulus;
    c.ConcreteCover = cover;
    c.MinReinforcementRatio = 0.0015;
    c.MaxReinforcementRatio = 0.04;
    UpdateStrainLimits(c);
    s.ConcreteGammaC = 1.5;
    s.StirrupFywk = 500;
    s.StirrupFywd = kFyd;
    return s;
}

TConcreteBarInput Rectangle(double b, double h)
{
    TConcreteBarInput bar;
    bar.Shape = 1;
    bar.Dims = {b, h};
    bar.RecordArea = b * h;
    return bar;
}

struct TBlock {
    std::vector<double> V = std::vector<double>(2090, 0.0);
    double& At(int row, int station = 1) { return V[11 * row + station - 1]; }
    // Both envelope rows of a set (base 0 characteristic, 2 quasi-permanent, 4 ultimate) at every station.
    void Set(int quantity, int base, double lower, double upper)
    {
        for (int s = 1; s <= 11; ++s) {
            At(quantity + base, s) = lower;
            At(quantity + base + 1, s) = upper;
        }
    }
    void Set(int quantity, int base, double value) { Set(quantity, base, value, value); }
};

TEST(StationDesign, StatusByteAndValidity)
{
    EXPECT_FALSE(IsStatusBitSet(255, 0));
    EXPECT_FALSE(IsStatusBitSet(255, 9));
    EXPECT_TRUE(IsStatusBitSet(255, 8));
    uint8_t flags = 255;
    ClearStatusBit(flags, 5);
    EXPECT_EQ(flags, 255 - 16);
    ClearStatusBit(flags, 0);
    ClearStatusBit(flags, 9);
    EXPECT_EQ(flags, 255 - 16);

    struct Case {
        int row, station;
        double value;
        bool valid;
    };
    const Case cases[] = {{68, 5, -1.0, false},      {68, 5, -0.9999995, false}, {68, 5, -0.99999, true},
                          {72, 11, -1.0, false},     {73, 1, -1.0, false},       {60, 3, -1.0, true},
                          {74, 3, -1.0, true},       {66, 1, 0.0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        TBlock b;
        b.At(c.row, c.station) = c.value;
        EXPECT_EQ(IsBarReinforcementValid(b.V.data()), c.valid);
    }

    TBlock b;
    uint8_t state = 255;
    MarkBarNotDesigned(b.V.data(), state);
    EXPECT_EQ(state, 255 - 32);
    EXPECT_FALSE(IsBarReinforcementValid(b.V.data()));
    for (int r = 60; r <= 77; ++r)
        EXPECT_EQ(b.At(r, 7), -1.0);
    EXPECT_EQ(b.At(78, 7), 0.0);
}

TEST(StationDesign, TheModelAsksTheResultBlocks)
{
    AllocateResultWorkArrays(2);
    IBarReinforcementResults* previous = SetBarReinforcementResults(nullptr);
    InstallBarReinforcementValidity();
    EXPECT_TRUE(BarReinforcementResults().IsBarReinforcementValid(1));
    BarResultBlock(2)[11 * 73 + 4] = -1.0;
    EXPECT_FALSE(BarReinforcementResults().IsBarReinforcementValid(2));
    EXPECT_FALSE(BarReinforcementResults().IsBarReinforcementValid(3)); // no block: no design
    SetBarReinforcementResults(previous);
    FreeResultWorkArrays();
}

TEST(StationDesign, CombinationsAndTheirSkipRule)
{
    // A plane structure: the Mz envelope is zero everywhere, My and N have distinct lower and upper values.
    TBlock b;
    b.Set(rebarrow::kMy, 4, -50, 120);
    b.Set(rebarrow::kN, 4, -300, 40);
    std::vector<int> run;
    for (int i = 1; i <= 16; ++i) {
        double my = 0, mz = 0, n = 0;
        if (StationCombinationForces(b.V.data(), 1, 4, i, my, mz, n))
            run.push_back(i);
    }
    EXPECT_EQ(run, (std::vector<int>{1, 2, 3, 4, 7, 8, 11, 12, 15, 16}));

    // Signs: My and N negated, Mz as stored; combination 12 takes My and N from L, Mz from U.
    b.Set(rebarrow::kMz, 4, -7, 9);
    double my = 0, mz = 0, n = 0;
    ASSERT_TRUE(StationCombinationForces(b.V.data(), 1, 4, 11, my, mz, n));
    EXPECT_EQ(my, 50.0);
    EXPECT_EQ(mz, 9.0);
    EXPECT_EQ(n, 300.0);
    ASSERT_TRUE(StationCombinationForces(b.V.data(), 1, 4, 6, my, mz, n));
    EXPECT_EQ(my, 0.0);
    EXPECT_EQ(mz, -7.0);
    EXPECT_EQ(n, -40.0);
    // Equal envelopes leave only the combinations that take everything from U (and zeros).
    TBlock e;
    e.Set(rebarrow::kMy, 4, 10);
    run.clear();
    for (int i = 1; i <= 16; ++i)
        if (StationCombinationForces(e.V.data(), 1, 4, i, my, mz, n))
            run.push_back(i);
    EXPECT_EQ(run, (std::vector<int>{4, 8, 16}));
}

TEST(StationDesign, BendingAndMinimumSteelOfABeam)
{
    // 300 x 500, My 200 kNm with the tension below: 1129.4 mm² (the bilinear law at 10 per mille steel
    // strain, hand design in UltimateSectionSolverTest).
    {
        TBlock b;
        b.Set(rebarrow::kMy, 4, 200);
        uint8_t state = 255;
        TBarStationDesigner d(EnSettings(), Rectangle(300, 500), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        EXPECT_NEAR(b.At(63), 1129.4, 0.005 * 1129.4);
        EXPECT_EQ(b.At(60), 0.0);
        EXPECT_NEAR(b.At(69), b.At(63), 1e-9); // no shear: no minimum on the bare top face
        EXPECT_EQ(b.At(66), 0.0);
        EXPECT_EQ(state, 255);
        EXPECT_TRUE(IsBarReinforcementValid(b.V.data()) || b.At(60, 2) == 0); // stations 2..11 not designed
    }
    // My 20 kNm, Vz 10 kN: the solver's minimum 0.002 Ac below (EN 1992-1-1 9.5.2 as the core applies it),
    // the face minimum 0.0015 Ac on top. EN 1992-1-1 9.2.1.1 (9.1N) alone would ask 203 mm².
    TBlock b;
    b.Set(rebarrow::kMy, 4, 20);
    b.Set(rebarrow::kVz, 4, 10);
    uint8_t state = 255;
    TBarStationDesigner d(EnSettings(), Rectangle(300, 500), b.V.data(), state);
    d.DesignSectionReinforcement(1);
    EXPECT_NEAR(b.At(69), 0.002 * 150000, 1e-6);
    EXPECT_NEAR(b.At(66), 0.0015 * 150000, 1e-3);
    const double en9_1 = 0.26 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500 * 300 * 450;
    EXPECT_NEAR(en9_1, 203.3, 0.1);
    EXPECT_GE(b.At(66), en9_1);
    EXPECT_EQ(b.At(67), 0.0); // no Vy: the sides stay bare
    EXPECT_EQ(b.At(68), 0.0);
}

// Under NEN 6720, and under EN 1992-1-1 with the Dutch annex outside slabs, a face's minimum steel is at most
// 1.25 times what the ultimate design asked of it: the bare top of a beam bent by My 20 kNm with Vz 10 kN
// stays bare there, while elsewhere it takes 0.0015 x 300 x 500 = 225 mm².
TEST(StationDesign, MinimumSteelLimitedByTheFirstDesign)
{
    struct Case {
        const char* name;
        int code, variant;
        bool slab;
        double top;
    };
    for (const Case& c : {Case{"EN 1992-1-1", 10, -1, false, 225.0}, Case{"EN 1992-1-1 NL", 10, 2, false, 0.0},
                          Case{"EN 1992-1-1 NL slab", 10, 2, true, 225.0}, Case{"NEN 6720", 9, -1, false, 0.0}}) {
        SCOPED_TRACE(c.name);
        TStationDesignSettings settings = EnSettings();
        settings.Ctx.DesignCodeNumber = c.code;
        settings.Ctx.DesignCodeVariant = c.variant;
        settings.Ctx.ConcreteSlab = c.slab;
        UpdateStrainLimits(settings.Ctx);
        TBlock b;
        b.Set(rebarrow::kMy, 4, 20);
        b.Set(rebarrow::kVz, 4, 10);
        uint8_t state = 255;
        TBarStationDesigner d(settings, Rectangle(300, 500), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        EXPECT_EQ(b.At(60), 0.0);
        EXPECT_NEAR(b.At(66), c.top, 1e-3);
        EXPECT_GT(b.At(69), 0.0);
        // The bottom's own minimum never exceeds 1.25 times its first design.
        if (c.top == 0.0)
            EXPECT_LE(b.At(69), 1.25 * b.At(63) + 1e-9);
    }
}

// The beam of a hand design: 300 x 500, C25/30, B500, d = 450 mm (bars 50 from the faces), under the
// concrete code the design dialog sets by default (ENV 1992-1-1: 0.85 fcd from 1.35 per mille). The
// rectangular block (0.8 x, 0.85 fcd = 14.17 N/mm², fyd = 434.78 N/mm²):
//   mu = M / (b d² 0.85 fcd), omega = 1 - sqrt(1 - 2 mu), A_s = omega b d 0.85 fcd / fyd
//   100 kNm: mu 0.1162, A_s 544.6 mm²; 150 kNm: mu 0.1743, A_s 848.5 mm²; 200 kNm: mu 0.2324, A_s 1180.7 mm².
// The program integrates its own law (linear to 1.35, then constant up to 3.5 per mille), whose block is
// within a per cent of the rectangular one at these depths of the compression zone.
TEST(StationDesign, ABeamOfC25AgainstTheRectangularBlock)
{
    TStationDesignSettings s = EnSettings();
    TConcreteDesignContext& c = s.Ctx;
    c.DesignCodeNumber = 1;
    c.ConcreteFck = 25;
    c.ConcreteFcd = 25 / 1.5;
    c.ConcreteModulus = 9500 * std::cbrt(25.0 + 8);
    c.ConcreteFctm = 0.3 * std::pow(25.0, 2.0 / 3.0);
    c.ModularRatio = 200000 / c.ConcreteModulus;
    UpdateStrainLimits(c);
    const auto block = [](double m) {
        const double fcd = 0.85 * 25 / 1.5, b = 300, d = 450;
        const double mu = m * 1e6 / (b * d * d * fcd);
        return (1 - std::sqrt(1 - 2 * mu)) * b * d * fcd / kFyd;
    };
    const struct {
        double M, Hand;
    } cases[] = {{100, 545}, {150, 848}, {200, 1181}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.M);
        EXPECT_NEAR(block(k.M), k.Hand, 0.6);
        TBlock b;
        b.Set(rebarrow::kMy, 4, k.M);
        uint8_t state = 255;
        TBarStationDesigner d(s, Rectangle(300, 500), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        EXPECT_NEAR(b.At(63), k.Hand, 0.01 * k.Hand); // the ultimate design
        EXPECT_NEAR(b.At(69), b.At(63), 1e-9);         // above every minimum: the final value
        EXPECT_EQ(b.At(60), 0.0) << "no steel in the compression zone";
        EXPECT_EQ(state, 255);
    }
    // The minimum: EN 1992-1-1 9.2.1.1 (9.1N) asks max(0.26 fctm / fyk, 0.0013) b d = 180 mm²; the design
    // raises a face that needs steel to its own minimum, 0.0015 Ac = 225 mm², which is never less.
    const double en9_1 = std::max(0.26 * 0.3 * std::pow(25.0, 2.0 / 3.0) / 500, 0.0013) * 300 * 450;
    EXPECT_NEAR(en9_1, 180.0, 0.1);
    TBlock b;
    b.Set(rebarrow::kMy, 4, 10);
    uint8_t state = 255;
    TBarStationDesigner d(s, Rectangle(300, 500), b.V.data(), state);
    d.DesignSectionReinforcement(1);
    EXPECT_LT(b.At(63), en9_1) << "10 kNm alone asks less than the minimum";
    EXPECT_NEAR(b.At(69), 0.0015 * 150000, 1e-3);
    EXPECT_GE(b.At(69), en9_1);
}

TEST(StationDesign, EdgeCasesOfTheLongitudinalDesign)
{
    // All forces zero: only combination 16 runs, no solver call; nothing required.
    {
        TBlock b;
        uint8_t state = 255;
        TBarStationDesigner d(EnSettings(), Rectangle(300, 500), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        for (int r = 60; r <= 69; ++r)
            EXPECT_EQ(b.At(r), 0.0) << r;
        EXPECT_EQ(state, 255);
    }
    // No strain state carries 6000 kN on 300 x 300 (beyond 4 % steel): every face -1, bit 1 cleared,
    // the bar invalid.
    {
        TBlock b;
        b.Set(rebarrow::kN, 4, -6000);
        b.Set(rebarrow::kMy, 4, 50);
        uint8_t state = 255;
        TBarStationDesigner d(EnSettings(), Rectangle(300, 300), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        for (int r : {60, 61, 62, 63, 66, 67, 68, 69})
            EXPECT_EQ(b.At(r), -1.0) << r;
        EXPECT_FALSE(IsStatusBitSet(state, rebarstate::kUltimate));
        EXPECT_NE(state, 255);
        EXPECT_FALSE(IsBarReinforcementValid(b.V.data()));
    }
    // A round column: four equal quarters of the ring area.
    {
        TBlock b;
        b.Set(rebarrow::kN, 4, -1000);
        b.Set(rebarrow::kMy, 4, 300);
        TConcreteBarInput bar;
        bar.Shape = ShapeRoundBar;
        bar.Dims = {500};
        bar.RecordArea = 196350;
        uint8_t state = 255;
        TBarStationDesigner d(EnSettings(), bar, b.V.data(), state);
        d.DesignSectionReinforcement(1);
        TConcreteSection s;
        s.BuildConcreteSection(ShapeRoundBar, {500}, false, 0, 0.0, 50.0, false);
        s.RebarLines[rebar::kRing].A = 1.0;
        bool solved = false;
        double area = 0;
        DesignForForces(s, EnSettings().Ctx, true, solved, area, 1000.0, 300.0, 0.0);
        ASSERT_TRUE(solved);
        for (int r = 60; r <= 63; ++r)
            EXPECT_NEAR(b.At(r), area / 4, 1e-6 * area) << r;
    }
}

TEST(StationDesign, SecondOrderMomentOfASlenderColumn)
{
    // 400 x 400, l0 8 m, N 1500 kN, ea 20 mm, 1000 mm² top and bottom from the first design.
    auto column = [](double l0) {
        TConcreteBarInput bar = Rectangle(400, 400);
        bar.BucklingLengthY = l0;
        bar.BucklingLengthZ = l0;
        return bar;
    };
    TStationDesignSettings settings = EnSettings();
    settings.AccidentalEccentricity = 20;
    settings.CheckSlender = true;
    TBlock b;
    b.Set(rebarrow::kN, 4, -1500);
    b.At(60) = b.At(66) = 1000;
    b.At(63) = b.At(69) = 1000;
    uint8_t state = 255;
    TBarStationDesigner d(settings, column(8.0), b.V.data(), state);
    ASSERT_TRUE(d.CheckSlenderColumnStation(1));
    // Hand values: i = 400 / sqrt(12), n = 1500e3 / (20 * 160000) = 0.469, lambda_lim = 10.78 / sqrt(n).
    const double lambda = 8000 / (400 / std::sqrt(12.0));
    EXPECT_NEAR(lambda, 69.28, 0.01);
    EXPECT_NEAR(d.LastSecondOrder.Slenderness, lambda, 0.01);
    EXPECT_NEAR(d.LastSecondOrder.Limit, 15.745, 0.001);
    // K2 = (NRd - N) / (NRd - Nbal), NRd = fcd (Ac - As) + fyd As, Nbal = 0.4 fcd (Ac - As).
    const double nrd = 20 * (160000 - 2000) + kFyd * 2000, nbal = 0.4 * 20 * 158000;
    const double k2 = (nrd - 1500e3) / (nrd - nbal);
    EXPECT_NEAR(k2, 0.915, 0.0005);
    EXPECT_NEAR(d.LastSecondOrder.K2, k2, 1e-9);
    // e2 = K2 l0² (fyd / Es) / (0.45 d) / 10 with d = 350.
    const double e2 = k2 * 64.0 * (kFyd / 200000) / (0.45 * 350) / 10 * 1000;
    EXPECT_NEAR(e2, 0.0808, 0.00005);
    EXPECT_NEAR(d.LastSecondOrder.E2, e2, 1e-9);
    // Designed for M0 (0) + N ea + N e2 = 30.0 + 121.2 kNm.
    EXPECT_NEAR(d.LastSecondOrder.Moment, 30.0 + 1500 * e2, 0.001);
    EXPECT_NEAR(1500 * e2, 121.2, 0.05);
    // EN 1992-1-1 5.8.8.3 with K_phi = 1 takes Kr from the gross area (nu = 1 + omega): 81.4 mm, the
    // program's 80.8 mm lies within one per cent of it.
    const double omega = 2000 * kFyd / (160000 * 20), n = 1500e3 / (160000 * 20.0);
    const double kr = (1 + omega - n) / (1 + omega - 0.4);
    const double e2En = kr * 64.0 * (kFyd / 200000) / (0.45 * 350) / 10 * 1000;
    EXPECT_NEAR(e2En, 0.0814, 0.00005);
    EXPECT_LT(std::fabs(e2 - e2En) / e2En, 0.01);
    // The second-order design spreads its steel by the fractions of two uniaxial designs (the one of the
    // axial force alone puts steel on the sides as well); the faces keep at least the first design.
    EXPECT_GE(b.At(66), 1000.0);
    EXPECT_GE(b.At(69), 1000.0);
    EXPECT_GT(b.At(67), 0.0);
    EXPECT_GT(b.At(68), 0.0);
    EXPECT_EQ(state, 255);

    struct Case {
        const char* name;
        double l0;
        bool ok;
        bool changed;
    };
    // lambda = l0 * 1000 / 115.47: 1 m -> 8.7 (not slender), 16.16 m -> 140.0 (designed), 16.2 m -> 140.3.
    const Case cases[] = {{"stocky", 1.0, true, false},
                          {"slenderness 140", 140 * 400 / std::sqrt(12.0) / 1000 - 1e-9, true, true},
                          {"beyond 140", 16.2, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBlock e;
        e.Set(rebarrow::kN, 4, -1500);
        e.At(60) = e.At(66) = 1000;
        e.At(63) = e.At(69) = 1000;
        uint8_t st = 255;
        TBarStationDesigner dd(settings, column(c.l0), e.V.data(), st);
        EXPECT_EQ(dd.CheckSlenderColumnStation(1), c.ok);
        EXPECT_EQ(e.At(66) != 1000.0, c.changed);
        if (!c.ok) {
            for (int r = 66; r <= 69; ++r)
                EXPECT_EQ(e.At(r), -1.0);
        }
    }
    // Through the station design: a failed slender column clears bit 4 and leaves the bar invalid.
    TBlock f;
    f.Set(rebarrow::kN, 4, -1500);
    uint8_t st = 255;
    TBarStationDesigner df(settings, column(20.0), f.V.data(), st);
    df.DesignSectionReinforcement(1);
    EXPECT_FALSE(IsStatusBitSet(st, rebarstate::kSlenderColumn));
    EXPECT_TRUE(IsStatusBitSet(st, rebarstate::kUltimate));
    EXPECT_FALSE(IsBarReinforcementValid(f.V.data()));
}

// Creep raises the curvature (EN 1992-1-1 5.8.8.3 (4)): the 400 x 400 column of C30 with l0 5 m and
// phi(inf, t0) 2.0, by hand.
TEST(StationDesign, CreepFactorOfTheNominalCurvature)
{
    TConcreteBarInput bar = Rectangle(400, 400);
    bar.BucklingLengthY = bar.BucklingLengthZ = 5.0;
    TStationDesignSettings settings = EnSettings();
    settings.AccidentalEccentricity = 20;
    settings.CheckSlender = true;
    settings.CreepCoefficient = 2.0;
    TBlock b;
    b.Set(rebarrow::kN, 4, -1500);
    b.At(60) = b.At(66) = 1000;
    b.At(63) = b.At(69) = 1000;
    uint8_t state = 255;
    TBarStationDesigner d(settings, bar, b.V.data(), state);
    ASSERT_TRUE(d.CheckSlenderColumnStation(1));
    // lambda = 5000 / (400 / sqrt 12) = 43.30 > lambda_lim 15.745.
    const double lambda = 5000 / (400 / std::sqrt(12.0));
    EXPECT_NEAR(lambda, 43.301, 0.001);
    EXPECT_NEAR(d.LastSecondOrder.Slenderness, lambda, 1e-6);
    // beta = 0.35 + 30 / 200 - 43.30 / 150 = 0.2113; K_phi = 1 + 0.2113 x 2.0 = 1.4227.
    const double beta = 0.35 + 30.0 / 200 - lambda / 150;
    EXPECT_NEAR(beta, 0.2113, 0.0001);
    const double kPhi = 1 + beta * 2.0;
    EXPECT_NEAR(kPhi, 1.4227, 0.0001);
    EXPECT_NEAR(d.LastSecondOrder.KPhi, kPhi, 1e-9);
    EXPECT_DOUBLE_EQ(d.LastSecondOrder.PhiEf, 2.0);
    // K1 = 1 (lambda > 35); K2 as in the 8 m column: 0.915; 1/r0 = (434.78 / 200000) / (0.45 x 350).
    const double nrd = 20 * (160000 - 2000) + kFyd * 2000, nbal = 0.4 * 20 * 158000;
    const double k2 = (nrd - 1500e3) / (nrd - nbal);
    const double e2 = k2 * kPhi * 25.0 * (kFyd / 200000) / (0.45 * 350) / 10 * 1000;
    EXPECT_NEAR(e2, 0.04490, 0.00002); // m: 31.6 mm without creep
    EXPECT_NEAR(d.LastSecondOrder.E2, e2, 1e-9);
    // M2 = N e2 = 1500 x 0.04490 = 67.35 kNm on top of N ea = 30 kNm.
    EXPECT_NEAR(d.LastSecondOrder.Moment, 30.0 + 1500 * e2, 0.001);
    EXPECT_NEAR(1500 * e2, 67.35, 0.01);

    // A column so slender that beta is negative keeps K_phi = 1 (the lower bound of 5.8.8.3 (4)).
    bar.BucklingLengthY = bar.BucklingLengthZ = 10.0; // lambda 86.6, beta = 0.5 - 0.577 < 0
    TBlock b2;
    b2.Set(rebarrow::kN, 4, -1500);
    b2.At(60) = b2.At(66) = b2.At(63) = b2.At(69) = 1000;
    TBarStationDesigner d2(settings, bar, b2.V.data(), state);
    d2.CheckSlenderColumnStation(1);
    EXPECT_DOUBLE_EQ(d2.LastSecondOrder.KPhi, 1.0);
}

// The roof column of a frame, 300 x 300 of C30/37 (fcd 20), B500 (fyd 434.78), bars 50 from the faces, 3.5 m
// high, under N = 15 kN and a first-order moment of 10 kNm, ea = 20 mm, by hand (EN 1992-1-1 5.8.3, 5.8.8):
//   i = 300 / sqrt(12) = 86.60 mm; n = 15e3 / (20 x 90000) = 0.00833; lambda_lim = 20 A B C / sqrt(n)
//   = 10.78 / sqrt(n) = 118.09 (A = 0.7, B = 1.1, C = 0.7).
// - Its own sway length 5.59 m: lambda = 64.5, not slender, no second-order moment.
// - 10.9 m: lambda = 125.9, slender. K1 = 1 (lambda > 35), K_phi = 1 (no creep), Kr = (NRd - N) / (NRd - Nbal)
//   with As0 = 4 x 135: NRd = 20 x 89460 + 434.78 x 540 = 2024.0 kN, Nbal = 0.4 x 20 x 89460 = 715.7 kN, so
//   Kr = 1.54, at most 1. Steel on all four faces: d = sqrt(1/6) (300 - 100) + 150 = 231.65 mm;
//   1/r0 = eps_yd / (0.45 d) = 0.0021739 / 104.24 = 2.0854e-5 /mm; e2 = 0.1 l0^2 / r = 0.2478 m;
//   M2 = N e2 = 3.717 kNm; M = 10 + N ea (0.30) + M2 = 14.02 kNm. The steel: about the tension bars
//   (d = 250) Ms = 14.02 + 15 x 0.10 = 15.52 kNm, mu = 0.0414, omega = 0.0423, z = 244.7 mm,
//   As1 = (Ms / z - N) / fyd = 111 mm², below the 0.15 % of b h (135 mm²) every face keeps.
// - 15.3 m (the length the frame's buckling mode gives it when the storey below buckles): lambda = 176.7,
//   beyond 140: no solution.
TEST(StationDesign, ALightlyLoadedColumnOf300By300)
{
    const double i = 300 / std::sqrt(12.0), n = 15e3 / (20 * 90000.0), limit = 10.78 / std::sqrt(n);
    EXPECT_NEAR(i, 86.60, 0.005);
    EXPECT_NEAR(limit, 118.09, 0.005);
    TStationDesignSettings settings = EnSettings();
    settings.AccidentalEccentricity = 20;
    settings.CheckSlender = true;
    const auto column = [](double l0) {
        TConcreteBarInput bar = Rectangle(300, 300);
        bar.BucklingLengthY = bar.BucklingLengthZ = l0;
        return bar;
    };
    const auto forces = [](TBlock& b) {
        b.Set(rebarrow::kN, 4, -15);
        b.Set(rebarrow::kMy, 4, -10, 10);
    };

    // The slender case, one force case at a time.
    {
        TBlock b;
        forces(b);
        for (int r = 60; r <= 63; ++r)
            b.At(r) = 135;
        uint8_t state = 255;
        TBarStationDesigner d(settings, column(10.9), b.V.data(), state);
        ASSERT_TRUE(d.DesignSecondOrderCase(1, 15, 10, 0, 'Y'));
        EXPECT_NEAR(d.LastSecondOrder.Slenderness, 10900 / i, 1e-6);
        EXPECT_NEAR(d.LastSecondOrder.Slenderness, 125.9, 0.05);
        EXPECT_NEAR(d.LastSecondOrder.Limit, limit, 1e-6);
        EXPECT_DOUBLE_EQ(d.LastSecondOrder.K2, 1.0);
        EXPECT_DOUBLE_EQ(d.LastSecondOrder.KPhi, 1.0);
        const double dEff = std::sqrt(1.0 / 6) * 200 + 150, curvature = kFyd / 200000 / (0.45 * dEff);
        EXPECT_NEAR(dEff, 231.65, 0.005);
        EXPECT_NEAR(curvature, 2.0854e-5, 0.0001e-5);
        const double e2 = 0.1 * 10.9 * 10.9 * curvature * 1000;
        EXPECT_NEAR(e2, 0.2478, 0.00005);
        EXPECT_NEAR(d.LastSecondOrder.E2, e2, 1e-6);
        EXPECT_NEAR(15 * e2, 3.717, 0.001);
        EXPECT_NEAR(d.LastSecondOrder.Moment, 10 + 0.3 + 15 * e2, 1e-3);
        // The tension face by hand, a rectangular block about the bars 250 mm deep.
        const double ms = d.LastSecondOrder.Moment + 15 * 0.1, mu = ms * 1e6 / (300 * 250.0 * 250 * 20);
        const double z = 250 * (1 - (1 - std::sqrt(1 - 2 * mu)) / 2), as1 = (ms * 1e6 / z - 15e3) / kFyd;
        EXPECT_NEAR(as1, 111, 1);
        double most = 0;
        for (int r = 66; r <= 69; ++r)
            most = std::max(most, b.At(r));
        EXPECT_NEAR(most, as1, 0.1 * as1);
    }

    // Through the station's design: its own sway length and 10.9 m design (every face at least the
    // minimum, 135 mm²); 15.3 m is refused.
    const struct {
        double l0, lambda;
        bool designed;
    } cases[] = {{5.59, 64.5, true}, {10.9, 125.9, true}, {15.3, 176.7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.l0);
        EXPECT_NEAR(1000 * c.l0 / i, c.lambda, 0.05);
        TBlock b;
        forces(b);
        uint8_t state = 255;
        TBarStationDesigner d(settings, column(c.l0), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        EXPECT_EQ(IsStatusBitSet(state, rebarstate::kSlenderColumn), c.designed);
        EXPECT_TRUE(IsStatusBitSet(state, rebarstate::kUltimate));
        for (int r = 66; r <= 69; ++r)
            if (c.designed)
                EXPECT_NEAR(b.At(r), 135, 1e-3) << r;
            else
                EXPECT_EQ(b.At(r), -1.0) << r;
    }
}

// EN 1992-1-1 6.1(4): a compressed section takes at least the moment N e0, e0 = h / 30 but not less than
// 20 mm, short column or slender. 300 x 300 with N = 2200 kN: e0 = max(10, 20) = 20 mm, N e0 = 44 kNm, so
// 2 kNm is designed as 44 kNm and 60 kNm as itself; in tension there is no minimum.
TEST(StationDesign, ACompressedSectionTakesTheMinimumEccentricity)
{
    const struct {
        double h, e0;
    } depths[] = {{300, 0.020}, {600, 0.020}, {750, 0.025}, {900, 0.030}};
    for (const auto& k : depths)
        EXPECT_NEAR(MinimumEccentricityEN1992(k.h), k.e0, 1e-12) << k.h;

    const auto design = [](double N, double My) {
        TBlock b;
        b.Set(rebarrow::kN, 4, -N);
        b.Set(rebarrow::kMy, 4, My);
        uint8_t state = 255;
        TBarStationDesigner d(EnSettings(), Rectangle(300, 300), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        EXPECT_TRUE(IsStatusBitSet(state, rebarstate::kUltimate));
        std::vector<double> faces;
        for (int r = 60; r <= 63; ++r)
            faces.push_back(b.At(r));
        return faces;
    };
    const double N = 2200, Ne0 = N * 0.020;
    EXPECT_NEAR(Ne0, 44.0, 1e-12);
    const std::vector<double> small = design(N, 2), atMinimum = design(N, Ne0);
    double total = 0;
    for (size_t f = 0; f < small.size(); ++f) {
        EXPECT_NEAR(small[f], atMinimum[f], 1e-6 * (1 + atMinimum[f])) << f;
        total += small[f];
    }
    // 2200 kN exceeds the concrete's 300 × 300 × 20 = 1800 kN: steel is needed at all.
    EXPECT_GT(total, (2200e3 - 1800e3) / kFyd);
    // A moment above N e0 is designed as it is: more steel than at the minimum.
    double above = 0;
    for (double a : design(N, 60))
        above += a;
    EXPECT_GT(above, total);
    // In tension no minimum eccentricity: 2 kNm with 200 kN of tension asks less than 44 kNm would.
    double tension = 0, tensionAt44 = 0;
    for (double a : design(-200, 2))
        tension += a;
    for (double a : design(-200, Ne0))
        tensionAt44 += a;
    EXPECT_LT(tension, tensionAt44);
}

TEST(StationDesign, BucklingLengthOfADirection)
{
    TConcreteBarInput bar = Rectangle(300, 300);
    bar.BucklingLengthY = -2.0; // twice the member length about y
    bar.BucklingLengthZ = 3.0;
    bar.MemberLengthY = 4.0;
    TBlock b;
    uint8_t state = 255;
    TBarStationDesigner d(EnSettings(), bar, b.V.data(), state);
    const double pi = 3.14159265358979323846;
    EXPECT_DOUBLE_EQ(d.GetBucklingLengthAtAngle(0.0), 8.0);
    EXPECT_DOUBLE_EQ(d.GetBucklingLengthAtAngle(pi / 2), 3.0);
    EXPECT_NEAR(d.GetBucklingLengthAtAngle(pi), 8.0, 1e-12);
    EXPECT_NEAR(d.GetBucklingLengthAtAngle(pi / 4), 0.5 * 8 + 0.5 * 3, 1e-12);
}

TEST(StationDesign, ShearResistanceAndStirrupsByEn1992)
{
    TBlock b;
    uint8_t state = 255;
    TBarStationDesigner d(EnSettings(40.0), Rectangle(300, 500), b.V.data(), state);
    // VRd,c = CRd,c k (100 rho fck)^(1/3) bw d + 0.15 sigma_cp bw d, k = 1 + sqrt(200/d) <= 2,
    // sigma_cp <= 0.2 fcd (EN 1992-1-1 6.2.2 (1)).
    auto hand = [](double bw, double d, double asl, double n, double ac) {
        const double k = std::min(2.0, 1 + std::sqrt(200 / d));
        const double rho = std::min(asl / (bw * d), 0.02);
        const double sigma = std::min(1000 * n / ac, 0.2 * 20);
        const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(30.0); // (6.3N)
        return (std::max(0.12 * k * std::cbrt(100 * rho * 30), vmin) + 0.15 * sigma) * bw * d / 1000;
    };
    struct Case {
        const char* name;
        double bw, d, asl, n, ac, expected;
    };
    const Case cases[] = {{"beam, rho 0.01", 300, 460, 1380, 0, 150000, 85.4},
                          {"column N 1500: sigma capped at 0.2 fcd", 300, 260, 780, 1500, 90000, 101.4},
                          {"column N 100", 300, 260, 780, 100, 90000, 67.6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(hand(c.bw, c.d, c.asl, c.n, c.ac), c.expected, 0.05);
        EXPECT_NEAR(d.ConcreteShearResistance(0, c.n, 0, c.asl, c.bw, c.d, c.ac), hand(c.bw, c.d, c.asl, c.n, c.ac),
                    1e-9);
    }
    // Uncapped, the compressed column would have taken 249.6 kN.
    EXPECT_NEAR((0.12 * (1 + std::sqrt(200 / 260.0)) * std::cbrt(30.0) + 0.15 * 1500e3 / 90000) * 300 * 260 / 1000,
                249.6, 0.05);
    // Without bars rho_l counts as the minimum ratio; then v_min of (6.3N) governs: 56.5 kN.
    EXPECT_NEAR(d.ConcreteShearResistance(0, 0, 0, 0, 300, 460, 150000), hand(300, 460, 0.0015 * 300 * 460, 0, 150000),
                1e-9);
    EXPECT_NEAR(hand(300, 460, 0.0015 * 300 * 460, 0, 150000), 56.5, 0.05);

    // Asw/s = VEd / (0.9 d fywd cot theta) at cot theta 5/3; minimum 0.08 sqrt(fck) / fyk bw.
    const double cot = d.StrutCotangent(200, 0, 0, 300, 460, 0, 150000);
    EXPECT_NEAR(cot, 5.0 / 3.0, 1e-12);
    EXPECT_NEAR(d.ShearStirrups(200, 0, 100, 1380, 500, 300, cot, 150000), 666.7, 0.05);
    EXPECT_NEAR(200e6 / (0.9 * 460 * kFyd * 5 / 3), 666.7, 0.05);
    EXPECT_NEAR(d.ShearStirrupsWithMinimum(50, 0, 100, 1380, 500, 300, cot, 150000), 262.9, 0.05);
    EXPECT_NEAR(0.08 * std::sqrt(30.0) / 500 * 300 * 1000, 262.9, 0.05);
    EXPECT_EQ(d.ShearStirrups(50, 0, 100, 1380, 500, 300, cot, 150000), 0.0); // V below VRd,c
    // Struts crushed: VRd,max = bw 0.9 d nu fcd / (cot + tan), nu = 0.6 (1 - fck/250) -> 578.6 kN at 5/3.
    const double vmax = 300 * 0.9 * 460 * 0.6 * (1 - 30 / 250.0) * 20 / (5.0 / 3 + 0.6) / 1000;
    EXPECT_NEAR(vmax, 578.6, 0.1);
    EXPECT_FALSE(d.ExceedsStrutResistance(578, 0, 300, 460, 5.0 / 3, 150000));
    EXPECT_TRUE(d.ExceedsStrutResistance(579, 0, 300, 460, 5.0 / 3, 150000));
    EXPECT_LT(d.ShearStirrups(700, 0, 100, 1380, 500, 300, 5.0 / 3, 150000), 0.0);
    // A higher shear lowers the strut inclination: at 650 kN cot theta 1.5 is still too flat.
    EXPECT_LT(d.StrutCotangent(650, 0, 0, 300, 460, 0, 150000), 1.5);

    // Torsion walls: t = A/u, at least twice the distance to the bar centres (EN 1992-1-1 6.3.2 (1)).
    struct Wall {
        double b, h, t, ak, uk;
    };
    const Wall walls[] = {{200, 200, 80, 14400, 480}, {300, 500, 93.75, 83789.06, 1225}};
    for (const Wall& w : walls) {
        double t = 0, ak = 0, uk = 0;
        d.TorsionWall(w.h, w.b, t, ak, uk);
        EXPECT_NEAR(t, w.t, 1e-9);
        EXPECT_NEAR(ak, w.ak, 0.01);
        EXPECT_NEAR(uk, w.uk, 1e-9);
    }
}

TEST(StationDesign, StirrupsAndTorsionSteelOfAStation)
{
    // 300 x 500, cover 40, V 200 kN, My 150 kNm, with and without a torsion moment of 10 kNm.
    auto run = [](double torsion, TBlock& b) {
        b.Set(rebarrow::kVz, 4, 200);
        b.Set(rebarrow::kMy, 4, 150);
        b.Set(rebarrow::kMt, 4, torsion);
        uint8_t state = 255;
        TBarStationDesigner d(EnSettings(40.0), Rectangle(300, 500), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        return state;
    };
    TBlock plain, twisted;
    EXPECT_EQ(run(0, plain), 255);
    EXPECT_NEAR(plain.At(78), 5.0 / 3, 1e-12);
    EXPECT_NEAR(plain.At(73), 666.7, 0.05);
    EXPECT_NEAR(plain.At(75), 666.7, 0.05);
    EXPECT_EQ(plain.At(72), 0.0); // no Vy and no Mz: no stirrups in plane 2
    EXPECT_EQ(run(10, twisted), 255);
    // Torsion: Ak 83789, uk 1225, t 93.75; At/s = T / (2 Ak fywd cot theta) per leg, two legs added;
    // Asl = T uk cot theta / (2 Ak fyd) spread over the faces.
    const double ak = 206.25 * 406.25, uk = 1225;
    const double perLeg = 1000 * 10e6 / (2 * ak * kFyd * 5 / 3);
    EXPECT_NEAR(perLeg, 82.35, 0.01);
    EXPECT_NEAR(twisted.At(75), 666.67 + 2 * perLeg, 0.1);
    EXPECT_NEAR(twisted.At(73), twisted.At(75), 1e-9);
    const double asl = 10e6 * uk * 5 / 3 / (2 * ak * kFyd);
    EXPECT_NEAR(asl, 280.2, 0.1);
    double added = 0;
    for (int r = 66; r <= 69; ++r)
        added += twisted.At(r) - plain.At(r);
    EXPECT_NEAR(added, asl, 0.01);
    // Struts overloaded by shear and torsion together: the plane fails, bit 5 cleared, invalid.
    TBlock crushed;
    crushed.Set(rebarrow::kVz, 4, 560);
    crushed.Set(rebarrow::kMy, 4, 150);
    crushed.Set(rebarrow::kMt, 4, 40);
    uint8_t state = 255;
    TBarStationDesigner d(EnSettings(40.0), Rectangle(300, 500), crushed.V.data(), state);
    d.DesignSectionReinforcement(1);
    EXPECT_EQ(crushed.At(73), -1.0);
    EXPECT_FALSE(IsStatusBitSet(state, rebarstate::kShear));
    EXPECT_FALSE(IsBarReinforcementValid(crushed.V.data()));
}

// Cracked doubly reinforced rectangle (concrete without tension, steel n-fold): depth of the
// compressed zone, concrete stress at the top and steel stress of the bottom bars for a moment M (Nmm).
void CrackedRectangle(double b, double d, double dc, double as, double asc, double n, double m, double& sigmaC,
                      double& sigmaS)
{
    // b x²/2 + n asc (x - dc) - n as (d - x) = 0
    const double qa = b / 2, qb = n * (as + asc), qc = -n * (asc * dc + as * d);
    const double x = (-qb + std::sqrt(qb * qb - 4 * qa * qc)) / (2 * qa);
    const double I = b * x * x * x / 3 + n * asc * (x - dc) * (x - dc) + n * as * (d - x) * (d - x);
    sigmaC = m * x / I;
    sigmaS = n * m * (d - x) / I;
}

TEST(StationDesign, ServiceStressesRaiseTheSteel)
{
    // 300 x 500: ultimate My 200 kNm, characteristic 190 kNm, no creep.
    TStationDesignSettings settings = EnSettings();
    settings.CheckRare = true;
    // The start is the ultimate design of 1.35 times the service forces, whose steel stays near
    // fyd / 1.35 = 322 N/mm²; a limit of 0.5 fyk = 250 N/mm² makes the steel iteration work.
    settings.SteelStressFactor = 0.5;
    const double n = settings.Ctx.ReinforcementModulus / settings.Ctx.ConcreteModulus;
    struct Case {
        const char* name;
        double concreteLimit;
    };
    for (const Case& c : {Case{"steel stress", 100.0}, Case{"concrete stress", 18.0}}) {
        SCOPED_TRACE(c.name);
        settings.StressLimitRare = c.concreteLimit;
        TBlock b;
        b.Set(rebarrow::kMy, 4, 200);
        b.Set(rebarrow::kMy, 0, 190);
        uint8_t state = 255;
        TBarStationDesigner d(settings, Rectangle(300, 500), b.V.data(), state);
        d.DesignSectionReinforcement(1);
        EXPECT_EQ(state, 255);
        double sigmaC = 0, sigmaS = 0;
        CrackedRectangle(300, 450, 50, b.At(63), 0, n, 190e6, sigmaC, sigmaS);
        const double ultimateStress = sigmaS;
        EXPECT_GT(ultimateStress, 250.9); // the ultimate steel alone is overstressed
        CrackedRectangle(300, 450, 50, b.At(69), b.At(66), n, 190e6, sigmaC, sigmaS);
        EXPECT_LE(sigmaS, 250.9 + 0.5);
        EXPECT_LE(sigmaC, c.concreteLimit + 0.05 + 0.1);
        if (c.concreteLimit < 50) {
            EXPECT_GT(b.At(66), 0.0); // compression steel added on top
            EXPECT_NEAR(sigmaC, c.concreteLimit, 0.6);
        } else {
            EXPECT_NEAR(sigmaS, 250, 1.0);
            EXPECT_EQ(b.At(66), 0.0);
        }
    }
    // A concrete limit the steel cannot reach within 4 %: the station fails, bit 2 cleared.
    settings.StressLimitRare = 2.0;
    TBlock b;
    b.Set(rebarrow::kMy, 4, 200);
    b.Set(rebarrow::kMy, 0, 190);
    uint8_t state = 255;
    TBarStationDesigner d(settings, Rectangle(300, 500), b.V.data(), state);
    d.DesignSectionReinforcement(1);
    for (int r = 66; r <= 69; ++r)
        EXPECT_EQ(b.At(r), -1.0);
    EXPECT_FALSE(IsStatusBitSet(state, rebarstate::kServiceRare));
    EXPECT_TRUE(IsStatusBitSet(state, rebarstate::kUltimate));
    EXPECT_FALSE(IsBarReinforcementValid(b.V.data()));
}

TEST(StationDesign, TheActiveSlabReachesTheDesign)
{
    // Until the program installs the question no structure is a slab.
    EXPECT_FALSE(StationDesignSettingsFromGlobals().Ctx.ConcreteSlab);
    SetActiveStructureIsSlab([] { return true; });
    const TStationDesignSettings fromGlobals = StationDesignSettingsFromGlobals();
    SetActiveStructureIsSlab(nullptr);
    EXPECT_TRUE(fromGlobals.Ctx.ConcreteSlab);
    EXPECT_FALSE(StationDesignSettingsFromGlobals().Ctx.ConcreteSlab);

    // A strip 1000 x 200 bent by 30 kNm: a slab takes its steel at the bottom only, nothing on the sides.
    TStationDesignSettings settings = EnSettings(30.0);
    settings.Ctx.ConcreteSlab = true;
    TBlock blk;
    blk.Set(rebarrow::kMy, 4, 30);
    uint8_t state = 255;
    TBarStationDesigner des(settings, Rectangle(1000, 200), blk.V.data(), state);
    des.DesignSectionReinforcement(1);
    EXPECT_EQ(state, 255);
    EXPECT_EQ(blk.At(67), 0.0);
    EXPECT_EQ(blk.At(68), 0.0);
    // Lever arm about 0.95 d = 161.5 mm: As near 30e6 / (161.5 x 434.8) = 427 mm².
    EXPECT_NEAR(blk.At(69), 30e6 / (0.95 * 170 * kFyd), 0.05 * 427);
}

class DinShear : public ::testing::Test {
protected:
    void SetUp() override
    {
        FSavedCode = DesignCodeNumber;
        DesignCodeNumber = 7;
    }
    void TearDown() override { DesignCodeNumber = FSavedCode; }
    static TStationDesignSettings Settings(double fck)
    {
        TStationDesignSettings s = EnSettings();
        s.Ctx.DesignCodeNumber = 7;
        s.Ctx.ConcreteFck = fck;
        s.Ctx.ConcreteFcd = fck;
        s.Ctx.ReinforcementModulus = 210000;
        s.Ctx.ReinforcementFyd = 500;
        s.Ctx.ModularRatio = 10;
        s.StirrupFywd = 500;
        UpdateStrainLimits(s.Ctx);
        return s;
    }

private:
    int16_t FSavedCode = 0;
};

TEST_F(DinShear, LimitsOfTheConcreteClasses)
{
    struct Case {
        double fck; // cylinder strength whose cube class is the class below
        double t012, t02, t03;
    };
    const Case cases[] = {{12, 0.5, 1.2, 2.0},
                          {20, 0.75, 1.8, 3.0},
                          {30, 1.0, 2.4, 4.0},
                          {38, 1.1, 2.7, 4.5},
                          {46, 1.25, 3.0, 5.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fck);
        TBlock b;
        uint8_t state = 255;
        TBarStationDesigner d(Settings(c.fck), Rectangle(300, 500), b.V.data(), state);
        EXPECT_NEAR(d.ShearLimitTau012(), c.t012, 1e-12);
        EXPECT_NEAR(d.ShearLimitTau02(), c.t02, 1e-12);
        EXPECT_NEAR(d.ShearLimitTau03(), c.t03, 1e-12);
    }
}

TEST_F(DinShear, ShearStressZoneAndStirrupsOfABeam)
{
    // B 25, 300 x 500, 1000 mm² below only, V 100 kN, My 50 kNm: n = 10, x from
    // 300 x²/2 = 10 * 1000 (450 - x), tau0 = V / (b (d - x/3)).
    const double x = (-10000 + std::sqrt(1e8 + 4 * 150 * 4.5e6)) / 300;
    EXPECT_NEAR(x, 143.05, 0.01);
    const double tau0 = 100e3 / (300 * (450 - x / 3));
    EXPECT_NEAR(tau0, 0.829, 0.0005);
    TBlock b;
    b.Set(rebarrow::kVz, 0, 100);
    b.Set(rebarrow::kMy, 0, 50);
    b.At(69) = 1000;
    uint8_t state = 255;
    TBarStationDesigner d(Settings(20), Rectangle(300, 500), b.V.data(), state);
    d.ComputeStationShearStress(1);
    EXPECT_NEAR(b.At(73), tau0, 0.001);
    int negative = -1, positive = -1;
    d.GetShearZones(1, negative, positive);
    EXPECT_EQ(positive, 2); // 0.75 <= 0.829 < 1.8
    EXPECT_EQ(negative, 1); // nothing negative: tau 0
    EXPECT_DOUBLE_EQ(d.ShearWidthForPlane(1, 1), 300.0);
    EXPECT_TRUE(d.CheckShearTorsionStresses(1, 1));
    // Zone 2: the larger of 0.4 tau0 and tau0² / tau02, times b0 1.75 / fyk.
    const double stirrups = tau0 * tau0 / 1.8 * 1000 * 300 * 1.75 / 500;
    EXPECT_NEAR(stirrups, 400.4, 0.1);
    EXPECT_NEAR(d.ComputeStirrupArea(positive, b.At(73), 300), stirrups, 0.3);

    struct Case {
        int zone;
        double tau, expected; // mm²/m on b0 300
    };
    const Case cases[] = {{1, 0.7, 0.4 * 0.7 * 1050}, {2, 0.7, 0.4 * 0.7 * 1050}, {2, 1.5, 1.5 * 1.5 / 1.8 * 1050},
                          {3, 2.0, 2.0 * 1050},       {0, 3.0, 3.0 * 1050},       {0, 3.01, -1.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tau);
        EXPECT_NEAR(d.ComputeStirrupArea(c.zone, c.tau, 300), c.expected, 1e-9);
    }
    // Zones of the largest values: 0.7 -> 1, 2.0 -> 3, exactly tau03 -> 0.
    for (auto [tau, zone] : {std::pair{0.7, 1}, std::pair{2.0, 3}, std::pair{3.0, 0}, std::pair{-1.0, 2}}) {
        TBlock z;
        z.At(73, 4) = tau;
        TBarStationDesigner dz(Settings(20), Rectangle(300, 500), z.V.data(), state);
        int zn = -1, zp = -1;
        dz.GetShearZones(1, zn, zp);
        EXPECT_EQ(tau < 0 ? zn : zp, zone) << tau;
    }
}

TEST_F(DinShear, TorsionStressesAndFailedStations)
{
    TBlock b;
    uint8_t state = 255;
    TConcreteBarInput bar = Rectangle(300, 500);
    // Elastic torsion modulus of the rectangle: alpha b² h with alpha 0.231 (h/b 1.67).
    bar.TorsionModulus = 0.231 * 300 * 300 * 500;
    TBarStationDesigner d(Settings(20), bar, b.V.data(), state);
    struct Case {
        double tau0, mt;
        bool holds;
    };
    const double wt = bar.TorsionModulus;
    const Case cases[] = {{0.0, 1.7 * wt / 1e6, true},   // torsion alone within tau02
                          {0.0, 1.9 * wt / 1e6, false},  // beyond tau02
                          {1.0, 1.0 * wt / 1e6, true},   // 2.0 <= 1.3 tau02 = 2.34
                          {1.5, 1.0 * wt / 1e6, false},  // 2.5 > 2.34
                          {3.0, 0.0, true},              // exactly tau03
                          {3.01, 0.0, false}};
    for (const Case& c : cases) {
        b.At(73) = c.tau0;
        b.At(rebarrow::kMt) = c.mt;
        b.At(rebarrow::kMt + 1) = -c.mt;
        EXPECT_EQ(d.CheckShearTorsionStresses(1, 1), c.holds) << c.tau0 << " " << c.mt;
    }

    // A whole bar with a shear beyond tau03 everywhere: the stations fail, bit 5 cleared, invalid.
    TBlock heavy;
    heavy.Set(rebarrow::kVz, 0, 1000);
    heavy.Set(rebarrow::kMy, 0, 100);
    uint8_t st = 255;
    TBarStationDesigner dh(Settings(20), bar, heavy.V.data(), st);
    dh.DesignBar();
    EXPECT_EQ(heavy.At(73, 6), -1.0);
    EXPECT_FALSE(IsStatusBitSet(st, rebarstate::kShear));
    EXPECT_FALSE(IsBarReinforcementValid(heavy.V.data()));
    // A moderate beam passes every step.
    TBlock fine;
    fine.Set(rebarrow::kVz, 0, 60);
    fine.Set(rebarrow::kMy, 0, 80);
    uint8_t ok = 255;
    TBarStationDesigner df(Settings(20), bar, fine.V.data(), ok);
    df.DesignBar();
    EXPECT_EQ(ok, 255);
    EXPECT_TRUE(IsBarReinforcementValid(fine.V.data()));
    EXPECT_GT(fine.At(73, 6), 0.0);
    EXPECT_EQ(fine.At(75, 6), fine.At(73, 6));
}


// The section record of a bar of Kind with a material of that name and modulus (N/mm²) and area (mm²).
TFixedSectionRecord SectionOfMaterial(int16_t Kind, const std::string& Name, double E, double A)
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    TFixedSectionRecord s;
    byteimage::Put(s.Bytes, R::kShape, int16_t{1});
    byteimage::Put(s.Bytes, R::kMaterial + M::kKind, Kind);
    byteimage::PutShortString(s.Bytes, R::kMaterial + M::kName, M::kNameLength, Name);
    byteimage::PutReal48(s.Bytes, R::kMaterial + M::kValues, DoubleToReal48(E * 1000)); // stored in kN/m²
    byteimage::PutReal48(s.Bytes, R::kA, DoubleToReal48(A));
    return s;
}

TEST(BarConcrete, TheClassAMaterialNames)
{
    const struct {
        const char* Name;
        double Fck, Cube;
    } cases[] = {{"C30/37", 30, 37},  {"R C30/37", 30, 37}, {"C 25 / 30", 25, 30}, {"Concrete C40/50", 40, 50},
                 {"C20/", 20, 0},     {"C24", 0, 0},        {"GL24h", 0, 0},       {"Beton", 0, 0},
                 {"BC30/37", 0, 0},   {"", 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TConcreteClassName k = ConcreteClassOfName(c.Name);
        EXPECT_EQ(k.Fck, c.Fck);
        EXPECT_EQ(k.FckCube, c.Cube);
    }
}

// The settings hold C25/30 (code 1, Ecm 9500 (25 + 8)^(1/3) = 30 472 N/mm², limits 0.6 and 0.45 fck); a bar of
// a material named C30/37 with E 33 000 N/mm² is designed in C30/37.
TEST(BarConcrete, ABarIsDesignedInTheClassOfItsOwnMaterial)
{
    const int16_t code = DesignCodeNumber;
    DesignCodeNumber = 1;
    ConcreteFck = 25;
    ConcretePartialFactor = 1.5;
    ConcreteFcd = 25 / 1.5;
    ConcreteModulus = 9500 * std::cbrt(33.0);
    MaxConcreteStressRare = 15;
    MaxConcreteStressQuasiPermanent = 11.25;
    ConcreteCover = 50;
    EXPECT_NEAR(ConcreteModulus, 30472, 1);

    const struct {
        const char* Trace;
        int16_t Kind;
        const char* Name;
        int16_t Code;
        bool Own;
        double Fck, Cube, Ecm, DesignFck;
    } cases[] = {
        {"C30/37", 2, "C30/37", 1, true, 30, 37, 33000, 30},
        {"a cube-strength code takes the cube strength", 2, "C30/37", 9, true, 30, 37, 33000, 37},
        {"a concrete that names no class", 2, "Beton", 1, false, 25, 30, 30472, 25},
        {"a steel material", 1, "C30/37", 1, false, 25, 30, 30472, 25},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Trace);
        DesignCodeNumber = c.Code;
        const TBarConcrete k = ConcreteOfSection(SectionOfMaterial(c.Kind, c.Name, 33000, 150000));
        EXPECT_EQ(k.FromMaterial, c.Own);
        EXPECT_EQ(k.Fck, c.Fck);
        EXPECT_EQ(k.FckCube, c.Cube);
        EXPECT_NEAR(k.Ecm, c.Ecm, 1);
        EXPECT_EQ(k.DesignFck, c.DesignFck);
    }
    DesignCodeNumber = 1;

    const TFixedSectionRecord section = SectionOfMaterial(2, "C30/37", 33000, 150000);
    const TStationDesignSettings s = StationDesignSettingsForSection(section);
    EXPECT_EQ(s.Ctx.ConcreteFck, 30);
    EXPECT_NEAR(s.Ctx.ConcreteFcd, 20, 1e-12);
    EXPECT_NEAR(s.Ctx.ConcreteFctm, 0.3 * std::pow(30.0, 2.0 / 3.0), 1e-9); // 2.896 N/mm²
    EXPECT_NEAR(s.Ctx.ConcreteModulus, 33000, 1e-6);
    EXPECT_NEAR(s.Ctx.ModularRatio, 200000.0 / 33000, 1e-9);
    EXPECT_NEAR(s.StressLimitRare, 18, 1e-9);            // 0.6 x 30
    EXPECT_NEAR(s.StressLimitQuasiPermanent, 13.5, 1e-9); // 0.45 x 30
    EXPECT_NEAR(s.SectionArea, 150000, 1e-6);

    // 150 kNm on 300 x 500, d = 450: the rectangular block with fcd = 0.85 x 30 / 1.5 = 17 gives
    // mu = 150e6 / (300 x 450² x 17) = 0.1452 and As = (1 - sqrt(1 - 2 mu)) b d fcd / fyd = 832 mm²
    // (C25/30 would ask 848 mm²).
    const auto block = [](double fck) {
        const double fcd = 0.85 * fck / 1.5, b = 300, d = 450;
        const double mu = 150e6 / (b * d * d * fcd);
        return (1 - std::sqrt(1 - 2 * mu)) * b * d * fcd / kFyd;
    };
    EXPECT_NEAR(block(30), 832, 1);
    EXPECT_NEAR(block(25), 848, 1);
    TBlock b;
    b.Set(rebarrow::kMy, 4, 150);
    uint8_t state = 255;
    TBarStationDesigner d(s, Rectangle(300, 500), b.V.data(), state);
    d.DesignSectionReinforcement(1);
    EXPECT_NEAR(b.At(63), block(30), 0.01 * block(30));
    EXPECT_LT(b.At(63), block(25) - 0.5 * (block(25) - block(30)));

    ResetConcreteDesignSettings();
    DesignCodeNumber = code;
}

} // namespace
} // namespace veltrik
