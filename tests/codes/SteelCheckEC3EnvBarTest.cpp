#include "CheckFixtures.h"

#include <cmath>

#include "codes/SteelCheckEC3Env.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultBlock.h"
#include "model/EffectiveProperties.h"
#include "model/NationalCodeDefaults.h"
#include "model/SteelSectionRecords.h"

namespace veltrik::test {
namespace {

class SteelCheckEC3EnvBarTest : public CheckFixture {
protected:
    // One IPE 300 bar of 5 m, pinned, restrained at its ends; code 0 with the test object class.
    void OneBar(double fy = 235)
    {
        FillSteelGradeRecord("S", SteelGradeTable[0], fy, 360, fy, 340);
        AddModelNode(0, 0, 0);
        AddModelNode(5, 0, 0);
        TFixedSectionRecord r = IpeSection();
        RecomputeSectionRecordProperties(r);
        Bar(1, 2, r);
        TBarRecord& b = *BarTable[1];
        b.BucklingLengthY = b.BucklingLengthZ = 5;
        b.LateralLengthPositive = b.LateralLengthNegative = 5;
        b.LateralFactorK = b.LateralFactorKw = 1;
        AddCombination("ULS 1");
        AllocateResultWorkArrays(BarCount);
        SteelCheckCode = steelcode::scEC3;
        SetSteelCheckClassOverride(steelcode::scEC3, &TestNormClass);
    }
    void TearDown() override
    {
        SetSteelCheckClassOverride(steelcode::scEC3, nullptr);
        CheckFixture::TearDown();
    }
};

TEST_F(SteelCheckEC3EnvBarTest, ClassesOfAnIpe300FromTheClassification)
{
    const struct {
        double fy, N, My;
        int classY, classZ;
    } cases[] = {
        // Web in compression: d/t_w = 248.6 / 7.1 = 35.0, class 2 up to 38 ε (S235), class 4 above 42 ε (S355).
        {235, -100, 0, 2, 2},
        {235, 0, 50, 1, 1},
        {355, -100, 0, 4, 4},
        {355, 0, 50, 1, 1},
    };
    for (const auto& c : cases) {
        OneBar(c.fy);
        const TSteelStationValues S = SteelStationValuesOfBar(1, 6, c.N, c.My, 0);
        EXPECT_EQ(std::max(S.ClassY, S.ClassZ), std::max(c.classY, c.classZ)) << c.fy << " " << c.N;
        if (c.My != 0) {
            EXPECT_EQ(S.ClassY, c.classY) << c.fy;
        }
        EXPECT_EQ(S.Fy, c.fy);
        ResetStructureModel();
        FreeResultWorkArrays();
    }
}

TEST_F(SteelCheckEC3EnvBarTest, ARunFillsTheBlockAndTheStationArrays)
{
    OneBar();
    SetForceAllStations(1, 0, -300);
    RunSteelChecksForCombination(1, 0);
    const TSteelResultBlock& b = *(*SteelDesign.SteelResultTable)[1];
    const TSteelStationValues S = SteelStationValuesOfBar(1, 1, -300, 0, 0);
    EXPECT_NEAR(S.A, 5381, 60); // the computed IPE 300 proportions, near the table's 53.8 cm²
    EXPECT_EQ(S.Ly, 5000);
    EXPECT_EQ(S.GammaM0, 1.1);
    EXPECT_NEAR(S.AlphaZ, 0.34, 1e-12); // rolled I with h/b > 1.2: curve b about z
    // Hand values: λ̄_z = (L / i_z) / 93.9, χ by 5.5.1.2, N_b,z,Rd = χ A f_y / γ_M1.
    const double lam = 5000 / S.RadiusZ / 93.9;
    const double phi = 0.5 * (1 + 0.34 * (lam - 0.2) + lam * lam);
    const double chi = 1 / (phi + std::sqrt(phi * phi - lam * lam));
    EXPECT_NEAR(b.BucklingZGroup.Chi, chi, 1e-9);
    EXPECT_NEAR(b.BucklingZGroup.Ratio, 300e3 / (chi * S.A * 235 / 1.1), 1e-9);
    EXPECT_EQ(b.BucklingZGroup.Combination, 1);
    EXPECT_NEAR(b.CompressionGroup.Ratio, 300e3 / (S.A * 235 / 1.1), 1e-9);
    EXPECT_EQ(b.DesignYieldStrength, 235.0);
    // The station arrays as the engine leaves them (the test object of the run writes its own afterwards).
    for (int s = 1; s <= 11; ++s)
        BarResultBlock(1)[659 + s] = BarResultBlock(1)[670 + s] = 0;
    SteelDesign.SteelWorkBlock = b;
    CheckSteelBarResistance(1);
    CheckSteelStabilityOfBar(1);
    EXPECT_EQ(SteelDesign.SteelWorkBlock, b); // the same case again replaces nothing
    for (int s = 1; s <= 11; ++s) {
        EXPECT_NEAR(StationSectionRatio(1, s), b.AxialBendingGroup.Ratio, 1e-9) << s;
        EXPECT_NEAR(StationStabilityRatio(1, s), b.BucklingZGroup.Ratio, 1e-9) << s;
        EXPECT_EQ(BarResultBlock(1)[791 + s], -300) << s; // N of the buckling case kept for a re-check
    }
}

TEST_F(SteelCheckEC3EnvBarTest, ARecheckAfterLongerBucklingLengthsKeepsCombinationsAndMarksEmptyGroups)
{
    OneBar();
    SetForceAllStations(1, 0, -300);
    RunSteelChecksForCombination(1, 0);
    const double before = (*SteelDesign.SteelResultTable)[1]->BucklingZGroup.Ratio;
    BarTable[1]->BucklingLengthZ = 7.5;
    RecheckSteelStability(1, false, false, 0);
    const TSteelResultBlock& b = *(*SteelDesign.SteelResultTable)[1];
    EXPECT_GT(b.BucklingZGroup.Ratio, before);
    EXPECT_EQ(b.BucklingZGroup.Combination, 1);
    // No moment: the interaction groups never had a case.
    EXPECT_EQ(b.BucklingInteractionGroup.Ratio, -1.0);
    EXPECT_EQ(b.LtbInteractionGroup.Ratio, -1.0);
    EXPECT_GT(b.CompressionGroup.Ratio, 0.0); // section groups kept
    // One station only: the groups hold that station's case.
    RecheckSteelStability(1, false, true, 4);
    EXPECT_EQ((*SteelDesign.SteelResultTable)[1]->BucklingZGroup.Station, 4);
}

TEST_F(SteelCheckEC3EnvBarTest, ATaperedTubeTakesTheEffectiveSectionOfTheStationWidth)
{
    // A welded rounded tube 200 high along the bar and 300 wide at the start, 200 at the end: at station 6
    // it is 250 wide, at station 1 300. Under compression both plates are class 4.
    FillSteelGradeRecord("S", SteelGradeTable[0], 235, 360, 235, 340);
    AddModelNode(0, 0, 0);
    AddModelNode(5, 0, 0);
    const auto tube = MakeSteelRecord({13, {300, 200, 4, 4, 4, 200, 200, 8}, Welded});
    Bar(1, 2, tube);
    BarTable[1]->Tapered = 1;
    BarTable[1]->TaperStart = BarTable[1]->TaperEnd = 200;
    SteelCheckCode = steelcode::scEC3;
    const auto effective = [](const TFixedSectionRecord& r) {
        TEffectiveProperties y = GrossEffectiveProperties(r, false), z = GrossEffectiveProperties(r, true);
        EXPECT_TRUE(ComputeEffectivePropertiesY(r, {}, y));
        EXPECT_TRUE(ComputeEffectivePropertiesZ(r, {}, z));
        return std::pair{y, z};
    };
    const struct {
        int32_t Station;
        double Width;
    } cases[] = {{1, 300}, {6, 250}, {11, 200}};
    for (const auto& c : cases) {
        const auto [y, z] = effective(MakeSteelRecord({13, {c.Width, 200, 4, 4, 4, c.Width, 200, 8}, Welded}));
        const TSteelStationValues S = SteelStationValuesOfBar(1, c.Station, -500, 0, 0);
        ASSERT_EQ(S.ClassY, 4) << c.Station;
        ASSERT_EQ(S.ClassZ, 4) << c.Station;
        EXPECT_NEAR(S.Aeff, z.AceffC, 1e-6) << c.Station; // the z computation runs last
        EXPECT_NEAR(S.WeffY, y.Weff, 1e-6) << c.Station;
        EXPECT_NEAR(S.WeffZ, z.Weff, 1e-6) << c.Station;
    }
}

} // namespace
} // namespace veltrik::test
