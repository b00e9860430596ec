#include "concrete/ConcreteMaterialLaws.h"

#include <gtest/gtest.h>

#include <cmath>

#include "concrete/ConcreteDesignSettings.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik {
namespace {

TConcreteDesignContext Context(int16_t code, double fck, int16_t annex = -1)
{
    TConcreteDesignContext ctx;
    ctx.DesignCodeNumber = code;
    ctx.DesignCodeVariant = annex;
    ctx.ConcreteFck = fck;
    ctx.ConcreteFcd = fck / 1.5;
    UpdateStrainLimits(ctx);
    return ctx;
}

TEST(ConcreteMaterialLaws, StrainLimitsFollowTheCodeAndStrength)
{
    struct Case {
        const char* name;
        int16_t code;
        double fck;
        double c3;
        double cu;
    };
    // EN 1992-1-1 table 3.1: eps_c3 = 1.75 + 0.55 (fck - 50)/40, eps_cu3 = 2.6 + 35 ((90 - fck)/100)^4.
    // ACI 318 22.2.2.4.3: beta1 = 0.85 - 0.05 (fck - 27.58)/6.895, plateau start 6 (1 - beta1) here.
    const Case cases[] = {
        {"EN C30", 10, 30.0, 1.75, 3.5},  {"EN C50", 10, 50.0, 1.75, 3.496}, {"EN C70", 10, 70.0, 2.025, 2.656},
        {"EN C90", 10, 90.0, 2.3, 2.6},   {"ACI low", 6, 27.58, 0.9, 3.0},   {"ACI mid", 6, 41.37, 1.5, 3.0},
        {"ACI high", 6, 55.16, 2.1, 3.0}, {"ACI above", 6, 80.0, 2.1, 3.0},  {"BS 8110", 8, 40.0, 0.7, 3.5},
        {"NEN 6720", 9, 45.0, 1.75, 3.5}, {"ENV", 1, 30.0, 1.35, 3.5},       {"stored classes", 35, 30.0, 1.35, 3.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TConcreteDesignContext ctx = Context(c.code, c.fck);
        EXPECT_NEAR(ctx.ConcreteStrainC3, c.c3, 1e-9);
        EXPECT_NEAR(ctx.ConcreteUltimateStrain, c.cu, 1e-9);
    }
    // The three branches join at the ACI limits.
    TConcreteDesignContext at = Context(6, 27.58 + 1e-9);
    EXPECT_NEAR(at.ConcreteStrainC3, 0.9, 1e-6);
    at = Context(6, 55.16 - 1e-9);
    EXPECT_NEAR(at.ConcreteStrainC3, 2.1, 1e-6);
}

TEST(ConcreteMaterialLaws, ConcretePlateauByCodeAndAnnex)
{
    struct Case {
        const char* name;
        int16_t code;
        int16_t annex;
        double k;
    };
    const Case cases[] = {{"EN none", 10, 0, 1.0},  {"EN B", 10, 1, 0.85},    {"EN NL", 10, 2, 1.0},
                          {"ENV B", 1, 1, 0.85},    {"BS 8110", 8, -1, 0.67}, {"NEN 6720", 9, -1, 0.72},
                          {"classes", 35, -1, 1.0}, {"ACI", 6, -1, 0.85}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TConcreteDesignContext ctx = Context(c.code, 30.0, c.annex);
        const double plateau = c.k * 20.0;
        EXPECT_NEAR(ConcreteStress(ctx, 'U', ctx.ConcreteStrainC3), plateau, 1e-12);
        EXPECT_NEAR(ConcreteStress(ctx, 'u', 3.0), plateau, 1e-12);
        EXPECT_NEAR(ConcreteStress(ctx, 'U', ctx.ConcreteStrainC3 / 2), plateau / 2, 1e-12);
        EXPECT_NEAR(ConcreteStress(ctx, 'V', 2 * ctx.ConcreteStrainC3), 2 * plateau, 1e-12);
    }
}

TEST(ConcreteMaterialLaws, LawsAtTheirEdges)
{
    TConcreteDesignContext ctx = Context(10, 30.0);
    ctx.ReinforcementModulus = 200000.0;
    ctx.ModularRatio = 8.0;
    UpdateReinforcementYieldStrain(ctx);
    for (char law : {'U', 'V', 'G', 'u', 'v', 'g', 'X'}) {
        SCOPED_TRACE(law);
        EXPECT_EQ(ConcreteStress(ctx, law, 0.0), 0.0);
        EXPECT_EQ(ConcreteStress(ctx, law, -1.0), 0.0);
    }
    EXPECT_EQ(ConcreteStress(ctx, 'X', 1.0), 0.0);
    EXPECT_NEAR(ConcreteStress(ctx, 'G', 0.5), 0.5e-3 * 25000.0, 1e-12);
    // Steel: fyd = 434.78 at 2.174 per mille.
    const double ey = 500.0 / 1.15 / 200.0;
    EXPECT_NEAR(ctx.ReinforcementYieldStrain, ey, 1e-12);
    EXPECT_NEAR(SteelStress(ctx, 'U', ey), 500.0 / 1.15, 1e-9);
    EXPECT_NEAR(SteelStress(ctx, 'U', -5.0), -500.0 / 1.15, 1e-9);
    EXPECT_NEAR(SteelStress(ctx, 'u', 1.0), 200.0, 1e-9);
    EXPECT_NEAR(SteelStress(ctx, 'G', -5.0), -1000.0, 1e-9);
    EXPECT_EQ(SteelStress(ctx, 'V', 1.0), 0.0);
    EXPECT_EQ(SteelStress(ctx, 'X', 1.0), 0.0);
}

TEST(ConcreteMaterialLaws, ContextCopiesTheLiveSettings)
{
    const uint8_t mode = NationalCodeMode;
    const int16_t code = DesignCodeNumber, variant = DesignCodeVariant;
    NationalCodeMode = NationalModeEN;
    DesignCodeVariant = 1;
    ApplyConcreteDesignValues(60.0, 500.0, 45.0);
    const TConcreteDesignContext ctx = ConcreteContextFromSettings();
    EXPECT_EQ(ctx.DesignCodeNumber, 10);
    EXPECT_EQ(ctx.DesignCodeVariant, 1);
    EXPECT_NEAR(ctx.ConcreteFcd, 40.0, 1e-12);
    EXPECT_NEAR(ctx.ConcreteStrainC3, 1.75 + 0.55 * 10.0 / 40.0, 1e-12);
    EXPECT_NEAR(ctx.ConcreteUltimateStrain, 2.6 + 35.0 * std::pow(0.3, 4.0), 1e-12);
    EXPECT_NEAR(ctx.ReinforcementYieldStrain, 500.0 / 1.15 / 200.0, 1e-12);
    EXPECT_NEAR(ctx.ModularRatio, 200000.0 / 39000.0, 1e-9);         // EN 1992-1-1 table 3.1, C60/75: Ecm 39 GPa
    EXPECT_NEAR(ctx.ConcreteFctm, 2.12 * std::log(1.0 + 6.8), 1e-9); // EN 1992-1-1 table 3.1, C60/75: 4.4
    EXPECT_EQ(ctx.ConcreteCover, 45.0);
    ResetConcreteDesignSettings();
    NationalCodeMode = mode;
    DesignCodeNumber = code;
    DesignCodeVariant = variant;
}

TEST(ConcreteMaterialLaws, Predicates)
{
    EXPECT_TRUE(NearlyEqual(1.0, 1.000001));
    EXPECT_FALSE(NearlyEqual(1.0, 1.0000011));
    EXPECT_TRUE(IsWithin(-0.5, 0.5));
    EXPECT_FALSE(IsWithin(0.5000001, 0.5));
}

} // namespace
} // namespace veltrik
