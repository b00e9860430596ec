#include "concrete/UltimateSectionSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "concrete/StressResultants.h"
#include "concrete/TConcreteSection.h"
#include "model/ConcreteStrength.h"

namespace veltrik {
namespace {

// The reference material: EN 1992-1-1, fck 30 (fcd 20, plateau k = 1), fyk 500 (fyd 434.78), Es 200000.
TConcreteDesignContext EnContext()
{
    TConcreteDesignContext ctx;
    ctx.DesignCodeNumber = 10;
    ctx.ConcreteFck = 30.0;
    ctx.ConcreteFcd = 20.0;
    ctx.ReinforcementFyk = 500.0;
    ctx.ReinforcementFyd = 500.0 / 1.15;
    ctx.ReinforcementModulus = 200000.0;
    UpdateStrainLimits(ctx);
    return ctx;
}

constexpr double kFyd = 500.0 / 1.15;

// Rectangular compression block of a top strain e (per mille) over depth x, as fractions of fcd b x
// (alpha) and x (beta, depth of the resultant):
// - bilinear law of EN 1992-1-1 3.1.7 (3.17) with eps_c3 = 1.75: c = 1.75 / e,
//   alpha = 1 - c/2, beta = (1/2 - c/2 + c^2/6) / alpha; below 1.75 a triangle (e / 3.5, 1/3);
// - parabola-rectangle 3.1.7 (3.14) with eps_c2 = 2: alpha = 1 - 2/(3e),
//   beta = (e (3e - 4) + 2) / (2e (3e - 2)); 0.8095 and 0.416 at 3.5.
void Bilinear(double e, double& alpha, double& beta)
{
    if (e <= 1.75) { // the rising branch alone: a triangle
        alpha = e / 3.5;
        beta = 1.0 / 3.0;
        return;
    }
    const double c = 1.75 / e;
    alpha = 1 - c / 2;
    beta = (0.5 - c / 2 + c * c / 6) / alpha;
}

void ParabolaRectangle(double e, double& alpha, double& beta)
{
    alpha = 1 - 2 / (3 * e);
    beta = (e * (3 * e - 4) + 2) / (2 * e * (3 * e - 2));
}

// Hand design of a singly reinforced rectangle with the steel at 10 per mille: the top strain that
// carries M (Nmm) about the steel, and the steel area that balances the block.
template <typename Block>
double SinglyReinforced(Block block, double b, double d, double fcd, double m, double& topStrain)
{
    double lo = 0.01, hi = 3.5;
    for (int i = 0; i < 200; ++i) {
        const double e = (lo + hi) / 2;
        const double x = d * e / (e + 10.0);
        double alpha = 0, beta = 0;
        block(e, alpha, beta);
        const double moment = alpha * fcd * b * x * (d - beta * x);
        (moment < m ? lo : hi) = e;
    }
    topStrain = (lo + hi) / 2;
    const double x = d * topStrain / (topStrain + 10.0);
    double alpha = 0, beta = 0;
    block(topStrain, alpha, beta);
    return alpha * fcd * b * x / kFyd;
}

TEST(UltimateSectionSolver, BendingOfARectangle)
{
    const TConcreteDesignContext ctx = EnContext();
    double top = 0;
    const double bilinear = SinglyReinforced(Bilinear, 300, 450, 20, 200e6, top);
    EXPECT_NEAR(bilinear, 1129.4, 0.5);
    EXPECT_NEAR(top, 3.29, 0.01);
    // The textbook design with the parabola-rectangle at 3.5 per mille (0.8095 fcd b x at 0.416 x):
    // 200e6 = 0.8095 fcd b x (d - 0.416 x).
    double alpha = 0, beta = 0;
    ParabolaRectangle(3.5, alpha, beta);
    EXPECT_NEAR(alpha, 0.8095, 1e-4);
    EXPECT_NEAR(beta, 0.416, 1e-3);
    const double qa = alpha * 20 * 300 * beta, qb = -alpha * 20 * 300 * 450.0;
    const double xPR = (-qb - std::sqrt(qb * qb - 4 * qa * 200e6)) / (2 * qa);
    const double parabola = alpha * 20 * 300 * xPR / kFyd;
    EXPECT_NEAR(parabola, 1127.4, 0.5);
    // The simplified rectangular block of 3.1.7 (3): lambda = 0.8, eta = 1.
    const double z = 450.0 * (1 + std::sqrt(1 - 2 * 200e6 / (300.0 * 450.0 * 450.0 * 20.0))) / 2;
    EXPECT_NEAR(200e6 / z / kFyd, 1123.9, 0.5);

    TConcreteSection s;
    s.BuildConcreteSection(1, {300, 500}, false, 0, 0.0, 50.0, false);
    bool solved = false;
    double area = 0;
    DesignForForces(s, ctx, false, solved, area, 0.0, 200.0, 0.0);
    ASSERT_TRUE(solved);
    EXPECT_NEAR(area, bilinear, 0.005 * bilinear);
    EXPECT_NEAR(area, parabola, 0.005 * parabola);
    EXPECT_NEAR(s.RebarLines[rebar::kBottom].A, 1.0, 1e-9);
    EXPECT_NEAR(s.RebarLines[rebar::kTop].A, 0.0, 1e-9);
    EXPECT_EQ(s.RebarLines[rebar::kLeft].A, 0.0);
    double strain = 0;
    ASSERT_TRUE(SolveSteelArea(s, ctx, 'U', area, strain, 0.0, 200.0));
    EXPECT_NEAR(strain, -10.0, 0.01);

    // Cover 40 (d 460), M 250 kNm: the concrete at 3.5 per mille, x from the bilinear block by hand.
    s.BuildConcreteSection(1, {300, 500}, false, 0, 0.0, 40.0, false);
    // 250e6 = 0.75 * 20 * 300 * x * (460 - 7/18 x)
    const double a = 0.75 * 20 * 300 * 7.0 / 18.0, bq = -0.75 * 20 * 300 * 460.0, c = 250e6;
    const double x = (-bq - std::sqrt(bq * bq - 4 * a * c)) / (2 * a);
    EXPECT_NEAR(x, 136.5, 0.1);
    const double hand = 0.75 * 20 * 300 * x / kFyd;
    EXPECT_NEAR(hand, 1413.1, 0.5);
    EXPECT_NEAR(3.5 * (460 - x) / x, 8.29, 0.01);
    DesignForForces(s, ctx, false, solved, area, 0.0, 250.0, 0.0);
    ASSERT_TRUE(solved);
    EXPECT_NEAR(area, hand, 0.005 * hand);
    ASSERT_TRUE(SolveSteelArea(s, ctx, 'U', area, strain, 0.0, 250.0));
    EXPECT_NEAR(strain, -8.29, 0.05);
}

TEST(UltimateSectionSolver, OtherDirectionsAndFlanges)
{
    const TConcreteDesignContext ctx = EnContext();
    struct Case {
        const char* name;
        int shape;
        TSectionDimensions dims;
        double theta;
        double b, d, m; // the singly reinforced rectangle that carries the load by hand
        int tensionFace;
        double zone; // the depth of that rectangle: the compressed zone must stay within it
    };
    const double halfPi = 3.1415926535898 / 2;
    // Sections that are not symmetric about the bending axis are bent both ways: the steel must go to the
    // face in tension with the lever arm of the zone in compression, whichever way the moment turns. The T
    // is a web 300 x 600 with a flange 800 x 150 on top; the L a general I of the same web with only a top
    // outstand of 500 x 150 to the right: sagging both are a rectangle 800 wide, hogging one 300 wide.
    const TSectionDimensions tee = {300, 600, 800, 150};
    const TSectionDimensions ell = {300, 600, 0, 500, 0, 0, 0, 150, 0, 0};
    const Case cases[] = {
        // Bent about the weak axis: 500 wide, d = 300 - 50, the right face in tension.
        {"weak axis", 1, {300, 500}, halfPi, 500, 250, 100e6, rebar::kRight, 150},
        // Upside down: the top face in tension.
        {"hogging", 1, {300, 500}, 2 * halfPi, 300, 450, 150e6, rebar::kTop, 150},
        // T beam whose compressed zone stays in the 800 x 150 flange: a rectangle 800 wide.
        {"T beam", 2, tee, 0.0, 800, 550, 400e6, rebar::kBottom, 150},
        {"T beam hogging", 2, tee, 2 * halfPi, 300, 550, 300e6, rebar::kTop, 450},
        {"L sagging", 5, ell, 0.0, 800, 550, 400e6, rebar::kBottom, 150},
        {"L hogging", 5, ell, 2 * halfPi, 300, 550, 300e6, rebar::kTop, 450},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double top = 0;
        const double hand = SinglyReinforced(Bilinear, c.b, c.d, 20, c.m, top);
        EXPECT_LT(c.d * top / (top + 10), c.zone); // the zone stays in the rectangle taken by hand
        TConcreteSection s;
        s.BuildConcreteSection(c.shape, c.dims, false, 0, c.theta, 50.0, false);
        bool solved = false;
        double area = 0;
        DesignForForces(s, ctx, false, solved, area, 0.0, c.m / 1e6, c.theta);
        ASSERT_TRUE(solved);
        EXPECT_NEAR(area, hand, 0.005 * hand);
        EXPECT_NEAR(s.RebarLines[c.tensionFace].A, 1.0, 1e-9);
    }
}

// The hand designs of the flanged sections above against the simplified rectangular block of EN 1992-1-1
// 3.1.7 (3), lambda 0.8, eta 1.
TEST(UltimateSectionSolver, FlangedHandDesignsAgreeWithTheRectangularBlock)
{
    // The simplified rectangular block of 3.1.7 (3), z = d (1 + sqrt(1 - 2 mu)) / 2, agrees within 2 %:
    // 400 kNm on the flange, mu 0.0826, z 526.3, 1748 mm²; 300 kNm on the web, mu 0.1653, z 500.0, 1380 mm².
    for (const auto& [b, m, as] : {std::tuple{800.0, 400e6, 1748.2}, {300.0, 300e6, 1380.0}}) {
        const double mu = m / (b * 550 * 550 * 20);
        const double z = 550 * (1 + std::sqrt(1 - 2 * mu)) / 2;
        EXPECT_NEAR(m / z / kFyd, as, 0.5);
        double top = 0;
        EXPECT_NEAR(SinglyReinforced(Bilinear, b, 550, 20, m, top), as, 0.02 * as);
    }
}

// The moment that a section with the steel Area carries at the axial force N (kN) on the strain planes
// with the concrete at its ultimate strain, found independently of the solver by bisection on the
// bottom strain.
double CapacityAtUltimateStrain(const TConcreteSection& s, const TConcreteDesignContext& ctx, double area, double n)
{
    auto forces = [&](double bottom, double& nInt, double& mInt) {
        double nc = 0, zc = 0, ns = 0, ms = 0;
        ConcreteResultant(s, ctx, 'U', nc, zc, ctx.ConcreteUltimateStrain, bottom);
        SteelResultant(s, ctx, 'U', ns, ms, ctx.ConcreteUltimateStrain, bottom);
        nInt = (nc + area * ns) / 1000;
        mInt = (nc * zc + area * ms) / 1e6;
    };
    double lo = -30, hi = ctx.ConcreteUltimateStrain; // the axial force grows with the bottom strain
    double nInt = 0, mInt = 0;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        forces(mid, nInt, mInt);
        (nInt < n ? lo : hi) = mid;
    }
    return mInt;
}

TEST(UltimateSectionSolver, DesignsLieOnTheResistanceOfTheirSteel)
{
    const TConcreteDesignContext ctx = EnContext();
    struct Case {
        const char* name;
        int shape;
        TSectionDimensions dims;
        double n, m;
    };
    const Case cases[] = {{"round column", ShapeRoundBar, {500}, 1000.0, 300.0},
                          {"hollow round column", ShapeCircularHollow, {600, 120}, 1500.0, 400.0},
                          {"square column", 1, {400, 400}, 1500.0, 220.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TConcreteSection s;
        s.BuildConcreteSection(c.shape, c.dims, false, 0, 0.0, 50.0, false);
        if (c.shape == 1) {
            for (int g = 1; g <= 4; ++g)
                s.RebarLines[g].A = 0;
            s.RebarLines[rebar::kTop].A = s.RebarLines[rebar::kBottom].A = 0.5;
        } else {
            s.RebarLines[rebar::kRing].A = 1.0;
        }
        double area = 0, strain = 0;
        ASSERT_TRUE(SolveSteelArea(s, ctx, 'U', area, strain, c.n, c.m));
        ASSERT_GT(area, 0);
        ASSERT_GT(strain, -10.0 + 1e-3); // the concrete governs: 3.5 per mille at the top
        EXPECT_NEAR(CapacityAtUltimateStrain(s, ctx, area, c.n), c.m, 0.005 * c.m);
    }
}

// 400 x 400 with the bars 50 from top and bottom, half the steel on each face.
TConcreteSection Column()
{
    TConcreteSection s;
    s.BuildConcreteSection(1, {400, 400}, false, 0, 0.0, 50.0, false);
    for (int g = 1; g <= 4; ++g)
        s.RebarLines[g].A = 0;
    s.RebarLines[rebar::kTop].A = 0.5;
    s.RebarLines[rebar::kBottom].A = 0.5;
    return s;
}

TEST(UltimateSectionSolver, PointsOfTheInteractionDiagram)
{
    const TConcreteDesignContext ctx = EnContext();
    // 3.5 at the top, -1.0 at the bottom bars (d 350): x = 272.2, block 0.75 fcd b x at 7/18 x;
    // top bars at 2.857 > 2.174 yield, bottom bars at -200 N/mm².
    const double x = 350.0 * 3.5 / 4.5;
    const double nc = 0.75 * 20 * 400 * x;
    const double n = (nc + 1000 * kFyd - 1000 * 200.0) / 1000.0;
    const double m = (nc * (200 - 7.0 / 18.0 * x) + 1000 * kFyd * 150 + 1000 * 200.0 * 150) / 1e6;
    EXPECT_NEAR(n, 1868.1, 0.1);
    EXPECT_NEAR(m, 249.0, 0.1);
    // The section's own integrals of that plane agree.
    TConcreteSection s = Column();
    const double bottom = 3.5 - 4.5 * 400.0 / 350.0;
    double ncs = 0, zn = 0, ns = 0, ms = 0;
    ConcreteResultant(s, ctx, 'U', ncs, zn, 3.5, bottom);
    SteelResultant(s, ctx, 'U', ns, ms, 3.5, bottom);
    EXPECT_NEAR((ncs + 2000 * ns) / 1000, n, 1e-6);
    EXPECT_NEAR((ncs * zn + 2000 * ms) / 1e6, m, 1e-6);

    struct Case {
        const char* name;
        double n, m, area;
    };
    const Case cases[] = {
        {"3.5 / -1.0 plane", n, m, 2000.0},
        {"pure tension = As fyd", -2000.0 * kFyd / 1000, 0.0, 2000.0},
        {"pure compression at 2 per mille", (160000.0 * 20 + 2000.0 * 400.0) / 1000, 0.0, 2000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s = Column();
        bool solved = false;
        double area = 0;
        DesignForForces(s, ctx, true, solved, area, c.n, c.m, 0.0);
        ASSERT_TRUE(solved);
        EXPECT_NEAR(area, c.area, 0.005 * c.area);
        // Held fractions move only by the search's small steps.
        EXPECT_NEAR(s.RebarLines[rebar::kTop].A, 0.5, 0.01);
    }
}

TEST(UltimateSectionSolver, DomainEdges)
{
    const TConcreteDesignContext ctx = EnContext();
    // Inside what the concrete alone carries: no steel, opposite faces evened out.
    TConcreteSection s = Column();
    s.RebarLines[rebar::kTop].A = 0.2;
    s.RebarLines[rebar::kBottom].A = 0.8;
    double area = 5, strain = 0;
    ASSERT_TRUE(SolveSteelArea(s, ctx, 'U', area, strain, 1000.0, 20.0));
    EXPECT_EQ(area, 0.0);
    EXPECT_NEAR(s.RebarLines[rebar::kTop].A, 0.5, 1e-12);
    EXPECT_NEAR(s.RebarLines[rebar::kBottom].A, 0.5, 1e-12);
    // EN 1992-1-1 9.5.2 (2): a column still gets 0.1 NEd / fyd, at least 0.002 Ac.
    s = Column();
    bool solved = false;
    DesignForForces(s, ctx, true, solved, area, 1000.0, 20.0, 0.0);
    ASSERT_TRUE(solved);
    EXPECT_NEAR(area, 320.0, 1e-9);

    // Tension through the bottom face alone cannot be centred: not solved.
    s = Column();
    s.RebarLines[rebar::kTop].A = 0;
    s.RebarLines[rebar::kBottom].A = 1;
    s.RebarLineCounts[rebar::kLeft] = s.RebarLineCounts[rebar::kRight] = s.RebarLineCounts[rebar::kTop] = 0;
    EXPECT_FALSE(SolveSteelArea(s, ctx, 'U', area, strain, -500.0, 0.0));
    EXPECT_EQ(area, -1.0);
    // EN 1992-1-1 and EHE give even a slightly bent member 0.002 Ac.
    for (int16_t code : {10, 11}) {
        TConcreteDesignContext light = ctx;
        light.DesignCodeNumber = code;
        TConcreteSection beam;
        beam.BuildConcreteSection(1, {300, 500}, false, 0, 0.0, 50.0, false);
        DesignForForces(beam, light, false, solved, area, 0.0, 5.0, 0.0);
        ASSERT_TRUE(solved);
        EXPECT_NEAR(area, 0.002 * 150000.0, 1e-9) << code;
    }
    // More steel than 4 % of the section: not solved.
    s = Column();
    DesignForForces(s, ctx, true, solved, area, 9000.0, 0.0, 0.0);
    EXPECT_FALSE(solved);
    EXPECT_EQ(area, 0.0);
}

TEST(UltimateSectionSolver, CodeFactorsWrapTheCore)
{
    // DIN 1045: characteristic materials, beta_R from the cube strength, gamma 1.75 when the steel
    // strain exceeds 3 per mille in tension.
    TConcreteDesignContext din = EnContext();
    din.DesignCodeNumber = 7;
    din.ReinforcementModulus = 210000.0;
    UpdateStrainLimits(din);
    TConcreteSection s;
    s.BuildConcreteSection(1, {300, 500}, false, 0, 0.0, 50.0, false);
    bool solved = false;
    double area = 0;
    DesignForForces(s, din, false, solved, area, 0.0, 100.0, 0.0);
    ASSERT_TRUE(solved);
    TConcreteDesignContext characteristic = din;
    characteristic.ReinforcementFyd = 500.0;
    const double betaW = CylinderToCubeStrength(30.0);
    characteristic.ConcreteFcd =
        (betaW <= 25.1 ? 0.7 * betaW : std::nearbyint((0.7 - 0.005 * (betaW - 25)) * betaW)) / 0.85;
    UpdateReinforcementYieldStrain(characteristic);
    double reference = 0, strain = 0;
    ASSERT_TRUE(SolveSteelArea(s, characteristic, 'U', reference, strain, 0.0, 175.0));
    EXPECT_LT(strain, -3.0);
    EXPECT_NEAR(area, std::max(reference, 0.0), 1e-6 * reference);
    // Lever arm check by hand: at 5 per mille steel and a light load the area is about 1.75 M / (fyk 0.9 d).
    EXPECT_NEAR(area, 175e6 / (500.0 * 0.9 * 450.0), 0.1 * area);

    // A column failing in compression (steel strain above 0) is designed with gamma 2.1.
    TConcreteSection col = Column();
    DesignForForces(col, din, true, solved, area, 2000.0, 50.0, 0.0);
    ASSERT_TRUE(solved);
    col = Column();
    ASSERT_TRUE(SolveSteelArea(col, characteristic, 'U', reference, strain, 2.1 * 2000.0, 2.1 * 50.0));
    EXPECT_GT(strain, 0.0);
    EXPECT_NEAR(area, std::max(reference, 0.15 * 1000.0 * 2.1 * 2000.0 / 500.0), 1e-6 * area);

    // ACI 318: phi 0.9 in bending, never below 0.7 under axial load.
    TConcreteDesignContext aci = EnContext();
    aci.DesignCodeNumber = 6;
    aci.ConcreteFcd = aci.ConcreteFck;
    aci.ReinforcementFyd = aci.ReinforcementFyk;
    UpdateStrainLimits(aci);
    struct Case {
        const char* name;
        double n, m, phi;
    };
    const Case cases[] = {{"bending", 0.0, 150.0, 0.9}, {"heavy axial load", 1000.0, 300.0, 0.7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        col = Column();
        DesignForForces(col, aci, true, solved, area, c.n, c.m, 0.0);
        ASSERT_TRUE(solved);
        TConcreteSection ref = Column();
        ASSERT_TRUE(SolveSteelArea(ref, aci, 'U', reference, strain, c.n / c.phi, c.m / c.phi));
        EXPECT_NEAR(area, reference, 1e-6 * reference);
    }
}

} // namespace
} // namespace veltrik
