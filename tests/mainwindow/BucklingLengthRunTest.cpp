// Whole buckling-length runs through the analysis driver: the lengths of columns whose closed form is
// known, and the model as it was afterwards.

#include "AnalysisDriverFixture.h"

#include <array>
#include <cmath>
#include <vector>

#include "design/BucklingLengthRun.h"
#include "design/TBendingLength.h"
#include "model/FileState.h"

namespace veltrik::test {

namespace {

constexpr double I = 8.356e-5; // m4
constexpr double H = 4.0;      // column and beam length (m)
constexpr double kPi = 3.14159265358979323846;
// In-plane lengths are checked to 5 mm.
constexpr double Tol = 0.005;

TTestSection Section()
{
    TTestSection s;
    s.Iy = s.Iz = I * 1e12;
    return s;
}

// A column of four bars from (X, 0) up to (X, 4), fixed at its foot; returns the top node. A vertical bar
// without axis rotation has its local z axis along global X: its in-plane length is the one about y. The
// model has one combination, so that the preliminary analysis runs without asking.
int32_t BuildColumn(double X = 0.0)
{
    if (CurrentCombinaties->Count() == 0)
        AddCombination("G", {{0, 1.0}});
    int32_t previous = AddModelNode(X, 0, 0);
    Fix(previous);
    for (int k = 1; k <= 4; ++k) {
        const int32_t n = AddModelNode(X, H * k / 4, 0);
        AddBar(previous, n, Section());
        previous = n;
    }
    return previous;
}

double Root(double (*f)(double), double a, double b)
{
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        if ((f(m) > 0) == (f(a) > 0))
            a = m;
        else
            b = m;
    }
    return (a + b) / 2;
}

class BucklingLengthRunTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        InstallAnalysisDriver();
        FServices = BucklingAnalysisServices();
    }
    void TearDown() override
    {
        SetBucklingAnalysisServices(FServices);
        AnalysisDriverTest::TearDown();
    }
    TBucklingAnalysisServices FServices;
};

} // namespace

TEST_F(BucklingLengthRunTest, CantileverColumnBucklesOverTwiceItsLength)
{
    BuildColumn();
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1));
    for (int32_t b = 1; b <= 4; ++b) {
        SCOPED_TRACE(b);
        EXPECT_NEAR(BarTable[b]->BucklingLengthY, 2 * H, Tol); // K = 2
    }
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
}

TEST_F(BucklingLengthRunTest, ColumnHeldSidewaysAtItsTopIsFixedPinned)
{
    const int32_t top = BuildColumn();
    NodeTable[top]->Support[0] = SupportRestrained;
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1));
    // tan x = x: K = pi / 4.4934 = 0.6992.
    const double K = kPi / Root([](double x) { return std::tan(x) - x; }, 4.0, 4.6);
    EXPECT_NEAR(BarTable[2]->BucklingLengthY, K * H, Tol);
    EXPECT_NEAR(K * H, 2.797, 0.0005);
}

TEST_F(BucklingLengthRunTest, LFrameColumnIsRestrainedByTheBeamAndSways)
{
    // The column, a beam of the same section rigid at its top, its far end on a roller (Y held only). The
    // beam, pinned far away, gives the column top a rotational spring 3EI/L; the top sways:
    // x / tan x = -3, K = pi / x = 1.2793.
    const int32_t top = BuildColumn();
    const int32_t far = AddModelNode(H, H, 0);
    NodeTable[far]->Support[1] = SupportRestrained;
    NodeTable[far]->Support[2] = SupportRestrained;
    const int32_t beam = AddBar(top, far, Section());
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1));
    const double K = kPi / Root([](double x) { return x / std::tan(x) + 3.0; }, kPi / 2 + 1e-9, kPi - 1e-9);
    EXPECT_NEAR(K * H, 5.117, 0.0005);
    EXPECT_NEAR(BarTable[1]->BucklingLengthY, K * H, Tol);
    EXPECT_GT(BarTable[beam]->BucklingLengthY, 0.0);
}

TEST_F(BucklingLengthRunTest, TheModelIsAsBeforeAfterTheRun)
{
    const int32_t top = BuildColumn();
    AddNodeLoad(top, 1, 'p', 5.0, 0, 0);
    LoadGroupTable[1].SetName("W");
    CurrentCombinaties->Clear(true);
    AddCombination("1.5 W", {{1, 1.5}});
    AddBarLoad(2, 49, 'Y', 0, 0, -3, -3); // a user load in group 49 stays
    LoadGroupExcluded[50] = 1;
    NodeTable[3]->OneSided[1] = 1;
    for (int32_t b = 1; b <= 4; ++b)
        BarTable[b]->MemberNumber = 9;
    MemberGroupCounter() = 9;
    AnalyseModel->SetMaxIterations(7);
    AnalyseModel->SetNormalForceAccuracy(0.5);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const auto results = ModelResults;
    const double tip = BarDisplacementY(1, 4, 11);
    const int32_t series = results->CombinationResults().Count();
    ModelChanged = false;

    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1));

    EXPECT_EQ(ModelResults, results);
    EXPECT_TRUE(ResultsAvailable);
    EXPECT_EQ(ModelResults->CombinationResults().Count(), series);
    EXPECT_DOUBLE_EQ(BarDisplacementY(1, 4, 11), tip);
    ASSERT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_EQ(CurrentCombinaties->StaticCombinations[0]->Name, "1.5 W");
    EXPECT_EQ(ChainLength(BarTable[2]->LoadChain[48]), 1);
    for (int32_t b = 1; b <= 4; ++b)
        EXPECT_EQ(ChainLength(BarTable[b]->LoadChain[49]), 0);
    EXPECT_EQ(ChainLength(NodeTable[top]->LoadChain[0]), 1);
    EXPECT_EQ(LoadGroupExcluded[50], 1);
    EXPECT_EQ(NodeTable[3]->OneSided[1], 1);
    for (int32_t b = 1; b <= 4; ++b)
        EXPECT_EQ(BarTable[b]->MemberNumber, 9);
    EXPECT_EQ(MemberGroupCounter(), 9);
    EXPECT_EQ(AnalyseModel->MaxIterations(), 7);
    EXPECT_DOUBLE_EQ(AnalyseModel->NormalForceAccuracy(), 0.5);
    EXPECT_EQ(AnalyseModel->AnalysisOrder(), 0);
    EXPECT_NEAR(BarTable[1]->BucklingLengthY, 2 * H, Tol);
}

TEST_F(BucklingLengthRunTest, AFailedMemberAnalysisStopsWithOneMessageAndKeepsTheRest)
{
    // Two cantilever columns, each its own member; the analysis of the second member gives no results.
    BuildColumn(0.0);
    BuildColumn(10.0);
    for (int32_t b = 1; b <= 8; ++b)
        BarTable[b]->BucklingLengthY = 1.25;
    NodeTable[6]->Support[3] = SupportRestrained; // the second foot: its rotations about X and Y
    TBucklingAnalysisServices failing = FServices;
    int calls = 0;
    failing.RunAnalysis = [&calls, this](const TBucklingAnalysisCall& c) {
        if (++calls <= 2) // the preliminary analysis and member 1
            FServices.RunAnalysis(c);
        else
            ResultsAvailable = false;
    };
    SetBucklingAnalysisServices(failing);
    EXPECT_FALSE(RunBucklingLengthCalculation(0, 1, true, nullptr));
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Number, 542);
    EXPECT_NE(Ui.Shown[0].Text.find("5"), std::string::npos); // the second member's first bar
    EXPECT_NEAR(BarTable[1]->BucklingLengthY, 2 * H, Tol);
    EXPECT_EQ(BarTable[5]->BucklingLengthY, 1.25);
    EXPECT_EQ(BarTable[8]->BucklingLengthY, 1.25);
    // The supports relaxed for the run are back.
    EXPECT_EQ(NodeTable[6]->Support[3], SupportRestrained);
    EXPECT_EQ(calls, 3);
}

TEST_F(BucklingLengthRunTest, OneBarsLengthsLeaveTheBarAsItWas)
{
    BuildColumn();
    BarTable[2]->BucklingLengthY = -0.7;
    BarTable[2]->BucklingLengthZ = 3.0;
    double ly = 0, lz = 0;
    ASSERT_TRUE(ComputeBarBucklingLengths(2, ly, lz));
    EXPECT_NEAR(ly, 2 * H, Tol);
    EXPECT_NEAR(lz, 2 * H, Tol); // the column is as free out of its plane
    EXPECT_EQ(BarTable[2]->BucklingLengthY, -0.7);
    EXPECT_EQ(BarTable[2]->BucklingLengthZ, 3.0);
    // Only bar 2 was in the run.
    EXPECT_EQ(BarTable[1]->BucklingLengthY, -1.0); // a new bar's factor 1 on its system length
}

TEST_F(BucklingLengthRunTest, SharedFactorisationGivesTheLengthsOfOneFactorisationPerMember)
{
    // A portal of two bays: three columns of four bars (the middle foot pinned), two beams of three bars.
    // Every member run loads only its own member, so the stiffness is the same in all of them: one
    // factorisation serves them all, and the lengths are those of a run that factorises per member.
    const int32_t left = BuildColumn(0.0), middle = BuildColumn(6.0), right = BuildColumn(12.0);
    NodeTable[6]->Support[5] = 0.0; // the middle foot turns freely in the plane
    const auto beam = [](int32_t a, int32_t b) {
        const TNodeRecord A = *NodeTable[a], B = *NodeTable[b];
        int32_t previous = a;
        for (int k = 1; k <= 3; ++k) {
            const int32_t next = k == 3 ? b : AddModelNode(A.X + (B.X - A.X) * k / 3, A.Y, 0);
            AddBar(previous, next, Section());
            previous = next;
        }
    };
    beam(left, middle);
    beam(middle, right);
    const auto lengths = [](bool share, int32_t& factorisations, int32_t& reuses) {
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->BucklingLengthY = BarTable[b]->BucklingLengthZ = -1.0;
        TBendingLength run;
        run.UseCallerDialog(nullptr);
        EXPECT_TRUE(run.RunMemberAnalysis(true));
        run.SetSelectionMode(0);
        run.SetShareFactorisation(share);
        EXPECT_TRUE(run.Run(1, true, true, true, nullptr, false));
        factorisations = run.MemberFactorisations();
        reuses = run.MemberFactorReuses();
        std::vector<std::array<double, 2>> out;
        for (int32_t b = 1; b <= BarCount; ++b)
            out.push_back({BarTable[b]->BucklingLengthY, BarTable[b]->BucklingLengthZ});
        return out;
    };
    int32_t fShared = 0, rShared = 0, fOwn = 0, rOwn = 0;
    const auto own = lengths(false, fOwn, rOwn);
    const auto shared = lengths(true, fShared, rShared);
    EXPECT_EQ(fOwn + rOwn, 0); // nothing shared
    EXPECT_EQ(fShared, 1);
    EXPECT_EQ(rShared, 4); // five members: 3 columns, 2 beams
    ASSERT_EQ(own.size(), shared.size());
    for (size_t b = 0; b < own.size(); ++b)
        for (size_t axis = 0; axis < 2; ++axis) {
            SCOPED_TRACE(testing::Message() << "bar " << b + 1 << " axis " << axis);
            EXPECT_GT(own[b][axis], 0.0);
            EXPECT_NEAR(shared[b][axis], own[b][axis], 1e-9 * std::fabs(own[b][axis]));
        }
    // The columns are restrained by the beams: shorter than the free cantilever's 2 H.
    EXPECT_LT(own[0][0], 2 * H);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
}

TEST(NodeSupportKind, FromTheSupportsInThePlane)
{
    const double R = SupportRestrained;
    EXPECT_EQ(NodeSupportKind({R, R, 0, 0, 0, 0}), 4);
    EXPECT_EQ(NodeSupportKind({R, R, 0, 0, 0, R}), 5);
    EXPECT_EQ(NodeSupportKind({0, R, 0, 0, 0, 0}), 6);
    EXPECT_EQ(NodeSupportKind({R, 0, 0, 0, 0, 0}), 7);
    EXPECT_EQ(NodeSupportKind({0, 0, 0, 0, 0, 0}), 3);
    EXPECT_EQ(NodeSupportKind({0, R, 0, 0, 0, R}), 3);
    EXPECT_EQ(NodeSupportKind({-0.00005, R, 0, 0, 0, 0}), 6); // not below -0.0001: free
}

} // namespace veltrik::test
