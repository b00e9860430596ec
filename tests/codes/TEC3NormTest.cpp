#include "CheckFixtures.h"

#include <cstring>
#include <functional>

#include "codes/SteelCheckEC3Env.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultBlock.h"
#include "codes/TEC3Norm.h"
#include "codes/TEC5Norm.h"
#include "model/BarSectionRecord.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShapeProperties.h"

namespace veltrik::test {
namespace {

TEST(TEC3NormEndMomentRatio, SmallerOverLargerWithTheThresholdInNmm)
{
    const struct {
        double a, b, psi;
    } cases[] = {{100, 50, 0.5}, {50, 100, 0.5}, {100, -200, -0.5}, {0.0005, 20, 0.000025}, {0.0005, 0.0008, 1.0}};
    for (const auto& c : cases)
        EXPECT_NEAR(EndMomentRatio(c.a, c.b), c.psi, 1e-15) << c.a << " " << c.b;
}

class TEC3NormTest : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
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
    }
};

TEST_F(TEC3NormTest, TheRunChecksCodeZeroThroughTheClassTable)
{
    SetForceAllStations(1, 0, -300);
    SetForceAllStations(1, 4, 20);
    RunSteelChecksForCombination(1, 0);
    TCheckNorm* check = FindBarCheck(1);
    ASSERT_NE(check, nullptr);
    EXPECT_STREQ(check->ClassName(), "TEC3Norm");
    const TSteelResultBlock& b = *(*SteelDesign.SteelResultTable)[1];
    // The station ratios of the common loop are the engine's: section ratio = the axial-bending case.
    EXPECT_NEAR(StationSectionRatio(1, 6), b.AxialBendingGroup.Ratio, 1e-9);
    EXPECT_GT(StationStabilityRatio(1, 6), b.BucklingZGroup.Ratio - 1e-9);
    // Checks other than 0 and 14 do not exist; the governing ratios live in the block only.
    TCheckDetail detail;
    EXPECT_EQ(check->CheckCompression(detail), NoSuchCheck);
    EXPECT_EQ(check->CheckLateralTorsionalBuckling(detail), NoSuchCheck);
    for (int k = 0; k < CheckCount; ++k) {
        EXPECT_EQ(check->GoverningSectionRatio(k), 0);
        EXPECT_EQ(check->GoverningStabilityRatio(k), 0);
    }
}

TEST_F(TEC3NormTest, TheStabilityCheckOfAPositionLeavesTheStoredResultsExactlyAsTheyWere)
{
    SetForceAllStations(1, 0, -300);
    SetForceAllStations(1, 4, 20);
    RunSteelChecksForCombination(1, 0);
    TCheckNorm& check = *FindBarCheck(1);
    const TSteelResultBlock before = *(*SteelDesign.SteelResultTable)[1];
    std::vector<double> arrays(BarResultBlock(1) + 660, BarResultBlock(1) + 902);
    TCheckDetail detail;
    for (double N : {-600.0, -10.0}) {
        check.Position = 6;
        check.N = N * 1000;
        check.My = 20e6;
        check.MyStart = check.MyEnd = 20e6;
        const double r = static_cast<double>(check.CheckFlexuralBucklingY(detail));
        EXPECT_GT(r, 0.0) << N;
        EXPECT_EQ(*(*SteelDesign.SteelResultTable)[1], before) << N;
        EXPECT_EQ(std::vector<double>(BarResultBlock(1) + 660, BarResultBlock(1) + 902), arrays) << N;
    }
    // An error inside the re-check (a restraint spacing of 0) is not computable, never a pass, and still
    // restores everything.
    BarTable[1]->LateralLengthPositive = BarTable[1]->LateralLengthNegative = 0;
    EXPECT_EQ(check.CheckFlexuralBucklingY(detail), NotComputable);
    EXPECT_EQ(*(*SteelDesign.SteelResultTable)[1], before);
    EXPECT_EQ(std::vector<double>(BarResultBlock(1) + 660, BarResultBlock(1) + 902), arrays);
}

// The first-edition steel and the timber check objects re-check a position with their engine's blocks of the
// bar: without them (no run made the steel block; a bar without a result block) the stability check is not
// computable, where a 0 would read as a member that passed; through the common loop the station stability
// ratio, which the histogram and the design status read, shows the mark at every station.
TEST_F(TEC3NormTest, AStabilityCheckWithoutItsEnginesBlockIsNotComputableAtEveryStation)
{
    SteelDesign.SteelResultTable.reset();
    {
        TEC3Norm check(1);
        TCheckDetail detail;
        check.Position = 6;
        check.N = -300e3;
        EXPECT_EQ(check.CheckFlexuralBucklingY(detail), NotComputable);
        SetForceAllStations(1, 0, -300);
        check.CheckAllPositions("ULS 1");
        for (int s = 1; s <= StationCount; ++s)
            EXPECT_EQ(StationStabilityRatio(1, s), NotComputable) << s;
        EXPECT_FALSE(IsPassingRatio(StationStabilityRatio(1, 6)));
    }
    // Neither object has anything to re-check in without the bar's result block.
    std::unique_ptr<TBarBlockTable> kept = std::move(BarResultBlocks);
    const struct {
        const char* name;
        std::function<std::unique_ptr<TCheckNorm>()> make;
    } cases[] = {
        {"ENV 1993-1-1", [] { return std::make_unique<TEC3Norm>(1); }},
        {"EN 1995-1-1", [] { return std::make_unique<TEC5Norm>(1); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<TCheckNorm> check = k.make();
        TCheckDetail detail;
        check->Position = 6;
        check->N = -300e3;
        EXPECT_EQ(check->CheckFlexuralBucklingY(detail), NotComputable);
    }
    BarResultBlocks = std::move(kept);
}

TEST_F(TEC3NormTest, ATaperedBarGetsTheSectionOfEachPositionsHeight)
{
    TBarRecord& b = *BarTable[1];
    b.Tapered = 1;
    b.TaperStart = 300;
    b.TaperEnd = 500;
    TEC3Norm check(1);
    check.Section = b.Section;
    const struct {
        int position;
        double h;
    } cases[] = {{1, 300}, {5, 380}, {11, 500}};
    for (const auto& c : cases) {
        check.Position = c.position;
        check.PreparePosition();
        EXPECT_DOUBLE_EQ(check.H, c.h);
        std::array<double, 10> dims{};
        for (int k = 1; k <= 10; ++k)
            dims[k - 1] = RecordDimension(b.Section, k);
        const TShapeProperties p = ComputeShapeProperties(4, dims, true, c.h, c.position);
        EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(b.Section.Bytes, TFixedSectionRecord::kA)), p.A, 1e-6);
        EXPECT_NEAR(Real48ToDouble(byteimage::GetReal48(b.Section.Bytes, TFixedSectionRecord::kProperties)), p.Iy,
                    p.Iy * 1e-9);
    }
    EXPECT_EQ(check.GammaM0, SteelPartialFactors[0]);
    EXPECT_TRUE(check.Tapered);
}

} // namespace
} // namespace veltrik::test
