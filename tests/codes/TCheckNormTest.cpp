// The member-check base: the check loop and its ratio conventions, governing values over combinations,
// station ratios, tie-breaks, lengths from the bar, captions, section values of a position and the yield
// strength by thickness.

#include "CheckFixtures.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <stdexcept>

#include "base/Errors.h"
#include "base/Real48.h"
#include "codes/MomentDiagram.h"
#include "codes/StabilityRecheck.h"

namespace veltrik::test {
namespace {

using ::testing::HasSubstr;

// IPE 300 by hand: A = 2 b tf + (h - 2 tf) tw + (4 - pi) r² = 3210 + 1978.06 + 193.14 = 5381.2 mm².
constexpr double kIpeArea = 5381.2;
// Wel,y of IPE 300 from the section tables: 557.1e3 mm³.
constexpr double kIpeWelY = 557.1e3;

class CheckNormTest : public CheckFixture {
protected:
    // Nodes on the x axis at 0, 6, 12 and 18 m.
    void Line()
    {
        for (double x : {0.0, 6.0, 12.0, 18.0})
            AddModelNode(x, 0, 0);
    }
};

TEST_F(CheckNormTest, TheCheckLoopTurnsFailuresAndHugeRatiosIntoNotComputable)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    AllocateResultWorkArrays(BarCount);
    TTestNorm c(b);
    struct Case {
        const char* name;
        int check;
        long double value; // returned by the check
        bool throws;
        double expected;
    };
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    const long double inf = std::numeric_limits<long double>::infinity();
    const Case cases[] = {
        {"above 1e10", 4, 2e10L, false, NotComputable},
        {"exactly 1e10 stays", 5, 1e10L, false, 1e10},
        {"not a number", 6, nan, false, NotComputable},
        {"infinite", 7, inf, false, NotComputable},
        {"minus infinite", 8, -inf, false, NotComputable},
        {"a check that throws", 9, 0, true, NotComputable},
        {"no such check", 10, NoSuchCheck, false, NoSuchCheck},
        {"a plain ratio", 11, 0.25L, false, 0.25},
        {"stability that throws", 19, 0, true, NotComputable},
        {"stability above 1e10", 20, 3e10L, false, NotComputable},
    };
    for (const Case& k : cases) {
        if (k.throws)
            c.Rules[k.check] = [](TTestNorm&) -> long double { throw EZeroDivide(); };
        else
            c.Rules[k.check] = [v = k.value](TTestNorm&) { return v; };
    }
    c.Rules[0] = [](TTestNorm&) { return 0.5L; };
    c.Rules[2] = [](TTestNorm&) { return 0.75L; };
    c.Rules[14] = [](TTestNorm&) { return 0.4L; };
    double sectionMax = -5;
    double stabilityMax = -5;
    auto detail = c.NewDetail();
    c.CheckPosition(3, sectionMax, *detail, 0, stabilityMax);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(c.Ratio[k.check], k.expected);
    }
    // The exact 1e10 is a ratio and governs the section maximum; failures raise neither maximum.
    EXPECT_EQ(sectionMax, 1e10);
    EXPECT_EQ(stabilityMax, 0.4);
    // Neither mark reads as a pass.
    EXPECT_FALSE(IsPassingRatio(NoSuchCheck));
    EXPECT_FALSE(IsPassingRatio(NotComputable));
    EXPECT_FALSE(IsPassingRatio(NotChecked));
    EXPECT_TRUE(IsPassingRatio(1.0));
    EXPECT_FALSE(IsPassingRatio(1.0000001));
}

// Three bars in a row, checked over three combinations with hand-set station forces: an IPE 300 (the
// test code checks it), a Z section without imposed classes (steel, not checkable) and a timber beam.
TEST_F(CheckNormTest, ARunKeepsGoverningRatiosWhereAndInWhichCombination)
{
    Line();
    AddCombination("ULS 1");
    AddCombination("ULS 2");
    AddCombination("ULS 3");
    const int32_t ipe = Bar(1, 2, IpeSection());
    const int32_t zed = Bar(2, 3, SectionRecord(7, {8, 200, 60, 10, 60, 10}));
    const int32_t timber = Bar(3, 4, SectionRecord(1, {100, 200}, kTimberKind));
    AllocateResultWorkArrays(BarCount);

    // ULS 1: 500 kN tension everywhere.
    SetForceAllStations(ipe, 0, 500);
    RunSteelChecksForCombination(1, 0);
    // ULS 2: 300 kN compression and 100 kNm at mid-span.
    SetForceAllStations(ipe, 0, -300);
    SetStationForce(ipe, 4, 6, 100);
    RunSteelChecksForCombination(2, 0);
    // ULS 3: the tension of ULS 1 again: an equal ratio does not take the caption.
    SetForceAllStations(ipe, 0, 500);
    SetStationForce(ipe, 4, 6, 0);
    RunSteelChecksForCombination(3, 0);

    ASSERT_EQ(BarCheckList.size(), 1u);
    TCheckNorm* c = FindBarCheck(ipe);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(FindBarCheck(zed), nullptr);
    EXPECT_EQ(FindBarCheck(timber), nullptr);
    EXPECT_NEAR(c->A, kIpeArea, 0.1);
    EXPECT_NEAR(c->WelY, kIpeWelY, 0.005 * kIpeWelY);

    const double tension = 500e3 / (kIpeArea * 235);     // 0.3954
    const double bending = 100e6 / (kIpeWelY * 235);     // 0.7638
    const double compression = 300e3 / (kIpeArea * 235); // 0.2372
    EXPECT_NEAR(c->GoverningRatio[0], tension, 1e-4);
    EXPECT_EQ(c->GoverningCaption[0], "ULS 1");
    EXPECT_NEAR(c->GoverningRatio[2], bending, 0.005 * bending);
    EXPECT_EQ(c->GoverningCaption[2], "ULS 2");
    EXPECT_NEAR(c->GoverningRatio[14], compression, 1e-4);
    EXPECT_EQ(c->GoverningCaption[14], "ULS 2");
    // A check the code does not have governs as -1, never as a pass.
    EXPECT_EQ(c->GoverningRatio[1], NoSuchCheck);
    EXPECT_FALSE(IsPassingRatio(c->GoverningRatio[1]));

    // Station 6 is governed by ULS 2's bending; station 1 by tension (ULS 3 ties ULS 1 and, ties included,
    // keeps its forces).
    EXPECT_NEAR(StationSectionRatio(ipe, 6), bending, 0.005 * bending);
    EXPECT_NEAR(c->SectionGoverningForce[4][6], 100e6, 1e-6);
    EXPECT_NEAR(c->SectionGoverningForce[0][6], -300e3, 1e-6);
    EXPECT_NEAR(StationSectionRatio(ipe, 1), tension, 1e-4);
    EXPECT_NEAR(c->SectionGoverningForce[0][1], 500e3, 1e-6);
    EXPECT_NEAR(StationStabilityRatio(ipe, 1), compression, 1e-4);
    EXPECT_NEAR(c->StabilityGoverningForce[0][1], -300e3, 1e-6);
    EXPECT_NEAR(c->StationStabilityRatio[0][4], compression, 1e-4);

    for (int s = 1; s <= StationCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(StationSectionRatio(zed, s), NotComputable);
        EXPECT_EQ(StationStabilityRatio(zed, s), NotComputable);
        EXPECT_EQ(StationSectionRatio(timber, s), 0.0);
        EXPECT_EQ(StationStabilityRatio(timber, s), 0.0);
    }
    // Every checkable bar has a block; the others none.
    ASSERT_TRUE(SteelDesign.SteelResultTable);
    EXPECT_TRUE((*SteelDesign.SteelResultTable)[ipe]);
    EXPECT_FALSE((*SteelDesign.SteelResultTable)[zed]);
    EXPECT_FALSE((*SteelDesign.SteelResultTable)[timber]);
}

// The largest moment between two stations 0.6 m apart (a bar of 6 m), each case by hand.
TEST(SegmentExtremeTest, FindsThePeakBetweenTwoStationsByHand)
{
    const double d = 0.6;
    // Simply supported, L = 6 m, end moments -20 and -10 kNm, q = 10 kN/m: M(x) = q x (L - x) / 2 - 20 (1 -
    // x/L) - 10 x/L, V(x) = q (L/2 - x) + 10/6; the top where V = 0, x = 3 + 1/6 (between 3.0 and 3.6 m):
    // 10 x 3.1667 x 2.8333 / 2 - 20 x 0.47222 - 10 x 0.52778 = 30.1389 kNm.
    const auto ends = [](double x) { return 10 * x * (6 - x) / 2 - 20 * (1 - x / 6) - 10 * x / 6; };
    const auto endsV = [](double x) { return 10 * (3 - x) + 10.0 / 6; };
    // A triangular load rising to q0 = 10 kN/m: M(x) = q0 L x (1 - x²/L²) / 6, V(x) = q0 L / 6 - q0 x² / (2 L);
    // the top at x = L / sqrt(3) = 3.4641 m: q0 L² / (9 sqrt 3) = 23.094 kNm.
    const auto tri = [](double x) { return 10.0 * 6 * x * (1 - x * x / 36) / 6; };
    const auto triV = [](double x) { return 10.0 * 6 / 6 - 10 * x * x / 12; };
    // 10 kN at 2.1 m: M(x) = 6.5 x before, 3.5 (6 - x) after; 13.65 kNm under the load.
    const auto point = [](double x) { return x <= 2.1 ? 6.5 * x : 3.5 * (6 - x); };
    const auto pointV = [](double x) { return x < 2.1 ? 6.5 : -3.5; };
    struct Case {
        const char* Name;
        double A; // the first station's place (m)
        std::function<double(double)> M, V;
        bool PointLoad;
        bool Found;
        double At, Moment;
    };
    const Case cases[] = {
        {"end moments and a uniform load", 3.0, ends, endsV, false, true, 1.0 / 6, 30.138889},
        {"triangular load", 3.0, tri, triV, false, true, 6 / std::sqrt(3.0) - 3, 360 / (9 * std::sqrt(3.0))},
        {"point load between the stations", 1.8, point, pointV, true, true, 0.3, 13.65},
        {"a stretch that only rises", 0.6, tri, triV, false, false, 0, 0},
        {"a constant moment with a shear that does not fit it", 3.0, [](double) { return 8.0; },
         [](double) { return 10.0; }, false, false, 0, 0},
        {"the same point load, hogging", 1.8, [&](double x) { return -point(x); },
         [&](double x) { return -pointV(x); }, true, true, 0.3, -13.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const double b = c.A + d;
        // The shears at the stations are those of the sides facing the stretch.
        const TSegmentExtreme e = SegmentExtreme(c.M(c.A), c.V(c.A + 1e-9), c.M(b), c.V(b - 1e-9), d, c.PointLoad);
        ASSERT_EQ(e.Found, c.Found);
        if (!c.Found)
            continue;
        EXPECT_NEAR(e.At, c.At, 1e-6);
        EXPECT_NEAR(e.Moment, c.Moment, 1e-5);
    }
}

// The member checks take the place between two stations where the moment is larger than at both: a point
// load of 10 kN at 2.1 m on the simply supported bar of 6 m (the moments and shears of the case above put
// into the work block) gives 13.65 kNm under the load, where the stations give 12.6 kNm at most. The check
// of the place counts for the nearer station (2.4 m, station 5); the other stations keep their own.
TEST_F(CheckNormTest, AMomentBetweenStationsLargerThanAtBothIsChecked)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    AllocateResultWorkArrays(BarCount);
    for (int s = 1; s <= StationCount; ++s) {
        const double x = 0.6 * (s - 1);
        SetStationForce(b, 4, s, x <= 2.1 ? 6.5 * x : 3.5 * (6 - x));
        SetStationForce(b, 2, s, x < 2.1 ? 6.5 : -3.5);
    }
    TBarLoadItemData load{};
    load.Kind = 'p';
    load.Value1 = DoubleToReal48(2.1);
    load.Value4 = DoubleToReal48(10);
    AppendToChain(BarTable[b]->LoadChain[0], load);
    TTestNorm c(b);
    c.CheckAllPositions("Q");
    const double capacity = c.WelY * c.Fyd; // Nmm
    ASSERT_GT(capacity, 0);
    EXPECT_NEAR(c.GoverningRatio[2], 13.65e6 / capacity, 1e-9);
    EXPECT_NEAR(StationSectionRatio(b, 5), 13.65e6 / capacity, 1e-9);
    EXPECT_NEAR(StationSectionRatio(b, 4), 6.5 * 1.8e6 / capacity, 1e-9);
    EXPECT_NEAR(StationSectionRatio(b, 6), 3.5 * 3.0e6 / capacity, 1e-9);
    EXPECT_FALSE(c.Between);
    // An envelope has no slope to go by: without the peaks its combinations had, the stations alone.
    WorkShearIsSlopeY = false;
    TTestNorm mixed(b);
    mixed.CheckAllPositions("Q");
    EXPECT_NEAR(mixed.GoverningRatio[2], 12.6e6 / capacity, 1e-9);
    // With them, the peak under the load where it passes the stations of the bound: 13.65 kNm at 0.3 m
    // past station 4. A peak that the stations reach is not checked again.
    WorkStretchPeaks.assign(static_cast<size_t>(b) + 1, {});
    for (const double peak : {13.65, 12.0}) {
        SCOPED_TRACE(peak);
        WorkStretchPeaks[static_cast<size_t>(b)][0][3] = {true, 0.3f, peak};
        TTestNorm envelope(b);
        envelope.CheckAllPositions("Q");
        EXPECT_NEAR(envelope.GoverningRatio[2], std::max(peak, 12.6) * 1e6 / capacity, 1e-9);
        EXPECT_NEAR(StationSectionRatio(b, 5), std::max(peak, 12.6) * 1e6 / capacity, 1e-9);
    }
    WorkStretchPeaks = {};
    WorkShearIsSlopeY = true;
}

// The caption of a governing case names the place whose forces the case read. A peak between two stations
// is checked under the nearer station's number, but named by its own distance: from the start node up to
// station 5, from the end node past it, and never "at the node" for a peak near an end. Simply supported
// bars of 7 m (stations 0.7 m apart), by hand:
// - q = 15 kN/m and P = 25 kN at 2 m: R_A = q L / 2 + P (L - a) / L = 52.5 + 17.857 = 70.357 kN; V = 0 at
//   x0 = (R_A - P) / q = 3.0238 m (between 2.8 and 3.5 m, nearer station 5), M_max = R_A x0 - q x0² / 2 -
//   P (x0 - a) = 118.576 kNm against 118.2 kNm at 2.8 m.
// - the same load mirrored (P at 5 m): the peak 3.0238 m from the end node, nearer station 7.
// - P = 100 kN at 0.3 m alone: the peak under the load, R_A a = 95.714 x 0.3 = 28.714 kNm, against 27.0 kNm at
//   0.7 m; nearer station 1, yet 300 mm from the start node.
TEST_F(CheckNormTest, TheCaptionOfAGoverningCaseNamesThePlaceOfItsForces)
{
    struct Case {
        const char* Name;
        double Q, P, A;  // kN/m, kN, m from the start node
        double PeakAt;   // m from the start node, by hand
        double PeakM;    // kNm, by hand
        int32_t Station; // the station the peak counts for
        double Distance; // mm, from the node the caption names
        int32_t FromNode;
    };
    const double x0 = (52.5 + 25 * 5 / 7.0 - 25) / 15; // 3.0238 m
    const double peak = (52.5 + 25 * 5 / 7.0) * x0 - 15 * x0 * x0 / 2 - 25 * (x0 - 2);
    const Case cases[] = {
        {"uniform load and a point load, before mid-span", 15, 25, 2, x0, peak, 5, x0 * 1000, 1},
        {"the same mirrored, past mid-span", 15, 25, 5, 7 - x0, peak, 7, x0 * 1000, 2},
        {"a point load near the start", 0, 100, 0.3, 0.3, 100 * 6.7 / 7 * 0.3, 1, 300, 1},
    };
    EXPECT_NEAR(x0, 3.0238095, 1e-6);
    EXPECT_NEAR(peak, 118.5758, 1e-3);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.Name);
        ResetStructureModel();
        AddModelNode(0, 0, 0);
        AddModelNode(7, 0, 0);
        const int32_t b = Bar(1, 2, IpeSection());
        AllocateResultWorkArrays(BarCount);
        const double ra = k.Q * 7 / 2 + k.P * (7 - k.A) / 7;
        for (int s = 1; s <= StationCount; ++s) {
            const double x = 0.7 * (s - 1);
            SetStationForce(b, 4, s, ra * x - k.Q * x * x / 2 - (x > k.A ? k.P * (x - k.A) : 0));
            SetStationForce(b, 2, s, ra - k.Q * x - (x > k.A ? k.P : 0));
        }
        TBarLoadItemData load{};
        load.Kind = 'p';
        load.Value1 = DoubleToReal48(k.A);
        load.Value4 = DoubleToReal48(k.P);
        AppendToChain(BarTable[b]->LoadChain[0], load);
        TTestNorm c(b);
        // Lateral-torsional buckling as a plain ratio of M_y: a stability check with the same peak.
        c.Rules[21] = [](TTestNorm& n) { return std::fabs(n.My) / (n.WelY * n.Fyd); };
        c.CheckAllPositions("Q");
        const double capacity = c.WelY * c.Fyd;
        ASSERT_NEAR(c.GoverningRatio[2], k.PeakM * 1e6 / capacity, 1e-6);
        ASSERT_NEAR(c.GoverningRatio[21], k.PeakM * 1e6 / capacity, 1e-6);
        const std::string named = "<45>" + FormatQuantity(10030, k.Distance) +
                                  UnitTable[10030 - kFirstQuantityCode].Label + "<46>" + std::to_string(k.FromNode) +
                                  "  check Q";
        for (int check : {2, 21}) {
            SCOPED_TRACE(check);
            EXPECT_NEAR(c.GoverningPlace(check, k.Station), k.PeakAt * 1000, 1e-3);
            EXPECT_EQ(c.GoverningPositionCaption(check, k.Station), named);
        }
        // A re-check of the stations alone (after new lengths) reads the forces kept at each station: the
        // record that stays at the peak's station still names the peak; one that moves to another station
        // names that station, whose forces were its own.
        const int32_t other = k.Station == 5 ? 8 : 3;
        for (const bool moves : {false, true}) {
            SCOPED_TRACE(moves ? "re-check moving the record" : "re-check keeping the record");
            c.Rules[21] = [&](TTestNorm& n) {
                return moves ? (n.Position == other ? 2.0L : 0.1L) : 1.5L * std::fabs(n.My) / capacity;
            };
            c.CheckBar();
            RecheckStabilityPositions(c, [&](TCheckDetail&) { c.TakeGoverning(21); });
            if (moves)
                EXPECT_EQ(c.GoverningPositionCaption(21, other), c.PositionCaption(other, "Q"));
            else {
                EXPECT_NEAR(c.GoverningRatio[21], 1.5 * k.PeakM * 1e6 / capacity, 1e-6);
                EXPECT_EQ(c.GoverningPositionCaption(21, k.Station), named);
            }
        }
        // Another position, a check that never met the peak and a check object read from a stored form (which
        // keeps no places) name the station itself.
        EXPECT_EQ(c.GoverningPositionCaption(2, k.Station + 1), c.PositionCaption(k.Station + 1, "Q"));
        EXPECT_EQ(c.GoverningPositionCaption(0, k.Station), c.PositionCaption(k.Station, c.GoverningCaption[0]));
        TTempFolder folder;
        const std::string path = folder.File("check.bin");
        {
            BlockFile f;
            f.OpenWrite(path);
            c.SaveBaseToStream(f, 523, true);
            f.Close();
        }
        TTestNorm back(b);
        BlockFile f;
        f.OpenRead(path);
        back.LoadBaseFromStream(f, 523);
        EXPECT_EQ(back.GoverningPositionCaption(2, k.Station), back.PositionCaption(k.Station, "Q"));
    }
}

TEST_F(CheckNormTest, StationRatiosKeepMarksOnlyWhereNothingElseWasFound)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    AllocateResultWorkArrays(BarCount);
    TTestNorm c(b);
    struct Step {
        double ratio;
        double stored;
        bool governs;
    };
    const Step steps[] = {{-1, -1, true}, {0.3, 0.3, true}, {-2, 0.3, false}, {0.3, 0.3, true}, {0.2, 0.3, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.ratio);
        EXPECT_EQ(c.UpdateStationSectionRatio(4, s.ratio), s.governs);
        EXPECT_EQ(StationSectionRatio(b, 4), s.stored);
    }
    // Without work arrays nothing is kept and nothing governs.
    FreeResultWorkArrays();
    EXPECT_FALSE(c.UpdateStationStabilityRatio(4, 0.5));
}

TEST_F(CheckNormTest, TieBreaksReportTheCheckWithTheLargerIncrement)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    TTestNorm c(b);
    for (int k = FirstStabilityCheck; k < CheckCount; ++k)
        c.GoverningRatio[k] = 0.8;
    EXPECT_GT(c.GoverningStabilityRatio(0), c.GoverningStabilityRatio(5)); // 9e-8 > 7e-8
    EXPECT_GT(c.GoverningStabilityRatio(5), c.GoverningStabilityRatio(2)); // 7e-8 > 5e-8
    for (int k = 0; k < 9; ++k)
        EXPECT_GT(c.GoverningStabilityRatio(k), c.GoverningStabilityRatio(9)) << k;
    EXPECT_EQ(c.GoverningStabilityRatio(9), static_cast<long double>(0.8));
    EXPECT_NEAR(static_cast<double>(c.GoverningStabilityRatio(0) - 0.8L), 9e-8, 1e-15);
    for (int k = 0; k < SectionCheckCount; ++k)
        c.GoverningRatio[k] = 0.5;
    EXPECT_NEAR(static_cast<double>(c.GoverningSectionRatio(0) - 0.5L), 1.3e-6, 1e-15);
    EXPECT_EQ(c.GoverningSectionRatio(13), static_cast<long double>(0.5));
    // Marks are returned unchanged; numbers outside the checks have no check.
    c.GoverningRatio[3] = NotComputable;
    c.GoverningRatio[15] = NoSuchCheck;
    c.GoverningRatio[16] = NotChecked;
    EXPECT_EQ(c.GoverningSectionRatio(3), NotComputable);
    EXPECT_EQ(c.GoverningStabilityRatio(1), NoSuchCheck);
    EXPECT_EQ(c.GoverningStabilityRatio(2), NotChecked);
    EXPECT_EQ(c.GoverningSectionRatio(14), NoSuchCheck);
    EXPECT_EQ(c.GoverningStabilityRatio(10), NoSuchCheck);
}

TEST_F(CheckNormTest, LengthsComeFromTheBarAndTheMemberItBelongsTo)
{
    Line();
    const int32_t first = Bar(1, 2, IpeSection());
    Bar(2, 3, IpeSection());
    Bar(3, 4, IpeSection());
    BarTable[first]->BucklingLengthY = 0;   // once the member length
    BarTable[first]->BucklingLengthZ = 2.5; // metres
    BarTable[first]->LateralLengthPositive = -0.5;
    BarTable[first]->LateralLengthNegative = 1.5;
    BarTable[first]->LateralLength = 0; // not set: the larger restraint member length
    {
        TTestNorm c(first);
        EXPECT_EQ(BarTable[first]->BucklingLengthY, -1.0);
        // Three collinear bars with rigid ends at free, unhinged nodes make one 18 m member.
        EXPECT_NEAR(c.Ly, 18000, 1e-6);
        EXPECT_NEAR(c.Lz, 2500, 1e-9);
        EXPECT_NEAR(c.L1Pos, 9000, 1e-6);
        EXPECT_NEAR(c.L1Neg, 1500, 1e-9);
        EXPECT_NEAR(c.Lg, 18000, 1e-6);
        EXPECT_NEAR(c.L, 6000, 1e-9);
        for (int k = 0; k < CheckCount; ++k)
            EXPECT_EQ(c.GoverningRatio[k], NotChecked);
    }
    // A support in Y at node 2 ends the member there; a hinge at node 3 ends the next one there.
    NodeTable[2]->Support[1] = 1;
    EXPECT_NEAR(TTestNorm(first).Ly, 6000, 1e-6);
    NodeTable[2]->Support[1] = 0;
    NodeTable[3]->NodeType = 1;
    EXPECT_NEAR(TTestNorm(first).Ly, 12000, 1e-6);
    // The length-option bit makes the member group the member.
    NodeTable[3]->NodeType = 0;
    BarTable[first]->LengthBasis = 1;
    BarTable[first]->MemberNumber = 7;
    BarTable[2]->MemberNumber = 7;
    EXPECT_NEAR(TTestNorm(first).Ly, 12000, 1e-6);
}

TEST_F(CheckNormTest, PositionCaptionsMeasurePastMidSpanFromTheEndNode)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    const TTestNorm c(b);
    EXPECT_EQ(c.PositionCaption(1, "x"), "<44>1  check x");
    EXPECT_EQ(c.PositionCaption(11, "x"), "<44>2  check x");
    const std::string third = c.PositionCaption(3, "x");
    EXPECT_THAT(third, HasSubstr("1200"));
    EXPECT_THAT(third, HasSubstr("<46>1  check x"));
    const std::string eighth = c.PositionCaption(8, "x");
    EXPECT_THAT(eighth, HasSubstr("1800"));
    EXPECT_THAT(eighth, HasSubstr("<46>2  check x"));
    EXPECT_EQ(c.PositionCaption(0, "x"), "Check x");
}

TEST_F(CheckNormTest, SectionValuesOfAPositionForStraightAndTaperedBars)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    TTestNorm c(b);
    c.Position = 3;
    c.PreparePosition();
    // 0.58 sqrt(3) (h - 2 tf) tw and 4/3 b tf of the I section.
    EXPECT_NEAR(c.AvzShape, 1987.1, 0.05);
    EXPECT_NEAR(c.AvyShape, 2140.0, 1e-9);
    EXPECT_EQ(c.H, 300);
    EXPECT_EQ(c.HMax, 300);
    EXPECT_EQ(c.Fy, 235);
    EXPECT_NEAR(c.E, 210000, 1e-6);
    EXPECT_NEAR(c.G, 210000 / 2.6, 1e-6);
    // Lambda1 = pi sqrt(E / fy) = 93.91 for S235.
    EXPECT_NEAR(c.Lambda1, 93.91, 0.01);

    BarTable[b]->Tapered = 1;
    BarTable[b]->TaperStart = 300;
    BarTable[b]->TaperEnd = 500;
    c.Position = 6;
    c.PreparePosition();
    EXPECT_NEAR(c.H, 400, 1e-9);
    EXPECT_EQ(c.HMax, 500);
    EXPECT_NEAR(c.AvzShape, 0.58 * std::sqrt(3.0) * 378.6 * 7.1, 1e-6); // 2700.4 mm² of a 400 mm deep web
}

TEST_F(CheckNormTest, ImposedClassFourWithGivenValuesTakesTheSectionsOwnEffectiveValues)
{
    using R = TFixedSectionRecord;
    TFixedSectionRecord r = IpeSection();
    r.Bytes[R::kCompute] = 0;
    PutRecordReal(r, R::kA, 5381);
    const double stored[13] = {8356e4, 557e3, 628e3, 124.6, 2568, 604e4, 80.5e3, 125e3, 33.5, 3210, 0, 20.1e4, 126e9};
    for (int k = 0; k < 13; ++k)
        PutRecordReal(r, R::kProperties + 6 * k, stored[k]);
    r.Bytes[R::kImposedClassY] = 4;
    r.Bytes[R::kImposedClassZ] = 4;
    const double given[8] = {4000, 500e3, 3, 0.49, 0, 70e3, 2, 0.76};
    for (int k = 0; k < 8; ++k)
        PutRecordReal(r, R::kClass4Values + 6 * k, given[k]);
    Line();
    const int32_t b = Bar(1, 2, r);
    TTestNorm c(b);
    c.PreparePosition();
    EXPECT_EQ(c.ClassY, 4);
    EXPECT_EQ(c.ClassZ, 4);
    EXPECT_EQ(c.A, 5381);
    EXPECT_EQ(c.Aeff, 4000);
    EXPECT_EQ(c.WeffY, 500e3);
    EXPECT_EQ(c.ENy, 3);
    EXPECT_EQ(c.WeffZ, 70e3);
    EXPECT_EQ(c.ENz, 2);
    EXPECT_NEAR(c.AlphaY, 0.49, 1e-12);
    EXPECT_NEAR(c.AlphaZ, 0.76, 1e-12);
    EXPECT_EQ(c.WelY, 557e3);
    EXPECT_EQ(c.AvzSection, 2568);
}

TEST_F(CheckNormTest, YieldStrengthFollowsTheGoverningThickness)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    TTestNorm c(b);
    struct Case {
        double fyThin;
        double t; // web and flange
        double fy;
    };
    const Case cases[] = {{235, 40, 235},  {235, 40.01, 215}, {235, 100, 215}, {235, 100.01, 175},
                          {235, 240, 175}, {275, 120, 205},   {355, 250, 275}, {235, 260, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.t);
        SteelGradeTable[0].Fy1 = k.fyThin;
        c.Section = SectionRecord(4, {300, 600, k.t, k.t, 15});
        Messages.Clear();
        c.DetermineYieldStrength();
        EXPECT_EQ(c.Fy, k.fy);
        EXPECT_EQ(Messages.TextWasShown("<33>"), k.fy == 0);
    }
}

TEST_F(CheckNormTest, PlatesThickerThan250MmGiveNoYieldStrengthAndTheChecksAreNotComputable)
{
    Line();
    const int32_t b = Bar(1, 2, SectionRecord(4, {300, 600, 240, 240, 15}));
    AllocateResultWorkArrays(BarCount);
    SetForceAllStations(b, 0, 500);
    TTestNorm c(b);
    auto detail = c.NewDetail();
    double s = 0, t = 0;
    c.CheckPosition(1, s, *detail, 0, t);
    EXPECT_EQ(c.Fy, 175);
    EXPECT_GT(c.Ratio[0], 0);
    // Another section on the same object (an optimiser step): 260 mm keeps nothing of the 240 mm one.
    c.Section = SectionRecord(4, {300, 600, 260, 260, 15});
    c.Rules[0] = [](TTestNorm& n) -> long double {
        if (n.Fyd == 0)
            throw EZeroDivide();
        return n.N / (n.A * n.Fyd);
    };
    c.CheckPosition(1, s, *detail, 0, t);
    EXPECT_EQ(c.Fy, 0);
    EXPECT_EQ(c.Ratio[0], NotComputable);
    EXPECT_TRUE(Messages.TextWasShown("<33>"));
}

TEST_F(CheckNormTest, APositionThatCannotBeSetUpIsNotComputableNotThePreviousPositionsRatios)
{
    Line();
    // An I section of zero size: its area is 0.
    const int32_t b = Bar(1, 2, SectionRecord(4, {0, 0, 0, 0, 0}));
    AllocateResultWorkArrays(BarCount);
    SetForceAllStations(b, 0, 100);
    TTestNorm c(b);
    c.Rules[0] = [](TTestNorm&) { return 0.5L; };
    c.CheckAllPositions("ULS 1");
    EXPECT_TRUE(Messages.TextWasShown("<30>"));
    for (int s = 1; s <= StationCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(StationSectionRatio(b, s), NotComputable);
        EXPECT_EQ(StationStabilityRatio(b, s), NotComputable);
    }
    EXPECT_EQ(c.GoverningRatio[0], NotComputable);
}

TEST_F(CheckNormTest, ATieRodTakesNoCompressionAndForcesComeInNewtonsAndNewtonMillimetres)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    BarTable[b]->TieRod = 1;
    AllocateResultWorkArrays(BarCount);
    TTestNorm c(b);
    for (double n : {-5.0, 5.0}) {
        SetForceAllStations(b, 0, n);
        SetForceAllStations(b, 4, 2);
        SetStationForce(b, 4, 6, 8);
        c.Position = 2;
        c.PrepareFromWorkBlock();
        EXPECT_EQ(c.N, n < 0 ? 0 : 5000);
        EXPECT_EQ(c.My, 2e6);
        EXPECT_EQ(c.MyMid, 8e6);
        EXPECT_EQ(c.MyMaxAbs, 8e6); // the largest |M_y| of the stations
        // Trapezium rule: 2 kNm over 6000 mm plus the triangle of 6 kNm over 2 x 600 mm, in kNm x mm.
        EXPECT_NEAR(c.MyArea, 2 * 6000 + 6 * 600, 1e-9);
    }
    // Without work arrays: text 32 and the forces stay.
    FreeResultWorkArrays();
    c.PrepareFromWorkBlock();
    EXPECT_TRUE(Messages.TextWasShown("<32>"));
    EXPECT_EQ(c.N, 5000);
}

// Mode 2 re-runs the stability checks alone: each after the code has put back the forces it kept for that
// check, in the order of the stability checks (18 last), from the station's governing stability forces.
TEST_F(CheckNormTest, ModeTwoRechecksStabilityAloneEachAfterItsOwnForces)
{
    Line();
    const int32_t b = Bar(1, 2, IpeSection());
    AllocateResultWorkArrays(BarCount);
    TTestNorm c(b);
    c.StabilityGoverningForce[0][4] = -100e3; // N of the station's governing stability case
    c.StabilityGoverningForce[4][4] = 20e6;
    c.Rules[0] = [](TTestNorm&) { return 0.9L; };
    // Check 14 reads N, check 21 reads M_y: each sees what its own re-check index put back.
    c.Rules[14] = [](TTestNorm& t) { return -t.N / 1e6L; };
    c.Rules[21] = [](TTestNorm& t) { return t.My / 1e8L; };
    c.Rules[18] = [](TTestNorm& t) { return -t.N / 1e6L; };
    c.OnRecheck = [](TTestNorm& t, int K) {
        if (K == 0)
            t.N = -300e3;
        else if (K == 7)
            t.My = 50e6;
    };
    c.Ratio[0] = 0.123; // a section ratio of an earlier run stays
    c.Position = 4;
    c.PutStationValue(stabilitystation::LateralMy, 7.5);
    EXPECT_EQ(c.GetStationValue(stabilitystation::LateralMy), 7.5);
    double sectionMax = -5, stabilityMax = -5;
    auto detail = c.NewDetail();
    c.CheckPosition(4, sectionMax, *detail, 2, stabilityMax);
    EXPECT_EQ(c.Rechecks, (std::vector<int>{0, 1, 2, 3, 5, 6, 7, 8, 9, 4}));
    EXPECT_DOUBLE_EQ(c.Ratio[14], 0.3);
    EXPECT_DOUBLE_EQ(c.Ratio[21], 0.5);
    // Check 18 runs last and sees the N that the re-check of check 14 put back.
    EXPECT_DOUBLE_EQ(c.Ratio[18], 0.3);
    EXPECT_EQ(c.Ratio[0], 0.123);
    EXPECT_EQ(sectionMax, 0);
    EXPECT_DOUBLE_EQ(stabilityMax, 0.5);

    // The base's CheckBar forgets the governing stability ratios only.
    std::fill(std::begin(c.GoverningRatio), std::end(c.GoverningRatio), 0.7);
    c.CheckBar();
    for (int k = 0; k < CheckCount; ++k)
        EXPECT_EQ(c.GoverningRatio[k], k < FirstStabilityCheck ? 0.7 : NotChecked) << k;
    // Without result blocks there is no station value.
    FreeResultWorkArrays();
    EXPECT_EQ(c.GetStationValue(stabilitystation::LateralMy), 0);
}

} // namespace
} // namespace veltrik::test
