#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/LanguageTable.h"
#include "concrete/ConcreteDesignSettings.h"
#include "mainwindow/ReinforcementSketchPages.h"
#include "mainwindow/ReportPage.h"
#include "model/ConcreteStrength.h"
#include "model/TSectie.h"
#include "analysis/ResultWorkArrays.h"
#include "project/TGeometryCollection.h"
#include "report/MaterialEstimate.h"
#include "views/ReinforcementDrawingCalls.h"
#include "views/SectionSketches.h"
#include "views/ViewFixture.h"

namespace veltrik::test {
namespace {

TFixedSectionRecord Concrete(double b, double h)
{
    TSectie s;
    s.SetGroupName("RECT");
    s.SetName(std::to_string(int(b)) + "x" + std::to_string(int(h)));
    s.SetShape(shape::kRectangle);
    s.SetDimension(1, b);
    s.SetDimension(2, h);
    s.GetMaterial().SetName("C25/30");
    s.GetMaterial().SetKind(2);
    return s.ToFixedRecord();
}

TReinforcementRecord Record(double Spacing, double Requirement = 0)
{
    using namespace rebarfield;
    TReinforcementRecord r{};
    r.SetField(TopDiam1, 16);
    r.SetField(TopCount1, 3);
    r.SetField(BottomDiam1, 16);
    r.SetField(BottomCount1, 3);
    r.SetField(SideDiam, 12);
    r.SetField(SideCount, 1);
    r.SetField(StirrupDiam, 8);
    r.SetField(StirrupCount, 2);
    r.SetStirrupSpacing(Spacing);
    r.SetAsStirrups(Requirement);
    return r;
}

class AllValid : public IBarReinforcementResults {
public:
    bool IsBarReinforcementValid(int32_t bar) override { return std::find(Invalid.begin(), Invalid.end(), bar) == Invalid.end(); }
    std::vector<int32_t> Invalid;
};

struct TRecorded {
    std::string What;
    int32_t Bar;
    TRect R;
    int32_t Y;
    double Weight;
    std::string Title;
};

class SketchPages : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseEnglishTexts());
        InitProjectStructures();
        ClearSketchOutlines();
        FPrevious = SetBarReinforcementResults(&Valid);
        ReinforcementDesignDone = true;
        ConcreteCover = 35;
        auto& calls = ReinforcementDrawingCalls();
        calls.GetConcreteBarDesignData = [](int32_t, int32_t, TSketchDesignData&) { return true; };
        calls.DrawReinforcementSection = [this](ICanvas&, int32_t Bar, const TRect& R, const TReinforcementRecord&,
                                                const TSketchDesignData&, double, double) {
            Log.push_back({"section", Bar, R, 0, 0, {}});
        };
        calls.DrawReinforcementTextBlock = [this](ICanvas&, const TRect& R, int32_t Bar, bool Short,
                                                  const std::string& Title, double Weight, double,
                                                  const TReinforcementRecord&) {
            Log.push_back({Short ? "short" : "text", Bar, R, 0, Weight, Title});
        };
        calls.DrawReinforcementElevation = [this](ICanvas&, int32_t Bar, const TRect& R, const std::vector<double>&,
                                                  const std::vector<double>&, const TReinforcementRecord&,
                                                  const TSketchDesignData&, int32_t Y, double, double, int32_t) {
            Log.push_back({"elevation", Bar, R, Y, 0, {}});
            return Y + 100;
        };
    }
    void TearDown() override
    {
        SetBarReinforcementResults(FPrevious);
        ReinforcementDesignDone = false;
        ResetReinforcementDrawingCalls();
        ClearSketchOutlines();
        FreeProjectStructures();
        ResetLanguageTable();
        ViewFixture::TearDown();
    }
    // A concrete bar of member group 1 from world (x1, y1, z1) to (x2, y2, z2) drawn from screen a to b.
    int32_t Bar(TPoint a, TPoint b, double x1, double y1, double z1, double x2, double y2, double z2,
                const TReinforcementRecord& rec, const TFixedSectionRecord& section)
    {
        const int32_t n1 = AddNode(x1, y1, z1), n2 = AddNode(x2, y2, z2);
        NodeTable[n1]->ScreenPoint[0][0] = a.X;
        NodeTable[n1]->ScreenPoint[0][1] = a.Y;
        NodeTable[n2]->ScreenPoint[0][0] = b.X;
        NodeTable[n2]->ScreenPoint[0][1] = b.Y;
        const int32_t bar = AddBar(n1, n2);
        BarTable[bar]->Section = section;
        BarTable[bar]->Visible = 1;
        BarTable[bar]->MemberNumber = 1;
        AnalyseModel->SetReinforcementRecordCount(BarCount);
        AnalyseModel->SetReinforcementRecord(bar, rec);
        return bar;
    }
    void Run(int32_t& Y, int32_t& Extent, bool Paginate = false, double Factor = 0, int32_t Lines = 1000,
             int32_t Counter = 0)
    {
        int32_t group = 1;
        PrintMemberGroupReinforcement(Y, Extent, group, Counter, Lines, 40, 40, 18, 18, Canvas, Factor, false, -1,
                                      Paginate);
    }
    std::vector<int32_t> Elevations() const
    {
        std::vector<int32_t> bars;
        for (const TRecorded& r : Log)
            if (r.What == "elevation")
                bars.push_back(r.Bar);
        return bars;
    }

    AllValid Valid;
    IBarReinforcementResults* FPrevious = nullptr;
    std::vector<TRecorded> Log;
};

TEST(SketchWeights, ReinforcingBarWeighsItsSteel)
{
    // Ø10: pi x 5² mm² x 1e-6 m²/mm² x 7850 kg/m³ x 9.80665e-3 kN/kg = 0.0060460 kN/m.
    EXPECT_NEAR(RebarWeightPerMetre(10), 0.006046, 5e-7);
    EXPECT_NEAR(RebarWeightPerMetre(10), std::numbers::pi * 25 * 1e-6 * 7850 * 9.80665e-3, 1e-12);
    EXPECT_NEAR(RebarWeightPerMetre(16), 0.015478, 5e-7);
}

TEST_F(SketchPages, SetWeightCountsSideBarsTwiceAndTheStirrupsOfEveryBar)
{
    const int32_t b = Bar({0, 100}, {500, 100}, 0, 0, 0, 5, 0, 0, Record(150), Concrete(300, 500));
    TSketchSet set{{}, Record(150), {b}};
    // Longitudinal: 6 Ø16 and 2 x 1 Ø12 over 5 m.
    const double w16 = 0.0154782, w12 = 0.0087065, w8 = 0.0038695;
    const double bars = 6 * w16 * 5 + 2 * w12 * 5;
    // Stirrups: a = 35 - 16/2 - 8 = 19 mm; e = (300 - 38) / 3 = 87.333; a stirrup of two legs is
    // ((500 - 38) + 2 x 87.333 + 80) x 4 = 2866.67 mm; 5000 / 150 + 1 = 34.333 of them.
    const double stirrups = 34.3333333 * w8 * 2.8666667;
    EXPECT_NEAR(SketchSetSteelWeight(set, 5, 0), bars + stirrups, 2e-5);
    EXPECT_NEAR(SketchSetSteelWeight(set, 5, -1), bars + stirrups, 2e-5); // a factor <= 0 leaves it
    EXPECT_NEAR(SketchSetSteelWeight(set, 5, 2.5), 2.5 * (bars + stirrups), 5e-5);
    set.Rec.SetStirrupSpacing(0);
    EXPECT_NEAR(SketchSetSteelWeight(set, 5, 0), bars, 1e-6);
    // A single leg pair: ((500 - 38) + (300 - 38) + 80) x 2 = 1608 mm.
    set.Rec.SetStirrupSpacing(150);
    set.Rec.SetField(rebarfield::StirrupCount, 1);
    EXPECT_NEAR(SketchSetSteelWeight(set, 5, 0), bars + 34.3333333 * w8 * 1.608, 2e-5);
}

TEST_F(SketchPages, SetsAreToldApartByExactSpacingAndNearlyEqualRequirement)
{
    const std::array<double, 4> e{-150, -250, 150, 250};
    std::vector<TSketchSet> sets{{e, Record(150, 2.0), {1}}};
    struct Case {
        const char* name;
        std::array<double, 4> extents;
        TReinforcementRecord rec;
        int32_t found;
    } cases[] = {
        {"same", e, Record(150, 2.0), 1},
        {"spacing 150.000001", e, Record(150.000001, 2.0), 0},
        {"requirement 1e-6 apart", e, Record(150, 2.000001), 1},
        {"requirement 2e-5 apart", e, Record(150, 2.00002), 0},
        {"other extents", {-150, -250, 150, 250.0001}, Record(150, 2.0), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FindSketchSet(c.rec, c.extents, sets), c.found);
    }
    TReinforcementRecord other = Record(150, 2.0);
    other.SetField(rebarfield::TopCount1, 4);
    EXPECT_EQ(FindSketchSet(other, e, sets), 0);
}

TEST_F(SketchPages, EqualPositionsStillGiveEveryBarItsOwnPlace)
{
    const TFixedSectionRecord s = Concrete(300, 500);
    const TReinforcementRecord r = Record(150);
    // Three identical beams along global Z (same x and y everywhere), drawn as points side by side, and two
    // coincident bars.
    const int32_t a = Bar({0, 0}, {100, 0}, 0, 0, 2, 0, 0, 3, r, s);
    const int32_t b = Bar({0, 0}, {100, 0}, 0, 0, 0, 0, 0, 1, r, s);
    const int32_t c = Bar({0, 0}, {100, 0}, 0, 0, 1, 0, 0, 2, r, s);
    const int32_t d = Bar({0, 50}, {100, 50}, 1, 0, 0, 2, 0, 0, r, s);
    const int32_t e = Bar({0, 50}, {100, 50}, 1, 0, 0, 2, 0, 0, r, s);
    EXPECT_EQ(OrderSketchSet({a, b, c}), (std::vector<int32_t>{b, c, a}));
    EXPECT_EQ(OrderSketchSet({e, d}), (std::vector<int32_t>{d, e}));
    // Columns (vertical on the screen) go by the global y of their nodes.
    const int32_t up = Bar({0, 100}, {0, 0}, 5, 3, 0, 5, 6, 0, r, s);
    const int32_t down = Bar({10, 100}, {10, 0}, 0, 0, 0, 0, 3, 0, r, s);
    EXPECT_EQ(OrderSketchSet({up, down}), (std::vector<int32_t>{down, up}));
    // Drawn through the pages, every bar of the set gets exactly one elevation.
    Log.clear();
    FreeModelTables();
    AnalyseModel->SetReinforcementRecordCount(0);
    for (int i = 0; i < 3; ++i)
        Bar({0, 0}, {100, 0}, 0, 0, i, 0, 0, i + 1, r, s);
    int32_t Y = 0, Extent = 0;
    Run(Y, Extent);
    EXPECT_EQ(Elevations(), (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(SketchPages, LaysOutTheSetsOfAGroup)
{
    const TFixedSectionRecord s = Concrete(300, 500); // W = 90, H = 150
    const int32_t b1 = Bar({0, 100}, {400, 100}, 0, 0, 0, 4, 0, 0, Record(150), s);
    const int32_t b2 = Bar({400, 100}, {800, 100}, 4, 0, 0, 8, 0, 0, Record(200), s);
    int32_t Y = 10, Extent = 0;
    Run(Y, Extent);
    // Height as drawn with an elevation of H + 30: 10 + the first set (150 + 130) and its bar (150 + 30),
    // the second set (150 + 210) and its bar (150 + 30), + 20; Extent below it: total + 10.
    EXPECT_EQ(Extent, 10 + 280 + 180 + 360 + 180 + 20 + 10);
    ASSERT_EQ(Log.size(), 6u);
    EXPECT_EQ(Log[0].What, "section");
    EXPECT_EQ(Log[0].R, (TRect{50, 60, 140, 210}));
    EXPECT_EQ(Log[1].What, "text");
    EXPECT_EQ(Log[1].Title, GetGeometryCollection().ActiveGeometry()->GetName() + ": member group 1");
    EXPECT_EQ(Log[2].What, "elevation");
    EXPECT_EQ(Log[2].Y, 10 + 150 + 130);
    // The second set begins 130 below where the first ended, its title empty.
    EXPECT_EQ(Log[3].R.Top, 390 + 130);
    EXPECT_EQ(Log[4].Title, "");
    EXPECT_EQ(Log[5].Y, 390 + 150 + 210);
    EXPECT_EQ(Y, 750 + 100);
    (void)b1;
    (void)b2;
}

// The extent a group asks for holds everything it draws, its last elevation (H + 30 high, as drawn) and the
// end gap below: a picture or a sheet that is cut to it shows every bar whole. Bars of one set follow one
// another 80 apart; a later set begins 210 below the one before.
TEST_F(SketchPages, TheExtentHoldsEveryElevationAsDrawn)
{
    ReinforcementDrawingCalls().DrawReinforcementElevation =
        [](ICanvas&, int32_t, const TRect& R, const std::vector<double>&, const std::vector<double>&,
           const TReinforcementRecord&, const TSketchDesignData&, int32_t Y, double, double, int32_t) {
            return Y + (R.Bottom - R.Top) + 30;
        };
    const TFixedSectionRecord s = Concrete(300, 500); // H = 150
    struct TCase {
        const char* Name;
        std::vector<double> Spacings; // one bar each, the stirrup spacing telling the sets apart
        int32_t Expected;             // from Y = 0: the drawing's end + 20 + 10
    };
    const TCase cases[] = {
        {"one bar", {150}, (150 + 130 + 180) + 30},
        {"two bars of one set", {150, 150}, (150 + 130 + 180) + (80 + 180) + 30},
        {"two sets", {150, 200}, (150 + 130 + 180) + (150 + 210 + 180) + 30},
        {"a set of two, then one", {150, 150, 200}, (150 + 130 + 180) + (80 + 180) + (150 + 210 + 180) + 30},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeModelTables();
        AnalyseModel->SetReinforcementRecordCount(0);
        for (size_t i = 0; i < c.Spacings.size(); ++i) {
            const double x = 4.0 * static_cast<double>(i);
            Bar({static_cast<int32_t>(100 * i), 100}, {static_cast<int32_t>(100 * i + 100), 100}, x, 0, 0, x + 4, 0,
                0, Record(c.Spacings[i]), s);
        }
        int32_t Y = 0, Extent = 0;
        Run(Y, Extent);
        EXPECT_EQ(Extent, c.Expected);
        EXPECT_EQ(Extent, Y + 20 + 10);
    }
}

TEST_F(SketchPages, AnEmptyGroupLeavesYAndSetsTheExtent)
{
    struct Case {
        int32_t extent, expected;
    } cases[] = {{0, 100 + 30}, {119, 100 + 30}, {120, 719}, {800, 800}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extent);
        int32_t Y = 100, Extent = c.extent;
        Run(Y, Extent);
        EXPECT_EQ(Y, 100);
        EXPECT_EQ(Extent, c.expected);
    }
    EXPECT_TRUE(Log.empty());
}

TEST_F(SketchPages, WithoutPaginateNoPageBegins)
{
    const TFixedSectionRecord s = Concrete(300, 500);
    for (int i = 0; i < 6; ++i)
        Bar({0, 100 * i}, {400, 100 * i}, 0, i, 0, 4, i, 0, Record(100 + 10 * i), s);
    const int32_t pages = ReportPageCounter;
    int32_t Y = 0, Extent = 0;
    Run(Y, Extent, false, 0, 1, 500);
    EXPECT_EQ(ReportPageCounter, pages);
    EXPECT_EQ(Elevations().size(), 6u);
}

TEST_F(SketchPages, ABarWithoutSolutionGetsOnlyTheShortBlockWhenFirst)
{
    const TFixedSectionRecord s = Concrete(300, 500);
    const int32_t b1 = Bar({0, 100}, {400, 100}, 0, 0, 0, 4, 0, 0, Record(150), s);
    Bar({0, 200}, {400, 200}, 0, 1, 0, 4, 1, 0, Record(150), s);
    Valid.Invalid = {b1};
    int32_t Y = 0, Extent = 0;
    Run(Y, Extent);
    ASSERT_GE(Log.size(), 1u);
    EXPECT_EQ(Log[0].What, "short");
    EXPECT_EQ(Log[0].R, (TRect{50, 50, 140, 200}));
    // The second bar of the set is drawn in full, without a section of its own.
    EXPECT_EQ(Elevations(), (std::vector<int32_t>{2}));
}

} // namespace
} // namespace veltrik::test

#include "mainwindow/ReinforcementSheet.h"
#include "views/ViewProjection.h"

namespace veltrik::test {
namespace {

TEST(SketchSheetChoice, TellsWhichStructuresAreDrawn)
{
    TSketchSheetChoice c;
    c.Checked = {true, false, true};
    struct Case {
        TSketchScope scope;
        std::vector<bool> drawn; // structures 1..3 with structure 2 active
    } cases[] = {{TSketchScope::AllStructures, {true, true, true}},
                 {TSketchScope::ActiveStructure, {false, true, false}},
                 {TSketchScope::SelectedBars, {false, true, false}},
                 {TSketchScope::CheckedStructures, {true, false, true}}};
    for (const Case& cs : cases) {
        c.Scope = cs.scope;
        for (int32_t i = 1; i <= 3; ++i)
            EXPECT_EQ(SketchStructureDrawn(c, i, 2), cs.drawn[static_cast<size_t>(i - 1)]) << i;
    }
    c.Scope = TSketchScope::CheckedStructures;
    c.Checked = {false, false, false};
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_FALSE(SketchStructureDrawn(c, i, 2));
}

class SketchSheet : public SketchPages {
protected:
    // Structure 1: bars of member groups 1 and 3; structure 2 (live, active): three bars of group 1.
    void TwoStructures()
    {
        const TFixedSectionRecord s = Concrete(300, 500);
        Bar({0, 0}, {100, 0}, 0, 0, 0, 4, 0, 0, Record(150), s);
        const int32_t third = Bar({0, 0}, {100, 0}, 4, 0, 0, 8, 0, 0, Record(200), s);
        BarTable[third]->MemberNumber = 3;
        GetGeometryCollection().AddStructure("B");
        for (int i = 0; i < 3; ++i)
            Bar({0, 0}, {100, 0}, 0, i, 0, 4, i, 0, Record(150), s);
    }
};

// The section of a bar drawn for a structure other than the active one takes that structure's type: a slab's
// sections pass the stirrup check without stirrups whichever structure is active.
TEST_F(SketchSheet, TheDesignDataNameTheSlabOfTheirStructure)
{
    TwoStructures();
    ResetReinforcementDrawingCalls();
    AllocateResultWorkArrays(BarCount); // a designed bar: no result row marked unsolved
    GetGeometryCollection().GetGeometry(1)->StructureKind = ConcreteSlab;
    ASSERT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    TSketchDesignData data;
    ASSERT_TRUE(ReinforcementDrawingCalls().GetConcreteBarDesignData(1, 1, data));
    EXPECT_TRUE(data.StructureIsSlab);
    for (int32_t index : {2, -1}) {
        TSketchDesignData other;
        ASSERT_TRUE(ReinforcementDrawingCalls().GetConcreteBarDesignData(1, index, other));
        EXPECT_FALSE(other.StructureIsSlab) << index;
    }
}

TEST_F(SketchSheet, GroupsThatDrewAreSeparatedBy130)
{
    TwoStructures();
    TSketchSheetChoice c;
    c.Scope = TSketchScope::CheckedStructures;
    c.Checked = {true, false};
    int32_t extent = 719;
    DrawReinforcementSheet(c, Canvas, extent);
    std::vector<int32_t> tops;
    for (const TRecorded& r : Log)
        if (r.What == "section")
            tops.push_back(r.R.Top);
    // Group 1 ends at 0 + 150 + 130 + 100; group 2 draws nothing, so group 3 starts only 130 lower.
    EXPECT_EQ(tops, (std::vector<int32_t>{50, 380 + 130 + 50}));
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    EXPECT_EQ(BarCount, 3);
}

// The sheet draws on the canvas it is given (a window's paint, gone when the paint ends) and puts the
// device back as it found it: on the canvas that was current, or on none.
TEST_F(SketchSheet, TheDeviceIsBackOnTheCanvasItHadAlsoWhenItHadNone)
{
    TwoStructures();
    TSketchSheetChoice c;
    c.Scope = TSketchScope::AllStructures;
    TRecordingCanvas before;
    for (ICanvas* kept : {static_cast<ICanvas*>(&before), static_cast<ICanvas*>(nullptr)}) {
        SCOPED_TRACE(kept ? "a canvas" : "none");
        DeviceCanvas = kept;
        int32_t extent = 719;
        DrawReinforcementSheet(c, Canvas, extent);
        EXPECT_EQ(DeviceCanvas, kept);
    }
}

TEST_F(SketchSheet, TheLiveStructureIsBackAfterAGroupDrawingThrows)
{
    TwoStructures();
    const int savedProjection = ViewProjectionType(1);
    ReinforcementDrawingCalls().DrawReinforcementElevation =
        [](ICanvas&, int32_t, const TRect&, const std::vector<double>&, const std::vector<double>&,
           const TReinforcementRecord&, const TSketchDesignData&, int32_t, double, double, int32_t) -> int32_t {
        throw std::runtime_error("drawing failed");
    };
    TSketchSheetChoice c;
    c.Scope = TSketchScope::AllStructures;
    int32_t extent = 719;
    EXPECT_THROW(DrawReinforcementSheet(c, Canvas, extent), std::runtime_error);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    EXPECT_EQ(BarCount, 3);
    EXPECT_EQ(ViewProjectionType(1), savedProjection);
    // Structure 1 kept its bars.
    GetGeometryCollection().SwitchTo(1, false);
    EXPECT_EQ(BarCount, 2);
}

} // namespace
} // namespace veltrik::test

#include "analysis/ResultsState.h"
#include "base/RtfDocument.h"
#include "mainwindow/ProjectReport.h"
#include "mainwindow/RtfReport.h"
#include "RtfWellFormed.h"

namespace veltrik::test {
namespace {

TEST_F(SketchSheet, TheRtfReportEmbedsOnePicturePerGroupThatDrew)
{
    TwoStructures();
    // The section drawing leaves a mark in the picture.
    ReinforcementDrawingCalls().DrawReinforcementSection = [](ICanvas& C, int32_t, const TRect& R,
                                                              const TReinforcementRecord&, const TSketchDesignData&,
                                                              double, double) { C.TextOut(R.Left, R.Top, "MARK", {}); };
    const int savedProjection = ViewProjectionType(1);
    ICanvas* before = nullptr;
    DevGetCanvas(before);
    TPrintAlgemeneGegevens_Halbek options;
    options.StructureSelection = {1, 0};
    TRtfDocument doc;
    WriteReinforcementSketches(doc, options);
    const std::string rtf = doc.Bytes();
    std::string unknown;
    EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
    EXPECT_NE(rtf.find(RtfEscape(GetLanguageText(0, 953, CurrentLanguage))), std::string::npos);
    // Structure 1 only: groups 1 and 3 (group 2 has no bar). One bar a group: the height is
    // (50 + 150 + 80) + (150 + 30) + 20 = 480, with its margin 490 screen pixels; 700 wide. At 96 pixels to
    // the inch: 700 x 15 = 10500 and 490 x 15 = 7350 twips, 18521 and 12965 hundredths of a millimetre.
    size_t pictures = 0;
    for (size_t at = rtf.find("{\\pict\\wmetafile8"); at != std::string::npos;
         at = rtf.find("{\\pict\\wmetafile8", at + 1)) {
        ++pictures;
        const std::string head = "{\\pict\\wmetafile8\\picw18521\\pich12965\\picwgoal10500\\pichgoal7350\n";
        EXPECT_EQ(rtf.compare(at, head.size(), head), 0) << rtf.substr(at, 80);
    }
    EXPECT_EQ(pictures, 2u);
    // The title and the empty paragraph under it stay with the first sketch; the sketches themselves are
    // not kept with what follows.
    const auto kept = [](const std::string& Text) {
        size_t n = 0;
        for (size_t at = Text.find("{\\keepn\\par}"); at != std::string::npos; at = Text.find("{\\keepn\\par}", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(kept(rtf.substr(0, rtf.find("{\\pict"))), 2u);
    EXPECT_EQ(kept(rtf), 2u);
    EXPECT_EQ(Log.size(), 2u * 2u); // text block and elevation of each group (the section hook is the mark's)
    // The sketch is in the picture; the live structure, the view and the device are as they were.
    std::string flat;
    for (char c : rtf)
        if (c != '\n')
            flat += c;
    EXPECT_NE(flat.find(HexBytes("MARK")), std::string::npos);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    EXPECT_EQ(BarCount, 3);
    EXPECT_EQ(ViewProjectionType(1), savedProjection);
    ICanvas* after = nullptr;
    DevGetCanvas(after);
    EXPECT_EQ(after, before);
    EXPECT_EQ(DeviceScale, 1);
}


TEST_F(SketchSheet, TheCalculationReportWritesItsDesignSectionsInOrder)
{
    // Structure 1 a concrete beam, structure 2 (live, active) a steel beam, both analysed.
    ResultsAvailable = true;
    Bar({0, 0}, {100, 0}, 0, 0, 0, 4, 0, 0, Record(150), Concrete(300, 500));
    GetGeometryCollection().AddStructure("B");
    ResultsAvailable = true;
    TSectie steel;
    steel.SetGroupName("HEA");
    steel.SetName("HEA\\200");
    steel.SetShape(shape::kRectangle);
    steel.SetDimension(1, 200);
    steel.SetDimension(2, 190);
    steel.GetMaterial().SetKind(1);
    steel.SetSteelGrade(1);
    const int32_t s = Bar({0, 0}, {100, 0}, 0, 0, 0, 4, 0, 0, Record(150), steel.ToFixedRecord());
    BarTable[s]->MemberNumber = 0;
    SetDesignIncompleteTest([] { return false; });
    TRtfReportRequest request;
    request.Report.Options.PrintDesignParameters = 1;
    request.Report.Options.PrintConcrete = 1;
    request.Report.Options.PrintSteel = 1;
    request.Report.ProjectOptions.PrintQuantities = 1;
    request.Report.ProjectOptions.PrintReinforcementSketch = 1;
    request.Report.ProjectOptions.StructureSelection = {1, 1};
    TRtfDocument doc;
    WriteCalculationReportRtf(doc, request);
    SetDesignIncompleteTest(nullptr);
    ResultsAvailable = false;
    const std::string rtf = doc.Bytes();
    std::string unknown;
    EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
    const auto at = [&](int n) { return rtf.find(RtfEscape(GetLanguageText(0, n, CurrentLanguage))); };
    const size_t concrete = rtf.find(RtfEscape(GetIndexedText(150, 4) + " - " + GetIndexedText(408, 1)));
    const size_t steelSection = rtf.find(RtfEscape(GetIndexedText(150, 4) + " - " + GetIndexedText(409, 1)));
    const size_t estimate = at(610), sketches = at(953);
    ASSERT_NE(concrete, std::string::npos);
    ASSERT_NE(steelSection, std::string::npos);
    ASSERT_NE(estimate, std::string::npos);
    ASSERT_NE(sketches, std::string::npos);
    EXPECT_LT(concrete, steelSection);
    EXPECT_LT(steelSection, estimate);
    EXPECT_LT(estimate, sketches);
    EXPECT_NE(rtf.find("HEA\\\\200"), std::string::npos); // the section's name escaped in the estimate
    // One sketch: the concrete beam's member group.
    EXPECT_EQ(rtf.find("{\\pict"), rtf.rfind("{\\pict"));
    EXPECT_GT(rtf.find("{\\pict"), sketches);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    EXPECT_EQ(BarCount, 1);
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TFixedSectionRecord SteelBeam()
{
    TSectie s;
    s.SetGroupName("HEA");
    s.SetName("HEA 200");
    s.SetShape(shape::kRectangle);
    s.SetDimension(1, 200);
    s.SetDimension(2, 190);
    s.GetMaterial().SetKind(1);
    s.SetSteelGrade(1);
    return s.ToFixedRecord();
}

// A member group has a sketch exactly when drawing it draws something: a heading over its sketches is never
// left over nothing. Concrete bars designed with and without a solution, a steel bar before a concrete one
// without, steel alone and concrete before its design.
TEST_F(SketchPages, AGroupHasASketchExactlyWhenItsDrawingDrawsOne)
{
    struct TCase {
        const char* Name;
        bool FirstSteel, SecondSteel;
        std::vector<int32_t> Invalid;
        bool Designed;
        bool Sketch;
    };
    const TCase cases[] = {
        {"concrete, designed", false, false, {}, true, true},
        {"concrete without a solution", false, false, {1, 2}, true, true},
        {"steel, then concrete with a solution", true, false, {}, true, true},
        {"steel, then concrete without one", true, false, {2}, true, false},
        {"steel alone", true, true, {}, true, false},
        {"concrete not yet designed", false, false, {}, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeProjectStructures();
        InitProjectStructures();
        ClearSketchOutlines();
        Log.clear();
        Bar({0, 100}, {400, 100}, 0, 0, 0, 4, 0, 0, Record(150), c.FirstSteel ? SteelBeam() : Concrete(300, 500));
        Bar({0, 200}, {400, 200}, 0, 1, 0, 4, 1, 0, Record(200), c.SecondSteel ? SteelBeam() : Concrete(300, 400));
        Valid.Invalid = c.Invalid;
        ReinforcementDesignDone = c.Designed;
        EXPECT_EQ(MemberGroupHasSketch(1, false), c.Sketch);
        int32_t Y = 0, Extent = 0;
        Run(Y, Extent);
        EXPECT_EQ(Y > 0 || !Log.empty(), c.Sketch) << "what the drawing drew";
        EXPECT_FALSE(MemberGroupHasSketch(2, false)) << "a group without bars";
    }
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

// The printed report heads the reinforcement sketches when a chosen structure has a designed concrete bar,
// and never over nothing: the same project with steel bars only prints neither the heading nor a page for it.
TEST_F(SketchSheet, ThePrintedReportHeadsTheSketchesOnlyOverASketch)
{
    for (const bool concrete : {true, false}) {
        SCOPED_TRACE(concrete ? "concrete" : "steel");
        FreeProjectStructures();
        InitProjectStructures();
        ClearSketchOutlines();
        ReinforcementDesignDone = true; // both structures designed
        Log.clear();
        const TFixedSectionRecord section = concrete ? Concrete(300, 500) : SteelBeam();
        Bar({0, 0}, {100, 0}, 0, 0, 0, 4, 0, 0, Record(150), section);
        GetGeometryCollection().AddStructure("B");
        Bar({0, 0}, {100, 0}, 0, 0, 0, 4, 0, 0, Record(150), section);
        TProjectReportRequest request;
        request.Mode = ReportModeSketches;
        request.SketchesWanted = true;
        request.ProjectOptions.StructureSelection = {1, 1};
        TRecordingCanvas page;
        int32_t state = 0;
        const int32_t pages = ReportPageCounter;
        PrintProjectReport(state, request, page, 600, 4960, 7016);
        size_t headings = 0;
        for (const TCanvasCall& c : page.Calls)
            if (c.Text == GetLanguageText(0, 953, CurrentLanguage))
                ++headings;
        EXPECT_EQ(headings, concrete ? 1u : 0u);
        EXPECT_EQ(Log.empty(), !concrete);
        if (!concrete)
            EXPECT_LE(ReportPageCounter - pages, 1) << "no page begun for the sketches";
        EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 2);
    }
}

} // namespace
} // namespace veltrik::test
