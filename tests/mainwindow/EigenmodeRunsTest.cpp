// The eigenmode runs before a static analysis: what the parameter form is asked to show, how the modal
// damping grows, and that the runs really go through the driver (spectrum and harmonic results present
// afterwards, the static results published, the temporary springs of the structure taken away again).

#include "AnalysisDriverFixture.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mainwindow/EigenmodeRuns.h"
#include "model/LoadMasses.h"
#include "model/ModelBlockSettings.h"
#include "model/NationalCodeDefaults.h"

namespace veltrik::test {

namespace {

// The self weight counts in full as mass.
class TSelfWeightMass {
public:
    TSelfWeightMass() : FFactors(MassFactors), FMode(MassRuleMode)
    {
        MassRuleMode = 2;
        MassFactors[0] = 1.0;
    }
    ~TSelfWeightMass()
    {
        MassFactors = FFactors;
        MassRuleMode = FMode;
    }

private:
    std::array<double, LoadGroupTableSize> FFactors;
    int32_t FMode;
};

// A parameter form that answers fixed values and notes how it was shown.
struct TFormLog {
    int Created = 0;
    std::vector<std::string> Shown;
};

class TFakeForm : public IEigenvalueParameterForm {
public:
    TFakeForm(TFormLog& Log, int32_t Modes, double Damping) : FLog(Log), FModes(Modes), FDamping(Damping)
    {
        ++FLog.Created;
    }
    int32_t ModeCount() const override { return FModes; }
    int32_t MaxIterations() const override { return 20; }
    double Accuracy() const override { return 1e-4; }
    double ModalDamping() const override { return FDamping; }
    void ShowFull() override { FLog.Shown.push_back("full"); }
    void ShowDampingOnly() override { FLog.Shown.push_back("damping only"); }
    void ShowWithoutDamping() override { FLog.Shown.push_back("without damping"); }

private:
    TFormLog& FLog;
    int32_t FModes;
    double FDamping;
};

// A combination in which Group takes part in mode Mode.
void UseGroupAs(int32_t Group, uint8_t Mode)
{
    TCombinatie& c = AddCombination("group " + std::to_string(Group), {{0, 1.0}, {Group, 1.0}});
    c.GroupModes[static_cast<size_t>(Group)] = Mode;
}

class EigenmodeRunsTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        Mass = std::make_unique<TSelfWeightMass>();
        std::copy(std::begin(LoadGroupKinds), std::end(LoadGroupKinds), FKinds.begin());
        SetEigenvalueParameterFormMaker([this] { return std::make_unique<TFakeForm>(Log, Modes, Damping); });
        ModalDampingRatios.clear();
    }
    void TearDown() override
    {
        SetEigenvalueParameterFormMaker(nullptr);
        std::copy(FKinds.begin(), FKinds.end(), std::begin(LoadGroupKinds));
        for (int32_t g : {1, 2, 3}) {
            LoadGroupTable[g].PathData1.clear(), LoadGroupTable[g].PathData2.clear(), LoadGroupTable[g].PathData3.clear();
            LoadGroupExcluded[g] = 0;
        }
        ModalDampingRatios.clear();
        Mass.reset();
        AnalysisDriverTest::TearDown();
    }

    // A beam of 6 m in four bars along x, fixed at its start and pinned at its end, loaded at midspan in
    // groups 1 to 3. With Pinned both ends are pins: the rotation about x is then free at every node, and
    // a static run gives the two supports temporary springs for its duration.
    static void BuildBeam(bool Pinned = false)
    {
        for (int i = 0; i <= 4; ++i)
            AddModelNode(1.5 * i, 0, 0);
        Fix(1, !Pinned);
        Fix(5, false);
        TTestSection s;
        s.G = 200; // 2 kN/m
        s.It = 1.6e8;
        for (int i = 1; i <= 4; ++i)
            AddBar(i, i + 1, s);
        for (int32_t g : {1, 2, 3})
            AddNodeLoad(3, g, 'P', 0, -10, 0);
    }
    // Group G as a harmonic group: a unit sine far below the first mode.
    // The groups of the beam's midspan loads that a test combines with nothing stay out of the analysis: a
    // loaded group no combination holds would be named as left out.
    static void ExcludeUncombined(std::initializer_list<int32_t> Groups)
    {
        for (int32_t g : Groups)
            LoadGroupExcluded[g] = 1;
    }
    static void MakeHarmonic(int32_t G)
    {
        LoadGroupKinds[G] = 6;
        LoadGroupTable[G].PathData1 = {1.0};
        LoadGroupTable[G].PathData2 = {0.5}; // Hz
        LoadGroupTable[G].PathData3 = {0.0};
        UseGroupAs(G, gmDynamicEvent);
    }

    TFormLog Log;
    int32_t Modes = 2;
    double Damping = 0.05;
    std::unique_ptr<TSelfWeightMass> Mass;

private:
    std::array<int16_t, LoadGroupTableSize> FKinds{};
};

} // namespace

TEST_F(EigenmodeRunsTest, WithoutEigenmodeGroupsNothingRunsAndNoFormIsMade)
{
    BuildBeam();
    AddCombination("ULS", {{0, 1.35}, {1, 1.5}});
    EXPECT_FALSE(RunEigenmodeAnalyses());
    EXPECT_EQ(Log.Created, 0);
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 0);
}

TEST_F(EigenmodeRunsTest, TwoMultimodalGroupsStartOneSpectrumRunBeforeTheStaticRun)
{
    BuildBeam();
    UseGroupAs(1, gmSeismic);
    UseGroupAs(3, gmSeismic);
    RunAnalysis(Headless());

    // One form, asked without the damping (no damped group is used), for the first multimodal group.
    EXPECT_EQ(Log.Created, 1);
    EXPECT_EQ(Log.Shown, std::vector<std::string>{"without damping"});
    EXPECT_TRUE(ModalDampingRatios.empty());
    // The spectrum ran on the form's modes ...
    const TResultatenDynamischeBerekening& dynamic = ModelResults->DynamicResults();
    EXPECT_EQ(dynamic.ModeCount(), 2);
    EXPECT_GT(dynamic.DirectionCount(), 0);
    // ... and the static run after it published its series, one per combination.
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(ModelResults->CombinationResults().Count(), CurrentCombinaties->Count());
    // The default spectrum combination the runs added is gone again.
    EXPECT_EQ(CurrentCombinaties->MultimodalCount(), 0);
}

TEST_F(EigenmodeRunsTest, TheTemporarySpringsGoAlsoAfterAnEigenmodeRun)
{
    // On two pins the beam turns about its axis against the temporary springs alone, so the modal run
    // stops with its message; whatever the eigenmode runs did, the springs the static run added are
    // taken away at its end (after an eigenmode run they were left in the supports for good).
    for (uint8_t mode : {gmSeismic, gmDynamicEvent}) {
        SCOPED_TRACE(mode);
        Reset();
        InitializeModelResults();
        BuildBeam(true);
        if (mode == gmSeismic)
            UseGroupAs(1, gmSeismic);
        else
            MakeHarmonic(1);
        Log = {};
        RunAnalysis(Headless());
        EXPECT_EQ(Log.Created, 1);
        for (int32_t n : {1, 5})
            for (int k = 3; k < 6; ++k)
                EXPECT_EQ(NodeTable[n]->Support[k], 0.0) << n << " " << k;
    }
}

TEST_F(EigenmodeRunsTest, AMultimodalRunAsksTheMissingDampingWhenADampedGroupIsUsed)
{
    BuildBeam();
    LoadGroupKinds[2] = 6;
    // A harmonic group without values would stop the analysis before it starts.
    LoadGroupTable[2].PathData1 = {1.0};
    LoadGroupTable[2].PathData2 = {0.5};
    UseGroupAs(1, gmSeismic);
    AddCombination("with the damped group", {{0, 1.0}, {2, 1.0}});
    ModalDampingRatios = {0.01};
    RunAnalysis(Headless());

    EXPECT_EQ(Log.Shown, std::vector<std::string>{"full"});
    // The stored value stays; the new mode gets the damping asked.
    EXPECT_EQ(ModalDampingRatios, (std::vector<double>{0.01, 0.05}));
    EXPECT_EQ(ModelResults->DynamicResults().ModeCount(), 2);
}

TEST_F(EigenmodeRunsTest, EveryDynamicGroupHasItsOwnHarmonicRunInGroupOrder)
{
    BuildBeam();
    for (int32_t g : {1, 3})
        MakeHarmonic(g);
    ModalDampingRatios = {0.2, 0.2, 0.2};
    RunAnalysis(Headless());

    // The first run finds no modes: the whole form, and every mode gets the damping asked (the three
    // stored values make way for the form's two). The second finds the modes and the damping complete.
    EXPECT_EQ(Log.Created, 2);
    EXPECT_EQ(Log.Shown, std::vector<std::string>{"full"});
    EXPECT_EQ(ModalDampingRatios, (std::vector<double>{0.05, 0.05}));
    const TDynamicResponseResults& responses = ModelResults->DynamicResults().ResponseResults();
    ASSERT_GE(responses.Count(), 3);
    EXPECT_NE(responses.GetSeries(1, false), nullptr);
    EXPECT_EQ(responses.GetSeries(2, false), nullptr);
    EXPECT_NE(responses.GetSeries(3, false), nullptr);
    EXPECT_TRUE(ResultsAvailable);
}

TEST_F(EigenmodeRunsTest, ADynamicRunWithModesPresentAsksOnlyTheMissingDamping)
{
    BuildBeam();
    for (int32_t g : {1, 2})
        MakeHarmonic(g);
    // The first group's form asks two modes; the second's three: one value is missing then.
    int made = 0;
    SetEigenvalueParameterFormMaker([this, &made] {
        ++made;
        return std::make_unique<TFakeForm>(Log, made == 1 ? 2 : 3, made == 1 ? 0.05 : 0.03);
    });
    EXPECT_TRUE(RunEigenmodeAnalyses());
    EXPECT_EQ(Log.Shown, (std::vector<std::string>{"full", "damping only"}));
    EXPECT_EQ(ModalDampingRatios, (std::vector<double>{0.05, 0.05, 0.03}));
}

// A seismic group that also holds a bar load: the core combines every load case of the group (its two
// directions and the bar item) in patterns and in second order builds each pattern, so the room counted
// for them must hold all eight. The beam carries no axial force: second order gives the first-order values.
TEST_F(EigenmodeRunsTest, ASeismicGroupWithABarLoadRunsInSecondOrderAsInFirstOrder)
{
    Modes = 1;
    BuildBeam();
    ExcludeUncombined({2, 3});
    AddBarLoad(2, 1, 'Y', 0, 0, -1, -1);
    UseGroupAs(1, gmSeismic);
    AddCombination("G", {{0, 1.0}});
    double firstOrder[2] = {};
    for (int order : {0, 1}) {
        SCOPED_TRACE(order);
        RunInOrderWithoutMessages(order);
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_EQ(ModelResults->CombinationResults().Count(), 2);
        // The self weight (2 kN/m over 6 m) on the beam fixed at one end and pinned at the other: 5 w L / 8
        // at the fixed end, 3 w L / 8 at the pin.
        EXPECT_NEAR(ReactionY(2, 1), -5 * 2.0 * 6.0 / 8, 1e-6);
        EXPECT_NEAR(ReactionY(2, 5), -3 * 2.0 * 6.0 / 8, 1e-6);
        const TResultatenReeks& seismic = CombinationSeriesOf(1);
        const TResultatenStaaf* high = seismic.IsEnvelope() ? seismic.GetBarMax(1) : seismic.GetBar(1);
        const TResultatenStaaf* low = seismic.GetBar(1);
        ASSERT_NE(high, nullptr);
        ASSERT_NE(low, nullptr);
        const double values[2] = {high->GetMz(1), low->GetMz(1)};
        EXPECT_NE(values[0], 0.0);
        for (int k = 0; k < 2; ++k) {
            if (order == 0)
                firstOrder[k] = values[k];
            else
                EXPECT_NEAR(values[k], firstOrder[k], 1e-6 * (1 + std::fabs(firstOrder[k])));
        }
    }
    AnalyseModel->SetAnalysisOrder(0);
}

// The self weight taken as a seismic group is still fed bar by bar, without seismic directions: the load
// cases and the patterns counted for it follow that, in either order.
TEST_F(EigenmodeRunsTest, TheSelfWeightAsASeismicGroupRunsInEitherOrder)
{
    Modes = 1;
    BuildBeam();
    ExcludeUncombined({1, 3});
    AddNodeLoad(3, 2, 'p', 0, 10, 0); // 10 kN down at midspan
    UseGroupAs(0, gmSeismic);
    AddCombination("Q", {{2, 1.0}});
    for (int order : {0, 1}) {
        SCOPED_TRACE(order);
        ASSERT_NO_THROW(RunInOrderWithoutMessages(order));
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_EQ(ModelResults->CombinationResults().Count(), 2);
        // A point load P at midspan of a beam fixed at one end and pinned at the other: 11 P / 16 at the
        // fixed end, 5 P / 16 at the pin.
        EXPECT_NEAR(ReactionY(2, 1), -11 * 10.0 / 16, 1e-6);
        EXPECT_NEAR(ReactionY(2, 5), -5 * 10.0 / 16, 1e-6);
    }
    AnalyseModel->SetAnalysisOrder(0);
}

// The node loads of the seismic directions live in groups 49 and 50, which also count as loaded groups:
// the quasi-static correction directions after them lie beyond the core's groups. They are found by the
// names of their load cases, so the run goes without a message and gives with the correction what it
// gives when the two groups are left out of the static analysis (the directions still read their loads).
TEST_F(EigenmodeRunsTest, SeismicDirectionLoadsInTheLastGroupsLeaveTheCorrectionWithoutAMessage)
{
    double included = 0.0;
    for (bool excluded : {false, true}) {
        SCOPED_TRACE(excluded);
        Reset();
        InitializeModelResults();
        Modes = 1;
        BuildBeam();
        ExcludeUncombined({3});
        AddNodeLoad(3, 2, 'p', 0, 10, 0); // 10 kN down at midspan
        AddNodeLoad(3, 49, 'p', 1, 0, 0);
        AddNodeLoad(3, 50, 'p', 0, 0, 1);
        LoadGroupExcluded[49] = LoadGroupExcluded[50] = excluded ? 1 : 0;
        UseGroupAs(1, gmSeismic);
        AddCombination("Q", {{2, 1.0}});
        // Through the dialog, whose choice includes the quasi-static correction.
        SetAnalysisTypeDialogHook([](TAnalysisTypeChoice& Choice) { return Choice.QuasiStaticCorrection; });
        TAnalysisRequest request = Headless();
        request.NoDialog = false;
        Ui.Shown.clear();
        RunAnalysis(request);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << "message " << m.Number << " " << m.Text;
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_GT(ModelResults->DynamicResults().DirectionCount(), 1);
        EXPECT_NEAR(ReactionY(2, 1), -11 * 10.0 / 16, 1e-6);
        const TResultatenReeks& seismic = CombinationSeriesOf(1);
        const TResultatenStaaf* high = seismic.IsEnvelope() ? seismic.GetBarMax(1) : seismic.GetBar(1);
        ASSERT_NE(high, nullptr);
        if (!excluded)
            included = high->GetMz(1);
        else
            EXPECT_NEAR(high->GetMz(1), included, 1e-9 * (1 + std::fabs(included)));
    }
    EXPECT_NE(included, 0.0);
    LoadGroupExcluded[49] = LoadGroupExcluded[50] = 0;
}

TEST(EigenvalueParameterTexts, FieldsThatAreNoNumbersGiveTheFormsDefaults)
{
    EXPECT_EQ(EigenIterationsFromText("25"), 25);
    EXPECT_EQ(EigenIterationsFromText("2.5"), 10);
    EXPECT_EQ(EigenIterationsFromText("abc"), 10);
    EXPECT_DOUBLE_EQ(EigenAccuracyFromText("0.01"), 0.01);
    EXPECT_DOUBLE_EQ(EigenAccuracyFromText("x"), 0.1);
    EXPECT_DOUBLE_EQ(ModalDampingFromText("5"), 0.05);
    EXPECT_DOUBLE_EQ(ModalDampingFromText("2,5"), 0.025);
    EXPECT_DOUBLE_EQ(ModalDampingFromText("two"), 0.4);
}

} // namespace veltrik::test
