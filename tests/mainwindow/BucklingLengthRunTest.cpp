// Whole buckling-length runs through the analysis driver: the lengths of columns whose closed form is
// known, and the model as it was afterwards.

#include "AnalysisDriverFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "design/BucklingLengthRun.h"
#include "design/TBendingLength.h"
#include "input/StructureWindowCommands.h"
#include "model/FileState.h"
#include "platform/TIniFile.h"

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

// The member runs find plane-frame end restraints: an L frame whose beam leaves the plane XY keeps the
// lengths the user gave, says so once per command, and the one-bar computation gives none.
TEST_F(BucklingLengthRunTest, AStructureOutOfThePlaneXYKeepsTheUsersLengthsWithAMessage)
{
    const int32_t top = BuildColumn();
    const int32_t far = AddModelNode(0, H, H);
    Fix(far);
    AddBar(top, far, Section());
    for (int32_t b = 1; b <= BarCount; ++b) {
        BarTable[b]->BucklingLengthY = 1.5 * b;
        BarTable[b]->BucklingLengthZ = -0.7;
    }
    EXPECT_TRUE(RunBucklingLengthCalculation(0, 1, true)) << "a design run goes on with the user's lengths";
    double ly = 0, lz = 0;
    EXPECT_FALSE(ComputeBarBucklingLengths(2, ly, lz));
    for (int32_t b = 1; b <= BarCount; ++b) {
        EXPECT_EQ(BarTable[b]->BucklingLengthY, 1.5 * b);
        EXPECT_EQ(BarTable[b]->BucklingLengthZ, -0.7);
    }
    ASSERT_EQ(Ui.Shown.size(), 2u);
    for (const auto& m : Ui.Shown)
        EXPECT_EQ(m.Number, 644);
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

namespace {

// The frame of the buckling-length benchmark, built the same way: 10 bays of 6 m by 10 storeys of 3.5 m,
// fixed bases, an HEA 300 (A 11250 mm2, Iy 1.826e8, Iz 6.31e7 mm4) throughout, every member in four bars;
// columns first (storey by storey, left to right), then the beams: 210 members, member m is bars 4m-3..4m.
void BuildBenchmarkFrame()
{
    constexpr int kBays = 10, kStoreys = 10, kBarsPerMember = 4;
    TTestSection s;
    s.Name = "HEA 300";
    s.A = 11250, s.Iy = 1.826e8, s.Wy = 1.26e6, s.Iz = 6.31e7, s.Wz = 4.21e5, s.It = 8.5e5;
    const auto member = [&s](int32_t A, int32_t B) {
        const TNodeRecord a = *NodeTable[A], b = *NodeTable[B];
        int32_t previous = A;
        for (int k = 1; k <= kBarsPerMember; ++k) {
            const double f = static_cast<double>(k) / kBarsPerMember;
            const int32_t next =
                k == kBarsPerMember ? B : AddModelNode(a.X + f * (b.X - a.X), a.Y + f * (b.Y - a.Y), 0);
            int32_t bar = 0;
            veltrik::AddBar(previous, next, 0, bar, false);
            WriteSection(*BarTable[bar], s);
            previous = next;
        }
    };
    const auto grid = [](int i, int j) { return 1 + j * (kBays + 1) + i; };
    for (int j = 0; j <= kStoreys; ++j)
        for (int i = 0; i <= kBays; ++i)
            AddModelNode(6.0 * i, 3.5 * j, 0);
    for (int i = 0; i <= kBays; ++i)
        Fix(grid(i, 0));
    for (int j = 0; j < kStoreys; ++j)
        for (int i = 0; i <= kBays; ++i)
            member(grid(i, j), grid(i, j + 1));
    for (int j = 1; j <= kStoreys; ++j)
        for (int i = 0; i < kBays; ++i)
            member(grid(i, j), grid(i + 1, j));
    AddCombination("G", {{0, 1.0}});
}

// What the run's debug log holds of one member: its first bar and, per axis (Y, then Z), the end values
// read from the analysis, the end rotations, the four springs and the length, in the log's order.
struct TLoggedMember {
    int32_t FirstBar = 0;
    std::vector<std::pair<std::string, double>> Values;
};

std::vector<TLoggedMember> ReadBucklingLog(const std::string& File)
{
    std::vector<TLoggedMember> members;
    std::ifstream in(File);
    std::string line;
    while (std::getline(in, line)) {
        const size_t eq = line.find(" = ");
        if (eq == std::string::npos)
            continue;
        const std::string name = line.substr(0, eq);
        const double value = std::stod(line.substr(eq + 3));
        if (name == "BeginStaafNummer")
            members.push_back({static_cast<int32_t>(value), {}});
        else if (!members.empty() && (name.rfind("h", 0) == 0 || name == "Ur" || name.rfind("rk", 0) == 0 ||
                                      name.rfind("vk", 0) == 0 || name.rfind("Kniklengte", 0) == 0))
            members.back().Values.emplace_back(name, value);
    }
    return members;
}

} // namespace

TEST_F(BucklingLengthRunTest, BenchmarkFrameGivesThePinnedSpringsAndLengths)
{
    BuildBenchmarkFrame();
    ASSERT_EQ(BarCount, 840);
    TIniFile(Folder.File("Halbek.ini")).WriteString("KnikLengte", "Debug", Folder.Path);
    {
        TBendingLength run;
        run.UseCallerDialog(nullptr);
        ASSERT_TRUE(run.RunMemberAnalysis(true));
        run.SetSelectionMode(0);
        ASSERT_TRUE(run.Run(1, true, true, true, nullptr, false));
    }
    const std::vector<TLoggedMember> log = ReadBucklingLog(Folder.File("LogDebug.txt"));
    ASSERT_EQ(log.size(), 210u);
    // Per axis: start hM hV hU, end displacement Ur, end rotations, rk1 vk1; end hM hV hU, rk2 vk2; length.
    const char* names[14] = {"hM", "hV", "hU", "Ur", "hPhiStart", "hPhiEnd", "rk1", "vk1", "hM", "hV", "hU", "rk2", "vk2"};
    // The values of the run as it stood when the benchmark was first measured (the log's 15 digits). A
    // translational spring is capped at 1e12 where it enters the length, and a displacement that a support
    // holds (below 1e-12 m) is the penalty's round-off: those two are compared as the length uses them.
    // The springs and end values are differences of unit-load displacements: the order in which the
    // factorisation rounds moves the smallest of them by up to 5e-10 of their value, so they are held to
    // 1e-8; the lengths an engineer reads are held to 1e-12.
    const struct {
        int32_t Member;
        std::array<double, 28> Values;
    } pinned[] = {
        {1,
         {-0.0102755870072153, 0.017467736007304, -3.07927254770419e-19, 4.01599036528528e-09, -5.9345287164192e-09, 5.35751775126098e-09, 1731491.66483694,
         5.67268266666666e+16, 0.00273226098167852, 3.22639927048847e-05, 4.01599036528528e-09, 509986.360947742, 8033.88199926441, 2.68686097386605,
         -0.00893770199252955, 0.0176200122364907, -3.10611632482597e-19, -6.88905675256486e-07, 3.83127817958011e-07, -7.95848808066882e-09, 23328.2512352289,
         5.67268266666666e+16, 0.000861409164839697, 0.000120012236481705, 6.88905675256486e-07, 108237.790407962, 174.20706606463, 4.01633182943436}},
        {6,
         {-0.0100706600225719, 0.0172890081702107, -3.04776579021472e-19, 4.58923281442333e-09, -6.26209583021544e-09, 1.48735733346104e-08, 1608193.21447934,
         5.67268266666666e+16, 0.00315288142686188, 0.000210991829798262, 4.58923281442333e-09, 211978.746191757, 45975.4033691957, 1.84810612949142,
         -0.010001524943921, 0.0177817817237623, -3.13463360611551e-19, -2.84412596786031e-07, 1.5198891597491e-07, -3.28833518529465e-08, 65804.304740038,
         5.67268266666667e+16, 0.00135903891078046, 0.000281781723753344, 2.84412596786031e-07, 41329.0870364446, 990.74980130129, 3.41311756066058}},
        {61,
         {-0.00625947347707577, 0.0159441138183307, -1.96082985717603e-06, 2.03677519972099e-06, -1.04479886322314e-06, -1.15670640597015e-06, 5991.07990773044,
         8131.30918013112, 0.00404882511294339, 0.00155588618167726, 2.03677519972099e-06, 3500.3049106031, 763.896861023443, 8.75447468271888,
         0.0170903268400023, 0.0121246825072978, -0.000312114453304534, 0.00038534570128972, -0.000196497328242254, -0.000201223121840011, 86.9748560597848,
         38.8469113779477, 0.00593296561546932, 0.00537531749276132, 0.00038534570128972, 29.4845123225279, 13.9493381521335, 43.5182342906329}},
        {100,
         {-0.00463549967514365, 0.0157545379343058, -3.81976553221644e-06, 3.8385872054476e-06, -2.02670696837934e-06, -2.25656047725346e-06, 2287.20764642677,
         4124.47774645585, 0.00308836690509628, 0.00174546206570103, 3.8385872054476e-06, 1368.61694433966, 454.714709418072, 12.440289350816,
         0.00632498782855427, 0.0136507117454689, -0.00489820436296532, 0.00573134674303835, -0.00303542420487633, -0.0030380119139932, 2.08372451481191,
         2.78688081058442, 0.000508728936379673, 0.00384928825581188, 0.00573134674303835, 0.16745455606558, 0.671620201741844, 227.031919928941}},
        {111,
         {-0.0251789916051822, 0.0296018840181964, -4.4142363958265e-08, -4.55986754410722e-08, 3.15121175098271e-07, -2.5234251593708e-07, 79902.5695348149,
         670600.334095923, 0.0275676874960961, 0.0303981159818343, 4.55986754410722e-08, 109247.097714481, 666644.714737782, 3.39484777858037,
         -0.000237552787150347, 0.0275801318967082, -2.87369090179977e-05, -2.48451832010037e-05, 4.99383114874098e-06, -5.19536645278685e-06, 47.5692469518593,
         959.74594482082, 0.0147567614069946, 0.0324198681033231, 2.48451832010037e-05, 2840.36969116566, 1304.87538936776, 6.17876165490669}},
        {160,
         {-0.0273910249283126, 0.0304103833537933, -2.13567363403339e-07, -2.22827983312699e-07, 2.69869346468027e-07, -3.30995171301868e-07, 101497.355245412,
         142392.465165012, 0.0249287248056445, 0.0295896166462373, 2.22827983312699e-07, 75314.4666962812, 132791.295807375, 3.41884777858037,
         -0.013289551485598, 0.0321859958367439, -0.00219388620220277, -0.00271464742548121, 9.15665596690147e-05, 8.10307045525857e-05, 145.135424260075,
         14.6707681576317, 0.000173576464816527, 0.0278140041631088, 0.00271464742548121, 2.14210731320845, 10.2458993024401, 46.5986923211471}},
        {210,
         {-0.0260517644369132, 0.0308296519836785, -4.40700427354469e-07, -4.39847063058115e-07, 4.38563728683911e-07, -5.68663859193143e-07, 59402.460196816,
         69956.0292436051, 0.0210738525349347, 0.0291703480163522, 4.39847063058115e-07, 37058.5402857071, 66319.2970155131, 3.71907839782379,
         -0.0220925198936337, 0.033974859824756, -0.0170310367579253, -0.0205603704773105, 0.000591812324996591, 0.000582832447441402, 37.3302801589355,
         1.9948791320027, 0.00175663905534318, 0.0260251401751788, 0.0205603704773105, 3.01396921714759, 1.26579140214905, 107.397410156826}},
    };
    const auto same = [](const std::string& name, double got, double want) {
        if (name.rfind("vk", 0) == 0 || name.rfind("rk", 0) == 0)
            got = std::min(std::fabs(got), 1e12), want = std::min(std::fabs(want), 1e12);
        if (name == "hU" && std::fabs(want) < 1e-12)
            return std::fabs(got - want) <= 1e-15;
        const double tolerance = name.rfind("Kniklengte", 0) == 0 ? 1e-12 : 1e-8;
        return std::fabs(got - want) <= tolerance * std::fabs(want);
    };
    for (const auto& p : pinned) {
        const TLoggedMember& m = log[static_cast<size_t>(p.Member - 1)];
        EXPECT_EQ(m.FirstBar, 4 * p.Member - 3);
        ASSERT_EQ(m.Values.size(), 28u);
        for (size_t k = 0; k < 28; ++k) {
            const std::string want = k % 14 == 13 ? (k < 14 ? "Kniklengte Y" : "Kniklengte Z") : names[k % 14];
            SCOPED_TRACE(testing::Message() << "member " << p.Member << " value " << k << " " << want);
            EXPECT_EQ(m.Values[k].first, want);
            EXPECT_TRUE(same(want, m.Values[k].second, p.Values[k]))
                << m.Values[k].second << " pinned " << p.Values[k];
        }
        // Every bar of the member carries the member's lengths.
        for (int32_t b = 4 * p.Member - 3; b <= 4 * p.Member; ++b) {
            EXPECT_EQ(BarTable[b]->BucklingLengthY, BarTable[4 * p.Member - 3]->BucklingLengthY);
            EXPECT_NEAR(BarTable[b]->BucklingLengthY, p.Values[13], 1e-12 * p.Values[13]);
            EXPECT_NEAR(BarTable[b]->BucklingLengthZ, p.Values[27], 1e-12 * p.Values[27]);
        }
    }
    // All members: the sums of the lengths (a length moves in steps of 0.001 L, far above 1e-12 of the
    // sum) and of log(1 + spring) over the four capped springs of every axis (each term moves by the
    // spring's relative rounding, up to 5e-10).
    double sumY = 0, sumZ = 0, springs = 0;
    for (const TLoggedMember& m : log)
        for (const auto& [name, value] : m.Values) {
            if (name == "Kniklengte Y")
                sumY += value;
            else if (name == "Kniklengte Z")
                sumZ += value;
            else if (name.rfind("rk", 0) == 0 || name.rfind("vk", 0) == 0)
                springs += std::log1p(std::min(std::fabs(value), 1e12));
        }
    EXPECT_NEAR(sumY, 1188.0082538403794, 1e-12 * 1188.0082538403794);
    EXPECT_NEAR(sumZ, 9443.0966300688888, 1e-12 * 9443.0966300688888);
    EXPECT_NEAR(springs, 12510.949910887517, 1e-6);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
}

namespace {

// The codes of the solver's messages about the stiffness matrix: a zero pivot (a mechanism) and a
// negative one.
constexpr int kZeroPivot = 187;
constexpr int kNegativePivot = 189;

bool PivotMessageShown(const TRecordingMessageUi& Ui)
{
    return std::any_of(Ui.Shown.begin(), Ui.Shown.end(),
                       [](const auto& m) { return m.Number == kZeroPivot || m.Number == kNegativePivot; });
}

// A simply supported beam of span L in two bars along X from (X, Y): a pin (X, Y and Z held) at its start,
// a roller (Y and Z held) at its end, as the support buttons of a plane frame give them.
constexpr double kSpan = 6.0;
void BuildSimpleBeam(double X, double Y)
{
    const int32_t a = AddModelNode(X, Y, 0), m = AddModelNode(X + kSpan / 2, Y, 0), b = AddModelNode(X + kSpan, Y, 0);
    for (int k = 0; k < 3; ++k)
        NodeTable[a]->Support[k] = SupportRestrained;
    NodeTable[b]->Support[1] = NodeTable[b]->Support[2] = SupportRestrained;
    AddBar(a, m, Section());
    AddBar(m, b, Section());
}

// Two separate simply supported beams, made a plane model as a design run makes it before it starts:
// the supported nodes are then held out of the plane, rotations about X and Y included.
void BuildTwoSimpleBeams(double SecondX, double SecondY)
{
    AddCombination("G", {{0, 1.0}});
    BuildSimpleBeam(0, 0);
    BuildSimpleBeam(SecondX, SecondY);
    MakeStructure2D();
}

struct TBeamLayout {
    const char* Name;
    double SecondX, SecondY;
};
const TBeamLayout kBeamLayouts[] = {
    {"in one line", 8.0, 0.0},
    {"side by side", 0.0, 3.0},
    {"staggered", 2.5, 4.0},
};

} // namespace

// A design run relaxes the rotations about X and Y of every node that is not fully fixed, so that a bar's
// end restraint comes from the frame. Along a simply supported beam nothing but those supports held the
// beam's twist about its own axis: relaxed, the beam would turn freely, a mechanism of the run's own
// making. The run holds that twist again, says nothing, and computes the lengths: simply supported in
// and out of the plane (the supports hold Z), k = 1 about both axes, each bar carrying its member's
// length L = 6 m (the lengths of the bars alone would be 3 m).
TEST_F(BucklingLengthRunTest, SimplySupportedBeamsOfADesignRunBuckleOverTheirSpanWithoutAMessage)
{
    for (const TBeamLayout& layout : kBeamLayouts) {
        SCOPED_TRACE(layout.Name);
        Reset();
        InitializeModelResults();
        Ui.Shown.clear();
        BuildTwoSimpleBeams(layout.SecondX, layout.SecondY);
        const auto supportsOf = [](int32_t n) {
            std::array<double, 6> s{};
            std::copy(std::begin(NodeTable[n]->Support), std::end(NodeTable[n]->Support), s.begin());
            return s;
        };
        std::vector<std::array<double, 6>> supports;
        for (int32_t n = 1; n <= NodeCount; ++n)
            supports.push_back(supportsOf(n));
        // The engineer's model holds.
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_TRUE(Ui.Shown.empty());

        ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, true, nullptr));
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        for (int32_t b = 1; b <= BarCount; ++b) {
            SCOPED_TRACE(testing::Message() << "bar " << b);
            // The search ends less than 0.001 L below the exact length.
            EXPECT_NEAR(BarTable[b]->BucklingLengthY, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
            EXPECT_NEAR(BarTable[b]->BucklingLengthZ, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
        }
        for (int32_t n = 1; n <= NodeCount; ++n)
            EXPECT_EQ(supportsOf(n), supports[static_cast<size_t>(n - 1)]) << "node " << n;

        // The lengths of one bar, as the check dialogs' button asks for them, relax the same supports.
        double ly = 0, lz = 0;
        ASSERT_TRUE(ComputeBarBucklingLengths(4, ly, lz));
        EXPECT_NEAR(ly, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
        EXPECT_NEAR(lz, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
    }
}

// A structure that is a mechanism as the engineer gave it is still told so: two beams on rollers only,
// nothing holds them along X. The relaxed analysis says nothing of its own; the analyses on the
// engineer's supports report the mechanism.
TEST_F(BucklingLengthRunTest, AMechanismOfTheEngineersModelIsStillReported)
{
    BuildTwoSimpleBeams(8.0, 0.0);
    NodeTable[1]->Support[0] = 0.0;
    NodeTable[4]->Support[0] = 0.0;
    RunAnalysis(Headless());
    EXPECT_FALSE(ResultsAvailable);
    ASSERT_TRUE(PivotMessageShown(Ui)) << "the engineer's analysis";
    Ui.Shown.clear();
    EXPECT_FALSE(RunBucklingLengthCalculation(0, 1, true, nullptr));
    EXPECT_TRUE(PivotMessageShown(Ui));
    EXPECT_EQ(NodeTable[1]->Support[3], SupportRestrained) << "the relaxed supports are back";
}

namespace {

// Gaussian elimination with partial pivoting of a small dense system A x = b.
template <size_t N>
std::array<double, N> Solve(std::array<std::array<double, N>, N> A, std::array<double, N> b)
{
    for (size_t c = 0; c < N; ++c) {
        size_t p = c;
        for (size_t r = c + 1; r < N; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[p][c]))
                p = r;
        std::swap(A[c], A[p]);
        std::swap(b[c], b[p]);
        for (size_t r = c + 1; r < N; ++r) {
            const double f = A[r][c] / A[c][c];
            for (size_t k = c; k < N; ++k)
                A[r][k] -= f * A[c][k];
            b[r] -= f * b[c];
        }
    }
    std::array<double, N> x{};
    for (size_t c = N; c-- > 0;) {
        double t = b[c];
        for (size_t k = c + 1; k < N; ++k)
            t -= A[c][k] * x[k];
        x[c] = t / A[c][c];
    }
    return x;
}

} // namespace

// A portal on pinned feet, as a design run sees it. The relaxed rotations leave no twist free here (the
// beam's twist bends the columns out of the plane and the columns' twist bends the beam), so nothing is
// held and nothing is said. The left column's length in the plane, worked by hand the way the method
// works it:
//  1. The column alone carries a uniform load q across it. Slope-deflection (members axially rigid,
//     clockwise positive, chord rotation psi = sway / h of both columns; Ic = Ib = I):
//       M12 = kc (2 t1 + t2 - 3 psi) - q h^2 / 12      M21 = kc (2 t2 + t1 - 3 psi) + q h^2 / 12
//       M23 = kb (2 t2 + t3)                             M32 = kb (2 t3 + t2)
//       M34 = kc (2 t3 + t4 - 3 psi)                     M43 = kc (2 t4 + t3 - 3 psi)
//     with kc = 2 E I / h, kb = 2 E I / L; the pinned feet M12 = M43 = 0, the joints M21 + M23 = 0 and
//     M32 + M34 = 0, and the storey (M12 + M21 + M34 + M43) / h + q h / 2 = 0.
//  2. The springs at the column's top: rotational C = |M21| / |t2|, translational S = |H4| / |sway| with
//     H4 = (M34 + M43) / h the shear the right column takes; at the foot the pin: no rotational spring,
//     the translation held.
//  3. A column pinned at its foot with the springs C and S at its top buckles where
//       (C k cos kh - E I k^2 sin kh)(S h - E I k^2) - C S sin kh = 0
//     (w = a sin ks + c s, with E I w'' + C w' = 0 and S w - E I w''' - P w' = 0 at the top); the length
//     is pi / k for the smallest root. It lies well below the 2.48 h of the alignment chart for a pinned
//     sway portal loaded on both columns: here the right column, not loaded, props the left one.
// Each column is one bar, so the member's first bar is its last: its results count once.
TEST_F(BucklingLengthRunTest, PortalOnPinnedFeetGetsTheColumnLengthOfItsEndSprings)
{
    constexpr double h = H, L = 6.0, E = 2.1e8, q = BucklingLoadIntensity;
    TTestSection s = Section();
    s.A = 5380e3; // near rigid axially, as the hand calculation takes the members
    AddCombination("G", {{0, 1.0}});
    const int32_t n1 = AddModelNode(0, 0, 0), n2 = AddModelNode(0, h, 0), n3 = AddModelNode(L, h, 0),
                  n4 = AddModelNode(L, 0, 0);
    Fix(n1, false);
    Fix(n4, false);
    const int32_t left = AddBar(n1, n2, s);
    AddBar(n2, n3, s);
    const int32_t right = AddBar(n4, n3, s);
    MakeStructure2D();
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);

    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, true, nullptr));
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;

    // 1. Unknowns t1, t2, t3, t4, psi.
    const double EI = E * I, kc = 2 * EI / h, kb = 2 * EI / L, fem = q * h * h / 12;
    const std::array<std::array<double, 5>, 5> A = {{
        {2 * kc, kc, 0, 0, -3 * kc},                                    // M12 = 0
        {kc, 2 * kc + 2 * kb, kb, 0, -3 * kc},                          // M21 + M23 = 0
        {0, kb, 2 * kb + 2 * kc, kc, -3 * kc},                          // M32 + M34 = 0
        {0, 0, kc, 2 * kc, -3 * kc},                                    // M43 = 0
        {3 * kc / h, 3 * kc / h, 3 * kc / h, 3 * kc / h, -12 * kc / h}, // storey
    }};
    const std::array<double, 5> t = Solve(A, {fem, -fem, 0.0, 0.0, -q * h / 2});
    const double psi = t[4], sway = psi * h;
    const double M21 = kc * (2 * t[1] + t[0] - 3 * psi) + fem;
    const double M34 = kc * (2 * t[2] + t[3] - 3 * psi), M43 = kc * (2 * t[3] + t[2] - 3 * psi);
    // 2.
    const double C = std::fabs(M21) / std::fabs(t[1]);
    const double S = std::fabs((M34 + M43) / h) / std::fabs(sway);
    // 3. The smallest root, found by stepping k up to the first change of sign, then halving.
    const auto f = [&](double k) {
        return (C * k * std::cos(k * h) - EI * k * k * std::sin(k * h)) * (S * h - EI * k * k) -
               C * S * std::sin(k * h);
    };
    double lo = 1e-3;
    while (f(lo + 1e-3) * f(lo) > 0)
        lo += 1e-3;
    double hi = lo + 1e-3;
    for (int i = 0; i < 200; ++i) {
        const double m = (lo + hi) / 2;
        (f(m) * f(lo) > 0 ? lo : hi) = m;
    }
    const double length = kPi / lo;
    EXPECT_GT(length, h);
    EXPECT_LT(length, 2 * h);
    // The method's search ends less than 0.001 h below its root (7.06 m, k = 1.76).
    EXPECT_NEAR(length, 7.058, 0.001);
    EXPECT_NEAR(BarTable[left]->BucklingLengthY, length - 0.0005 * h, 0.0006 * h);
    EXPECT_NEAR(BarTable[right]->BucklingLengthY, BarTable[left]->BucklingLengthY, 1e-9) << "symmetry";
    // Out of the plane both ends of a column are held in Z and turn nearly freely (the beam's twist, held
    // at the far joint only by the other column's bending, adds next to nothing): k = 1.
    for (const int32_t column : {left, right})
        EXPECT_NEAR(BarTable[column]->BucklingLengthZ, h - 0.0005 * h, 0.0006 * h) << "column " << column;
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
