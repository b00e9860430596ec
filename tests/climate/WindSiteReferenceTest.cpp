#include "climate/WindSiteReference.h"

#include <gtest/gtest.h>

#include <cmath>

#include "climate/TParametreEurocodeTerrain.h"

namespace veltrik {
namespace {

// qb = ½ ρ vb² with vb = cdir · cseason · vb,0 (EN 1991-1-4 (4.1), (4.10)), worked by hand in N/m² and
// turned into kN/m².
TEST(WindSiteReference, PressureFromSpeed)
{
    struct Case {
        const char* name;
        double cdir, ctem, calt, rho, v, qb;
    } cases[] = {
        {"27 m/s", 1, 1, 1, 1.25, 27.0, 0.5 * 1.25 * 729.0 / 1000},    // 455.625 N/m²
        {"26.2 m/s", 1, 1, 1, 1.25, 26.2, 0.5 * 1.25 * 686.44 / 1000}, // 429.025 N/m²
        {"cdir 0.9 of 30 m/s", 0.9, 1, 1, 1.25, 30.0, 0.5 * 1.25 * 729.0 / 1000},
        {"season 0.8, altitude 1.1", 1, 0.8, 1.1, 1.25, 25.0, 0.5 * 1.25 * 22.0 * 22.0 / 1000},
        {"density 1.225", 1, 1, 1, 1.225, 20.0, 0.5 * 1.225 * 400.0 / 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(ReferencePressure(c.cdir, c.ctem, c.calt, c.rho, c.v), c.qb, 1e-12);
    }
    EXPECT_NEAR(ReferencePressure(1, 1, 1, 1.25, 27.0), 0.455625, 1e-12);
    EXPECT_NEAR(ReferencePressure(1, 1, 1, 1.25, 26.2), 0.429025, 1e-12);
}

TEST(WindSiteReference, SpeedFromPressure)
{
    // 0.5 kN/m² = ½ · 1.25 · v²  →  v² = 800.
    EXPECT_NEAR(*ReferenceSpeedFromPressure(1, 1, 1, 1.25, 0.5), 28.2842712474619, 1e-12);
    // With cdir 0.9 the same pressure needs a larger basic speed: √800 / 0.9.
    EXPECT_NEAR(*ReferenceSpeedFromPressure(0.9, 1, 1, 1.25, 0.5), 31.4269680527354, 1e-12);
    // The two relations invert each other.
    const double v = *ReferenceSpeedFromPressure(0.85, 0.9, 1.05, 1.2, 0.61);
    EXPECT_NEAR(ReferencePressure(0.85, 0.9, 1.05, 1.2, v), 0.61, 1e-14);
    // A zero divisor leaves the speed unset instead of giving infinity or NaN.
    EXPECT_FALSE(ReferenceSpeedFromPressure(1, 1, 1, 0, 0.5).has_value());
    EXPECT_FALSE(ReferenceSpeedFromPressure(0, 1, 1, 1.25, 0.5).has_value());
    EXPECT_FALSE(ReferenceSpeedFromPressure(1, 0, 1, 1.25, 0.5).has_value());
}

// A stored pair out of step comes back as the terrain dialog keeps it: the given quantity stands. The
// values by hand, qb = ½ ρ (cdir · cseason · calt · vb,0)² in kN/m², vb,0 = √(2000 qb / ρ) / factors.
TEST(WindSiteReference, TheGivenQuantityDecidesTheOther)
{
    struct Case {
        const char* name;
        TEurocodeWindCode code;
        bool speedGiven;
        double calt, v, q;       // stored
        double expectV, expectQ; // in step
    } cases[] = {
        // A first run under EN 1991-1-4: 26 m/s beside the pressure of 26.2 m/s (0.429025).
        {"EN first run", TEurocodeWindCode::En, true, 1.0, 26.0, 0.429025, 26.0, 0.5 * 1.25 * 676.0 / 1000},
        // The altitude factor of NBN ENV 1991-2-4 stays stored for NEN-EN, which has none: 0.4225, not
        // 0.5 · 1.25 · (1.1 · 26)² = 0.511225.
        {"NEN-EN ignores calt", TEurocodeWindCode::NenEn, true, 1.1, 26.0, 0.511225, 26.0, 0.4225},
        {"NBN ENV keeps calt", TEurocodeWindCode::NbnEnv, true, 1.1, 26.0, 0.4225, 26.0, 0.511225},
        // The pressure given: 0.5 kN/m² is √800 = 28.2843 m/s, under NBN ENV divided by calt 1.1.
        {"pressure given", TEurocodeWindCode::En, false, 1.0, 26.0, 0.5, std::sqrt(800.0), 0.5},
        {"pressure given, calt", TEurocodeWindCode::NbnEnv, false, 1.1, 26.0, 0.5, std::sqrt(800.0) / 1.1, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TParametreEurocodeTerrain t;
        t.SetCDir(1);
        t.SetCtem(1);
        t.SetCAlt(c.calt);
        t.SetDensiteAir(1.25);
        t.SetVRef0(c.v);
        t.SetQref(c.q);
        t.SetCalculApartirVRef0(c.speedGiven);
        KeepSpeedAndPressureInStep(t, c.code);
        EXPECT_NEAR(t.GetVRef0(), c.expectV, 1e-9);
        EXPECT_NEAR(t.GetQref(), c.expectQ, 1e-9);
        EXPECT_EQ(t.GetCAlt(), c.calt) << "the stored factor is left to its own code";
    }
}

TEST(WindSiteReference, CountriesMapsAndCategories)
{
    EXPECT_STREQ(WindCountryNames[wcBelgium - 1], "België");
    EXPECT_STREQ(WindCountryNames[wcUnitedKingdom - 1], "Verenigd Koninkrijk");
    EXPECT_EQ(FixedCountryWindSpeed(wcBelgium), 26.2);
    EXPECT_EQ(FixedCountryWindSpeed(wcDenmark), 27.0);
    EXPECT_EQ(FixedCountryWindSpeed(wcFinland), 23.0);
    EXPECT_EQ(FixedCountryWindSpeed(wcLuxembourg), 26.0);
    for (int p = 1; p <= kWindCountryCount; ++p) {
        SCOPED_TRACE(p);
        // Every country has either a fixed speed or a map, never both.
        EXPECT_NE(FixedCountryWindSpeed(p).has_value(), CountryHasWindMap(p));
        EXPECT_EQ(MapButtonEnabled(TEurocodeWindCode::En, true, p), CountryHasWindMap(p));
        EXPECT_FALSE(MapButtonEnabled(TEurocodeWindCode::En, false, p));  // the pressure is given
        EXPECT_TRUE(MapButtonEnabled(TEurocodeWindCode::SeAe, false, p)); // the Spanish zones
    }

    using V = std::vector<std::string>;
    EXPECT_EQ(TerrainCategoryList(TEurocodeWindCode::NbnEnv), (V{"I", "II", "III", "IV"}));
    EXPECT_EQ(TerrainCategoryList(TEurocodeWindCode::SeAe), (V{"I", "II", "III", "IV", "V"}));
    EXPECT_EQ(TerrainCategoryList(TEurocodeWindCode::En), (V{"0", "I", "II", "III", "IV"}));
    EXPECT_EQ(TerrainCategoryList(TEurocodeWindCode::NenEn), (V{"0", "II", "III"}));
    // Position 2 under NEN-EN is category II; position 1 under EN is category 0.
    EXPECT_EQ(TerrainCategoryList(TEurocodeWindCode::NenEn)[2 - 1], "II");
    EXPECT_EQ(TerrainCategoryList(TEurocodeWindCode::En)[1 - 1], "0");
}

} // namespace
} // namespace veltrik
