// Whole buckling-length runs through the analysis driver: the lengths of columns whose closed form is
// known, and the model as it was afterwards.

#include "AnalysisDriverFixture.h"
#include "EnglishTexts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/BucklingLengthRun.h"
#include "design/ReinforcementDesignRun.h"
#include "base/UnitTable.h"
#include "model/MemberLength.h"
#include "design/FrameCriticalLoad.h"
#include "base/LanguageTable.h"
#include "codes/TCheckNorm.h"
#include "design/SteelTimberDesignRun.h"
#include "design/TBendingLength.h"
#include "input/StructureWindowCommands.h"
#include "model/FileState.h"
#include "model/TFixedSectionRecord.h"
#include "model/TFixedMaterialRecord.h"
#include "model/ByteImage.h"
#include "model/TMaterialProperties.h"
#include "platform/TIniFile.h"
#include "model/ComputedLengths.h"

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

// In debug mode every member leaves two pictures beside the log: the front view with the member marked,
// under load group 49 and then 50, named by the folder prefix, the member number and the group.
TEST_F(BucklingLengthRunTest, DebugModeSavesAPictureOfEachMemberPerUnitLoadGroup)
{
    const int32_t top = BuildColumn();
    const int32_t far = AddModelNode(H, H, 0);
    NodeTable[far]->Support[1] = SupportRestrained;
    NodeTable[far]->Support[2] = SupportRestrained;
    AddBar(top, far, Section());
    const std::string prefix = Folder.Path;
    TIniFile(Folder.File("Halbek.ini")).WriteString("KnikLengte", "Debug", prefix);
    struct TPicture {
        int32_t View, Group;
        std::string Path;
        std::vector<int32_t> Marked, Member;
    };
    std::vector<TPicture> pictures;
    TBucklingAnalysisServices services = BucklingAnalysisServices();
    services.SaveViewPicture = [&pictures](int32_t View, const std::string& Path) {
        TPicture p{View, CurrentLoadGroup, Path, {}, {}};
        const size_t blank = Path.rfind(' ');
        const int32_t member = std::stoi(Path.substr(Path.find_last_not_of("0123456789", blank - 1) + 1));
        for (int32_t b = 1; b <= BarCount; ++b) {
            if (BarTable[b]->Selected[1])
                p.Marked.push_back(b);
            if (BarTable[b]->MemberNumber == member)
                p.Member.push_back(b);
        }
        pictures.push_back(p);
    };
    SetBucklingAnalysisServices(services);
    const int32_t keptGroup = CurrentLoadGroup;
    CurrentLoadGroup = 3;
    const bool ran = RunBucklingLengthCalculation(0, 1);
    const int32_t groupAfter = CurrentLoadGroup;
    CurrentLoadGroup = keptGroup;
    ASSERT_TRUE(ran);
    EXPECT_EQ(groupAfter, 3);
    ASSERT_FALSE(pictures.empty());
    ASSERT_EQ(pictures.size() % 2, 0u);
    std::vector<int32_t> pictured;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const TPicture& p = pictures[i];
        SCOPED_TRACE(p.Path);
        const int32_t group = i % 2 == 0 ? 49 : 50;
        EXPECT_EQ(p.View, 2);
        EXPECT_EQ(p.Group, group);
        ASSERT_EQ(p.Path.rfind(prefix, 0), 0u);
        const std::string name = p.Path.substr(prefix.size());
        EXPECT_EQ(name.substr(name.find(' ')), " " + std::to_string(group) + ".bmp");
        EXPECT_FALSE(p.Marked.empty());
        EXPECT_EQ(p.Marked, p.Member) << "the marked bars are the member's";
        if (i % 2 == 1) {
            EXPECT_EQ(name.substr(0, name.find(' ')), pictures[i - 1].Path.substr(prefix.size(), name.find(' ')));
        }
        pictured.insert(pictured.end(), p.Marked.begin(), p.Marked.end());
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_NE(std::find(pictured.begin(), pictured.end(), b), pictured.end()) << "bar " << b;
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

TEST_F(BucklingLengthRunTest, AFailedMemberAnalysisStopsWithOneMessageAndChangesNoLength)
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
        // The preliminary analysis and member 1, alone and with the column beside it that sways with it.
        if (++calls <= 3)
            FServices.RunAnalysis(c);
        else
            ResultsAvailable = false;
    };
    SetBucklingAnalysisServices(failing);
    EXPECT_FALSE(RunBucklingLengthCalculation(0, 1, true, nullptr));
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Number, 35503);
    EXPECT_NE(Ui.Shown[0].Text.find("5"), std::string::npos); // the second member's first bar
    // All or nothing: the first member, computed before the failure, keeps the lengths it had as well.
    for (int32_t b = 1; b <= 8; ++b)
        EXPECT_EQ(BarTable[b]->BucklingLengthY, 1.25) << "bar " << b;
    // The supports relaxed for the run are back.
    EXPECT_EQ(NodeTable[6]->Support[3], SupportRestrained);
    EXPECT_EQ(calls, 4);
}

TEST_F(BucklingLengthRunTest, OneBarsLengthsLeaveTheBarAsItWas)
{
    BuildColumn();
    BarTable[2]->BucklingLengthY = -0.7;
    BarTable[2]->BucklingLengthZ = 3.0;
    double ly = 0, lz = 0;
    ASSERT_TRUE(ComputeBarBucklingLengths(2, ly, lz));
    EXPECT_NEAR(ly, 2 * H, Tol);
    EXPECT_EQ(lz, 3.0); // out of its plane the bar keeps the length it has
    EXPECT_EQ(BarTable[2]->BucklingLengthY, -0.7);
    EXPECT_EQ(BarTable[2]->BucklingLengthZ, 3.0);
    // Only bar 2 was in the run.
    EXPECT_EQ(BarTable[1]->BucklingLengthY, -1.0); // a new bar's factor 1 on its system length
}

TEST_F(BucklingLengthRunTest, SharedFactorisationGivesTheLengthsOfOneFactorisationPerMember)
{
    // A portal of two bays: three columns of four bars (the middle foot pinned), two beams of three bars.
    // The member runs change only the loads (each column is analysed alone and once more with the two
    // columns beside it that sway with it), so the stiffness is the same in all of them: one factorisation
    // serves them all, and the lengths are those of a run that factorises per member.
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
    // Five members (3 columns, 2 beams in one line) and one run of the storey's three columns, whose loads
    // for each column are those of the first, scaled.
    EXPECT_EQ(rShared, 5);
    ASSERT_EQ(own.size(), shared.size());
    for (size_t b = 0; b < own.size(); ++b) {
        SCOPED_TRACE(testing::Message() << "bar " << b + 1);
        // In the plane (about y, these bars turned by nothing) computed; out of it the entered factor stays.
        EXPECT_GT(own[b][0], 0.0);
        EXPECT_NEAR(shared[b][0], own[b][0], 1e-9 * std::fabs(own[b][0]));
        EXPECT_EQ(own[b][1], -1.0);
        EXPECT_EQ(shared[b][1], -1.0);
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
    // The values of the run (the log's 15 digits) since a column is analysed with the columns of its storey
    // swaying with it, every bar of each loaded along one direction (the top bar of these columns is drawn
    // downwards): the columns' springs are those of that run, and a column's ends translate against each
    // other (one end rigid, the other free); its length then comes from the frame's critical load. The beams, held at their ends by the columns' axial
    // stiffness, keep the in-plane values of the run as it stood when the benchmark was first measured. A
    // translational spring is capped at 1e12 where it enters the length, and a displacement that a support
    // holds (below 1e-12 m) is the penalty's round-off: those two are compared as the length uses them.
    // The springs and end values are differences of unit-load displacements: the order in which the
    // factorisation rounds moves the smallest of them by up to 5e-10 of their value, so they are held to
    // 1e-8; the lengths an engineer reads are held to 1e-12.
    const struct {
        int32_t Member;
        std::array<double, 14> Values;
    } pinned[] = {
        {1,
         {-0.0419692082290566, 0.033800006840867, 2.11538919003753e-20, 2.03562891877657e-06, -1.1632165250142e-06, -8.67865765229066e-07, 36080.3060535476,
          1000000000000, 0.0150808157139471, 0.00119999315915056, 2.03562891877657e-06, 17376.8989608279, 0, 6.12266804270513}},
        {6,
         {-0.04364390250673, 0.0352402689403058, -4.23554347033447e-21, 2.03473259404512e-06, -1.16270433945335e-06, -9.4455003789608e-07, 37536.5439224638,
          1000000000000, 0.0184470387843092, 0.000240268940288002, 2.03473259404512e-06, 19529.9751672222, 0, 5.95727914416875}},
        {61,
         {-0.0399160000802445, 0.0356771318103892, -1.13775108729388e-06, 4.14997750555735e-06, -1.89874112443266e-06, -2.09062811980231e-06, 21022.3497909286,
          1000000000000, 0.0237039612560894, 0.000677131810373044, 4.14997750555735e-06, 11338.2007213846, 0, 7.29446205561097}},
        {100,
         {-0.0313394154800842, 0.0306346112458535, -1.19753918529705e-06, 4.33113564398181e-06, -1.84465282496503e-06, -2.01391966810968e-06, 16989.3299465055,
          1000000000000, 0.0146317238803686, 0.00436538875416567, 4.33113564398181e-06, 7265.29668092588, 0, 8.28604364528604}},
        {111,
         {-0.0251789916051822, 0.0296018840181964, -4.41423639582649e-08, -4.55986754410722e-08, 3.15121175098271e-07, -2.52342515937083e-07, 79902.5695348151,
          670600.334095925, 0.027567687496096, 0.0303981159818343, 4.55986754410722e-08, 109247.097714479, 666644.714737782, 3.39484777858037}},
        {160,
         {-0.0273910249283126, 0.0304103833537933, -2.13567363403331e-07, -2.228279833127e-07, 2.69869346468021e-07, -3.30995171301853e-07, 101497.355245414,
          142392.465165017, 0.0249287248056444, 0.0295896166462373, 2.228279833127e-07, 75314.4666962846, 132791.295807374, 3.41884777858037}},
        {210,
         {-0.0260517644369132, 0.0308296519836784, -4.40700427354452e-07, -4.39847063058112e-07, 4.38563728683907e-07, -5.68663859193122e-07, 59402.4601968164,
          69956.0292436076, 0.0210738525349346, 0.0291703480163522, 4.39847063058112e-07, 37058.5402857082, 66319.2970155133, 3.71907839782379}},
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
        // In the plane only (about y): the lengths out of the plane stay as entered.
        ASSERT_EQ(m.Values.size(), 14u);
        for (size_t k = 0; k < 14; ++k) {
            const std::string want = k == 13 ? "Kniklengte Y" : names[k];
            SCOPED_TRACE(testing::Message() << "member " << p.Member << " value " << k << " " << want);
            EXPECT_EQ(m.Values[k].first, want);
            EXPECT_TRUE(same(want, m.Values[k].second, p.Values[k]))
                << m.Values[k].second << " pinned " << p.Values[k];
        }
        // Every bar of the member carries the member's lengths.
        for (int32_t b = 4 * p.Member - 3; b <= 4 * p.Member; ++b) {
            EXPECT_EQ(BarTable[b]->BucklingLengthY, BarTable[4 * p.Member - 3]->BucklingLengthY);
            // A beam keeps the length of its run; a column's follows its storey's share of the frame's
            // critical load.
            if (p.Member > 110) {
                EXPECT_NEAR(BarTable[b]->BucklingLengthY, p.Values[13], 1e-12 * p.Values[13]);
            }
            EXPECT_EQ(BarTable[b]->BucklingLengthZ, -1.0);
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
    // The columns' lengths from the frame's critical load under equal floor loads (no forces in this
    // frame's combination): each storey's columns alike, longer upwards as their share of the load drops.
    double columns = 0;
    for (int32_t member = 1; member <= 110; ++member)
        columns += BarTable[4 * member - 3]->BucklingLengthY;
    EXPECT_NEAR(columns, 845.30829341538822, 1e-9 * 845.30829341538822);
    for (int32_t j = 0; j < 10; ++j)
        for (int32_t i = 1; i <= 10; ++i)
            EXPECT_NEAR(BarTable[4 * (11 * j + i) + 1]->BucklingLengthY, BarTable[4 * 11 * j + 1]->BucklingLengthY,
                        1e-9 * BarTable[4 * 11 * j + 1]->BucklingLengthY)
                << "storey " << j + 1;
    // Every column sways with its storey: none buckles in the plane over less than its own 3.5 m.
    for (int32_t b = 1; b <= 440; ++b)
        EXPECT_GE(BarTable[b]->BucklingLengthY, 3.5) << "bar " << b;
    EXPECT_NEAR(sumY, 1136.9933239281488, 1e-12 * 1136.9933239281488);
    EXPECT_EQ(sumZ, 0.0);
    EXPECT_NEAR(springs, 9841.6575303076734, 1e-6);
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
            EXPECT_EQ(BarTable[b]->BucklingLengthZ, -1.0) << "out of the plane as entered";
        }
        for (int32_t n = 1; n <= NodeCount; ++n)
            EXPECT_EQ(supportsOf(n), supports[static_cast<size_t>(n - 1)]) << "node " << n;

        // The lengths of one bar, as the check dialogs' button asks for them, relax the same supports.
        double ly = 0, lz = 0;
        ASSERT_TRUE(ComputeBarBucklingLengths(4, ly, lz));
        EXPECT_NEAR(ly, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
        EXPECT_NEAR(lz, kSpan, 1e-9) << "out of the plane the entered factor 1 on the member";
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

namespace {

// The smallest root in (a, b) of f, which changes sign there once, by halving.
template <typename F>
double RootOf(F f, double a, double b)
{
    const double fa = f(a);
    for (int i = 0; i < 200; ++i) {
        const double m = (a + b) / 2;
        ((f(m) > 0) == (fa > 0) ? a : b) = m;
    }
    return (a + b) / 2;
}

// Rolled sections of a steel table (mm units), the strong axis y in the plane of the frame.
TTestSection Hea200()
{
    TTestSection s;
    s.Name = "HEA 200";
    s.A = 5380, s.Iy = 3692e4, s.Iz = 1336e4, s.It = 20.98e4, s.Wy = 388.6e3, s.Wz = 133.6e3;
    return s;
}
TTestSection Ipe300()
{
    TTestSection s;
    s.Name = "IPE 300";
    s.A = 5381, s.Iy = 8356e4, s.Iz = 603.8e4, s.It = 20.12e4, s.Wy = 557.1e3, s.Wz = 80.5e3;
    return s;
}

// A square concrete column of 300 x 300 mm (E = 33 GPa).
TTestSection Concrete300()
{
    TTestSection s;
    s.Name = "300x300";
    s.Shape = 1;
    s.Dims[0] = s.Dims[1] = 300;
    s.A = 90000, s.Iy = s.Iz = 6.75e8, s.It = 1.141e9, s.Wy = s.Wz = 4.5e6;
    s.E = 3.3e7;
    return s;
}

// A one-bay portal: columns of height h at x = 0 and x = Span, each one bar from its foot up, and a beam
// of one bar rigidly joined to both tops; the feet pinned, or fixed when Fixed; made a plane frame. The
// bars are the left column, the beam and the right column.
void BuildOneBayPortal(const TTestSection& Column, const TTestSection& Beam, double h, double Span, bool Fixed,
                       const TTestSection* RightColumn = nullptr)
{
    AddCombination("G", {{0, 1.0}});
    const int32_t n1 = AddModelNode(0, 0, 0), n2 = AddModelNode(0, h, 0), n3 = AddModelNode(Span, h, 0),
                  n4 = AddModelNode(Span, 0, 0);
    Fix(n1, Fixed);
    Fix(n4, Fixed);
    AddBar(n1, n2, Column);
    AddBar(n2, n3, Beam);
    AddBar(n4, n3, RightColumn ? *RightColumn : Column);
    MakeStructure2D();
}

} // namespace

// A portal whose columns are held at the top by a beam rigid with them and by nothing else. Unbraced, both
// columns sway together: neither props the other and the beam bends in double curvature, 6 E Ib / Lb at
// each top; the column buckles, free to sway at its top, where
//     on pinned feet   x tan x = 6 (Ib / Lb) / (Ic / h)          (x below pi / 2)
//     on fixed feet    x / tan x = -6 (Ib / Lb) h / Ic           (x between pi / 2 and pi)
// with l = pi h / x. Braced, both columns buckle together, the beam in single curvature (2 E Ib / Lb at the
// top) and the top held: with beta = 2 (Ib / Lb) h / Ic and u = pi h / l,
//     on pinned feet   tan u = beta u / (u^2 + beta)             (u between pi and 4.4934)
//     on fixed feet    (sin u - u)(u^2 cos u + beta u sin u) = (cos u - 1)(u^2 sin u - beta u (cos u - 1))
//                                                              (u between 4.4934 and 2 pi)
// (w = A (sin kx - kx) + B (cos kx - 1) from the fixed foot, w = 0 and E I w'' + C w' = 0 at the top).
// Even a beam fixed at its far end (4 E Ib / Lb) could not bring the braced length below the root with beta
// doubled. Every path that computes lengths gives them: the command, a design run (supports relaxed), and
// the one-bar lengths of the check dialogs. The beam, held at its ends by the columns' axial stiffness, has
// the length of a member with the columns' rotational stiffness c E Ic / h at both ends (c = 3 on pinned
// feet, 4 on fixed ones; the tops held by the symmetry of its load) and its ends held:
//     tan v = -2 v / gamma,  gamma = c (Ic / h) Lb / Ib,    l = pi Lb / (2 v).
// Each column and the beam is one bar, so the member's first bar is its last: its results count once.
TEST_F(BucklingLengthRunTest, PortalsGetTheHandLengthsOfTheirColumnsInBothModes)
{
    const TTestSection equal = [] {
        TTestSection s = Section();
        s.A = 5380e3; // near rigid axially, as the hand calculation takes the members
        return s;
    }();
    struct TPortal {
        const char* Name;
        TTestSection Column, Beam;
        bool Fixed;
        double SwayLength, BracedLength; // what the hand equations give, written out as a check on them
    } portals[] = {
        {"pinned feet, HEA 200 columns, IPE 300 beam", Hea200(), Ipe300(), false, 8.877, 3.370},
        {"pinned feet, one section, axially rigid", equal, equal, false, 9.937, 3.617},
        {"fixed feet, HEA 200 columns, IPE 300 beam", Hea200(), Ipe300(), true, 4.428, 2.419},
    };
    constexpr double h = H, Lb = 6.0;
    enum class TPath { Command, DesignRun, OneBar };
    const struct {
        const char* Name;
        TPath Path;
        int32_t Mode;
    } paths[] = {
        {"command, unbraced", TPath::Command, 1},
        {"command, braced", TPath::Command, 2},
        {"design run", TPath::DesignRun, 1},
        {"one bar's lengths", TPath::OneBar, 1},
    };
    for (const TPortal& c : portals) {
        const double Ic = c.Column.Iy, Ib = c.Beam.Iy;
        const double r = 6 * (Ib / Lb) / (Ic / h);
        const double swayX =
            c.Fixed ? RootOf([r](double x) { return x / std::tan(x) + r; }, kPi / 2 + 1e-9, kPi - 1e-9)
                    : RootOf([r](double x) { return x * std::tan(x) - r; }, 1e-6, kPi / 2 - 1e-9);
        const auto bracedLength = [&](double beamFactor) {
            const double beta = beamFactor * (Ib / Lb) * h / Ic;
            if (!c.Fixed)
                return kPi * h / RootOf([beta](double u) { return std::tan(u) - beta * u / (u * u + beta); },
                                        kPi + 1e-9, 4.4934);
            return kPi * h / RootOf(
                                 [beta](double u) {
                                     return (std::sin(u) - u) * (u * u * std::cos(u) + beta * u * std::sin(u)) -
                                            (std::cos(u) - 1) * (u * u * std::sin(u) - beta * u * (std::cos(u) - 1));
                                 },
                                 4.4935, 2 * kPi - 1e-6);
        };
        const double sway = kPi * h / swayX, braced = bracedLength(2), farEndFixed = bracedLength(4);
        const double gamma = (c.Fixed ? 4 : 3) * (Ic / h) * Lb / Ib;
        const double beam =
            kPi * Lb / (2 * RootOf([gamma](double v) { return std::tan(v) + 2 * v / gamma; }, kPi / 2 + 1e-9, kPi - 1e-9));
        EXPECT_NEAR(sway, c.SwayLength, 0.0005) << c.Name;
        EXPECT_NEAR(braced, c.BracedLength, 0.0005) << c.Name;
        for (const auto& p : paths) {
            SCOPED_TRACE(testing::Message() << c.Name << ", " << p.Name);
            Reset();
            InitializeModelResults();
            Ui.Shown.clear();
            BuildOneBayPortal(c.Column, c.Beam, h, Lb, c.Fixed);
            RunAnalysis(Headless());
            ASSERT_TRUE(ResultsAvailable);
            double left = 0, right = 0, beamLength = 0, outOfPlane = 0;
            if (p.Path == TPath::OneBar) {
                double ly = 0, lz = 0;
                ASSERT_TRUE(ComputeBarBucklingLengths(1, ly, lz));
                left = ly, outOfPlane = lz;
                ASSERT_TRUE(ComputeBarBucklingLengths(3, ly, lz));
                right = ly;
                ASSERT_TRUE(ComputeBarBucklingLengths(2, ly, lz));
                beamLength = ly;
            } else {
                ASSERT_TRUE(RunBucklingLengthCalculation(0, p.Mode, p.Path == TPath::DesignRun, nullptr));
                left = BarTable[1]->BucklingLengthY, right = BarTable[3]->BucklingLengthY;
                beamLength = BarTable[2]->BucklingLengthY, outOfPlane = BarTable[1]->BucklingLengthZ;
            }
            for (const auto& m : Ui.Shown)
                ADD_FAILURE() << m.Number << " " << m.Text;
            const double want = p.Mode == 1 ? sway : braced;
            EXPECT_NEAR(left, want, 0.02 * want) << "hand " << want;
            EXPECT_NEAR(right, left, 1e-6) << "symmetry";
            if (p.Mode == 2)
                EXPECT_GT(left, farEndFixed) << "below what a beam fixed at its far end gives";
            else
                EXPECT_GT(left, c.Fixed ? h : 2 * h) << "a sway column buckles over more than its height (twice "
                                                         "on a pinned foot)";
            EXPECT_NEAR(beamLength, beam, 0.02 * beam);
            // Out of the plane a plane frame holds nothing the run could see: a new bar's factor 1 on its
            // length stays, and the one bar's lengths give it as a length.
            if (p.Path == TPath::OneBar)
                EXPECT_NEAR(outOfPlane, h, 1e-9);
            else
                EXPECT_EQ(outOfPlane, -1.0);
        }
    }
}

// The columns of a storey sway together: no column of these frames, equally loaded, buckles over less than
// its own height; one hinged at both ends, which cannot sway on its own, leans on the frame and buckles over
// its height. A column beside a much stiffer one is propped by it: it buckles between its ends, over less than
// its height but not less than half of it. A column held by a diagonal is not a sway column: its length stays
// below its height.
TEST_F(BucklingLengthRunTest, NoColumnOfAnUnbracedFrameBucklesOverLessThanItsHeight)
{
    constexpr double h = H, Lb = 6.0;
    TTestSection heavy = Hea200();
    heavy.Name = "HEA 400";
    heavy.A = 15900, heavy.Iy = 45070e4, heavy.Iz = 8564e4;
    const struct {
        const char* Name;
        std::function<void()> Build;
        std::vector<int32_t> Columns;
        bool Braced;
        int32_t Leaning = 0;            // the column hinged at both ends
        std::vector<int32_t> Propped{}; // columns propped by a stiffer one
    } frames[] = {
        {"portal on fixed feet", [] { BuildOneBayPortal(Hea200(), Ipe300(), h, Lb, true); }, {1, 3}, false},
        {"portal on pinned feet", [] { BuildOneBayPortal(Hea200(), Ipe300(), h, Lb, false); }, {1, 3}, false},
        {"portal, right column ten times stiffer",
         [&heavy] { BuildOneBayPortal(Hea200(), Ipe300(), h, Lb, true, &heavy); }, {3}, false, 0, {1}},
        {"two bays, the middle foot pinned",
         [] {
             AddCombination("G", {{0, 1.0}});
             int32_t tops[3] = {};
             for (int i = 0; i < 3; ++i) {
                 const int32_t foot = AddModelNode(Lb * i, 0, 0);
                 Fix(foot, i != 1);
                 tops[i] = AddModelNode(Lb * i, h, 0);
                 AddBar(foot, tops[i], Hea200());
             }
             AddBar(tops[0], tops[1], Ipe300());
             AddBar(tops[1], tops[2], Ipe300());
             MakeStructure2D();
         },
         {1, 2, 3}, false},
        {"two storeys",
         [] {
             AddCombination("G", {{0, 1.0}});
             int32_t nodes[3][2] = {};
             for (int j = 0; j < 3; ++j)
                 for (int i = 0; i < 2; ++i)
                     nodes[j][i] = AddModelNode(Lb * i, h * j, 0);
             Fix(nodes[0][0]);
             Fix(nodes[0][1]);
             for (int j = 0; j < 2; ++j)
                 for (int i = 0; i < 2; ++i)
                     AddBar(nodes[j][i], nodes[j + 1][i], Hea200());
             for (int j = 1; j < 3; ++j)
                 AddBar(nodes[j][0], nodes[j][1], Ipe300());
             MakeStructure2D();
         },
         {1, 2, 3, 4}, false},
        {"portal on fixed feet with a column hinged at both ends beside it",
         [] {
             BuildOneBayPortal(Hea200(), Ipe300(), h, Lb, true);
             const int32_t foot = AddModelNode(2 * Lb, 0, 0), top = AddModelNode(2 * Lb, h, 0);
             Fix(foot, false);
             AddBar(foot, top, Hea200());
             const int32_t beam = AddBar(3, top, Ipe300());
             BarTable[beam]->BendingReleaseY[1] = BarTable[beam]->BendingReleaseZ[1] = 0.0;
             MakeStructure2D();
         },
         {1, 3, 4}, false, 4},
        {"portal on pinned feet with a diagonal",
         [] {
             BuildOneBayPortal(Hea200(), Ipe300(), h, Lb, false);
             TTestSection rod = Hea200();
             rod.A = 1000, rod.Iy = rod.Iz = 1e4;
             const int32_t diagonal = AddBar(1, 3, rod);
             BarTable[diagonal]->TieRod = 1;
         },
         {1, 3}, true},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.Name);
        Reset();
        InitializeModelResults();
        Ui.Shown.clear();
        f.Build();
        ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, true, nullptr));
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        for (const int32_t c : f.Columns) {
            SCOPED_TRACE(testing::Message() << "column " << c);
            if (f.Braced) {
                EXPECT_LT(BarTable[c]->BucklingLengthY, h);
            } else {
                EXPECT_GE(BarTable[c]->BucklingLengthY, h);
            }
            // A column that cannot sway on its own leans on the frame and buckles between its ends.
            if (c == f.Leaning) {
                EXPECT_NEAR(BarTable[c]->BucklingLengthY, h, 0.001 * h);
            }
        }
        for (const int32_t c : f.Propped) {
            SCOPED_TRACE(testing::Message() << "propped column " << c);
            EXPECT_LT(BarTable[c]->BucklingLengthY, h);
            EXPECT_GT(BarTable[c]->BucklingLengthY, 0.5 * h);
        }
    }
}

namespace {

// An independent check of the frame's elastic critical load: the plane frame's members each cut into eight
// elements, dense stiffness K and geometric stiffness G of the given member compressions (kN), and the
// smallest alpha at which K - alpha G stops being positive definite, by halving. Members rigidly joined,
// the feet fixed (the nodes listed as held).
struct TDenseFrame {
    std::vector<std::array<double, 2>> Nodes;
    struct TMember {
        int A, B;
        double EI, EA, Compression;
    };
    std::vector<TMember> Members;
    std::vector<int> Held;
    std::vector<int> HeldAcross; // nodes held in X alone (the heads of a braced frame)

    double CriticalFactor() const
    {
        constexpr int kCut = 8;
        std::vector<std::array<double, 2>> points = Nodes;
        struct TEl {
            int I, J;
            double EI, EA, P;
        };
        std::vector<TEl> elements;
        for (const TMember& m : Members) {
            int previous = m.A;
            for (int k = 1; k <= kCut; ++k) {
                int next = m.B;
                if (k < kCut) {
                    const double t = static_cast<double>(k) / kCut;
                    points.push_back({Nodes[m.A][0] + t * (Nodes[m.B][0] - Nodes[m.A][0]),
                                      Nodes[m.A][1] + t * (Nodes[m.B][1] - Nodes[m.A][1])});
                    next = static_cast<int>(points.size()) - 1;
                }
                elements.push_back({previous, next, m.EI, m.EA, m.Compression});
                previous = next;
            }
        }
        const size_t n = 3 * points.size();
        std::vector<std::vector<double>> K(n, std::vector<double>(n, 0.0)), G = K;
        for (const TEl& e : elements) {
            const double dx = points[e.J][0] - points[e.I][0], dy = points[e.J][1] - points[e.I][1];
            const double L = std::hypot(dx, dy), c = dx / L, s = dy / L;
            double k[6][6] = {}, g[6][6] = {};
            k[0][0] = k[3][3] = e.EA / L;
            k[0][3] = k[3][0] = -e.EA / L;
            const double b = e.EI / (L * L * L), p = e.P / (30 * L);
            const double kb[4][4] = {{12, 6 * L, -12, 6 * L}, {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                                     {-12, -6 * L, 12, -6 * L}, {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
            const double gb[4][4] = {{36, 3 * L, -36, 3 * L}, {3 * L, 4 * L * L, -3 * L, -L * L},
                                     {-36, -3 * L, 36, -3 * L}, {3 * L, -L * L, -3 * L, 4 * L * L}};
            const int at[4] = {1, 2, 4, 5};
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    k[at[i]][at[j]] = b * kb[i][j];
                    g[at[i]][at[j]] = p * gb[i][j];
                }
            double T[6][6] = {};
            for (int q : {0, 3}) {
                T[q][q] = c, T[q][q + 1] = s, T[q + 1][q] = -s, T[q + 1][q + 1] = c, T[q + 2][q + 2] = 1;
            }
            const size_t d[6] = {3 * static_cast<size_t>(e.I), 3 * static_cast<size_t>(e.I) + 1,
                                 3 * static_cast<size_t>(e.I) + 2, 3 * static_cast<size_t>(e.J),
                                 3 * static_cast<size_t>(e.J) + 1, 3 * static_cast<size_t>(e.J) + 2};
            for (int i = 0; i < 6; ++i)
                for (int j = 0; j < 6; ++j) {
                    double kk = 0, gg = 0;
                    for (int a = 0; a < 6; ++a)
                        for (int bb = 0; bb < 6; ++bb) {
                            kk += T[a][i] * k[a][bb] * T[bb][j];
                            gg += T[a][i] * g[a][bb] * T[bb][j];
                        }
                    K[d[i]][d[j]] += kk;
                    G[d[i]][d[j]] += gg;
                }
        }
        std::vector<size_t> free;
        for (size_t q = 0; q < n; ++q)
            if (std::find(Held.begin(), Held.end(), static_cast<int>(q / 3)) == Held.end() &&
                !(q % 3 == 0 && std::find(HeldAcross.begin(), HeldAcross.end(), static_cast<int>(q / 3)) !=
                                    HeldAcross.end()))
                free.push_back(q);
        const auto definite = [&](double alpha) {
            const size_t m = free.size();
            std::vector<std::vector<double>> A(m, std::vector<double>(m));
            for (size_t i = 0; i < m; ++i)
                for (size_t j = 0; j < m; ++j)
                    A[i][j] = K[free[i]][free[j]] - alpha * G[free[i]][free[j]];
            for (size_t j = 0; j < m; ++j) {
                for (size_t k2 = 0; k2 < j; ++k2)
                    A[j][j] -= A[j][k2] * A[j][k2];
                if (!(A[j][j] > 0))
                    return false;
                A[j][j] = std::sqrt(A[j][j]);
                for (size_t i = j + 1; i < m; ++i) {
                    for (size_t k2 = 0; k2 < j; ++k2)
                        A[i][j] -= A[i][k2] * A[j][k2];
                    A[i][j] /= A[j][j];
                }
            }
            return true;
        };
        double lo = 0, hi = 1;
        while (definite(hi))
            lo = hi, hi *= 2;
        for (int i = 0; i < 60; ++i)
            (definite((lo + hi) / 2) ? lo : hi) = (lo + hi) / 2;
        return (lo + hi) / 2;
    }
};

} // namespace

// Braced, a column's ends are held and it buckles with the members framing into its ends bent in single
// curvature with it, each at its own length and stiffness, shared with the columns in line with it there.
// Hand values by the braced alignment-chart equation, x = pi / K:
//     GA GB / 4 x^2 + (GA + GB) / 2 (1 - x / tan x) + 2 tan(x / 2) / x - 1 = 0,   l = K L,
// G = sum (E I / L) of the columns at the joint over sum (E I / L) of the members framing in (a fixed foot
// G = 0). For HEA 200 columns (Ic = 3692 cm4) and IPE 300 beams (Ib = 8356 cm4):
// - portal 6 x 4 m on fixed feet: GB = (3692 / 4) / (8356 / 6) = 0.6628, l = 2.419 m, which is exactly the
//   frame's own buckling with its heads held (both columns buckle together, the beam in single curvature);
// - the same with a diagonal CHS 88.9x4 (I = 96.34 cm4, 7.211 m) from the left foot to the right head, rigid
//   at both ends: at the right head GB = 923 / (1392.7 + 13.4) = 0.6564, l = 2.417 m; it may not come below
//   the column with its head held rigidly as the frame holds it (only that column loaded, the heads held:
//   2.303 m, the unloaded left column restraining the beam's far end);
// - gable portal, columns of 5 m, rafters rising 1.5 m to a ridge at mid-span of 12 m (true length 6.185 m):
//   GB = (3692 / 5) / (8356 / 6.185) = 0.5466, l = 2.972 m, not below the frame with its heads held;
// - the same with the left column 6 m (its rafter 6.021 m to the ridge at 6.5 m): GB = 0.4434, l = 3.499 m;
// - two storeys of 3.5 m, bay 6 m, fixed feet: lower columns GB = (2 x 3692 / 3.5) / (8356 / 6) = 1.515,
//   l = 2.257 m; upper columns GA = 1.515, GB = 0.7575, l = 2.730 m.
// Before, the rafters counted as about half of 2 E I / L and a column held by a brace came out below that
// bound.
TEST_F(BucklingLengthRunTest, BracedColumnsBuckleWithTheMembersFramingInBentInSingleCurvature)
{
    const TTestSection column = Hea200(), beam = Ipe300();
    TTestSection chs;
    chs.Name = "CHS 88.9x4";
    chs.A = 1067, chs.Iy = chs.Iz = 96.34e4, chs.It = 192.7e4;
    const double Ic = column.Iy, Ib = beam.Iy, Ibr = chs.Iy; // mm4: only ratios enter G
    const double EIc = column.E * Ic / 1e12, EIb = beam.E * Ib / 1e12, EIbr = chs.E * Ibr / 1e12;
    const double EAc = column.E * column.A / 1e6, EAb = beam.E * beam.A / 1e6, EAbr = chs.E * chs.A / 1e6;
    const auto chart = [](double GA, double GB, double L) {
        const double x = RootOf(
            [GA, GB](double v) {
                return GA * GB / 4 * v * v + (GA + GB) / 2 * (1 - v / std::tan(v)) + 2 * std::tan(v / 2) / v - 1;
            },
            kPi + 1e-9, 2 * kPi - 1e-9);
        return kPi / x * L;
    };
    // The length of a column of stiffness EIc under Compression at the critical factor of a frame.
    const auto frameLength = [EIc](const TDenseFrame& f, double Compression) {
        return kPi * std::sqrt(EIc / (f.CriticalFactor() * Compression));
    };
    const double rafter = std::hypot(6.0, 1.5), leftRafter = std::hypot(6.0, 0.5), diagonal = std::hypot(6.0, 4.0);

    // The frames' own braced buckling, heads held across, the columns under P each.
    constexpr double P = 100.0;
    TDenseFrame portal;
    portal.Nodes = {{0, 0}, {0, 4}, {6, 4}, {6, 0}};
    portal.Held = {0, 3};
    portal.HeldAcross = {1, 2};
    portal.Members = {{0, 1, EIc, EAc, P}, {1, 2, EIb, EAb, 0}, {3, 2, EIc, EAc, P}};
    TDenseFrame braced = portal; // the right column alone loaded, with the diagonal
    braced.Members = {{0, 1, EIc, EAc, 0}, {1, 2, EIb, EAb, 0}, {3, 2, EIc, EAc, P}, {0, 2, EIbr, EAbr, 0}};
    TDenseFrame gable;
    gable.Nodes = {{0, 0}, {0, 5}, {6, 6.5}, {12, 5}, {12, 0}};
    gable.Held = {0, 4};
    gable.HeldAcross = {1, 3};
    gable.Members = {{0, 1, EIc, EAc, P}, {1, 2, EIb, EAb, 0}, {2, 3, EIb, EAb, 0}, {4, 3, EIc, EAc, P}};
    const double portalFrame = frameLength(portal, P), bound = frameLength(braced, P), gableFrame = frameLength(gable, P);
    EXPECT_NEAR(portalFrame, 2.419, 0.002);
    EXPECT_NEAR(gableFrame, 2.864, 0.003) << "the whole gable frame with its heads held";

    const double portalG = (Ic / 4) / (Ib / 6);
    // The search for a length ends less than a thousandth of the column's length below the root.
    constexpr double Search = 0.001;
    // A gable portal: columns from fixed feet to heads at 5 m (the left one LeftHeight), rafters to a ridge at
    // 6.5 m over mid-span of 12 m.
    const auto buildGable = [&](double LeftHeight) {
        AddCombination("G", {{0, 1.0}});
        const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(0, LeftHeight, 0), r = AddModelNode(6, 6.5, 0),
                      c = AddModelNode(12, 5, 0), d = AddModelNode(12, 0, 0);
        Fix(a);
        Fix(d);
        AddBar(a, b, column);
        AddBar(b, r, beam);
        AddBar(r, c, beam);
        AddBar(d, c, column);
        MakeStructure2D();
    };
    const struct {
        const char* Name;
        std::function<void()> Build;
        std::vector<std::pair<int32_t, double>> Lengths; // bar, hand value
        double NotBelow; // the frame with its ends held as it holds them, less the search's step
    } frames[] = {
        {"portal on fixed feet", [&] { BuildOneBayPortal(column, beam, 4, 6, true); },
         {{1, chart(0, portalG, 4)}, {3, chart(0, portalG, 4)}}, portalFrame - Search * 4},
        {"portal with a diagonal from the left foot to the right head",
         [&] {
             BuildOneBayPortal(column, beam, 4, 6, true);
             AddBar(1, 3, chs);
             MakeStructure2D();
         },
         {{1, chart(0, portalG, 4)}, {3, chart(0, (Ic / 4) / (Ib / 6 + Ibr / diagonal), 4)}}, bound - Search * 4},
        {"gable portal",
         [&] { buildGable(5); },
         {{1, chart(0, (Ic / 5) / (Ib / rafter), 5)}, {4, chart(0, (Ic / 5) / (Ib / rafter), 5)}}, gableFrame - Search * 5},
        {"gable portal, the left column 6 m",
         [&] { buildGable(6); },
         {{1, chart(0, (Ic / 6) / (Ib / leftRafter), 6)}, {4, chart(0, (Ic / 5) / (Ib / rafter), 5)}}, 0.0},
        {"two storeys",
         [&] {
             AddCombination("G", {{0, 1.0}});
             int32_t nodes[3][2] = {};
             for (int j = 0; j < 3; ++j)
                 for (int i = 0; i < 2; ++i)
                     nodes[j][i] = AddModelNode(6.0 * i, 3.5 * j, 0);
             Fix(nodes[0][0]);
             Fix(nodes[0][1]);
             for (int j = 0; j < 2; ++j)
                 for (int i = 0; i < 2; ++i)
                     AddBar(nodes[j][i], nodes[j + 1][i], column); // bars 1 left lower, 2 right lower, 3, 4 upper
             for (int j = 1; j < 3; ++j)
                 AddBar(nodes[j][0], nodes[j][1], beam);
             MakeStructure2D();
         },
         {{1, chart(0, (2 * Ic / 3.5) / (Ib / 6), 3.5)},
          {2, chart(0, (2 * Ic / 3.5) / (Ib / 6), 3.5)},
          {3, chart((2 * Ic / 3.5) / (Ib / 6), (Ic / 3.5) / (Ib / 6), 3.5)},
          {4, chart((2 * Ic / 3.5) / (Ib / 6), (Ic / 3.5) / (Ib / 6), 3.5)}},
         0.0},
    };
    // The hand values written out.
    EXPECT_NEAR(frames[0].Lengths[0].second, 2.419, 0.0005);
    EXPECT_NEAR(frames[1].Lengths[1].second, 2.417, 0.0005);
    EXPECT_NEAR(frames[2].Lengths[0].second, 2.972, 0.0005);
    EXPECT_NEAR(frames[3].Lengths[0].second, 3.499, 0.0005);
    EXPECT_NEAR(frames[4].Lengths[0].second, 2.257, 0.0005);
    EXPECT_NEAR(frames[4].Lengths[2].second, 2.730, 0.0005);
    EXPECT_GT(frames[1].Lengths[1].second, bound) << "the rule lies above the bound";
    EXPECT_NEAR(bound, 2.303, 0.002);
    for (const auto& f : frames) {
        SCOPED_TRACE(f.Name);
        Reset();
        InitializeModelResults();
        Ui.Shown.clear();
        f.Build();
        ASSERT_TRUE(RunBucklingLengthCalculation(0, 2, false, nullptr));
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        for (const auto& [bar, hand] : f.Lengths) {
            SCOPED_TRACE(testing::Message() << "bar " << bar);
            EXPECT_NEAR(BarTable[bar]->BucklingLengthY, hand, 0.005 * hand);
            EXPECT_GE(BarTable[bar]->BucklingLengthY, f.NotBelow);
            EXPECT_TRUE(BarTable[bar]->LengthBasis & ComputedBracedLength);
        }
    }
    // Unbraced, a column the diagonal holds at both ends is a braced column all the same: the same lengths,
    // never below the bound.
    Reset();
    InitializeModelResults();
    frames[1].Build();
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, false, nullptr));
    for (const auto& [bar, hand] : frames[1].Lengths) {
        SCOPED_TRACE(testing::Message() << "unbraced, bar " << bar);
        EXPECT_NEAR(BarTable[bar]->BucklingLengthY, hand, 0.005 * hand);
        EXPECT_GE(BarTable[bar]->BucklingLengthY, frames[1].NotBelow);
    }
}

// A storey sways as a whole: its columns share the sway resistance in proportion to the axial forces they
// carry, leaning columns included, and a column's length is pi sqrt(E I / (alpha N)) with alpha the frame's
// elastic critical factor under the forces the analysis found (equal loads on every floor when there are
// none). Hand values:
// - the symmetric portals of HEA 200 columns (4 m) and an IPE 300 beam (6 m): x tan x = 6 (Ib/Lb)/(Ic/h) on
//   pinned feet, x / tan x = -6 (Ib/Lb) h / Ic on fixed ones, l = pi h / x;
// - the portal on pinned feet whose right column is hinged at both ends, 10 kN/m on the beam (30 kN in each
//   column): the left column, with rho the right column's load over its own,
//   x^2 (1 + rho) = c (-rho + (1 + rho) x cot x),  c = 3 E Ib h / (Lb E Ic),  l = pi h / x;
// - two storeys on fixed feet (4.0 and 3.5 m), the same sections, equal loads on both floors: a dense
//   K - alpha G solve written here, with the members cut into eight.
// Through the command (unbraced) and a design run, with the forces of the analysis and without any.
TEST_F(BucklingLengthRunTest, SwayColumnsShareTheirStoreyByTheAxialForcesTheyCarry)
{
    constexpr double h = H, Lb = 6.0, P = 100.0;
    const TTestSection column = Hea200(), beam = Ipe300();
    const double EIc = column.E * column.Iy / 1e12, EIb = beam.E * beam.Iy / 1e12;
    const double EAc = column.E * column.A / 1e6, EAb = beam.E * beam.A / 1e6;
    // The leaning portal.
    const double c = 3 * EIb * h / (Lb * EIc), rho = 1.0;
    const double leaning =
        kPi * h / RootOf([&](double x) { return x * x * (1 + rho) - c * (-rho + (1 + rho) * x / std::tan(x)); }, 0.1, 1.5);
    EXPECT_NEAR(leaning, 13.48, 0.005);
    const auto portal = [&](bool Fixed) {
        const double r = 6 * (EIb / Lb) / (EIc / h);
        const double x = Fixed ? RootOf([r](double v) { return v / std::tan(v) + r; }, kPi / 2 + 1e-9, kPi - 1e-9)
                               : RootOf([r](double v) { return v * std::tan(v) - r; }, 1e-6, kPi / 2 - 1e-9);
        return kPi * h / x;
    };
    // The two storeys under P on every floor: P in each upper column, 2 P in each lower one.
    TDenseFrame storeys;
    storeys.Nodes = {{0, 0}, {Lb, 0}, {0, 4.0}, {Lb, 4.0}, {0, 7.5}, {Lb, 7.5}};
    storeys.Held = {0, 1};
    storeys.Members = {{0, 2, EIc, EAc, 2 * P}, {1, 3, EIc, EAc, 2 * P}, {2, 4, EIc, EAc, P},
                       {3, 5, EIc, EAc, P},     {2, 3, EIb, EAb, 0},     {4, 5, EIb, EAb, 0}};
    const double upper = kPi * std::sqrt(EIc / (storeys.CriticalFactor() * P));
    const double lower = kPi * std::sqrt(EIc / (storeys.CriticalFactor() * 2 * P));
    EXPECT_NEAR(upper, 6.32, 0.005);
    // The upper floor loaded alone: P in every column. The upper column's length is the least any vertical
    // loading gives it, 4.78 m.
    TDenseFrame topOnly = storeys;
    for (TDenseFrame::TMember& m : topOnly.Members)
        m.Compression = m.EI == EIc ? P : 0.0;
    const double alone = kPi * std::sqrt(EIc / (topOnly.CriticalFactor() * P));
    EXPECT_NEAR(alone, 4.78, 0.005);

    struct TFrame {
        const char* Name;
        std::function<void(bool Loaded)> Build;
        std::vector<std::pair<int32_t, double>> Lengths; // bar, hand value
        // Without forces, when they differ: equal floor loads.
        std::vector<std::pair<int32_t, double>> Unloaded{};
    };
    const auto twoStoreys = [&](bool Loaded, bool UpperOnly) {
        AddCombination("G", {{1, 1.0}});
        int32_t n[3][2] = {};
        const double y[3] = {0, 4.0, 7.5};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 2; ++i)
                n[j][i] = AddModelNode(Lb * i, y[j], 0);
        Fix(n[0][0]);
        Fix(n[0][1]);
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                AddBar(n[j][i], n[j + 1][i], column);
        for (int j = 1; j < 3; ++j)
            AddBar(n[j][0], n[j][1], beam);
        MakeStructure2D();
        if (Loaded)
            for (int j = UpperOnly ? 2 : 1; j < 3; ++j)
                for (int i = 0; i < 2; ++i)
                    AddNodeLoad(n[j][i], 1, 'p', 0, P / 2, 0);
    };
    // A portal with 10 kN/m on its beam when loaded; its right column hinged at both ends when Hinged.
    const auto portalFrame = [&](bool Fixed, bool Hinged) {
        return [&, Fixed, Hinged](bool Loaded) {
            BuildOneBayPortal(column, beam, h, Lb, Fixed);
            if (Hinged)
                for (int end = 0; end < 2; ++end)
                    BarTable[3]->BendingReleaseY[end] = BarTable[3]->BendingReleaseZ[end] = 0.0;
            if (Loaded)
                AddBarLoad(2, 1, 'Y', 0, 0, 10, 10);
        };
    };
    const TFrame frames[] = {
        {"portal on pinned feet", portalFrame(false, false), {{1, portal(false)}, {3, portal(false)}}},
        {"portal on fixed feet", portalFrame(true, false), {{1, portal(true)}, {3, portal(true)}}},
        {"portal on pinned feet, the right column hinged at both ends", portalFrame(false, true),
         {{1, leaning}, {3, h}}},
        {"two storeys on fixed feet", [&](bool Loaded) { twoStoreys(Loaded, false); },
         {{1, lower}, {2, lower}, {3, upper}, {4, upper}}},
        {"two storeys on fixed feet, the upper floor loaded alone", [&](bool Loaded) { twoStoreys(Loaded, true); },
         {{1, alone}, {2, alone}, {3, alone}, {4, alone}},
         {{1, lower}, {2, lower}, {3, upper}, {4, upper}}},
    };
    for (const TFrame& f : frames)
        for (const bool loaded : {true, false})
            for (const bool designRun : {false, true}) {
                SCOPED_TRACE(testing::Message() << f.Name << (loaded ? ", loaded" : ", no forces")
                                                << (designRun ? ", design run" : ", command"));
                Reset();
                InitializeModelResults();
                Ui.Shown.clear();
                f.Build(loaded);
                if (CurrentCombinaties->Count() > 1)
                    CurrentCombinaties->StaticCombinations.erase(CurrentCombinaties->StaticCombinations.begin());
                // The portals' own combination takes the loads of group 1 only.
                CurrentCombinaties->StaticCombinations[0]->MaxFactor[0] = 0.0;
                CurrentCombinaties->StaticCombinations[0]->MinFactor[0] = 0.0;
                CurrentCombinaties->StaticCombinations[0]->MaxFactor[1] = 1.0;
                CurrentCombinaties->StaticCombinations[0]->MinFactor[1] = 1.0;
                RunAnalysis(Headless());
                ASSERT_TRUE(ResultsAvailable);
                if (loaded) {
                    ASSERT_LT(ModelResults->CombinationResults().GetSeries(1, false)->GetBar(1)->GetN(1), -1.0)
                        << "the columns are compressed";
                }
                ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, designRun, nullptr));
                for (const auto& m : Ui.Shown)
                    ADD_FAILURE() << m.Number << " " << m.Text;
                for (const auto& [bar, want] : !loaded && !f.Unloaded.empty() ? f.Unloaded : f.Lengths)
                    EXPECT_NEAR(BarTable[bar]->BucklingLengthY, want, 0.01 * want) << "bar " << bar;
            }
}

// EN 1992-1-1 (5.16), a member of a sway frame: l0 / l = max(sqrt(1 + 10 k1 k2 / (k1 + k2)),
// (1 + k1 / (1 + k1)) (1 + k2 / (1 + k2))).
namespace {
double SwayFactor516(double k1, double k2)
{
    return std::max(std::sqrt(1 + 10 * k1 * k2 / (k1 + k2)), (1 + k1 / (1 + k1)) * (1 + k2 / (1 + k2)));
}
} // namespace

// A concrete column takes the frame's sway length pi sqrt(E I / (alpha N)) only where others in its storey
// lean on it; otherwise it keeps its own sway length with its end restraints (EN 1992-1-1 5.8.3.2 (3)).
// - The mixed frame: two bays of 6 m, storeys of 4.0 and 3.5 m on clamped feet, R 300x300 columns
//   (E 33 GPa, I 6.75e8 mm4), IPE 300 beams, 50/100/50 kN on the first floor and 7.5/15/7.5 kN on the roof.
//   The lower storey buckles: its middle column leans on its edge columns (a dense K - alpha G solve written
//   here: alpha 124.0, 5.55 m and 3.93 m). Steel and timber columns keep those lengths; a concrete one is
//   designed with no less than l0 of formula 5.16 with k of its joints (fixed foot k = 0, the floor k below):
//     edge:   4.0 x (1 + 0.68 / 1.68) = 5.62 m;  middle: 4.0 x (1 + 0.34 / 1.34) = 5.01 m,
//   which the frame's 3.93 m would cut to less than the middle column's own sway length. The roof columns carry
//   so little that the frame's mode would give them 15.4 m and 10.9 m (lambda 178 and 126 on i = 86.6 mm,
//   the edge ones beyond 140: "no solution"); nothing leans on them and they keep their own sway length
//   with their end restraints, l0 of formula 5.16 with k = (sum of E Ic / h at the joint) / sum(6 E Ib / Lb):
//   at the roof the column alone, at the floor the column and the one below, which sways too, sharing the
//   floor beams (the critical length of the column with those springs lies within 3 % of formula 5.16):
//     edge:   k_roof = 6364.3 / 17547.6 = 0.3627, k_floor = (6364.3 + 5568.8) / 17547.6 = 0.6800: 6.42 m
//     middle: half of each, 0.1813 and 0.3400:                                                5.17 m
//   (lambda 74 and 60).
//   The same frame with columns of steel or timber keeps the frame's lengths for all six.
// - A concrete portal on pinned feet whose right column is hinged at both ends (10 kN/m on the beam): the
//   left column props it and keeps the leaning length, x^2 (1 + rho) = c (-rho + (1 + rho) x cot x).
TEST_F(BucklingLengthRunTest, ConcreteColumnsTakeTheFrameLengthOnlyWhereOthersLeanOnThem)
{
    TTestSection concrete = Concrete300();
    const TTestSection beam = Ipe300();
    const double EIc = concrete.E * concrete.Iy / 1e12, EIb = beam.E * beam.Iy / 1e12;
    const double EAc = concrete.E * concrete.A / 1e6, EAb = beam.E * beam.A / 1e6;
    EXPECT_NEAR(EIc, 22275.0, 0.1);
    const auto addColumn = [&](int32_t A, int32_t B, int16_t Kind) {
        const int32_t bar = AddBar(A, B, concrete);
        byteimage::Put(BarTable[bar]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind, Kind);
        return bar;
    };

    // The mixed frame by hand.
    const double lowerN[3] = {57.5, 115.0, 57.5}, upperN[3] = {7.5, 15.0, 7.5};
    TDenseFrame mixed;
    mixed.Nodes = {{0, 0}, {6, 0}, {12, 0}, {0, 4.0}, {6, 4.0}, {12, 4.0}, {0, 7.5}, {6, 7.5}, {12, 7.5}};
    mixed.Held = {0, 1, 2};
    for (int i = 0; i < 3; ++i) {
        mixed.Members.push_back({i, i + 3, EIc, EAc, lowerN[i]});
        mixed.Members.push_back({i + 3, i + 6, EIc, EAc, upperN[i]});
    }
    for (int j = 1; j <= 2; ++j)
        for (int i = 0; i < 2; ++i)
            mixed.Members.push_back({3 * j + i, 3 * j + i + 1, EIb, EAb, 0.0});
    const double alpha = mixed.CriticalFactor();
    EXPECT_NEAR(alpha, 124.0, 0.5);
    const auto frameLength = [&](double N) { return kPi * std::sqrt(EIc / (alpha * N)); };
    EXPECT_GT(frameLength(upperN[0]) / 0.0866, 140.0) << "the cause: the frame's length of a roof edge column";
    const double kRoofEdge = (EIc / 3.5) / (6 * EIb / 6), kRoofMiddle = kRoofEdge / 2;
    const double kFloorEdge = (EIc / 3.5 + EIc / 4.0) / (6 * EIb / 6), kFloorMiddle = kFloorEdge / 2;
    EXPECT_NEAR(kRoofEdge, 0.3627, 0.0001);
    EXPECT_NEAR(kFloorEdge, 0.6800, 0.0001);
    const double l0Edge = 3.5 * SwayFactor516(kFloorEdge, kRoofEdge);
    const double l0Middle = 3.5 * SwayFactor516(kFloorMiddle, kRoofMiddle);
    EXPECT_NEAR(l0Edge, 6.42, 0.005);
    EXPECT_NEAR(l0Middle, 5.17, 0.005);
    const auto bracket = [](double l0) { return std::pair{0.97 * l0, 1.03 * l0}; };
    const double least[3] = {4.0 * SwayFactor516(0.0, kFloorEdge), 4.0 * SwayFactor516(0.0, kFloorMiddle),
                             4.0 * SwayFactor516(0.0, kFloorEdge)};
    EXPECT_NEAR(least[0], 5.62, 0.005);
    EXPECT_NEAR(least[1], 5.01, 0.005);

    // The concrete portal by hand.
    const double c = 3 * EIb * H / (6.0 * EIc), rho = 1.0;
    const double leaning =
        kPi * H / RootOf([&](double x) { return x * x * (1 + rho) - c * (-rho + (1 + rho) * x / std::tan(x)); }, 0.1, 1.5);

    struct TBarLength {
        int32_t Bar;
        double Low, High; // the hand value, or the bracket it lies in
    };
    struct TFrame {
        const char* Name;
        std::function<void()> Build;
        std::vector<TBarLength> Lengths;
    };
    const auto exactly = [](int32_t Bar, double L) { return TBarLength{Bar, 0.99 * L, 1.01 * L}; };
    const auto mixedFrame = [&](int16_t Kind) {
        return [&, Kind] {
             AddCombination("G", {{1, 1.0}});
             int32_t n[3][3] = {};
             AddTwoStoreyFrameNodes(n);
             for (int j = 0; j < 2; ++j)
                 for (int i = 0; i < 3; ++i)
                     addColumn(n[j][i], n[j + 1][i], Kind);
             for (int j = 1; j < 3; ++j)
                 for (int i = 0; i < 2; ++i)
                     AddBar(n[j][i], n[j][i + 1], beam);
             MakeStructure2D();
             for (int i = 0; i < 3; ++i) {
                 AddNodeLoad(n[1][i], 1, 'p', 0, lowerN[i] - upperN[i], 0);
                 AddNodeLoad(n[2][i], 1, 'p', 0, upperN[i], 0);
             }
        };
    };
    const std::vector<TBarLength> lowerStorey = {exactly(1, frameLength(lowerN[0])), exactly(2, frameLength(lowerN[1])),
                                                 exactly(3, frameLength(lowerN[2]))};
    std::vector<TBarLength> lowerConcrete;
    for (int32_t i = 0; i < 3; ++i)
        lowerConcrete.push_back(exactly(i + 1, std::max(frameLength(lowerN[i]), least[i])));
    const auto withRoof = [&](std::vector<TBarLength> Roof, const std::vector<TBarLength>& Lower) {
        Roof.insert(Roof.begin(), Lower.begin(), Lower.end());
        return Roof;
    };
    const TFrame frames[] = {
        {"the mixed frame", mixedFrame(kMaterialConcrete),
         withRoof({{4, bracket(l0Edge).first, bracket(l0Edge).second},
                   {5, bracket(l0Middle).first, bracket(l0Middle).second},
                   {6, bracket(l0Edge).first, bracket(l0Edge).second}},
                  lowerConcrete)},
        // Steel and timber columns of the same stiffness keep the frame's lengths: their checks stay bounded
        // as the axial force falls (a utilisation near 1 / alpha from the buckling term).
        {"the mixed frame, its columns of steel", mixedFrame(kMaterialSteel),
         withRoof({exactly(4, frameLength(upperN[0])), exactly(5, frameLength(upperN[1])),
                   exactly(6, frameLength(upperN[2]))},
                  lowerStorey)},
        {"the mixed frame, its columns of timber", mixedFrame(kMaterialTimber),
         withRoof({exactly(4, frameLength(upperN[0])), exactly(5, frameLength(upperN[1])),
                   exactly(6, frameLength(upperN[2]))},
                  lowerStorey)},
        {"a concrete portal on pinned feet, the right column hinged at both ends",
         [&] {
             AddCombination("G", {{1, 1.0}});
             const int32_t n1 = AddModelNode(0, 0, 0), n2 = AddModelNode(0, H, 0), n3 = AddModelNode(6, H, 0),
                           n4 = AddModelNode(6, 0, 0);
             Fix(n1, false);
             Fix(n4, false);
             addColumn(n1, n2, kMaterialConcrete);
             AddBar(n2, n3, beam);
             addColumn(n4, n3, kMaterialConcrete);
             MakeStructure2D();
             for (int end = 0; end < 2; ++end)
                 BarTable[3]->BendingReleaseY[end] = BarTable[3]->BendingReleaseZ[end] = 0.0;
             AddBarLoad(2, 1, 'Y', 0, 0, 10, 10);
         },
         {exactly(1, leaning)}},
    };
    for (const TFrame& f : frames)
        for (const bool designRun : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.Name << (designRun ? ", design run" : ", command"));
            Reset();
            InitializeModelResults();
            Ui.Shown.clear();
            f.Build();
            CurrentCombinaties->StaticCombinations[0]->MaxFactor[0] = 0.0;
            CurrentCombinaties->StaticCombinations[0]->MinFactor[0] = 0.0;
            RunAnalysis(Headless());
            ASSERT_TRUE(ResultsAvailable);
            ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, designRun, nullptr));
            for (const auto& m : Ui.Shown)
                ADD_FAILURE() << m.Number << " " << m.Text;
            for (const TBarLength& l : f.Lengths) {
                const double got = BarTable[l.Bar]->BucklingLengthY;
                EXPECT_GE(got, l.Low) << "bar " << l.Bar;
                EXPECT_LE(got, l.High) << "bar " << l.Bar;
            }
        }
}

// A concrete frame of three storeys of 3.5 m and two bays of 5 m on clamped feet, columns R 300x300 and beams
// R 300x400 (E 33 GPa), 30 kN/m on the floors and 20 kN/m on the roof, as the multi-storey assistant gives it.
// Unbraced, the top-storey columns take l0 of EN 1992-1-1 (5.16) with k of their joints, the beams bending in
// double curvature and the column below sharing them at the floor, k = (sum of Ic / h) / sum(6 Ib / Lb):
//   Ic / h = 6.75e8 / 3.5 = 1.929e8, 6 Ib / Lb = 6 x 1.6e9 / 5 = 1.92e9 (mm³);
//   outer: k_roof = 0.1004, k_floor = 0.2009: sqrt(1 + 10 x 0.02018 / 0.3013) = 1.2921, l0 = 4.52 m;
//   inner: k_roof = 0.0502, k_floor = 0.1004: sqrt(1 + 10 x 0.00504 / 0.1507) = 1.1554, l0 = 4.04 m.
// The storey runs alone gave them less: they counted the column below as a restraint.
TEST_F(BucklingLengthRunTest, ConcreteTopStoreyColumnsTakeTheirLengthsFromTheirJoints)
{
    TTestSection column = Concrete300();
    TTestSection beam = column;
    beam.Name = "300x400";
    beam.Dims[1] = 400;
    beam.A = 120000, beam.Iy = 1.6e9, beam.Iz = 9.0e8, beam.It = 1.9e9, beam.Wy = 8.0e6, beam.Wz = 6.0e6;
    const double kRoofOuter = (6.75e8 / 3.5) / (6 * 1.6e9 / 5);
    EXPECT_NEAR(kRoofOuter, 0.1004, 0.0001);
    const double outer = 3.5 * SwayFactor516(2 * kRoofOuter, kRoofOuter);
    const double inner = 3.5 * SwayFactor516(kRoofOuter, kRoofOuter / 2);
    EXPECT_NEAR(outer, 4.52, 0.005);
    EXPECT_NEAR(inner, 4.04, 0.005);

    for (const bool designRun : {false, true}) {
        SCOPED_TRACE(designRun ? "a design dialog's run" : "the command");
        Reset();
        InitializeModelResults();
        Ui.Shown.clear();
        AddCombination("G", {{1, 1.0}});
        int32_t n[4][3] = {};
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 3; ++i)
                n[j][i] = AddModelNode(5.0 * i, 3.5 * j, 0);
        for (int i = 0; i < 3; ++i)
            Fix(n[0][i]);
        const auto concrete = [](int32_t Bar) {
            byteimage::Put(BarTable[Bar]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                           kMaterialConcrete);
            return Bar;
        };
        int32_t top[3] = {};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                top[i] = concrete(AddBar(n[j][i], n[j + 1][i], column));
        for (int j = 1; j < 4; ++j)
            for (int i = 0; i < 2; ++i) {
                const double q = j == 3 ? 20.0 : 30.0;
                AddBarLoad(concrete(AddBar(n[j][i], n[j][i + 1], beam)), 1, 'Y', 0, 0, q, q);
            }
        MakeStructure2D();
        CurrentCombinaties->StaticCombinations[0]->MaxFactor[0] = 0.0;
        CurrentCombinaties->StaticCombinations[0]->MinFactor[0] = 0.0;
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, designRun, nullptr));
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        // The critical length of the column with those springs lies within 3 % of formula 5.16.
        EXPECT_NEAR(BarTable[top[0]]->BucklingLengthY, outer, 0.03 * outer);
        EXPECT_NEAR(BarTable[top[2]]->BucklingLengthY, outer, 0.03 * outer);
        EXPECT_NEAR(BarTable[top[1]]->BucklingLengthY, inner, 0.03 * inner);
    }
}

// The frame's critical load on one column of 4 m cut into eight elements, against Euler's loads
// pi^2 E I / (k L)^2: pinned at both ends (k = 1), a cantilever (2), fixed at the foot and held in rotation
// at a top that sways (1), fixed at both ends (0.5), fixed and pinned (0.6992, tan x = x); and the equal
// floor loads put the unit load of its one floor in it.
TEST(PlaneFrameBuckling, AColumnBucklesUnderEulersLoads)
{
    const double K_fixedPinned = kPi / RootOf([](double x) { return std::tan(x) - x; }, 4.0, 4.6);
    const struct {
        const char* Name;
        std::array<double, 3> Foot, Top; // X, Y, rotation Z: 0 free, -1 held
        double K;
    } cases[] = {
        {"pinned at both ends", {-1, -1, 0}, {-1, 0, 0}, 1.0},
        {"cantilever", {-1, -1, -1}, {0, 0, 0}, 2.0},
        {"fixed foot, top sways without turning", {-1, -1, -1}, {0, 0, -1}, 1.0},
        {"fixed at both ends", {-1, -1, -1}, {-1, 0, -1}, 0.5},
        {"fixed foot, pinned top", {-1, -1, -1}, {-1, 0, 0}, K_fixedPinned},
    };
    const TTestSection s = Hea200();
    const double EI = s.E * s.Iy / 1e12, P = 100.0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        const int32_t foot = AddModelNode(0, 0, 0), top = AddModelNode(0, H, 0);
        for (size_t k = 0; k < 3; ++k) {
            NodeTable[foot]->Support[k == 2 ? 5 : k] = c.Foot[k];
            NodeTable[top]->Support[k == 2 ? 5 : k] = c.Top[k];
        }
        AddBar(foot, top, s);
        TPlaneFrameBuckling frame({0, 8});
        ASSERT_TRUE(frame.Stable());
        TPlaneFrameBuckling::TAxialForces forces{{0, P}, {0, P}};
        const double euler = kPi * kPi * EI / (c.K * H * c.K * H);
        EXPECT_NEAR(frame.CriticalFactor(forces) * P, euler, 1e-3 * euler);
        const TPlaneFrameBuckling::TAxialForces floors = frame.EqualFloorLoads({top});
        EXPECT_NEAR(floors.Start[1], 1.0, 1e-9);
        EXPECT_NEAR(floors.End[1], 1.0, 1e-9);
        // Tension alone never buckles it.
        EXPECT_EQ(frame.CriticalFactor({{0, -P}, {0, -P}}), 0.0);
    }
    ResetStructureModel();
}

// The command says when it had no axial forces and assumed equal floor loads.
TEST_F(BucklingLengthRunTest, WithoutAxialForcesTheCommandSaysItAssumedEqualFloorLoads)
{
    BuildOneBayPortal(Hea200(), Ipe300(), H, 6.0, true);
    SetBucklingChoiceDialogHook([](int32_t& Choice, int32_t& Mode) {
        Choice = 0, Mode = 1;
        return true;
    });
    ASSERT_TRUE(RunBucklingLengthCalculation(-1, -1));
    SetBucklingChoiceDialogHook(nullptr);
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Number, 1199);
    EXPECT_NE(Ui.Shown[0].Text.find(GetLanguageText(0, 32500, CurrentLanguage)), std::string::npos)
        << Ui.Shown[0].Text;
}

// The command tells for how many bars it computed the lengths, in the singular for one: all three bars of
// the portal, or the one selected column.
TEST_F(BucklingLengthRunTest, TheCommandCountsTheBarsItComputedInTheRightNumber)
{
    struct TCase {
        int32_t Choice; // 0: every bar; else the selected ones
        const char* English;
    } cases[] = {
        {0, "The buckling lengths of 3 bars have been computed"},
        {1, "The buckling length of 1 bar has been computed"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.English);
        BuildOneBayPortal(Hea200(), Ipe300(), H, 6.0, true);
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Selected[0] = b == 1 ? 1 : 0;
        const int32_t choice = c.Choice;
        SetBucklingChoiceDialogHook([choice](int32_t& Choice, int32_t& Mode) {
            Choice = choice, Mode = 1;
            return true;
        });
        {
            const test::TEnglishTexts english;
            Ui.Clear();
            ASSERT_TRUE(RunBucklingLengthCalculation(-1, -1));
        }
        SetBucklingChoiceDialogHook(nullptr);
        ASSERT_FALSE(Ui.Shown.empty());
        EXPECT_EQ(Ui.Shown.back().Text.rfind(c.English, 0), 0u) << Ui.Shown.back().Text;
        ResetStructureModel();
    }
}

// The command names the designs that read the lengths by the materials of the bars it reached: on an
// all-concrete frame it does not speak of a steel and timber design that will never run.
TEST_F(BucklingLengthRunTest, TheCommandNamesTheDesignsThatUseTheLengths)
{
    constexpr int16_t S = 1, C = 2, T = 3, Other = 4;
    struct TCase {
        std::array<int16_t, 3> Kinds; // columns 1 and 2, beam 3
        int32_t Choice;               // 0: every bar; 1: the selected first column
        const char* Ending;
    } cases[] = {
        {{S, S, S}, 0, "the steel and timber design uses them."},
        {{T, T, S}, 1, "the steel and timber design uses it."},
        {{C, C, C}, 0, "stored with the bars; the concrete design uses them."},
        {{C, S, S}, 1, "stored with the bar; the concrete design uses it."},
        {{C, C, S}, 0, "the steel and timber design and the concrete design use them."},
        {{C, C, T}, 0, "the steel and timber design and the concrete design use them."},
        {{Other, Other, Other}, 0, "have been computed and stored with the bars."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Ending);
        BuildOneBayPortal(Hea200(), Ipe300(), H, 6.0, true);
        ASSERT_EQ(BarCount, 3);
        for (int32_t b = 1; b <= BarCount; ++b) {
            BarTable[b]->Selected[0] = b == 1 ? 1 : 0;
            byteimage::Put(BarTable[b]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                           c.Kinds[static_cast<size_t>(b - 1)]);
        }
        const int32_t choice = c.Choice;
        SetBucklingChoiceDialogHook([choice](int32_t& Choice, int32_t& Mode) {
            Choice = choice, Mode = 1;
            return true;
        });
        std::string said;
        {
            const test::TEnglishTexts english;
            Ui.Clear();
            ASSERT_TRUE(RunBucklingLengthCalculation(-1, -1));
            ASSERT_FALSE(Ui.Shown.empty());
            said = Ui.Shown.back().Text;
            EXPECT_EQ(Ui.Shown.back().Number, 1199);
        }
        SetBucklingChoiceDialogHook(nullptr);
        const std::string first = said.substr(0, said.find('\n'));
        ASSERT_GE(first.size(), std::string(c.Ending).size()) << said;
        EXPECT_EQ(first.substr(first.size() - std::string(c.Ending).size()), c.Ending) << said;
        ResetStructureModel();
    }
}

// Lengths the run computed follow the frame: a beam lengthened after its lengths were computed gets them
// computed again before a design run checks it; lengths the engineer typed stay. Out of the plane nothing
// changes. The note names where each bar's lengths come from.
TEST_F(BucklingLengthRunTest, ComputedLengthsFollowTheFrameAndTypedOnesStay)
{
    BuildOneBayPortal(Hea200(), Ipe300(), H, 6.0, false);
    AddBarLoad(2, 1, 'Y', 0, 0, 10, 10);
    CurrentCombinaties->StaticCombinations[0]->MaxFactor[1] = CurrentCombinaties->StaticCombinations[0]->MinFactor[1] = 1.0;
    BarTable[2]->BucklingLengthZ = 1.5; // lateral restraints of the beam, entered
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1, true, nullptr));
    const double beamBefore = BarTable[2]->BucklingLengthY, columnBefore = BarTable[1]->BucklingLengthY;
    EXPECT_NE(BarTable[2]->LengthBasis & ComputedInPlaneLength, 0);
    EXPECT_EQ(BucklingLengthSourceText(2), GetLanguageText(0, 32501, CurrentLanguage));
    EXPECT_FALSE(RefreshComputedBucklingLengths()) << "nothing changed since the run";
    // The engineer types the right column's length; the right top moves 1 m to the right: the beam is 7 m.
    BarTable[3]->BucklingLengthY = 5.0;
    BarTable[3]->LengthBasis &= ~(ComputedInPlaneLength | ComputedBracedLength);
    EXPECT_EQ(BucklingLengthSourceText(3), GetLanguageText(0, 32503, CurrentLanguage));
    NodeTable[3]->X = 7.0;
    NodeTable[4]->X = 7.0;
    RunAnalysis(Headless());
    // F3 checks with the lengths computed again: the check sees the beam's new length.
    double checked = 0;
    TDesignEngines engines;
    engines.LoadSubcase = [](int32_t, int32_t) { return true; };
    engines.Steel = [&checked](int32_t, int32_t) { checked = BarTable[2]->BucklingLengthY; };
    engines.Timber = [](int32_t, int32_t) {};
    const TDesignEngines previous = SetDesignEngines(std::move(engines));
    MemberChecksDone = false;
    CalculateSteelAndTimber(nullptr);
    SetDesignEngines(previous);
    EXPECT_GT(checked, beamBefore + 0.5) << "the beam's length follows its span";
    EXPECT_EQ(checked, BarTable[2]->BucklingLengthY);
    EXPECT_FALSE(RefreshComputedBucklingLengths()) << "computed for this frame already";
    EXPECT_NE(BarTable[1]->BucklingLengthY, columnBefore);
    EXPECT_EQ(BarTable[3]->BucklingLengthY, 5.0);
    EXPECT_EQ(BarTable[2]->BucklingLengthZ, 1.5);
    // A braced run marks its lengths as braced ones, and so says the note.
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 2, false, nullptr));
    EXPECT_EQ(BucklingLengthSourceText(1), GetLanguageText(0, 32502, CurrentLanguage));
}

// Which concrete columns a design run computes the buckling length in the plane of, on a portal of two
// concrete columns (300x300) and a steel beam on clamped feet: only those whose length nobody set, and only
// where the structure is not called braced and lies in the plane XY; out of the plane the engineer is told
// which columns keep their system length, and where a length is computed he is told it and its value.
TEST_F(BucklingLengthRunTest, ADesignRunComputesOnlyTheColumnLengthsNobodySet)
{
    TEnglishTexts english;
    TTestSection concrete = Concrete300();
    struct TCase {
        const char* Name;
        std::function<void()> Change; // what the engineer did to the portal
        std::vector<int32_t> Computed, Kept;
        int Message; // 0: none
    };
    const TCase cases[] = {
        {"nobody set them", [] {}, {1, 3}, {}, 33980},
        {"the engineer gave one 100 % of its system length",
         [] { BarTable[1]->LengthBasis = WithEnteredLengths(BarTable[1]->LengthBasis, true, false); }, {3}, {}, 33980},
        {"the engineer gave one as a length", [] { BarTable[1]->BucklingLengthY = 5.0; }, {3}, {}, 33980},
        {"the engineer gave one as a factor on its member", [] { BarTable[1]->LengthBasis |= 1; }, {3}, {}, 33980},
        {"one given out of the plane only",
         [] { BarTable[1]->LengthBasis = WithEnteredLengths(BarTable[1]->LengthBasis, false, true); }, {1, 3}, {}, 33980},
        {"a run computed one", [] { BarTable[1]->BucklingLengthY = 9.0, BarTable[1]->LengthBasis |= ComputedInPlaneLength; },
         {3}, {}, 33980},
        {"the last run called the structure braced",
         [] {
             BarTable[2]->BucklingLengthY = 6.0;
             BarTable[2]->LengthBasis |= ComputedInPlaneLength | ComputedBracedLength;
         },
         {}, {}, 0},
        {"a node out of the plane XY", [] { NodeTable[3]->Z = 0.5; }, {}, {1, 3}, 33981},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Reset();
        InitializeModelResults();
        AddCombination("G", {{1, 1.0}});
        const int32_t n1 = AddModelNode(0, 0, 0), n2 = AddModelNode(0, H, 0), n3 = AddModelNode(6, H, 0),
                      n4 = AddModelNode(6, 0, 0);
        Fix(n1);
        Fix(n4);
        for (const auto& [a, b] : {std::pair{n1, n2}, std::pair{n2, n3}, std::pair{n4, n3}}) {
            const int32_t bar = AddBar(a, b, a == n2 ? Ipe300() : concrete);
            if (a != n2)
                byteimage::Put(BarTable[bar]->Section.Bytes, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                               kMaterialConcrete);
        }
        MakeStructure2D();
        AddBarLoad(2, 1, 'Y', 0, 0, 20, 20);
        c.Change();
        std::vector<std::pair<double, int32_t>> had;
        for (int32_t b = 1; b <= BarCount; ++b)
            had.push_back({BarTable[b]->BucklingLengthY, BarTable[b]->LengthBasis});
        Ui.Shown.clear();

        const TUnsetColumnLengths lengths = ComputeUnsetColumnLengths(IsDesignableConcreteBar);
        EXPECT_EQ(lengths.Computed, c.Computed);
        EXPECT_EQ(lengths.Kept, c.Kept);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << "the computation itself says nothing: " << m.Number << " " << m.Text;
        for (int32_t b = 1; b <= BarCount; ++b) {
            const bool computed = std::count(c.Computed.begin(), c.Computed.end(), b) > 0;
            if (computed) {
                // A clamped portal sways: each column over more than its height, less than twice it.
                EXPECT_GT(BarTable[b]->BucklingLengthY, H) << "bar " << b;
                EXPECT_LT(BarTable[b]->BucklingLengthY, 2 * H) << "bar " << b;
                EXPECT_TRUE(BarTable[b]->LengthBasis & ComputedInPlaneLength) << "bar " << b;
                continue;
            }
            EXPECT_EQ(BarTable[b]->BucklingLengthY, had[static_cast<size_t>(b - 1)].first) << "bar " << b;
            EXPECT_EQ(BarTable[b]->LengthBasis, had[static_cast<size_t>(b - 1)].second) << "bar " << b;
        }

        TellUnsetColumnLengths(lengths);
        ASSERT_EQ(Ui.Shown.size(), c.Message ? 1u : 0u);
        if (!c.Message)
            continue;
        EXPECT_EQ(Ui.Shown[0].Number, c.Message);
        const std::string& text = Ui.Shown[0].Text;
        for (const int32_t b : c.Message == 33980 ? c.Computed : c.Kept) {
            EXPECT_NE(text.find("Bar " + std::to_string(b) + ": system length " + FormatQuantity(10001, MemberLength(b, 1, 0))),
                      std::string::npos)
                << text;
            if (c.Message == 33980)
                EXPECT_NE(text.find("buckling length " + FormatQuantity(10001, BarTable[b]->BucklingLengthY)),
                          std::string::npos)
                    << text;
        }
    }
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
