#include <gtest/gtest.h>

#include <memory>

#include "ViewFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/TSectie.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"
#include "views/StructureDrawing.h"
#include "views/LoadSymbols.h"
#include "views/ReinforcementDrawingCalls.h"
#include "views/SectionSketches.h"
#include "views/StructureLegends.h"

namespace veltrik::test {
namespace {

constexpr int kSectionRatioBase = 659;

TFixedSectionRecord Rectangle(const char* name, double b, double h, int kind, const char* group = "RECT")
{
    TSectie s;
    s.SetGroupName(group);
    s.SetName(name);
    s.SetShape(shape::kRectangle);
    s.SetDimension(1, b);
    s.SetDimension(2, h);
    s.GetMaterial().SetName(kind == 2 ? "C25/30" : "S235");
    s.GetMaterial().SetKind(kind);
    return s.ToFixedRecord();
}

class StepLink : public IMainWindowLink {
public:
    StepLink() { FPrevious = SetMainWindowLink(this); }
    ~StepLink() override { SetMainWindowLink(FPrevious); }
    int GetCurrentStep() override { return Step; }
    int Step = 3;

private:
    IMainWindowLink* FPrevious;
};

class DesignSketches : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseEnglishTexts());
        InitProjectStructures();
        RegisterLoadAndResultPictures();
        ClearSketchOutlines();
        ResultsAvailable = true;
        MemberChecksDone = false;
        ReinforcementDesignDone = false;
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        ResultsAvailable = MemberChecksDone = ReinforcementDesignDone = false;
        ClearSketchOutlines();
        ResetReinforcementDrawingCalls();
        FreeProjectStructures();
        ResetLanguageTable();
        ViewFixture::TearDown();
    }
    // A bar between two nodes with given first and third screen points.
    int32_t ScreenBar(TPoint a, TPoint b, const TFixedSectionRecord& section)
    {
        const int32_t n1 = AddNode(a.X / 100.0, 0, a.Y / 100.0), n2 = AddNode(b.X / 100.0, 0, b.Y / 100.0);
        for (int32_t n : {n1, n2})
            for (int set : {0, 2}) {
                NodeTable[n]->ScreenPoint[set][0] = n == n1 ? a.X : b.X;
                NodeTable[n]->ScreenPoint[set][1] = n == n1 ? a.Y : b.Y;
            }
        const int32_t bar = AddBar(n1, n2);
        BarTable[bar]->Section = section;
        BarTable[bar]->Visible = 1;
        return bar;
    }
    int Count(TCanvasCall::TKind kind) const
    {
        int n = 0;
        for (const TCanvasCall& c : Canvas.Calls)
            n += c.Kind == kind;
        return n;
    }
    std::vector<TRect> FilledRects() const
    {
        std::vector<TRect> out;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::FillRect)
                out.push_back({int32_t(c.Args[0]), int32_t(c.Args[1]), int32_t(c.Args[2]), int32_t(c.Args[3])});
        return out;
    }
};

TEST_F(DesignSketches, ASteelBarGetsAMarkerOnlyAboveARatioOfOne)
{
    struct Case {
        const char* name;
        double ratio;
        int markers;
    } cases[] = {{"exactly 1.0", 1.0, 0}, {"1.0001", 1.0001, 1}, {"0.5", 0.5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeModelTables();
        Canvas.Clear();
        ScreenBar({100, 300}, {500, 300}, Rectangle("200x400", 200, 400, 1));
        AllocateResultWorkArrays(BarCount);
        BarResultBlock(1)[kSectionRatioBase + 6] = c.ratio;
        MemberChecksDone = true;
        DrawSectionSketches(-1);
        EXPECT_EQ(Count(TCanvasCall::StretchBitmap), c.markers);
        EXPECT_EQ(Count(TCanvasCall::Polyline), 1); // the outline
    }
}

TEST_F(DesignSketches, WithoutSketchedBarsNothingIsDrawn)
{
    TFixedSectionRecord unnamed = Rectangle("?", 200, 400, 1);
    ScreenBar({100, 300}, {500, 300}, unnamed);
    const int32_t hidden = ScreenBar({100, 100}, {500, 100}, Rectangle("200x400", 200, 400, 1));
    BarTable[hidden]->Visible = 0;
    DrawSectionSketches(-1);
    EXPECT_EQ(Count(TCanvasCall::Polyline), 0);
    EXPECT_EQ(Count(TCanvasCall::TextOut), 0);
}

TEST_F(DesignSketches, AConcreteBarBeforeTheDesignShowsItsOutlineAndNoMarker)
{
    int sections = 0;
    ReinforcementDrawingCalls().DrawReinforcementSection = [&](ICanvas&, int32_t, const TRect&,
                                                               const TReinforcementRecord&, const TSketchDesignData&,
                                                               double, double) { ++sections; };
    ScreenBar({100, 300}, {500, 300}, Rectangle("300x500", 300, 500, 2));
    DrawSectionSketches(-1);
    EXPECT_EQ(Count(TCanvasCall::Polyline), 1);
    EXPECT_EQ(Count(TCanvasCall::StretchBitmap), 0);
    EXPECT_EQ(sections, 0);
}

// While a design run of the active structure changes its sections, the design step's view shows neither
// the structure nor its sketches; once the run is over both are back.
TEST_F(DesignSketches, TheDesignViewIsEmptyWhileADesignRunOfItsStructureLasts)
{
    ScreenBar({100, 300}, {500, 300}, Rectangle("200x400", 200, 400, 1));
    AllocateResultWorkArrays(BarCount);
    TStructureW* window = GetGeometryCollection().ActiveWindow();
    ASSERT_NE(window, nullptr);
    const auto lines = [this] {
        Canvas.Clear();
        DrawStructureView({3, false, false, {0, 0, 800, 600}, true});
        return Count(TCanvasCall::LineTo) + Count(TCanvasCall::Polyline) + Count(TCanvasCall::TextOut);
    };
    const int before = lines();
    EXPECT_GT(before, 0);
    window->SetRecalculating(true);
    EXPECT_EQ(lines(), 0);
    window->SetRecalculating(false);
    EXPECT_EQ(lines(), before);
}

TEST_F(DesignSketches, ASketchSitsAboveATopBeamAndLeftOfALeftColumn)
{
    // A portal: columns at screen x 100 and 500, beam at y 100; the structure's centre is (300, 200).
    const TFixedSectionRecord s = Rectangle("100x100", 100, 100, 1);
    Instellingen->SectionHeight = 40; // 100 mm -> 40 drawing units: r = q = 40
    ScreenBar({100, 300}, {100, 100}, s);
    ScreenBar({100, 100}, {500, 100}, s);
    DrawSectionSketches(-1);
    std::vector<std::string> labels;
    std::vector<TPoint> at;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Kind == TCanvasCall::TextOut && c.Text != "blablabla") {
            labels.push_back(c.Text);
            at.push_back({int32_t(c.Args[0]), int32_t(c.Args[1])});
        }
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0], "RECT-100x100");
    // Texts are written by their top-left corner.
    // Column: mid-point (101, 199), moved left by r/2 + 4 = 24 to u = 77; the label is meant centred under
    // the sketch with its top at w + q/2 + 4 = 223, but 84 wide it would cross its own column at x 100: it
    // moves left until it stands clear of the column by a narrow letter (3), within two lines (32) of where
    // it was meant.
    const int32_t width = 12 * 7;
    EXPECT_LE(at[0].X + width, 100 - 3) << "clear of its column";
    EXPECT_GE(at[0].X, 77 - width / 2 - 32);
    EXPECT_NEAR(at[0].Y, 223, 32);
    // Beam: mid-point (301, 99), moved up by q/2 + th + 8 = 44 to w = 55; label top 55 + 20 + 4, between the
    // sketch and the beam, where it was meant.
    EXPECT_EQ(at[1], (TPoint{301 - width / 2, 79}));
}

TEST_F(DesignSketches, ASketchNamesItsSectionOnce)
{
    // Catalogue names hold their group already; the sketch shows them as the catalogue does.
    const struct {
        const char *Group, *Name, *Label;
    } cases[] = {
        {"IPE", "IPE 300", "IPE 300"},   {"HEA", "HEA 200", "HEA 200"}, {"RECT", "100x100", "RECT-100x100"},
        {"@P@", "Ligger", "Ligger"},     {"@S@", "Polygoon", "Polygoon"},
        {"HE", "HEA 200", "HE-HEA 200"}, // "HE" is no word of its own in "HEA 200"
    };
    Instellingen->SectionHeight = 40;
    const int32_t bar = ScreenBar({100, 300}, {100, 100}, Rectangle("100x100", 100, 100, 1));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        BarTable[bar]->Section = Rectangle(c.Name, 100, 100, 1, c.Group);
        Canvas.Calls.clear();
        ClearSketchOutlines();
        DrawSectionSketches(-1);
        std::vector<std::string> labels;
        for (const TCanvasCall& call : Canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut && call.Text != "blablabla")
                labels.push_back(call.Text);
        EXPECT_EQ(labels, std::vector<std::string>{c.Label});
    }
}

class Legends : public DesignSketches {
protected:
    TGeometry& Structure() { return *GetGeometryCollection().ActiveGeometry(); }
};

TEST_F(Legends, ASingleStructureHasNoLegendAndItsWarningStaysInTheCorner)
{
    StepLink step;
    Structure().StructureKind = 1;
    Structure().DeflectionOK = false;
    Structure().DeflectionLimit = 250;
    TRect legend{1, 2, 3, 4};
    DrawStructureLegends(3, true, false, legend, -1);
    EXPECT_EQ(legend, TRect{});
    const std::vector<TRect> boxes = FilledRects();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Right, 800 - 25);
    EXPECT_EQ(boxes[0].Bottom, 600 - 25);
    bool found = false;
    for (const TCanvasCall& c : Canvas.Calls)
        found = found || c.Text == "Relative deflection" || c.Text == "exceeds L/250";
    EXPECT_TRUE(found);
}

TEST_F(Legends, ARepeatedFrameGetsItsLegendBox)
{
    Structure().StructureKind = 2;
    Structure().RepeatCount = 4;
    Structure().RepeatSpacing = 5.0;
    TRect legend;
    DrawStructureLegends(1, true, false, legend, -1);
    // m = 18; H = 2m + m = 54; at (10, 600 - 25).
    EXPECT_EQ(legend.Left, 10);
    EXPECT_EQ(legend.Bottom, 575);
    EXPECT_EQ(legend.Top, 575 - 54);
    std::vector<std::string> texts;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Kind == TCanvasCall::TextOut)
            texts.push_back(c.Text);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "4"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5.000 m"), texts.end());
}

TEST_F(Legends, ANarrowWindowLiftsTheWarningAboveTheLegend)
{
    StepLink step;
    Structure().StructureKind = 3;
    Structure().RepeatSpacing = 2.5;
    Structure().DeflectionOK = false;
    for (int width : {800, 300}) {
        SCOPED_TRACE(width);
        Canvas.Clear();
        WindowRects[1] = WindowRects[3] = {0, 0, width, 600};
        TRect legend;
        DrawStructureLegends(3, true, false, legend, -1);
        const std::vector<TRect> boxes = FilledRects();
        ASSERT_EQ(boxes.size(), 2u);
        const TRect warning = boxes[1];
        if (width == 800)
            EXPECT_EQ(warning.Bottom, 575);
        else
            EXPECT_EQ(warning.Bottom, legend.Top - 18);
    }
}

TEST_F(Legends, NoWarningBeforeAnalysisOrWithinTheLimit)
{
    StepLink step;
    Structure().StructureKind = 1;
    struct Case {
        const char* name;
        bool results;
        bool ok;
        int step;
        int kind;
    } cases[] = {{"before analysis", false, false, 3, 3},
                 {"deflection within the limit", true, true, 3, 3},
                 {"another step", true, false, 4, 3},
                 {"another window", true, false, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas.Clear();
        ResultsAvailable = c.results;
        Structure().DeflectionOK = c.ok;
        step.Step = c.step;
        TRect legend;
        DrawStructureLegends(c.kind, true, false, legend, -1);
        EXPECT_TRUE(FilledRects().empty());
    }
}

} // namespace
} // namespace veltrik::test
