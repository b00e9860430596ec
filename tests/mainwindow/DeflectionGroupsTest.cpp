// The bar groups of the deflection check from a whole auxiliary analysis, and the relative deflection
// L/n measured on them.

#include "AnalysisDriverFixture.h"

#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "design/PlotMaximum.h"
#include "design/RelativeDeflection.h"
#include "design/TBendingLength.h"
#include "design/TStavenGroeperenDoorbuiging.h"
#include "model/FileState.h"
#include "model/TableRemoval.h"
#include "model/TPlotOptions.h"
#include "report/RelativeDeflectionText.h"

namespace veltrik::test {

namespace {

constexpr double E = 2.1e8;    // kN/m2
constexpr double I = 8.356e-5; // m4
constexpr double Span = 6.0;

TTestSection Section()
{
    TTestSection s;
    s.Iy = s.Iz = I * 1e12;
    return s;
}

class DeflectionGroupsTest : public AnalysisDriverTest {
protected:
    void SetUp() override
    {
        AnalysisDriverTest::SetUp();
        InstallAnalysisDriver();
    }
    static TStavenGroeperenDoorbuiging& Groups() { return GetGeometryCollection().ActiveGeometry()->BarGroups(); }
    // A simply supported beam of three 2 m bars along x (nodes 1..4), held out of its plane.
    static void BuildBeam()
    {
        for (int k = 0; k <= 3; ++k)
            AddModelNode(Span * k / 3, 0, 0);
        for (int k = 0; k < 5; ++k)
            NodeTable[1]->Support[static_cast<size_t>(k)] = SupportRestrained;
        NodeTable[4]->Support[1] = NodeTable[4]->Support[2] = SupportRestrained;
        for (int k = 1; k <= 3; ++k)
            AddBar(k, k + 1, Section());
    }
    // Station values of one bar in the work arrays: displacement component d of sets 1 and 2.
    static void SetDisplacement(int32_t Bar, int d, int32_t Station, double v)
    {
        for (int set = 0; set < 2; ++set)
            BarResultBlock(
                Bar)[BarResultPosition(static_cast<TBarResultQuantity>(brqDisplacement1 + d - 1), set, Station)] = v;
    }
};

} // namespace

TEST_F(DeflectionGroupsTest, BeamIsOneGroupHeldAtBothEndsAndAColumnOnItIsHeldAtItsFoot)
{
    BuildBeam();
    const int32_t top = AddModelNode(2, 3, 0);
    const int32_t column = AddBar(2, top, Section());
    AddCombination("G", {{0, 1.0}});
    ASSERT_TRUE(Groups().Recalculate());
    const TStaafgroep* beam = Groups().FindGroupOfBar(2, 1);
    ASSERT_NE(beam, nullptr);
    EXPECT_EQ(beam->BarCount(), 3);
    EXPECT_TRUE(beam->ContainsBar(2) && beam->ContainsBar(3));
    EXPECT_EQ(beam->StartNode, 1);
    EXPECT_EQ(beam->EndNode, 4);
    EXPECT_EQ(beam->StartHeld, 1);
    EXPECT_EQ(beam->EndHeld, 1);
    EXPECT_EQ(beam->Node(2), 2);
    const TStaafgroep* post = Groups().FindGroupOfBar(1, column);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->StartNode, 2);
    EXPECT_EQ(post->StartHeld, 1);
    EXPECT_EQ(post->EndHeld, 0);
    // The auxiliary analysis is taken back.
    EXPECT_EQ(CurrentCombinaties->Count(), 1);
    EXPECT_FALSE(ResultsAvailable);
    for (int32_t b = 1; b <= BarCount; ++b)
        for (int g : {49, 50})
            EXPECT_EQ(BarTable[b]->LoadChain[static_cast<size_t>(g - 1)], nullptr);
    EXPECT_TRUE(Ui.Shown.empty());
}

TEST_F(DeflectionGroupsTest, SimplySupportedBeamUnderItsCharacteristicLoadIsLOver624)
{
    BuildBeam();
    for (int32_t b = 1; b <= 3; ++b)
        AddBarLoad(b, 1, 'Y', 0, 0, 10, 10); // 10 kN/m downwards
    AddCombination("Q", {{1, 1.0}}, ckServiceability, lsCharacteristic);
    AddCombination("1.5 Q", {{1, 1.5}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(Groups().Recalculate());
    ASSERT_TRUE(ResultsAvailable);
    // delta = 5 q L^4 / 384 E I = 9.617 mm at mid-span; L / delta = 623.9.
    const double delta = 5 * 10 * std::pow(Span, 4) / (384 * E * I);
    EXPECT_NEAR(delta, 0.009617, 5e-7);
    TMaxRelativeDeflection found;
    ASSERT_TRUE(FindMaxRelativeDeflection(lsCharacteristic, found));
    EXPECT_EQ(found.N, 624.0);
    EXPECT_EQ(found.Bar, 2);
    EXPECT_EQ(found.Station, 6);
    EXPECT_EQ(found.Direction, 2);
    EXPECT_EQ(found.Combination, 1);
    EXPECT_NEAR(found.ReferenceLength, Span, 1e-12);
    EXPECT_NEAR(found.LargestDisplacement, delta, 1e-6);
    std::string shown, n;
    EXPECT_TRUE(FormatMaxRelativeDeflection(lsCharacteristic, shown, n));
    EXPECT_EQ(n, "624");
    EXPECT_EQ(shown.rfind("[EENH02A]", 0), 0u);
    // Nothing of the quasi-permanent type: n 10000, no bar.
    EXPECT_FALSE(FindMaxRelativeDeflection(lsQuasiPermanent, found));
    EXPECT_EQ(found.N, 10000.0);
    EXPECT_EQ(found.Bar, -1);
    EXPECT_FALSE(FormatMaxRelativeDeflection(lsQuasiPermanent, shown, n));
    EXPECT_EQ(n, "?");
}

// A beam pinned at its start and clamped at its end under a uniform load deflects most between two
// stations: w = q x (L^3 - 3 L x^2 + 2 x^3) / 48 E I, largest at x = L (1 + sqrt 33) / 16 = 2.529 m, between
// the stations at 2.4 and 3.0 m, where the station at 2.4 m falls 0.3 % short. The largest displacement of
// the design summary and the relative deflection L/n are the peak's, and the deflection-driven resizing
// starts from its place.
TEST_F(DeflectionGroupsTest, TheDeflectionCheckReadsThePeakBetweenStations)
{
    const int32_t a = AddModelNode(0, 0, 0), b = AddModelNode(Span, 0, 0);
    for (int k = 0; k < 5; ++k)
        NodeTable[a]->Support[static_cast<size_t>(k)] = SupportRestrained;
    for (int k = 0; k < 6; ++k)
        NodeTable[b]->Support[static_cast<size_t>(k)] = SupportRestrained;
    AddBar(a, b, Section());
    AddBarLoad(1, 1, 'Y', 0, 0, 10, 10); // 10 kN/m downwards
    AddCombination("Q", {{1, 1.0}}, ckServiceability, lsCharacteristic);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ASSERT_TRUE(Groups().Recalculate());
    const auto w = [](double x) {
        return 10 * x * (std::pow(Span, 3) - 3 * Span * x * x + 2 * x * x * x) / (48 * E * I);
    };
    const double at = Span * (1 + std::sqrt(33.0)) / 16;
    const double peak = w(at);
    EXPECT_NEAR(peak, 10 * std::pow(Span, 4) / (184.6 * E * I), 1e-3 * peak);
    EXPECT_NEAR(w(2.4) / peak, 0.997, 0.001);
    TMaxRelativeDeflection found;
    ASSERT_TRUE(FindMaxRelativeDeflection(lsCharacteristic, found));
    EXPECT_NEAR(found.LargestDisplacement, peak, 2e-4 * peak);
    EXPECT_EQ(found.N, std::nearbyint(Span / peak));
    EXPECT_NEAR((found.Position - 1) * Span / 10, at, 0.01);
    EXPECT_EQ(found.Station, 5);
    EXPECT_NEAR(MaxBarRelativeDeflection(1, 1, 2), peak / Span, 2e-4 * peak / Span);
    EXPECT_NEAR(DisplacementAlongBar(1, 1, found.Position, 2), -peak, 2e-4 * peak);
}

// The groups name nodes and bars by number. A top storey deleted after they were made (a post of two bars on
// the beam loses its upper bar and the node at its top) leaves a group that ends at a node no longer there:
// until the groups are made again nothing is read through them, and the searches of the plot data and the
// design summary make them again. The beam under 10 kN/m then gives 5 q L^4 / 384 E I = 9.617 mm, L/624,
// as it did before the edit (the unloaded post on the beam takes nothing from it).
TEST_F(DeflectionGroupsTest, GroupsAnEditLeftBehindGiveNothingUntilASearchMakesThemAgain)
{
    BuildBeam();
    const int32_t mid = AddModelNode(2, 3, 0), top = AddModelNode(2, 6, 0);
    AddBar(2, mid, Section());
    const int32_t upper = AddBar(mid, top, Section());
    for (int32_t b = 1; b <= 3; ++b)
        AddBarLoad(b, 1, 'Y', 0, 0, 10, 10);
    AddCombination("Q", {{1, 1.0}}, ckServiceability, lsCharacteristic);
    ASSERT_TRUE(Groups().Recalculate());
    const TStaafgroep* post = Groups().FindGroupOfBar(1, upper);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->EndNode, top);
    EXPECT_TRUE(Groups().MatchesLiveModel());

    DeleteBar(upper); // the node at its top goes with it
    ASSERT_EQ(NodeCount, top - 1);
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    ModelResults->CombinationResults().ShowSeries(1);
    EXPECT_FALSE(Groups().MatchesLiveModel());
    double reference = -1;
    EXPECT_FALSE(GroupRelativeDeflection(4, 1, 6, 1, -1, reference).Applicable);
    EXPECT_FALSE(BarRelativeDeflection(2, 1, 6, 2).Applicable);
    EXPECT_EQ(MaxBarRelativeDeflection(2, 1, 2), 0.0);

    const double delta = 5 * 10 * std::pow(Span, 4) / (384 * E * I);
    TPlotOptions options;
    TPlotStyleValues style;
    style.ResultOrder = 1;
    WritePlotStyle(options, 2, style);
    const TPlotMaximum plotted = FindPlotMaximum(2, options, "Q");
    EXPECT_TRUE(plotted.RelativeSearched);
    EXPECT_NEAR(plotted.LargestRelative, delta / Span, 2e-4 * delta / Span);
    EXPECT_TRUE(Groups().MatchesLiveModel());
    post = Groups().FindGroupOfBar(1, 4);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->EndNode, mid);

    // The post's top raised by 0.5 m, analysed again: the groups again wait for a search.
    NodeTable[mid]->Y += 0.5;
    MarkModelChanged();
    EXPECT_FALSE(Groups().MatchesLiveModel());
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable);
    // Over both directions the post governs: held at its foot on the beam and free at its top, it leans with
    // the beam's slope at x = 2 m, theta = q (L^3 - 6 L x^2 + 4 x^3) / 24 E I = 10 x 104 / (24 x 17547.6)
    // = 0.0024695, whatever its height: L/405 against the beam's L/624.
    const double theta = 10 * (std::pow(Span, 3) - 6 * Span * 4 + 4 * 8) / (24 * E * I);
    EXPECT_NEAR(1 / theta, 404.9, 0.1);
    TMaxRelativeDeflection found;
    ASSERT_TRUE(FindMaxRelativeDeflection(lsCharacteristic, found));
    EXPECT_EQ(found.Direction, 1);
    EXPECT_EQ(found.N, std::nearbyint(1 / theta));
    EXPECT_TRUE(Groups().MatchesLiveModel());
    post = Groups().FindGroupOfBar(1, 4);
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->EndNode, mid);
}

// A structure drawn and analysed has no groups yet (opening a file makes them): the plot data's search
// makes them, so that the relative deflection reads L/624 (5 q L^4 / 384 E I = 9.617 mm over 6 m) right
// after the analysis as after the file is opened again, not "1/ ?". The design summary's search does too.
TEST_F(DeflectionGroupsTest, ABeamJustAnalysedGivesItsRelativeDeflectionWithoutAReopen)
{
    const double delta = 5 * 10 * std::pow(Span, 4) / (384 * E * I);
    for (const bool plotData : {true, false}) {
        SCOPED_TRACE(plotData ? "plot data" : "design summary");
        BuildBeam();
        for (int32_t b = 1; b <= 3; ++b)
            AddBarLoad(b, 1, 'Y', 0, 0, 10, 10);
        AddCombination("Q", {{1, 1.0}}, ckServiceability, lsCharacteristic);
        Groups().Clear(); // as a structure drawn afresh
        ASSERT_FALSE(Groups().EverMade());
        RunAnalysis(Headless());
        ASSERT_TRUE(ResultsAvailable);
        ModelResults->CombinationResults().ShowSeries(1);
        if (plotData) {
            TPlotOptions options;
            TPlotStyleValues style;
            style.ResultOrder = 1;
            WritePlotStyle(options, 2, style);
            const TPlotMaximum plotted = FindPlotMaximum(2, options, "Q");
            EXPECT_TRUE(plotted.RelativeSearched);
            ASSERT_GT(plotted.LargestRelative, 0.0);
            EXPECT_EQ(std::nearbyint(1 / plotted.LargestRelative), 624.0);
        } else {
            TMaxRelativeDeflection found;
            ASSERT_TRUE(FindMaxRelativeDeflection(lsCharacteristic, found));
            EXPECT_EQ(found.N, 624.0);
            EXPECT_NEAR(found.LargestDisplacement, delta, 1e-6);
        }
        EXPECT_TRUE(Groups().EverMade());
        EXPECT_TRUE(Groups().MatchesLiveModel());
        ResetStructureModel();
    }
}

TEST_F(DeflectionGroupsTest, RelativeDeflectionAgainstTheChordOfTheHeldEnds)
{
    BuildBeam();
    AllocateResultWorkArrays(BarCount);
    auto beam = std::make_unique<TStaafgroep>();
    beam->InitFromBar(1);
    beam->AddBar(2, false), beam->AddNode(3, false);
    beam->AddBar(3, false), beam->AddNode(4, false);
    beam->EndNode = 4;
    beam->StartHeld = beam->EndHeld = 1;
    TStaafgroep* g = Groups().AddGroup(2, std::move(beam));
    // -20 mm at mid-span (bar 2, station 6), ends not moving: -0.020 / 6 = L/300.
    SetDisplacement(2, 2, 6, -0.020);
    TRelativeDeflection r = BarRelativeDeflection(2, 1, 6, 2);
    ASSERT_TRUE(r.Applicable);
    EXPECT_NEAR(r.Value, -0.020 / 6, 1e-15);
    EXPECT_EQ(std::nearbyint(1 / std::fabs(r.Value)), 300.0);
    // The chord of moving ends: start 10 mm up, end 4 mm up; at 3 m the chord is 7 mm up.
    SetDisplacement(1, 2, 1, 0.010);
    SetDisplacement(3, 2, 11, 0.004);
    EXPECT_NEAR(BarRelativeDeflection(2, 1, 6, 2).Value, (-0.020 - 0.007) / 6, 1e-15);
    // Held only at the start / only at the end: measured from that end's displacement.
    g->EndHeld = 0;
    EXPECT_NEAR(BarRelativeDeflection(2, 1, 6, 2).Value, (-0.020 - 0.010) / 6, 1e-15);
    g->StartHeld = 0, g->EndHeld = 1;
    EXPECT_NEAR(BarRelativeDeflection(2, 1, 6, 2).Value, (-0.020 - 0.004) / 6, 1e-15);
    // Neither end held: not applicable, and no search takes it.
    g->EndHeld = 0;
    EXPECT_FALSE(BarRelativeDeflection(2, 1, 6, 2).Applicable);
    EXPECT_EQ(MaxBarRelativeDeflection(2, 1, 2), 0.0);
    // A bar in no group of the direction; a horizontal group measured in direction 1 has no height.
    EXPECT_FALSE(BarRelativeDeflection(2, 1, 6, 1).Applicable);
    g->StartHeld = 1;
    auto flat = std::make_unique<TStaafgroep>();
    flat->InitFromBar(2);
    flat->StartHeld = 1;
    Groups().AddGroup(1, std::move(flat));
    r = BarRelativeDeflection(2, 1, 6, 1);
    EXPECT_TRUE(r.Applicable);
    EXPECT_EQ(r.Value, 0.0);
}

TEST_F(DeflectionGroupsTest, ASpanUnderOneDegreeToTheChordIsNoSpan)
{
    // A steep group from (0, 0) to (l, 1): its span l is compared with its chord.
    struct TCase {
        double Share;
        bool Zero;
    } cases[] = {{0.017, true}, {0.018, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Share);
        ResetStructureModel();
        GetGeometryCollection().Reset();
        // span / chord = Share: span = Share / sqrt(1 - Share^2) for a rise of 1.
        const double span = c.Share / std::sqrt(1 - c.Share * c.Share);
        AddModelNode(0, 0, 0);
        AddModelNode(span, 1, 0);
        AddBar(1, 2, Section());
        AllocateResultWorkArrays(BarCount);
        SetDisplacement(1, 2, 6, -0.001);
        auto g = std::make_unique<TStaafgroep>();
        g->InitFromBar(1);
        g->StartHeld = g->EndHeld = 1;
        Groups().AddGroup(2, std::move(g));
        double reference = -1;
        const TRelativeDeflection r = GroupRelativeDeflection(1, 1, 6, 2, -1, reference);
        ASSERT_TRUE(r.Applicable);
        if (c.Zero) {
            EXPECT_EQ(reference, 0.0);
            EXPECT_EQ(r.Value, 0.0);
        } else {
            EXPECT_NEAR(reference, span, 1e-12);
            EXPECT_NEAR(r.Value, -0.001 / span, 1e-12);
        }
    }
}

TEST_F(DeflectionGroupsTest, StationVectorsAndTheSplitOfAValue)
{
    BuildBeam();
    AllocateResultWorkArrays(BarCount);
    // No displacement: the zero vector, also for the split.
    const TVector3 none = SplitAlongDisplacement(1, 1, 6, 5.0);
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);
    EXPECT_EQ(none.z, 0.0);
    SetDisplacement(1, 1, 4, 0.003);
    SetDisplacement(1, 2, 4, -0.004);
    SetDisplacement(1, 2, 9, -0.0045);
    const TVector3 v = StationDisplacementVector(1, 1, -1, 0);
    EXPECT_EQ(v.x, 0.003); // station 4: length 5 mm beats 4.5 mm
    EXPECT_EQ(v.y, -0.004);
    const TVector3 y = StationDisplacementVector(1, 1, -1, 2);
    EXPECT_EQ(y.x, 0.0);
    EXPECT_EQ(y.y, -0.0045);
    const TVector3 s = SplitAlongDisplacement(1, 1, 4, -10.0);
    EXPECT_NEAR(s.x, 6.0, 1e-12);
    EXPECT_NEAR(s.y, -8.0, 1e-12);
    EXPECT_NEAR(MaxStationDisplacement(1, 1), 0.005, 1e-15);
    const TVector3 p = BarStationPoint(1, 1, 4, 1);
    EXPECT_NEAR(p.x, 0.6 + 0.003, 1e-15);
    EXPECT_EQ(p.y, 0.0);
}

} // namespace veltrik::test
