// The concrete design of a frame whose roof columns carry little, as the engineer meets it: the mixed frame
// analysed, its lengths computed as a design dialog's run computes them, and the reinforcement designed, and
// the same design started alone (F2) on the lengths entered.

#include "AnalysisDriverFixture.h"

#include <cmath>
#include <string>
#include <vector>

#include "concrete/ConcreteDesignSettings.h"
#include "concrete/StationDesign.h"
#include "design/BucklingLengthRun.h"
#include "design/TBendingLength.h"
#include "design/ReinforcementDesignRun.h"
#include "input/StructureWindowCommands.h"
#include "mainwindow/AnalysisDriver.h"
#include "model/ConcreteStrength.h"
#include "model/NationalCodeDefaults.h"
#include "model/TAnalyseModel.h"
#include "model/TMaterialProperties.h"

namespace veltrik::test {
namespace {

class LightlyLoadedConcreteColumnsTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        // The buckling-length runs analyse the structure through the driver the program installs.
        InstallAnalysisDriver();
        FServices = BucklingAnalysisServices();
        FCode = DesignCodeNumber;
        FVariant = DesignCodeVariant;
        ReinforcementDesignDone = false;
    }
    void TearDown() override
    {
        ReinforcementDesignDone = false;
        ResetConcreteDesignSettings();
        DesignCodeNumber = FCode;
        DesignCodeVariant = FVariant;
        SetBucklingAnalysisServices(FServices);
        AnalysisDriverTest::TearDown();
    }

    // Two bays of 6 m, storeys of 4.0 and 3.5 m on clamped feet; R 300x300 columns of C30/37 (bars 1-3 the
    // lower storey, 4-6 the roof columns, left to right) and IPE 300 beams; 30 kN/m on the floor and
    // 5 kN/m on the roof. Every buckling length is the member length as entered.
    static void BuildMixedFrame()
    {
        // EN 1992-1-1, C30/37, B500, 35 mm cover, ea = 20 mm: the ultimate design and the slender columns
        // (the service stresses need envelopes of their own).
        DesignCodeNumber = 10;
        DesignCodeVariant = -1;
        ApplyConcreteDesignValues(30.0, 500.0, 35.0);
        DesignCodeNumber = 10;
        DesignCodeVariant = -1;
        LimitConcreteStressRare = LimitConcreteStressQuasiPermanent = false;
        CheckAccidentalEccentricity = true;
        TTestSection concrete;
        concrete.Name = "300x300";
        concrete.Shape = 1;
        concrete.Dims[0] = concrete.Dims[1] = 300;
        concrete.A = 90000, concrete.Iy = concrete.Iz = 6.75e8, concrete.It = 1.141e9;
        concrete.Wy = concrete.Wz = 4.5e6;
        concrete.E = 3.3e7;
        TTestSection beam;
        beam.Name = "IPE 300";
        beam.A = 5381, beam.Iy = 8356e4, beam.Iz = 603.8e4, beam.It = 20.12e4, beam.Wy = 557.1e3, beam.Wz = 80.5e3;
        AddCombination("1.0 G", {{1, 1.0}});
        int32_t n[3][3] = {};
        AddTwoStoreyFrameNodes(n);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 3; ++i) {
                TBarRecord& bar = *BarTable[AddBar(n[j][i], n[j + 1][i], concrete)];
                byteimage::Put(bar.Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                               kMaterialConcrete);
            }
        for (int j = 1; j < 3; ++j)
            for (int i = 0; i < 2; ++i)
                AddBarLoad(AddBar(n[j][i], n[j][i + 1], beam), 1, 'Y', 0, 0, j == 1 ? 30.0 : 5.0, j == 1 ? 30.0 : 5.0);
        MakeStructure2D();
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->BucklingLengthY = BarTable[b]->BucklingLengthZ = -1.0;
        CurrentCombinaties->StaticCombinations[0]->MaxFactor[0] = 0.0;
        CurrentCombinaties->StaticCombinations[0]->MinFactor[0] = 0.0;
    }

private:
    int16_t FCode = 0, FVariant = 0;
    TBucklingAnalysisServices FServices;
};

} // namespace

// Both starts design every column, the roof columns among them. After the lengths were computed the roof
// columns keep their own sway lengths, 5.59 m at the edges and 4.54 m in the middle (lambda 65 and 52 on
// i = 86.6 mm); the frame's buckling mode, in which the floor's storey sways, would have given them 14.5 m
// and 10.5 m (lambda 167 and 122), and the edge ones, beyond 140, no design.
TEST_F(LightlyLoadedConcreteColumnsTest, TheRoofColumnsAreDesignedAfterTheLengthsAndAlone)
{
    const double i = 0.3 / std::sqrt(12.0);
    for (const bool computed : {false, true}) {
        SCOPED_TRACE(computed ? "after a design dialog's lengths" : "F2 alone");
        Reset();
        InitializeModelResults();
        ReinforcementDesignDone = false;
        Ui.Shown.clear();
        BuildMixedFrame();
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_LT(ModelResults->CombinationResults().GetSeries(1, false)->GetBar(4)->GetN(1), -1.0);
        if (computed) {
            ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, true, nullptr));
            for (int32_t b = 4; b <= 6; ++b) {
                EXPECT_GT(BarTable[b]->BucklingLengthY, 3.5) << "bar " << b << " sways";
                EXPECT_LE(BarTable[b]->BucklingLengthY / i, 140.0) << "bar " << b;
            }
        }
        CalculateReinforcement(nullptr);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        ASSERT_TRUE(ReinforcementDesignDone);
        for (int32_t b = 1; b <= 6; ++b) {
            EXPECT_TRUE(IsStatusBitSet(BarTable[b]->RebarState, rebarstate::kSlenderColumn)) << "bar " << b;
            EXPECT_TRUE(IsStatusBitSet(BarTable[b]->RebarState, rebarstate::kUltimate)) << "bar " << b;
        }
        EXPECT_FALSE(ReinforcementDesignFailed());
    }
}

// The buckling dialog of a concrete column designs the bar again after its lengths changed. Shown a single
// combination, the bar is designed as the run designs it, for the limit-state envelopes; the combination is
// shown again afterwards, and the analysis model's record of the bar follows the new design (a save writes
// it). A column the new length leaves without a valid design says so and keeps no record.
TEST_F(LightlyLoadedConcreteColumnsTest, OneBarIsDesignedAgainForTheEnvelopesWhateverSeriesIsShown)
{
    Reset();
    InitializeModelResults();
    ReinforcementDesignDone = false;
    Ui.Shown.clear();
    BuildMixedFrame();
    const auto designRows = [](int32_t Bar) {
        const double* block = BarResultBlock(Bar);
        return std::vector<double>(block + 11 * 60, block + 11 * 80);
    };
    // The design for 1.0 G alone, which a design for the series shown would repeat.
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    CalculateReinforcement(nullptr);
    ASSERT_TRUE(ReinforcementDesignDone);
    std::vector<std::vector<double>> light(7);
    for (int32_t b = 1; b <= 6; ++b)
        light[static_cast<size_t>(b)] = designRows(b);
    ReinforcementDesignDone = false;

    TCombinatie& heavy = AddCombination("3.0 G", {{1, 3.0}});
    heavy.MaxFactor[0] = heavy.MinFactor[0] = 0.0;
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    CalculateReinforcement(nullptr);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
    ASSERT_TRUE(ReinforcementDesignDone);
    ASSERT_TRUE(MakeMissingReinforcementRecords());
    // The design rows of the run (rows 60 to 79), which took the envelope of 1.0 G and 3.0 G.
    // A column whose steel 3.0 G raises above what 1.0 G asks (the others stay at their minimum).
    int32_t column = 0;
    for (int32_t b = 1; b <= 6 && column == 0; ++b)
        if (designRows(b) != light[static_cast<size_t>(b)])
            column = b;
    ASSERT_NE(column, 0);
    const std::vector<double> run = designRows(column);
    TReinforcementRecord runRecord{};
    AnalyseModel->GetReinforcementRecord(column, runRecord);

    // The engineer looks at 1.0 G: the block holds its forces, a third of the envelope's.
    bool envelope = false;
    ASSERT_TRUE(ModelResults->ShowSeriesNamed("1.0 G", false, envelope));
    ASSERT_FALSE(envelope);
    ModelResults->ChosenSeriesName = "1.0 G";
    const auto forceRows = [](int32_t Bar) {
        const double* block = BarResultBlock(Bar);
        return std::vector<double>(block, block + 11 * 36);
    };
    const std::vector<double> shown = forceRows(column);
    // A stale record, as a save would have written before.
    AnalyseModel->SetReinforcementRecord(column, TReinforcementRecord{});

    EXPECT_TRUE(RedesignBarReinforcement(column));
    const std::vector<double> again = designRows(column);
    ASSERT_EQ(again.size(), run.size());
    for (size_t k = 0; k < run.size(); ++k)
        ASSERT_NEAR(again[k], run[k], 1e-9 * std::max(1.0, std::fabs(run[k]))) << "row " << 60 + k / 11;
    EXPECT_EQ(forceRows(column), shown) << "1.0 G is shown again";
    TReinforcementRecord record{};
    AnalyseModel->GetReinforcementRecord(column, record);
    EXPECT_TRUE(record == runRecord);
    EXPECT_TRUE(Ui.Shown.empty());

    // 40 m in the plane: beyond any design of a 300 x 300 column.
    BarTable[column]->BucklingLengthY = BarTable[column]->BucklingLengthZ = 40.0;
    EXPECT_FALSE(RedesignBarReinforcement(column));
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Number, 33650);
    AnalyseModel->GetReinforcementRecord(column, record);
    EXPECT_TRUE(record == TReinforcementRecord{}) << "no record of a failed design";
    EXPECT_EQ(forceRows(column), shown);
}

} // namespace veltrik::test
