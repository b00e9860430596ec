// A repeating structure: its loads are entered per metre and every analysis of it takes them times the width
// per frame, once, whoever starts the run; the stored loads stay per metre.

#include "AnalysisDriverFixture.h"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "files/ProjectFile.h"
#include "files/ProjectReadProgress.h"
#include "model/LoadMasses.h"
#include "project/TGeometry.h"
#include "project/TSpecialCalculationChangeLoads.h"

namespace veltrik::test {

namespace {

constexpr double Width = 5.0; // m per frame
constexpr double H = 4.0, L = 6.0;
constexpr double Wind = 4.0;  // kN per metre of frame, sideways at the left head
constexpr double Floor = 3.0; // kN/m per metre of frame, downwards on the beam

// The portal of 6 x 4 m, fixed feet, every bar the fixture's section (I = 8e7 mm4 about both axes),
// weightless; group 1 the wind at node 2, group 2 the load on the beam, both scaled by Factor. The heads
// are held out of the plane so that a modal run sways in the plane.
void BuildLoadedPortal(double Factor, int32_t Kind)
{
    AnalysisDriverTest::BuildPortal();
    for (int32_t head : {2, 3})
        for (int k : {2, 3, 4})
            NodeTable[head]->Support[k] = SupportRestrained;
    AddNodeLoad(2, 1, 'p', Wind * Factor, 0, 0);
    AddBarLoad(2, 2, 'Y', 0, 0, Floor * Factor, Floor * Factor);
    AddCombination("W", {{1, 1.0}});
    AddCombination("1.35 G + 1.5 Q + W", {{0, 1.35}, {1, 1.0}, {2, 1.5}});
    TGeometry& g = *GetGeometryCollection().ActiveGeometry();
    g.StructureKind = Kind;
    g.RepeatCount = 4;
    g.RepeatSpacing = Width;
}

// What a run gives that the test compares: the base moments of the two feet under the wind alone, and
// the beam's moment at its left end and the feet's vertical reactions in the combination.
std::vector<double> Outcome()
{
    std::vector<double> v;
    for (int32_t series : {1, 2}) {
        const TResultatenReeks& s = AnalysisDriverTest::CombinationSeriesOf(series);
        for (int32_t bar : {1, 3})
            if (const TResultatenStaaf* b = s.GetBar(bar))
                v.push_back(bar == 1 ? b->GetMy(1) : b->GetMy(11));
        if (const TResultatenStaaf* b = s.GetBar(2))
            v.push_back(b->GetMy(1));
        for (int32_t node : {1, 4})
            if (const TResultatenKnoop* n = s.GetNode(node))
                v.push_back(n->GetReactionY());
    }
    return v;
}

// The base moment of the portal under the wind of a frame 5 m wide (see the first test): 24 kNm.
double BaseMomentByHand()
{
    const double k = (1.0 / L) / (1.0 / H);
    return Wind * Width * H / 2 * (3 * k + 1) / (6 * k + 1);
}

double NodeLoadX(int32_t Node)
{
    return Real48ToDouble(NodeTable[Node]->LoadChain[0]->ValueX);
}

double BeamLoad()
{
    return Real48ToDouble(BarTable[2]->LoadChain[1]->Value3);
}

class RepeatingStructureTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        InstallAnalysisDriver(); // the re-analysis after reading
    }
};

} // namespace

// Every way a static analysis is started: the repeating frame with its loads per metre gives what the single
// frame gives with the width times them, in first and in second order; a run inside a design run (which holds
// the loads scaled for the whole run) and the re-analysis after reading scale nothing again.
TEST_F(RepeatingStructureTest, EveryStaticRunTakesTheLoadsTimesTheWidthOnce)
{
    struct TPath {
        const char* Name;
        int32_t Order;
        std::function<void()> Run;
    };
    const auto driver = [this] { RunInOrderWithoutMessages(AnalyseModel->AnalysisOrder()); };
    const auto designRun = [this] {
        // As the steel, timber and concrete design runs hold the loads of a repeating structure.
        TSpecialCalculationChangeLoads loads;
        loads.SaveLoads();
        loads.ScaleLoads(GetGeometryCollection().ActiveGeometry()->RepeatSpacing);
        RunInOrderWithoutMessages(AnalyseModel->AnalysisOrder());
        loads.RestoreLoads();
    };
    const auto afterReading = [] {
        TProjectReadProgress progress;
        ReanalyseAfterRead(progress);
    };
    const std::vector<TPath> paths = {
        {"first order", 0, driver},
        {"second order", 1, driver},
        {"inside a design run", 0, designRun},
        {"inside a design run, second order", 1, designRun},
        {"re-analysis after reading", 0, afterReading},
    };
    for (const TPath& p : paths) {
        SCOPED_TRACE(p.Name);
        Reset();
        BuildLoadedPortal(Width, SingleStructure);
        AnalyseModel->SetAnalysisOrder(p.Order);
        RunInOrderWithoutMessages(p.Order);
        ASSERT_TRUE(ResultsAvailable);
        const std::vector<double> single = Outcome();

        Reset();
        BuildLoadedPortal(1.0, RepeatingStructure);
        AnalyseModel->SetAnalysisOrder(p.Order);
        AnalyseModel->SetMaxIterations(8);
        AnalyseModel->SetNormalForceAccuracy(1e-6);
        p.Run();
        ASSERT_TRUE(ResultsAvailable);
        const std::vector<double> repeating = Outcome();
        ASSERT_EQ(repeating.size(), single.size());
        for (size_t k = 0; k < single.size(); ++k)
            EXPECT_NEAR(repeating[k], single[k], 1e-6 * (1 + std::abs(single[k]))) << "value " << k;
        EXPECT_DOUBLE_EQ(NodeLoadX(2), Wind) << "the stored loads stay per metre";
        EXPECT_DOUBLE_EQ(BeamLoad(), Floor);
        EXPECT_FALSE(TSpecialCalculationChangeLoads::LiveLoadsScaled());

        if (p.Order == 0) {
            // By hand, a fixed-base portal of equal sections under H = 4 kN/m x 5 m = 20 kN at its head:
            // k = (Ib / L) / (Ic / h) = 4 / 6, the base moment H h / 2 (3k + 1) / (6k + 1) = 20 x 4 / 2 x 3 / 5
            // = 24 kNm at each foot (axial shortening of the posts left out: well within 1 %), and the feet's
            // vertical pair (H h - 2 x 24) / L = (80 - 48) / 6 = 5.333 kN; a metre of frame alone would give
            // 4.8 kNm and 1.067 kN.
            const double base = BaseMomentByHand();
            EXPECT_NEAR(std::abs(repeating[0]), base, 0.01 * base);
            EXPECT_NEAR(std::abs(repeating[1]), base, 0.01 * base);
            EXPECT_NEAR(std::abs(repeating[3]), (Wind * Width * H - 2 * base) / L, 0.01);
            EXPECT_NEAR(repeating[3] + repeating[4], 0.0, 1e-6);
            // The vertical reactions under 1.5 Q: 1.5 x 3 kN/m x 5 m x 6 m = 135 kN in all, shared by the
            // feet (the wind's overturning pair cancels in the sum); a reaction is the frame's force on its
            // support.
            EXPECT_NEAR(repeating[8] + repeating[9], -1.5 * Floor * Width * L, 1e-6);
        }
    }
}

// The masses a modal run makes of loads are the frame's too: the sway frequency of the repeating frame with a
// load per metre counted as mass equals that of the single frame with the width times it. Self weight (the
// whole frame's) and a node's own mass (entered for the frame) are not loads and stay as they are.
TEST_F(RepeatingStructureTest, AModalRunTakesTheMassesOfTheLoadsTimesTheWidth)
{
    const std::array<double, LoadGroupTableSize> factors = MassFactors;
    const int32_t mode = MassRuleMode;
    MassRuleMode = 2; // the mass factors as they stand
    MassFactors[2] = 1.0;
    TAnalysisRequest modal = Headless();
    modal.Dynamic = true;
    modal.DefaultEigenvectorCount = 2;
    double frequency[2] = {};
    double selfWeightOnly[2] = {};
    for (int variant = 0; variant < 2; ++variant) {
        Reset();
        TTestSection weightless;
        BuildPortal(weightless);
        for (int32_t head : {2, 3})
            for (int k : {2, 3, 4})
                NodeTable[head]->Support[k] = SupportRestrained;
        const double factor = variant == 0 ? Width : 1.0;
        AddNodeLoad(2, 2, 'p', 0, 20.0 * factor, 0); // 20 kN per metre down at each head
        AddNodeLoad(3, 2, 'p', 0, 20.0 * factor, 0);
        AddCombination("Q", {{2, 1.0}});
        TGeometry& g = *GetGeometryCollection().ActiveGeometry();
        g.StructureKind = variant == 0 ? SingleStructure : RepeatingStructure;
        g.RepeatSpacing = Width;
        RunAnalysis(modal);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        ASSERT_TRUE(ResultsAvailable) << variant;
        frequency[variant] = ModelResults->DynamicResults().GetFrequency(1);
        EXPECT_DOUBLE_EQ(Real48ToDouble(NodeTable[2]->LoadChain[1]->ValueY), 20.0 * factor);
        // A node's own mass is not a load: the same 2000 kg at each head give the same modes.
        NodeTable[2]->LoadChain[1] = (FreeChain(NodeTable[2]->LoadChain[1]), nullptr);
        NodeTable[3]->LoadChain[1] = (FreeChain(NodeTable[3]->LoadChain[1]), nullptr);
        NodeTable[2]->Mass = NodeTable[3]->Mass = 2000.0;
        RunAnalysis(modal);
        ASSERT_TRUE(ResultsAvailable) << variant;
        selfWeightOnly[variant] = ModelResults->DynamicResults().GetFrequency(1);
    }
    MassFactors = factors;
    MassRuleMode = mode;
    EXPECT_NEAR(frequency[1], frequency[0], 1e-6 * frequency[0]);
    // By hand: the sway stiffness of the portal lies between two fixed-fixed posts with a rigid beam,
    // 2 x 12 EI / h^3, and two cantilevers, 2 x 3 EI / h^3; the mass 2 x 20 kN x 5 m / g = 20394 kg.
    const double EI = 2.1e8 * 8e7 * 1e-12; // kNm2
    const double mass = 2 * 20.0 * Width * 1000.0 / 9.80665;
    const double upper = std::sqrt(24 * EI / std::pow(H, 3) * 1000.0 / mass) / (2 * 3.14159265358979);
    const double lower = std::sqrt(6 * EI / std::pow(H, 3) * 1000.0 / mass) / (2 * 3.14159265358979);
    EXPECT_LT(frequency[1], upper);
    EXPECT_GT(frequency[1], lower);
    EXPECT_NEAR(selfWeightOnly[1], selfWeightOnly[0], 1e-9 * selfWeightOnly[0]);
}

// A save and a reopen keep the loads per metre; the results read with the file and the re-analysis after
// reading are the frame's.
TEST_F(RepeatingStructureTest, SaveAndReopenKeepTheLoadsPerMetreAndTheFramesResults)
{
    BuildLoadedPortal(1.0, RepeatingStructure);
    RunInOrderWithoutMessages(0);
    ASSERT_TRUE(ResultsAvailable);
    const std::vector<double> before = Outcome();
    const double base = BaseMomentByHand(); // 24 kNm
    EXPECT_NEAR(std::abs(before[0]), base, 0.01 * base);

    const std::string path = Folder.File("repeating.hbk");
    GetGeometryCollection().ActiveGeometry()->StoreFromModel();
    WriteProjectContainerFile(path, true);
    FreeProjectStructures();
    ResetStructureModel();
    InitProjectStructures();
    ResultsAvailable = false;
    BlockFile F;
    F.OpenRead(path);
    ReadProjectContainer(F, true, false);
    F.Close();

    ASSERT_EQ(GetGeometryCollection().ActiveGeometry()->StructureKind, RepeatingStructure);
    EXPECT_DOUBLE_EQ(GetGeometryCollection().ActiveGeometry()->RepeatSpacing, Width);
    EXPECT_DOUBLE_EQ(NodeLoadX(2), Wind);
    EXPECT_DOUBLE_EQ(BeamLoad(), Floor);
    ASSERT_TRUE(ResultsAvailable);
    const std::vector<double> after = Outcome();
    ASSERT_EQ(after.size(), before.size());
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(after[k], before[k], 1e-6 * (1 + std::abs(before[k]))) << "value " << k;

    // And analysed again after the reopen.
    RunInOrderWithoutMessages(0);
    const std::vector<double> again = Outcome();
    for (size_t k = 0; k < before.size(); ++k)
        EXPECT_NEAR(again[k], before[k], 1e-6 * (1 + std::abs(before[k]))) << "value " << k;
    EXPECT_DOUBLE_EQ(NodeLoadX(2), Wind);
}

} // namespace veltrik::test
