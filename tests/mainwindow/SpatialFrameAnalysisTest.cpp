// Structures that leave the plane z = constant, analysed through the program's own run (checks, structure
// kind, feed, core, published results): closed forms, equilibrium in all six components, and the local
// moments of a bar turned about its axis. The vertical axis is y; a horizontal structure lies in x and z.

#include "AnalysisDriverFixture.h"
#include "EnglishTexts.h"
#include "FileTestHelpers.h"
#include "ResultsComparison.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "files/ProjectFile.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/StartupState.h"
#include "model/BarDivision.h"
#include "model/BarOrientation.h"
#include "model/BarSplitting.h"
#include "model/NationalCodeDefaults.h"
#include "model/TDiafragma.h"
#include "codes/EC3_2Norm.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "analysis/TResultatenGrenstoestanden.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "design/SteelTimberDesignRun.h"
#include "model/FileState.h"
#include "model/LoadGroupCoverage.h"
#include "model/ShownResults.h"
#include "model/TPlotOptions.h"
#include "platform/RecordingCanvas.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagrams.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"


namespace veltrik::test {

namespace {

namespace spatial_frame {

constexpr double E = 2.1e8; // kN/m2
constexpr double Nu = 0.3;
constexpr double G = E / (2 * (1 + Nu)); // kN/m2
constexpr double Iy = 8e-5;              // m4: bending in the vertical plane of a horizontal bar
constexpr double Iz = 3e-5;              // m4: bending in the horizontal plane
constexpr double It = 1e-4;              // m4: a closed section, so that torsion counts
constexpr double P = 10.0;               // kN
constexpr double kPi = 3.14159265358979323846;

TTestSection BoxSection()
{
    TTestSection s;
    s.Name = "Box";
    s.Iy = Iy * 1e12;
    s.Iz = Iz * 1e12;
    s.It = It * 1e12;
    s.E = E;
    s.Nu = Nu;
    return s;
}

using TVec = std::array<double, 3>;

TVec Cross(const TVec& a, const TVec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

TVec NodePoint(int32_t n)
{
    return {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z};
}

} // namespace spatial_frame

using namespace spatial_frame;

class SpatialFrameAnalysisTest : public AnalysisDriverTest {
protected:
    static const TResultatenKnoop& NodeResult(int32_t Series, int32_t Node)
    {
        const TResultatenKnoop* n = CombinationSeriesOf(Series).GetNode(Node);
        EXPECT_NE(n, nullptr);
        static const TResultatenKnoop none;
        return n ? *n : none;
    }
    // Makes the project in Path live, as it was stored (no run on reading).
    static void ReadProject(const std::string& Path)
    {
        FreeProjectStructures();
        ResetStructureModel();
        InitProjectStructures();
        ResultsAvailable = false;
        BlockFile F;
        F.OpenRead(Path);
        ReadProjectContainer(F, true, false);
        F.Close();
    }
    static const TResultatenStaaf& BarResult(int32_t Series, int32_t Bar)
    {
        const TResultatenStaaf* b = CombinationSeriesOf(Series).GetBar(Bar);
        EXPECT_NE(b, nullptr);
        static const TResultatenStaaf none;
        return b ? *b : none;
    }
};

} // namespace

// A horizontal L: leg a along X from a fixed support, leg b along Z to the free end, P down at the end.
// The end sinks by the bending of both legs and by leg b turning with the twist of leg a (torque P b):
//   w = P a^3 / 3EI + P b^3 / 3EI + P b^2 a / GJ.
// The support carries P and the moment of P about it: r x F with r = (a, 0, b), F = (0, -P, 0) gives
// (P b, 0, -P a); a reaction is the force of the structure on its support, as the load acts.
TEST_F(SpatialFrameAnalysisTest, HorizontalLCantileverGivesTheClosedFormDeflectionAndReactions)
{
    constexpr double a = 3.0, b = 2.0;
    AddModelNode(0, 0, 0);
    AddModelNode(a, 0, 0);
    AddModelNode(a, 0, b);
    Fix(1);
    AddBar(1, 2, BoxSection());
    AddBar(2, 3, BoxSection());
    AddNodeLoad(3, 1, 'p', 0, P, 0); // 10 kN downwards
    AddCombination("Q", {{1, 1.0}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
    const double w = P * a * a * a / (3 * E * Iy) + P * b * b * b / (3 * E * Iy) + P * b * b * a / (G * It);
    EXPECT_NEAR(w, 0.021800, 1e-5); // 5.357 + 1.587 + 14.856 mm
    // A bar's displacements are global; the tip is the end of bar 2.
    const TResultatenStaaf& tip = BarResult(1, 2);
    EXPECT_NEAR(tip.GetDisplacement2(11), -w, 1e-3 * w);
    EXPECT_NEAR(tip.GetDisplacement1(11), 0.0, 1e-9);
    EXPECT_NEAR(tip.GetDisplacement3(11), 0.0, 1e-9);

    const TResultatenKnoop& support = NodeResult(1, 1);
    struct Expect {
        const char* Name;
        double Got, Want;
    } reactions[] = {
        {"Fx", support.GetReactionX(), 0.0},     {"Fy", support.GetReactionY(), -P},
        {"Fz", support.GetReactionZ(), 0.0},     {"Mx", support.GetMomentX(), P * b},
        {"My", support.GetMomentY(), 0.0},       {"Mz", support.GetMomentZ(), -P * a},
    };
    for (const Expect& r : reactions)
        EXPECT_NEAR(r.Got, r.Want, 1e-3 * P * a) << r.Name;
}

// The horizontal L with leg a held at both ends by a torsion spring kt (an integration partner hands the
// stored torsion springs to the analysis). The springs lie in series with leg a's twist:
//   w = P a^3 / 3EI + P b^3 / 3EI + P b^2 (a / GJ + 2 / kt).
// Split or divided, leg a must give the same: its new inner joints are continuous, so the two springs
// stay the only ones (copied to the inner ends they would add 2 / kt per joint).
TEST_F(SpatialFrameAnalysisTest, ABarWithTorsionSpringsGivesTheSameResultsWholeSplitOrDivided)
{
    constexpr double a = 3.0, b = 2.0;
    const double kt = G * It / a; // each spring as flexible as the whole leg
    const double w = P * a * a * a / (3 * E * Iy) + P * b * b * b / (3 * E * Iy) + P * b * b * (a / (G * It) + 2 / kt);
    const bool savedMode = IntegrationMode;
    IntegrationMode = true;
    for (int pieces : {1, 2, 3}) {
        SCOPED_TRACE(pieces);
        Reset();
        Ui.Shown.clear();
        AddModelNode(0, 0, 0);
        AddModelNode(a, 0, 0);
        AddModelNode(a, 0, b);
        Fix(1);
        const int32_t leg = AddBar(1, 2, BoxSection());
        AddBar(2, 3, BoxSection());
        BarTable[leg]->TorsionRelease[0] = BarTable[leg]->TorsionRelease[1] = kt;
        AddNodeLoad(3, 1, 'p', 0, P, 0);
        AddCombination("Q", {{1, 1.0}});
        if (pieces == 2)
            SplitBarAtNode(leg, AddModelNode(a / 2, 0, 0), true);
        if (pieces == 3) {
            BarTable[leg]->Selected[0] = 1;
            DivideSelectedBars(3);
        }
        ASSERT_EQ(BarCount, 1 + pieces);
        // The spring stays at the support and at the corner only.
        int springs = 0;
        for (int32_t bar = 1; bar <= BarCount; ++bar)
            for (int e = 0; e < 2; ++e)
                springs += BarTable[bar]->TorsionRelease[e] != RigidEndSpring;
        EXPECT_EQ(springs, 2);

        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        // The tip is an end of the bar that reaches node 3.
        for (int32_t bar = 1; bar <= BarCount; ++bar) {
            if (BarTable[bar]->StartNode == 3 || BarTable[bar]->EndNode == 3) {
                EXPECT_NEAR(BarResult(1, bar).GetDisplacement2(BarTable[bar]->EndNode == 3 ? 11 : 1), -w, 1e-3 * w);
            }
        }
        EXPECT_NEAR(NodeResult(1, 1).GetMomentX(), P * b, 1e-3 * P * b);
    }
    IntegrationMode = savedMode;
}

// Saved with its results and read back, the spatial structure keeps its z coordinates and its results.
TEST_F(SpatialFrameAnalysisTest, AHorizontalLSavesAndReadsBackWithItsResults)
{
    AddModelNode(0, 0, 0);
    AddModelNode(3, 0, 0);
    AddModelNode(3, 0, 2);
    Fix(1);
    AddBar(1, 2, BoxSection());
    AddBar(2, 3, BoxSection());
    AddNodeLoad(3, 1, 'p', 0, P, 0);
    AddCombination("Q", {{1, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const double tip = BarResult(1, 2).GetDisplacement2(11);
    const double torsion = BarResult(1, 1).GetMt(1);
    EXPECT_NEAR(std::fabs(torsion), P * 2.0, 1e-6); // leg a carries the torque P b

    const std::string path = Folder.File("l-cantilever.hqx");
    WriteProjectContainerFile(path, true);
    ReadProject(path);

    ASSERT_EQ(NodeCount, 3);
    EXPECT_EQ(NodeTable[3]->Z, 2.0);
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_EQ(BarResult(1, 2).GetDisplacement2(11), tip);
    EXPECT_EQ(BarResult(1, 1).GetMt(1), torsion);
    // Written from what was read, the file reads back and writes again bit for bit.
    WriteProjectContainerFile(path, true);
    const std::string written = ReadAll(path);
    ReadProject(path);
    WriteProjectContainerFile(path, true);
    EXPECT_TRUE(ReadAll(path) == written);
    EXPECT_TRUE(Ui.Shown.empty());
}

// A frame in the plane XY is analysed and saved as before spatial structures were let through: the portal as
// it was shipped then, analysed again and saved, gives what the program wrote for the same steps before (both
// fixtures were written so, by the program of that time). What is copied is compared byte for byte: the file
// without its results, and the size of the file with them; the computed results within rounding, since their
// last bits follow the processor and its BLAS kernels. Both files take the imposed load whole in combinations
// made while its group was of another kind: read as they stand they would follow the kind and set their
// results aside, so what is compared are copies that give the group the kind its combinations were made with.
TEST_F(SpatialFrameAnalysisTest, APlaneFrameReanalysedSavesWhatItSavedBefore)
{
    // The file carries the code defaults and the default load-group tables, named from the language table:
    // both files are written from the defaults at start-up with the English texts loaded, whatever earlier
    // tests in this process left.
    const int savedLanguage = CurrentLanguage;
    CurrentLanguage = lngEnglish;
    LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
    ASSERT_TRUE(LoadLanguageTable());
    ResetNationalCodeDefaults();
    const std::string before = Folder.File("portal-reanalysed.hqx"), shipped = Folder.File("portal-before-spatial.hqx");
    int kindArrays = 0;
    WriteAll(before, WithImposedLoadAlwaysTogether(ReadAll(std::string(VELTRIK_FIXTURES) + "/portal-reanalysed.hqx"),
                                                   &kindArrays));
    ASSERT_GT(kindArrays, 0);
    WriteAll(shipped, WithImposedLoadAlwaysTogether(
                          ReadAll(std::string(VELTRIK_FIXTURES) + "/portal-before-spatial.hqx"), &kindArrays));
    ASSERT_GT(kindArrays, 0);
    const std::string path = Folder.File("portal.hqx"), bare = Folder.File("portal-bare.hqx"),
                      beforeBare = Folder.File("before-bare.hqx");
    ReadProject(shipped);
    ASSERT_EQ(NodeCount, 6);
    ASSERT_EQ(LoadGroupKinds[2], 1);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    TResultaten analysed;
    analysed.Assign(*ModelResults);
    WriteProjectContainerFile(path, true);
    WriteProjectContainerFile(bare, false);
    EXPECT_EQ(ReadAll(path).size(), ReadAll(before).size());

    ReadProject(before);
    ASSERT_TRUE(ModelResults->HasResults());
    ASSERT_GT(ModelResults->CombinationResults().Count(), 0);
    WriteProjectContainerFile(beforeBare, false);
    CurrentLanguage = savedLanguage;
    EXPECT_TRUE(ReadAll(bare) == ReadAll(beforeBare));
    ExpectSameStaticResults(*ModelResults, analysed);
}

// The portal fixture as it stands: its generated combinations take the imposed load (group 2, kind 2, all
// combinations) whole. Read, they take it load by load as its kind asks; the engineer is told once, the
// results read with the former combinations are set aside, and F9 gives an ultimate envelope that holds the
// one of the whole load (every beam loaded is one of the patterns) and reaches beyond it where one beam
// loaded alone governs.
TEST_F(SpatialFrameAnalysisTest, ThePortalSavedWithCombinationsOfTheFormerKindOpensWithThemFollowingTheKind)
{
    // The fixture's combinations bear the Dutch names the program generated them with: they are known as
    // generated in every language of the text table, as the program has it loaded.
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable());
    const std::string fixture = std::string(VELTRIK_FIXTURES) + "/portal-reanalysed.hqx";
    const std::string together = Folder.File("together.hqx");
    WriteAll(together, WithImposedLoadAlwaysTogether(ReadAll(fixture)));
    struct TEnvelope {
        std::vector<double> Least, Most;
    };
    // The ultimate envelope of the moments of the two beams (bars 4 and 5), both components, every station.
    const auto envelope = [] {
        TEnvelope e;
        const TResultatenReeks* uls = ModelResults->LimitStateResults().FindEnvelope(ckUltimate, lsFundamental);
        EXPECT_NE(uls, nullptr);
        if (!uls)
            return e;
        for (int32_t bar : {4, 5}) {
            const TResultatenStaaf* least = uls->GetBar(bar);
            const TResultatenStaaf* most = uls->GetBarMax(bar) ? uls->GetBarMax(bar) : least;
            EXPECT_NE(least, nullptr);
            if (!least)
                continue;
            for (int k = 1; k <= 11; ++k) {
                e.Least.push_back(std::min({least->GetMy(k), most->GetMy(k), least->GetMz(k), most->GetMz(k)}));
                e.Most.push_back(std::max({least->GetMy(k), most->GetMy(k), least->GetMz(k), most->GetMz(k)}));
            }
        }
        return e;
    };

    Ui.Clear();
    ReadProject(together);
    ASSERT_TRUE(ResultsAvailable);
    EXPECT_TRUE(Ui.Shown.empty());
    const TEnvelope whole = envelope();

    Ui.Clear();
    ReadProject(fixture);
    int told = 0;
    for (const auto& m : Ui.Shown)
        told += m.Number == lktReadCombinationsFollowKind ? 1 : 0;
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(Ui.TextWasShown("\"Imposed load\""));
    EXPECT_FALSE(ResultsAvailable);
    int patterned = 0;
    for (const auto& c : CurrentCombinaties->StaticCombinations) {
        if (!c || c->MaxFactor[2] == 0.0)
            continue;
        SCOPED_TRACE(c->Name);
        // Each load at the unfavourable or the favourable factor of the combination's limit state.
        EXPECT_EQ(c->GroupModes[2], gmPattern);
        EXPECT_LT(c->MinFactor[2], c->MaxFactor[2]);
        ++patterned;
    }
    EXPECT_GT(patterned, 1);

    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    const TEnvelope patterns = envelope();
    ASSERT_EQ(patterns.Least.size(), whole.Least.size());
    ASSERT_FALSE(whole.Least.empty());
    double wider = 0.0;
    for (size_t i = 0; i < whole.Least.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LE(patterns.Least[i], whole.Least[i] + 1e-6);
        EXPECT_GE(patterns.Most[i], whole.Most[i] - 1e-6);
        wider = std::max({wider, whole.Least[i] - patterns.Least[i], patterns.Most[i] - whole.Most[i]});
    }
    EXPECT_GT(wider, 1.0) << "one beam loaded alone governs somewhere (kNm)";
}

// A space frame on four fixed feet, loads in X, Y and Z at the top, a node moment and the self-weight of
// every bar: the reactions balance the loads in all six components.
TEST_F(SpatialFrameAnalysisTest, SpaceFrameReactionsBalanceTheLoadsInAllSixComponents)
{
    constexpr double H = 3.5, Lx = 4.0, Lz = 3.0;
    constexpr double W = 0.8; // kN/m self-weight
    const std::array<TVec, 4> feet{TVec{0, 0, 0}, TVec{Lx, 0, 0}, TVec{Lx, 0, Lz}, TVec{0, 0, Lz}};
    TTestSection s = BoxSection();
    s.G = W * 100;
    for (const TVec& f : feet) {
        const int32_t foot = AddModelNode(f[0], f[1], f[2]);
        Fix(foot);
    }
    for (const TVec& f : feet)
        AddModelNode(f[0], H, f[2]);
    for (int k = 0; k < 4; ++k) {
        AddBar(1 + k, 5 + k, s);                 // columns
        AddBar(5 + k, 5 + (k + 1) % 4, s);       // beams round the top
    }
    AddBar(5, 7, s); // a diagonal brace across the top
    BarTable[BarCount]->RotationAngle = kPi / 6;
    // Loads: (value x, value y, value z) with y positive downwards; a node moment acts against its values.
    AddNodeLoad(5, 1, 'p', 12, 0, 0);
    AddNodeLoad(6, 1, 'p', 0, 20, -7);
    AddNodeLoad(7, 1, 'p', -3, 15, 9);
    AddNodeLoad(8, 1, 'm', 4, -2, 6);
    AddCombination("G + Q", {{0, 1.0}, {1, 1.0}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;

    // The applied loads as global force and moment about the origin, by hand from the items above.
    TVec force{0, 0, 0}, moment{0, 0, 0};
    auto addForce = [&](const TVec& at, const TVec& f) {
        const TVec m = Cross(at, f);
        for (int k = 0; k < 3; ++k) {
            force[static_cast<size_t>(k)] += f[static_cast<size_t>(k)];
            moment[static_cast<size_t>(k)] += m[static_cast<size_t>(k)];
        }
    };
    addForce(NodePoint(5), {12, 0, 0});
    addForce(NodePoint(6), {0, -20, -7});
    addForce(NodePoint(7), {-3, -15, 9});
    moment = {moment[0] - 4, moment[1] + 2, moment[2] - 6};
    for (int32_t bar = 1; bar <= BarCount; ++bar) {
        const TVec p = NodePoint(BarTable[bar]->StartNode), q = NodePoint(BarTable[bar]->EndNode);
        const double length = std::hypot(q[0] - p[0], q[1] - p[1], q[2] - p[2]);
        addForce({(p[0] + q[0]) / 2, (p[1] + q[1]) / 2, (p[2] + q[2]) / 2}, {0, -W * length, 0});
    }
    EXPECT_NEAR(force[1], -(35 + W * (4 * H + 2 * Lx + 2 * Lz + 5.0)), 1e-12); // 5 m brace

    TVec reaction{0, 0, 0}, reactionMoment{0, 0, 0};
    for (int32_t foot = 1; foot <= 4; ++foot) {
        const TResultatenKnoop& r = NodeResult(1, foot);
        const TVec f{r.GetReactionX(), r.GetReactionY(), r.GetReactionZ()};
        const TVec m = Cross(NodePoint(foot), f);
        reaction = {reaction[0] + f[0], reaction[1] + f[1], reaction[2] + f[2]};
        reactionMoment = {reactionMoment[0] + m[0] + r.GetMomentX(), reactionMoment[1] + m[1] + r.GetMomentY(),
                          reactionMoment[2] + m[2] + r.GetMomentZ()};
    }
    double scale = 0;
    for (int k = 0; k < 3; ++k)
        scale = std::max({scale, std::fabs(force[static_cast<size_t>(k)]), std::fabs(moment[static_cast<size_t>(k)])});
    const char* names[] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
    for (int k = 0; k < 3; ++k) {
        const auto i = static_cast<size_t>(k);
        EXPECT_NEAR(reaction[i], force[i], 1e-9 * scale) << names[k];
        EXPECT_NEAR(reactionMoment[i], moment[i], 1e-9 * scale) << names[k + 3];
    }
    // Every foot takes a share: the frame is not a mechanism held by one support.
    for (int32_t foot = 1; foot <= 4; ++foot)
        EXPECT_LT(NodeResult(1, foot).GetReactionY(), -1.0) << foot;
}

// A cantilever along X turned by 30 degrees about its axis: its local z axis is (0, cos a, sin a) and its
// local y axis (0, sin a, -cos a). A load P down at the tip has the parts -P cos a along z and -P sin a along
// y, so by superposition of two unturned cantilevers (one loaded down, bending about y; one loaded along
// +Z, which is -y, bending about z) the turned bar's root moments are
//   My = cos a * My(down), Mz = sin a * Mz(along +Z), with |My(down)| = |Mz(along +Z)| = P L.
TEST_F(SpatialFrameAnalysisTest, ABarTurnedAboutItsAxisGivesItsLocalMomentsAboutTheRightAxes)
{
    constexpr double L = 4.0, angle = kPi / 6;
    // Three cantilevers side by side (z = 0, 2, 4): unturned down, unturned along +Z, turned down.
    for (int k = 0; k < 3; ++k) {
        const int32_t root = AddModelNode(0, 0, 2.0 * k);
        AddModelNode(L, 0, 2.0 * k);
        Fix(root);
        AddBar(root, root + 1, BoxSection());
    }
    BarTable[3]->RotationAngle = angle;
    AddNodeLoad(2, 1, 'p', 0, P, 0);
    AddNodeLoad(4, 1, 'p', 0, 0, P);
    AddNodeLoad(6, 1, 'p', 0, P, 0);
    AddCombination("Q", {{1, 1.0}});

    RunAnalysis(Headless());

    ASSERT_TRUE(ResultsAvailable);
    const TResultatenStaaf &down = BarResult(1, 1), &along = BarResult(1, 2), &turned = BarResult(1, 3);
    constexpr double tol = 1e-6 * P * L;
    // The two reference cases bend about one axis each, by P L at the root and 0 at the tip.
    EXPECT_NEAR(std::fabs(down.GetMy(1)), P * L, tol);
    EXPECT_NEAR(down.GetMz(1), 0.0, tol);
    EXPECT_NEAR(std::fabs(along.GetMz(1)), P * L, tol);
    EXPECT_NEAR(along.GetMy(1), 0.0, tol);
    EXPECT_NEAR(down.GetMy(11), 0.0, tol);
    for (int32_t station : {1, 6}) {
        SCOPED_TRACE(station);
        EXPECT_NEAR(turned.GetMy(station), std::cos(angle) * down.GetMy(station), tol);
        EXPECT_NEAR(turned.GetMz(station), std::sin(angle) * along.GetMz(station), tol);
        EXPECT_NEAR(std::fabs(turned.GetMz(station)), 0.5 * std::fabs(down.GetMy(station)), tol); // sin 30
    }
    // Shear forces follow the same parts of the load: Vz = P cos a, Vy = P sin a in magnitude.
    EXPECT_NEAR(std::fabs(turned.GetVz(6)), P * std::cos(angle), 1e-6 * P);
    EXPECT_NEAR(std::fabs(turned.GetVy(6)), P * std::sin(angle), 1e-6 * P);
}

} // namespace veltrik::test

namespace veltrik::test {

// The shipped spatial example checked to EN 1993-1-1: a corner column at its foot carries compression and
// bending about both axes under wind along x and along z. Its cross-section check with axial force and
// biaxial bending (6.2.1 (7), for every class) is n + m_y + m_z = N / (A f_y) + M_y / (W_pl,y f_y) +
// M_z / (W_pl,z f_y) with gamma_M0 = 1.0: HEA 200 in S235 is class 1 about both axes, A = 5383 mm²,
// W_pl,y = 429.5e3 mm³, W_pl,z = 203.8e3 mm³ from the section tables; the forces from the analysis.
TEST_F(SpatialFrameAnalysisTest, TheSpatialExampleColumnsAreCheckedForAxialForceWithBendingAboutBothAxes)
{
    ReadProject(std::string(VELTRIK_DATA) + "/examples/spatial-frame.hqx");
    ASSERT_EQ(NodeCount, 27);
    ASSERT_EQ(BarCount, 42);
    // 1.35 G + 1.5 Q + 1.5 wind along x + 1.5 wind along z.
    AddCombination("ULS biaxial", {{0, 1.35}, {2, 1.5}, {5, 1.5}, {6, 1.5}});
    const int32_t combination = CurrentCombinaties->Count();
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(ModelResults->CombinationResults().LoadDesignForces(combination, 0));

    // The EN family with the Belgian choice: code 9, gamma_M0 = 1.0, the linear interaction.
    ApplyNationalCodeMode(true, NationalModeEN, CountryBelgium);
    ASSERT_EQ(SteelCheckCode, steelcode::scEN1993);
    RunSteelChecksForCombination(combination, 0);

    // Bar 1 is the column at the corner (0, 0, 0), foot to first floor.
    const auto* check = dynamic_cast<const TEC3_2Norm*>(FindBarCheck(1));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->ClassY, 1);
    EXPECT_EQ(check->ClassZ, 1);
    EXPECT_DOUBLE_EQ(check->Fy, 235);
    EXPECT_DOUBLE_EQ(check->GammaM0, 1.0);
    const TResultatenStaaf& column = BarResult(combination, 1);
    double hand = 0, largestMy = 0, largestMz = 0;
    for (int s = 1; s <= 11; ++s) {
        const double N = column.GetN(s) * 1e3, My = column.GetMy(s) * 1e6, Mz = column.GetMz(s) * 1e6;
        EXPECT_LT(N, 0) << "station " << s << ": the column is compressed";
        hand = std::max(hand, -N / (5383 * 235.0) + std::fabs(My) / (429.5e3 * 235) + std::fabs(Mz) / (203.8e3 * 235));
        largestMy = std::max(largestMy, std::fabs(My));
        largestMz = std::max(largestMz, std::fabs(Mz));
    }
    // Bending about both axes, each a fair share of the check.
    EXPECT_GT(largestMy / (429.5e3 * 235), 0.02);
    EXPECT_GT(largestMz / (203.8e3 * 235), 0.02);
    // The catalogue computes A and W_pl from the dimensions: within 0.3 % of the tables.
    EXPECT_NEAR(check->GoverningRatio[11], hand, 0.003 * hand);
    EXPECT_NEAR(check->GoverningRatio[12], hand, 0.003 * hand);
    const TGovBiaxialAxial& gov = check->GovBiaxialAxial;
    EXPECT_NEAR(-gov.NEd / (5383 * 235.0) * 1e3 + std::fabs(gov.MyEd) / (429.5e3 * 235) * 1e6 +
                    std::fabs(gov.MzEd) / (203.8e3 * 235) * 1e6,
                hand, 0.003 * hand);
    ClearSteelDesignResults();
    ResetNationalCodeDefaults();
}

// EN 1993-1-1 chosen from the steel-code menu after the start, with the ENV factors 1.10 still in the
// settings: the check divides by gamma_M0 = 1.00 of EN 1993-1-1 6.1, so an IPE 300 beam in S235 (class 1)
// resists M_y,Rd = W_pl,y f_y / gamma_M0 = 628.4e3 mm3 x 235 N/mm2 / 1.00 = 147.7 kNm (134.2 kNm with 1.10).
TEST_F(SpatialFrameAnalysisTest, EN1993ChosenFromTheMenuChecksWithItsOwnPartialFactors)
{
    ReadProject(std::string(VELTRIK_DATA) + "/examples/spatial-frame.hqx");
    ASSERT_EQ(BarCount, 42);
    AddCombination("ULS", {{0, 1.35}, {2, 1.5}});
    const int32_t combination = CurrentCombinaties->Count();
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(ModelResults->CombinationResults().LoadDesignForces(combination, 0));

    // As at the start: the ENV family, its grades and its factors 1.10, 1.10, 1.25.
    ApplyNationalCodeMode(true, NationalModeENV, -1);
    ASSERT_EQ(SteelPartialFactors[0], 1.1);
    ASSERT_TRUE(ChooseSteelCodeItem("LandCode1"));
    ASSERT_EQ(SteelCheckCode, steelcode::scEN1993);
    RunSteelChecksForCombination(combination, 0);

    // Bar 10 is the first beam along x of the first floor.
    ASSERT_EQ(BarTable[10]->EndNode - BarTable[10]->StartNode, 1);
    const auto* check = dynamic_cast<const TEC3_2Norm*>(FindBarCheck(10));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->ClassY, 1);
    EXPECT_DOUBLE_EQ(check->GammaM0, 1.0);
    EXPECT_DOUBLE_EQ(check->GammaM1, 1.0);
    // The catalogue computes W_pl from the dimensions: within 0.3 % of the tables.
    EXPECT_NEAR(check->GovBendingY.McRd, 628.4e3 * 235 / 1e6, 0.003 * 147.7);
    ClearSteelDesignResults();
    ResetNationalCodeDefaults();
}

// The shipped spatial example: each floor holds its plane only (x, z and the turn about y), and under
// the wind along x and along z the feet's reactions balance the loads in all six components. By hand,
// about the origin: 10 kN along +x at (0, y, 5) gives r x F = (0, 50, -10 y); 8 kN along +z at (6, y, 0)
// gives (8 y, -48, 0); one load of each per floor, y = 3.5 and 7.
TEST_F(SpatialFrameAnalysisTest, TheSpatialExampleFloorsHoldTheirPlaneAndTheReactionsBalanceTheWind)
{
    ReadProject(std::string(VELTRIK_DATA) + "/examples/spatial-frame.hqx");
    ASSERT_EQ(NodeCount, 27);
    ASSERT_EQ(AnalyseModel->DiaphragmCount(), 2);
    for (int32_t d = 1; d <= 2; ++d) {
        const TDiafragma* floor = AnalyseModel->Diaphragm(d);
        ASSERT_NE(floor, nullptr);
        EXPECT_EQ(floor->NodeCount(), 9);
        EXPECT_TRUE(floor->TranslationX() && floor->TranslationZ() && floor->RotationY()) << d;
        EXPECT_FALSE(floor->TranslationY() || floor->RotationX() || floor->RotationZ()) << d;
    }
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    struct TCase {
        int32_t Series;
        TVec Force, Moment;
    };
    const TCase cases[] = {
        {3, {20, 0, 0}, {0, 100, -10 * (3.5 + 7)}},
        {4, {0, 0, 16}, {8 * (3.5 + 7), -96, 0}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Series);
        TVec force{0, 0, 0}, moment{0, 0, 0};
        for (int32_t foot = 1; foot <= 9; ++foot) {
            const TResultatenKnoop& r = NodeResult(c.Series, foot);
            const TVec f{r.GetReactionX(), r.GetReactionY(), r.GetReactionZ()};
            const TVec m = Cross(NodePoint(foot), f);
            for (size_t k = 0; k < 3; ++k)
                force[k] += f[k];
            moment = {moment[0] + m[0] + r.GetMomentX(), moment[1] + m[1] + r.GetMomentY(),
                      moment[2] + m[2] + r.GetMomentZ()};
        }
        const char* names[] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(force[k], c.Force[k], 1e-6 * 100) << names[k];
            EXPECT_NEAR(moment[k], c.Moment[k], 1e-6 * 100) << names[k + 3];
        }
    }
}

// The shipped spatial example checked over all its ultimate combinations, as "Design steel and timber" checks
// it (the first-edition Eurocode 3 in force at the start). The IPE 300 beams 35 and 36 of the frame at z =
// 10 m meet over the middle column at node 26, where the ULS envelope gives 58.46 kNm at the end of bar 35
// (in UGT 1, with the wind along x) and 57.12 kNm at the start of bar 36 (in UGT 5). The moments differ
// because the column takes the difference: in UGT 1 the beams' 58.46 and 55.77 kNm differ by the 2.69 kNm
// at the column's top (all three bend about the global z axis there; the cross beam along z bends about x
// and carries no torsion). So each beam is checked with its own moment, and its check names the node and the
// combination it read. By hand, IPE 300 in S235 of class 1 with gamma_M0 = 1.1: M_pl,Rd = 628.4e3 mm3 x
// 235 N/mm2 / 1.1 = 134.25 kNm, so 58.46 kNm is 43.55 % and 57.12 kNm 42.55 %. The check drawing labels the
// joint once, with the larger of the two, which is the top of its legend.
TEST_F(SpatialFrameAnalysisTest, TheBeamsAtAnInteriorSupportAreCheckedWithTheirOwnMomentsAndNameTheirCombination)
{
    TEnglishTexts english;
    ResetUnitTable();
    SetDefaultUnits();
    LoadUnitLabels();
    ResetNationalCodeDefaults();
    ReadProject(std::string(VELTRIK_DATA) + "/examples/spatial-frame.hqx");
    ASSERT_EQ(BarCount, 42);
    ASSERT_EQ(SteelCheckCode, steelcode::scEC3);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    constexpr int32_t kLeft = 35, kRight = 36, kColumn = 29, kJoint = 26;
    ASSERT_EQ(BarTable[kLeft]->EndNode, kJoint);
    ASSERT_EQ(BarTable[kRight]->StartNode, kJoint);
    ASSERT_EQ(BarTable[kColumn]->EndNode, kJoint);
    // The combinations ULS 1 and ULS 5.
    const auto indexOf = [](const std::string& name) {
        for (int32_t r = 1; r <= CurrentCombinaties->Count(); ++r)
            if (CurrentCombinaties->GetCombination(r)->Name == name)
                return r;
        return 0;
    };
    const int32_t ugt1 = indexOf("ULS 1"), ugt5 = indexOf("ULS 5");
    ASSERT_GT(ugt1, 0);
    ASSERT_GT(ugt5, 0);

    const TResultatenReeks* uls = ModelResults->LimitStateResults().FindEnvelope(1, 2);
    ASSERT_NE(uls, nullptr);
    EXPECT_NEAR(uls->GetBar(kLeft)->GetMy(11), -58.46, 0.005);
    EXPECT_NEAR(uls->GetBar(kRight)->GetMy(1), -57.12, 0.005);
    const TResultatenStaaf& left = BarResult(ugt1, kLeft);
    const TResultatenStaaf& right = BarResult(ugt1, kRight);
    EXPECT_NEAR(left.GetMy(11), -58.46, 0.005);
    EXPECT_NEAR(right.GetMy(1) - left.GetMy(11), BarResult(ugt1, kColumn).GetMy(11), 1e-3);
    EXPECT_NEAR(BarResult(ugt1, kColumn).GetMy(11), 2.69, 0.005);
    EXPECT_NEAR(BarResult(ugt5, kRight).GetMy(1), -57.12, 0.005);

    MemberChecksDone = false;
    CalculateSteelAndTimber(nullptr);
    ASSERT_TRUE(MemberChecksDone);
    for (const auto& m : Ui.Shown)
        ADD_FAILURE() << m.Number << " " << m.Text;
    const double plasticResistance = 628.4e3 * 235 / 1.1 / 1e6; // kNm
    struct TCase {
        int32_t Bar, Station;
        const char* Combination;
        double Moment; // kNm
    };
    const TCase cases[] = {{kLeft, 11, "ULS 1", 58.46}, {kRight, 1, "ULS 5", 57.12}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bar);
        const TSteelCheckGroup3& bending = (*SteelDesign.SteelResultTable)[c.Bar]->BendingYGroup;
        EXPECT_EQ(bending.Station, c.Station);
        EXPECT_EQ(CurrentCombinaties->GetCombination(bending.Combination)->Name, c.Combination);
        EXPECT_NEAR(std::fabs(bending.Value[1]) / 1e6, c.Moment, 0.005);
        // The catalogue computes W_pl from the dimensions: within 0.3 % of the tables.
        EXPECT_NEAR(bending.Ratio, c.Moment / plasticResistance, 0.003 * c.Moment / plasticResistance);
        // What the result dialog shows of it.
        BuildSteelSectionRatioTexts(c.Bar);
        SteelCheckTexts.CheckDetailKind = 3; // bending about y
        BuildSteelSectionDetailText(c.Bar);
        EXPECT_EQ(SteelCheckTexts.CheckDetailLines[1], "Position : node 26");
        EXPECT_EQ(SteelCheckTexts.CheckDetailLines[2], std::string("Combination : ") + c.Combination);
        EXPECT_EQ(SteelCheckTexts.CheckDetailLines[3], "My = " + FormatQuantityShort(10013, c.Moment) + " kNm");
    }

    // The check drawing of the front view, where the three frames lie over each other, with its labels and
    // its legend: the beams' joint reads 43.55, the legend's top, and no 42.55 over it. (The column below
    // and the cross beams along z, seen end on, have labels of their own there.)
    StartDrawingDevice();
    TRecordingCanvas canvas;
    DevSetCanvas(&canvas);
    CurrentView = 3;
    WindowRects[3] = {0, 0, 1000, 700};
    TextLineHeight = 18;
    SetViewProjectionType(3, 3);
    SetUpViewTransform(3);
    ProjectView(3);
    ZoomToFit(3, false, 0);
    ShownResultKind = 14;
    const int o = PlotSlotOffset(14);
    PlotOptions.SetW(static_cast<size_t>(o + 4), 1); // value labels
    PlotOptions.SetW(static_cast<size_t>(o + 8), 1); // coloured, with the legend
    DrawResultPlot();
    ResetDrawingDevice();
    std::vector<TCanvasCall> texts;
    for (const TCanvasCall& call : canvas.Calls)
        if (call.Kind == TCanvasCall::TextOut)
            texts.push_back(call);
    // The legend comes last: its header and the lower edges of bands 16 .. 2.
    ASSERT_GT(texts.size(), 16u);
    EXPECT_EQ(texts[texts.size() - 16].Text, "43.55");
    const TPoint joint{NodeTable[kJoint]->ScreenPoint[2][0], NodeTable[kJoint]->ScreenPoint[2][1]};
    std::vector<std::string> atJoint;
    for (size_t i = 0; i + 16 < texts.size(); ++i)
        if (std::abs(texts[i].Args[0] - joint.X) <= 60 && std::abs(texts[i].Args[1] - joint.Y) <= 60)
            atJoint.push_back(texts[i].Text);
    EXPECT_THAT(atJoint, ::testing::Contains("43.55"));
    EXPECT_THAT(atJoint, ::testing::Not(::testing::Contains("42.55")));
    ShownResultKind = 0;
    PlotOptions = TPlotOptions{};
    ClearSteelDesignResults();
    MemberChecksDone = false;
}

// One portal in the plane XY, the same portal turned a quarter about the vertical into the plane YZ (X to Z),
// and the turned portal in a spatial structure (a bar clamped at both ends leaves the plane and carries
// nothing), each drawn bar by bar as the editor adds them, no angle typed: span L = 6 m, height h = 4 m,
// clamped feet, columns with I = 1.8e8 mm4 about their strong axis and 6e7 about their weak one, the beam
// 2.3e8 / 1e7, axial strains too small to count. Gravity q = 10 kN/m on the beam, H = 20 kN at the left eaves
// along the span. A new column of a frame in the plane YZ starts turned a quarter, so that it bends in its
// frame about its strong axis as the column of the frame in the plane XY does (at angle 0 it would bend
// about its weak axis: another frame, whose feet take 27.8 and 14.6 kNm). The closed form of the clamped
// portal, k = I_beam h / (I_column L) = 0.8519:
//   q: foot moments q L^2 / (12 (k + 2)) = 10.519 kNm;
//   H: foot moments H h / 2 (3k + 1) / (6k + 1) = 23.273 kNm (opposite at the two feet).
// So the feet take 33.79 and 12.75 kNm, the same in every plane once the components are turned with the
// structure: (x, y, z) in XY is (-z, y, x) in YZ.
TEST_F(SpatialFrameAnalysisTest, APortalGivesTheSameResultsInThePlaneXYInThePlaneYZAndInSpace)
{
    constexpr double L = 6.0, h = 4.0, q = 10.0, H = 20.0;
    const double k = 2.3e8 * h / (1.8e8 * L);
    const double footQ = q * L * L / (12 * (k + 2)), footH = H * h / 2 * (3 * k + 1) / (6 * k + 1);
    ASSERT_NEAR(footQ + footH, 33.79, 0.01);
    ASSERT_NEAR(footH - footQ, 12.75, 0.01);
    TTestSection column;
    column.Name = "Column";
    column.A = 1e7, column.Iy = 1.8e8, column.Iz = 6e7;
    TTestSection beam = column;
    beam.Name = "Beam";
    beam.Iy = 2.3e8, beam.Iz = 1e7;
    struct TCase {
        const char* Name;
        bool Turned, Spatial;
    };
    struct TFoot {
        double Shear, Vertical, Moment; // along the span, up, and about the normal of the portal's plane
    };
    const auto draw = [](int32_t a, int32_t b, const TTestSection& s) {
        int32_t bar = 0;
        EXPECT_TRUE(veltrik::AddBar(a, b, 0, bar, false));
        WriteSection(*BarTable[bar], s);
        return bar;
    };
    std::vector<std::array<TFoot, 2>> feet;
    std::vector<double> sways;
    for (const TCase& c :
         {TCase{"plane XY", false, false}, TCase{"plane YZ", true, false}, TCase{"plane YZ in space", true, true}}) {
        SCOPED_TRACE(c.Name);
        Reset();
        Ui.Shown.clear();
        // A point of the XY portal (s along the span) where this case puts it.
        const auto node = [&](double s, double y) { return c.Turned ? AddModelNode(0, y, s) : AddModelNode(s, y, 0); };
        const int32_t footA = node(0, 0), eavesA = node(0, h), eavesB = node(L, h), footB = node(L, 0);
        Fix(footA);
        Fix(footB);
        const int32_t left = draw(footA, eavesA, column);
        const int32_t span = draw(eavesA, eavesB, beam);
        const int32_t right = draw(eavesB, footB, column);
        EXPECT_EQ(BarTable[left]->RotationAngle, c.Turned ? -kPi / 2 : 0.0);
        EXPECT_EQ(BarTable[right]->RotationAngle, BarTable[left]->RotationAngle);
        EXPECT_EQ(BarTable[span]->RotationAngle, 0.0);
        if (c.Spatial) {
            const int32_t out = AddModelNode(3, 0, 0);
            Fix(out);
            draw(footA, out, column);
        }
        AddBarLoad(span, 1, 'Y', 0, 0, q, q);
        AddNodeLoad(eavesA, 1, 'p', c.Turned ? 0 : H, 0, c.Turned ? H : 0);
        AddCombination("Q", {{1, 1.0}});
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        for (const auto& m : Ui.Shown)
            ADD_FAILURE() << m.Number << " " << m.Text;
        std::array<TFoot, 2> here{};
        for (size_t f = 0; f < 2; ++f) {
            const TResultatenKnoop& r = NodeResult(1, f == 0 ? footA : footB);
            here[f] = c.Turned ? TFoot{r.GetReactionZ(), r.GetReactionY(), -r.GetMomentX()}
                               : TFoot{r.GetReactionX(), r.GetReactionY(), r.GetMomentZ()};
        }
        feet.push_back(here);
        // The hand values: the shears add up to H, the weight is q L, and the foot moments are the closed
        // form's; the eaves sway the same way.
        EXPECT_NEAR(std::fabs(here[0].Shear + here[1].Shear), H, 1e-6);
        EXPECT_NEAR(std::fabs(here[0].Vertical + here[1].Vertical), q * L, 1e-6);
        std::array<double, 2> moments{std::fabs(here[0].Moment), std::fabs(here[1].Moment)};
        std::sort(moments.begin(), moments.end());
        EXPECT_NEAR(moments[1], footQ + footH, 0.002 * (footQ + footH));
        EXPECT_NEAR(moments[0], footH - footQ, 0.002 * (footQ + footH));
        const TResultatenStaaf& eaves = BarResult(1, span);
        const double sway = c.Turned ? eaves.GetDisplacement3(1) : eaves.GetDisplacement1(1);
        EXPECT_GT(sway, 0.0);
        sways.push_back(sway);
    }
    ASSERT_EQ(feet.size(), 3u);
    for (size_t c = 1; c < feet.size(); ++c)
        for (size_t f = 0; f < 2; ++f) {
            SCOPED_TRACE(std::to_string(c) + " foot " + std::to_string(f));
            EXPECT_NEAR(feet[c][f].Shear, feet[0][f].Shear, 1e-6);
            EXPECT_NEAR(feet[c][f].Vertical, feet[0][f].Vertical, 1e-6);
            EXPECT_NEAR(feet[c][f].Moment, feet[0][f].Moment, 1e-6);
            EXPECT_NEAR(sways[c], sways[0], 1e-9);
        }
}

} // namespace veltrik::test
