// The calculation buttons of the concrete settings against the code formulas, and what a change does to
// reinforcement results.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/MainWindowLink.h"
#include "design/ConcreteSettingsRules.h"
#include "library/MaterialCatalogue.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/TMateriaal.h"
#include "model/ShownResults.h"

namespace veltrik::test {

TEST(ConcreteSettingsRules, ModulusByCode)
{
    struct TCase {
        const char* name;
        int16_t code;
        double fck, expected;
    };
    const std::vector<TCase> cases = {
        {"EN 1992-1-1 Table 3.1, C30/37: 33 GPa", 10, 30, 33000},
        {"ACI 318: 4700 √30", 6, 30, 25742.96},
        {"B.A.E.L. 91: 11000 ∛25", 2, 25, 11000 * std::cbrt(25.0)},
        {"BS 8110: 20 + 0.2 fcu", 8, 30, 26000},
        {"NEN 6720: 22250 + 250 f'ck", 9, 30, 29750},
        {"ENV 1992-1-1: 9500 ∛(fck + 8)", 1, 20, 9500 * std::cbrt(28.0)},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(ConcreteModulusByCode(c.code, c.fck), c.expected, 0.01) << c.name;
    // n = 15: φ = (15 E / Es - 1) Ecm / E; with E = Ecm = 30000 and Es = 200000: 1.25.
    EXPECT_DOUBLE_EQ(CreepForModularRatio15(30000, 30000, 200000), 1.25);
}

// One Ecm per strength class: the EN 1992-1-1 settings, the concrete design and the material library give
// the modulus of Table 3.1 in whole kN/mm², 22 ((fck + 8) / 10)^0.3 rounded: C40/50 22 x 4.8^0.3 = 35.22,
// 35 000 N/mm² (not 35 220); C12/15 27.08 -> 27; C90/105 43.63 -> 44.
TEST(ConcreteSettingsRules, EveryPlaceTakesTheModulusOfTable31)
{
    const struct {
        double Fck, Ecm; // N/mm², kN/mm² as EN 1992-1-1 Table 3.1 lists it
    } table[] = {{12, 27}, {16, 29}, {20, 30}, {25, 31}, {30, 33}, {35, 34}, {40, 35},
                 {45, 36}, {50, 37}, {55, 38}, {60, 39}, {70, 41}, {80, 42}, {90, 44}};
    for (const auto& c : table) {
        SCOPED_TRACE(c.Fck);
        EXPECT_EQ(En1992SecantModulus(c.Fck), 1000 * c.Ecm);
        EXPECT_EQ(ConcreteModulusByCode(10, c.Fck), 1000 * c.Ecm);
        const std::string name = "C" + std::to_string(static_cast<int>(c.Fck)) + "/" +
                                 std::to_string(static_cast<int>(ConcreteCubeStrength(c.Fck)));
        const std::unique_ptr<TMateriaal> library = CatalogueMaterial(name);
        ASSERT_NE(library, nullptr) << name;
        EXPECT_EQ(library->GetValue(1), 1000 * c.Ecm) << "the material library's E";
    }
}

TEST(ConcreteSettingsRules, MinimumRatioByCode)
{
    struct TCase {
        const char* name;
        int16_t code;
        double fck, fyk, expected;
    };
    const std::vector<TCase> cases = {
        // EN 1992-1-1 9.2.1.1: fctm = 0.3 × 30^(2/3) = 2.896; 0.26 × 2.896 / 500 = 0.001506.
        {"EN 1992-1-1 C30, fyk 500", 10, 30, 500, 0.26 * 0.3 * std::pow(30.0, 2.0 / 3.0) / 500},
        {"EN 1992-1-1 raised to 0.0013", 10, 20, 500, 0.0013},
        {"EN 1992-1-1 above C50: fctm = 2.12 ln(1 + fcm / 10)", 10, 60, 500,
         0.26 * 2.12 * std::log(1 + 6.8) / 500},
        {"NVN-ENV: (fck + 20) 0.019 / fyk", 5, 30, 500, 50 * 0.019 / 500},
        {"DIN 1045 E above 51", 3, 55, 500, 0.0018},
        {"DIN 1045 E", 3, 30, 500, 0.0015},
        {"others: 0.6 / fyk", 1, 30, 220, 0.6 / 220},
        {"others: at least 0.0015", 1, 30, 500, 0.0015},
    };
    for (const TCase& c : cases)
        EXPECT_NEAR(MinimumReinforcementRatioByCode(c.code, c.fck, c.fyk), c.expected, 1e-12) << c.name;
    EXPECT_NEAR(MinimumReinforcementRatioByCode(10, 30, 500), 0.001506, 5e-7);
}

TEST(ConcreteSettingsRules, OnlyStandingReinforcementResultsGoOutOfDate)
{
    struct TLink : IMainWindowLink {
        std::vector<int> Redrawn;
        int Updates = 0;
        void RedrawWindow(int window) override { Redrawn.push_back(window); }
        void UpdateControls() override { ++Updates; }
    } link;
    SetMainWindowLink(&link);
    const int32_t shown = ShownResultKind;
    ModelChanged = false;
    ReinforcementDesignDone = false;
    DeclareReinforcementOutOfDate();
    EXPECT_FALSE(ModelChanged);
    EXPECT_EQ(link.Updates, 0);

    ReinforcementDesignDone = true;
    ShownResultKind = 17;
    DeclareReinforcementOutOfDate();
    EXPECT_TRUE(ModelChanged);
    EXPECT_FALSE(ReinforcementDesignDone);
    EXPECT_EQ(link.Redrawn, std::vector<int>{3});
    EXPECT_EQ(link.Updates, 1);
    ModelChanged = false;
    ShownResultKind = shown;
    SetMainWindowLink(nullptr);
}

} // namespace veltrik::test
