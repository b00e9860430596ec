// A lighting column from the wind to its check: the reference column of the EN 40-3-1 wind tool (one
// vertical bar of 6 m, CHS 200 x 4, S235, fixed at its foot, a lamp at its top) gets its wind in group 9,
// that group alone makes a combination, the structure is analysed and the column checked to NBN EN 40-3-3.

#include "AnalysisDriverFixture.h"

#include <cmath>

#include "climate/LightingColumnWind.h"
#include "codes/NBN4033Norm.h"
#include "codes/SteelCheckRun.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {
namespace {

class LightingColumnCheckTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        FCode = SteelCheckCode;
        FFactor = SteelPartialFactors[0];
        FGrade = SteelGradeTable[0];
        FillSteelGradeRecord("S235", SteelGradeTable[0], 235, 360, 215, 340);
        SteelPartialFactors[0] = 1.0;
    }
    void TearDown() override
    {
        ClearSteelDesignResults();
        SteelCheckCode = FCode;
        SteelPartialFactors[0] = FFactor;
        SteelGradeTable[0] = FGrade;
        AnalysisDriverTest::TearDown();
    }

private:
    uint8_t FCode = 0;
    double FFactor = 1.0;
    TSteelGradeRecord FGrade{};
};

TEST_F(LightingColumnCheckTest, TheReferenceColumnUnderItsWind)
{
    AddModelNode(0, 0, 0);
    AddModelNode(0, 6, 0);
    TTestSection s;
    s.Name = "CHS 200x4";
    s.Shape = 11;
    s.Dims[0] = 200;
    s.Dims[1] = 4;
    // Thin ring of mid-radius 98: A = pi (200² - 192²) / 4 = 2463 mm², I = pi (200⁴ - 192⁴) / 64 = 1.1727e7 mm⁴.
    s.A = 3.1415926535898 * (200.0 * 200 - 192.0 * 192) / 4;
    s.Iy = s.Iz = 3.1415926535898 * (std::pow(200.0, 4) - std::pow(192.0, 4)) / 64;
    s.It = 2 * s.Iy;
    s.Wy = s.Wz = s.Iy / 100;
    const int32_t bar = AddBar(1, 2, s);
    auto& bytes = BarTable[bar]->Section.Bytes;
    byteimage::Put(bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, int16_t{1});
    byteimage::Put(bytes, TFixedSectionRecord::kSteelGrade, int16_t{1});
    Fix(1, true);

    // The wind tool's reference: lamp of 200 cm² at the top, first period 0.5 s, delta taken as 1.
    TLightingColumnWind wind;
    wind.AddColumnBar(bar);
    wind.BuildSketch(true, 200, 300);
    wind.ColumnSketch[0].EndLamp = true;
    wind.P.SurfaceLampe = 200;
    wind.P.DynamicFactor = 1.0;
    TResultaten& results = *ModelResults;
    results.DynamicResults().SetModeCount(1);
    results.DynamicResults().SetFrequency(1, 2.0);
    results.SetHasResults();
    ResultsAvailable = true;
    TLightingDirections along;
    along.Checked[0] = true;
    along.Groups[0] = 9;
    ASSERT_TRUE(wind.GenerateWindLoads(along));

    AddCombination("Wind", {{9, 1.0}});
    const int32_t combination = CurrentCombinaties->Count();
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(ModelResults->CombinationResults().LoadDesignForces(combination, 0));

    // Foot moment by hand from the wind tool's loads: 68.02 N/m over 0..4 m, 68.02 to 77.69 N/m over 4..6 m
    // and 7.769 N at 6 m: 68.02 × 4 × 2 + 68.02 × 2 × 5 + 9.67 × 2 / 2 × (4 + 4/3) + 7.769 × 6 = 1322.6 Nm.
    const TResultatenStaaf* foot = CombinationSeriesOf(combination).GetBar(bar);
    ASSERT_NE(foot, nullptr);
    const double footMoment = std::hypot(foot->GetMy(1), foot->GetMz(1));
    EXPECT_NEAR(footMoment, 1.3226, 5e-4);

    SteelCheckCode = steelcode::scNBN4033;
    RunSteelChecksForCombination(combination, 0);
    const auto* check = dynamic_cast<const TNBN4033Norm*>(FindBarCheck(bar));
    ASSERT_NE(check, nullptr);
    // R = 98, t = 4: eps = sqrt(235/210000) × 24.5 = 0.8196, phi_1 = 0.99157, Z_p = 4 × 98² × 4 = 153 664 mm³,
    // M_up = 235 × 0.99157 × 153 664 = 35.81 kNm; no torsion: 1.3226 / 35.81 = 0.0369 at the foot.
    const TNBN4033Governing& g = check->Records[kNBN4033PoleRecord];
    EXPECT_EQ(g.Position, 1);
    EXPECT_NEAR(g.V[nbn4033::pvBendingResistance], 35.81, 0.005);
    EXPECT_NEAR(g.V[nbn4033::pvResultantMoment], footMoment, 1e-9);
    EXPECT_NEAR(check->GoverningRatio[13], 0.0369, 5e-5);
    EXPECT_NEAR(check->GoverningRatio[13], footMoment / g.V[nbn4033::pvBendingResistance], 1e-9);
    EXPECT_EQ(check->GoverningCaption[13], "Wind");
}

} // namespace
} // namespace veltrik::test
