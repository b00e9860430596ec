// The history of the optimisation rounds: when an assignment comes back, and which round is put back.

#include "DesignFixture.h"

#include "analysis/ResultWorkArrays.h"
#include "base/Real48.h"
#include "design/TOptimalisatieControle.h"
#include "model/TAnalyseModel.h"
#include "model/TSectie.h"

namespace veltrik::test {

namespace {

using R = TFixedSectionRecord;

void SetDimension(int32_t Bar, int K, double V)
{
    byteimage::PutReal48(BarTable[Bar]->Section.Bytes, R::kDimensions + 6 * static_cast<size_t>(K - 1),
                         DoubleToReal48(V));
}
double Dimension(int32_t Bar, int K)
{
    return Real48ToDouble(byteimage::GetReal48(BarTable[Bar]->Section.Bytes, R::kDimensions + 6 * static_cast<size_t>(K - 1)));
}
void SetKind(int32_t Bar, int16_t Kind)
{
    byteimage::Put(BarTable[Bar]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, Kind);
}
// The same ratio at every station, section and stability alike.
void SetRatio(int32_t Bar, double Ratio)
{
    double* block = BarResultBlock(Bar);
    for (int s = 1; s <= 11; ++s)
        block[BarSectionRatioBase + s] = block[BarStabilityRatioBase + s] = Ratio;
}

class OptimisationHistory : public DesignFixture {
protected:
    void SetUp() override
    {
        DesignFixture::SetUp();
        BuildPortal();
        for (int32_t b = 1; b <= BarCount; ++b) {
            byteimage::Put(BarTable[b]->Section.Bytes, R::kShape, int16_t{4});
            SetKind(b, 1);
            SetDimension(b, 2, 200.0);
        }
        AllocateResultWorkArrays(BarCount);
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        DesignFixture::TearDown();
    }
    // One round: bar 2's height and every bar's ratio.
    bool Round(double Height, double Ratio)
    {
        SetDimension(2, 2, Height);
        for (int32_t b = 1; b <= BarCount; ++b)
            SetRatio(b, Ratio);
        return History.CheckRound(BarCount);
    }
    TOptimalisatieControle History;
};

} // namespace

TEST_F(OptimisationHistory, AChangeBelowTheToleranceIsNoChange)
{
    struct TCase {
        const char* Name;
        double Delta;
        bool Repeat;
    } cases[] = {{"1e-6 mm", 1e-6, true}, {"2e-5 mm", 2e-5, false}, {"10 mm", 10, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        History.Clear();
        EXPECT_FALSE(Round(200.0, 0.5)); // the starting state is stored
        EXPECT_EQ(History.RoundCount(), 1u);
        EXPECT_EQ(Round(200.0 + c.Delta, 0.5), c.Repeat);
        EXPECT_EQ(History.RoundCount(), c.Repeat ? 1u : 2u);
    }
}

TEST_F(OptimisationHistory, OfEqualScoresTheEarlierRoundComesBack)
{
    EXPECT_FALSE(Round(200.0, 0.6));
    EXPECT_FALSE(Round(220.0, 0.6)); // same score
    EXPECT_FALSE(Round(240.0, 0.4)); // worse use of the steel
    EXPECT_NEAR(History.RoundScore(0, BarCount), 0.6, 1e-15);
    EXPECT_NEAR(History.RoundScore(2, BarCount), 0.4, 1e-15);
    // Back to 240: a repeat; the first round is put back.
    EXPECT_TRUE(Round(240.0, 0.4));
    EXPECT_EQ(Dimension(2, 2), 200.0);
}

TEST_F(OptimisationHistory, ARoundWithARatioAboveOneNeverComesBack)
{
    EXPECT_FALSE(Round(200.0, 1.2));
    SetDimension(2, 2, 220.0);
    for (int32_t b = 1; b <= BarCount; ++b)
        SetRatio(b, 0.5);
    SetRatio(1, 1.1); // one bar over is enough
    EXPECT_FALSE(History.CheckRound(BarCount));
    EXPECT_EQ(History.RoundScore(1, BarCount), -2.0);
    EXPECT_FALSE(Round(260.0, 1.05));
    // Back to 200: a repeat, but no round passes: the bars keep what they have.
    EXPECT_TRUE(Round(200.0, 1.2));
    EXPECT_FALSE(History.RestoreBest(BarCount));
    EXPECT_EQ(Dimension(2, 2), 200.0);
}

TEST_F(OptimisationHistory, ARoundThatChangesNothingStopsAndTheBestComesBack)
{
    EXPECT_FALSE(Round(200.0, 0.3));
    EXPECT_FALSE(Round(180.0, 0.8));
    // The optimiser changed nothing: the state matches the last round; the fuller round stays.
    EXPECT_TRUE(Round(180.0, 0.8));
    EXPECT_EQ(Dimension(2, 2), 180.0);
    EXPECT_EQ(History.RoundCount(), 2u);
}

TEST_F(OptimisationHistory, ScoreCountsKindsOneToThreeOverAllBars)
{
    SetKind(1, 0); // a kind the design does not know: ignored, but it divides
    SetRatio(1, 5.0);
    SetRatio(2, 0.9);
    SetRatio(3, 0.3);
    History.AddSnapshot(BarCount);
    EXPECT_NEAR(History.RoundScore(0, BarCount), (0.9 + 0.3) / 3, 1e-15);
    // A concrete bar keeps its designed reinforcement where the others keep their ratios: 1.01 there is an
    // area, no ratio, and never fails the round; the bar counts 0 and still divides.
    SetKind(3, 2);
    SetRatio(3, 1.01);
    History.AddSnapshot(BarCount);
    EXPECT_EQ(History.Round(1)[2].MaxRatio, 0.0);
    EXPECT_NEAR(History.RoundScore(1, BarCount), 0.9 / 3, 1e-15);
    // Timber is checked like steel: above 1.0 disqualifies.
    SetKind(3, 3);
    History.AddSnapshot(BarCount);
    EXPECT_EQ(History.RoundScore(2, BarCount), -2.0);
    SetKind(3, 2);
    // Not computable and no check count as 0.
    SetRatio(3, -2.0);
    SetRatio(2, -1.0);
    History.AddSnapshot(BarCount);
    EXPECT_EQ(History.Round(3)[1].MaxRatio, 0.0);
    EXPECT_EQ(History.RoundScore(3, BarCount), 0.0);
}

TEST_F(OptimisationHistory, APolygonBarRestoredFromRoundOneHoldsItsOwnSection)
{
    ASSERT_NE(AnalyseModel, nullptr);
    const auto polygon = [](const std::string& Name, double Width) {
        auto* s = new TSectie;
        s->SetGroupName("@P@");
        s->SetName(Name);
        s->SetShape(12);
        s->SetDimension(1, Width);
        return s;
    };
    const auto give = [](TSectie* s) {
        BarTable[1]->Section = s->ToFixedRecord();
        BarTable[1]->SectionObject = s;
        AnalyseModel->AddSection(s, 1, true);
    };
    give(polygon("P1", 100));
    SetRatio(1, 0.7);
    EXPECT_FALSE(History.CheckRound(BarCount));
    // The optimiser gives the bar other polygons; the first one is freed with the bar's move.
    give(polygon("P2", 150));
    AnalyseModel->RebuildSectionUsage(true);
    SetRatio(1, 0.5);
    EXPECT_FALSE(History.CheckRound(BarCount));
    TSectie* third = polygon("P3", 200);
    give(third);
    AnalyseModel->RebuildSectionUsage(true);
    SetRatio(1, 0.6);
    EXPECT_FALSE(History.CheckRound(BarCount));
    ASSERT_EQ(History.RoundCount(), 3u);

    History.RestoreSnapshot(0, BarCount);
    const TSectie* own = BarTable[1]->SectionObject;
    ASSERT_NE(own, nullptr);
    EXPECT_NE(own, third);
    EXPECT_NE(own, History.Round(0)[0].OwnSection.get());
    EXPECT_EQ(own->GetName(), "P1");
    EXPECT_EQ(own->GetDimension(1), 100.0);
    EXPECT_GE(AnalyseModel->IndexOfSection(own), 0);
    EXPECT_EQ(Dimension(1, 1), 100.0);
}

} // namespace veltrik::test
