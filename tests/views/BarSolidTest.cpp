// Bars drawn as prisms of their sections: wire, hidden lines removed and shaded, the orientation outlines
// and local-axis symbols, and the placing of the outline by the insertion point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ViewFixture.h"
#include "model/OutlineSectionHelpers.h"
#include "views/BarSolid.h"
#include "views/StructureDrawing.h"
#include "views/TRendering.h"

namespace veltrik::test {
namespace {

struct TBox {
    int32_t Left = 1 << 30, Top = 1 << 30, Right = -(1 << 30), Bottom = -(1 << 30);
    void Add(TPoint p)
    {
        Left = std::min(Left, p.X);
        Right = std::max(Right, p.X);
        Top = std::min(Top, p.Y);
        Bottom = std::max(Bottom, p.Y);
    }
    int32_t Width() const { return Right - Left; }
    int32_t Height() const { return Bottom - Top; }
    double CentreX() const { return (Left + Right) / 2.0; }
    double CentreY() const { return (Top + Bottom) / 2.0; }
};

class BarSolid : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        SetOption(doFullDrawing, true);
        Instellingen->DrawHiddenLines = 1;
    }
    void TearDown() override
    {
        ActiveRendering = nullptr;
        ViewFixture::TearDown();
    }
    static void SetOption(int option, bool on) { ModelViewState.DisplayOptions[3 * option] = on ? 1 : 0; }
    // A horizontal bar 5 m along x with the section (mm dimensions).
    static int32_t Bar(TSectionShape shape, std::initializer_list<double> dims)
    {
        const int32_t b = AddBar(AddNode(0, 0, 0), AddNode(5, 0, 0));
        BarTable[b]->Section = MakeShape(shape, dims)->ToFixedRecord();
        BarTable[b]->InsertionPoint = 5;
        return b;
    }
    // Looking along the bar (side view, z to the right, y up) at 1 mm per pixel.
    static void SideView() { PlaneView(1, 2, 0.001, {400, 400}); }
    static void FreeView()
    {
        SetViewAngles(1, 30, 15);
        PlaneView(1, 1, 0.01, {400, 300});
    }
    int Count(TCanvasCall::TKind kind) const
    {
        return static_cast<int>(std::count_if(Canvas.Calls.begin(), Canvas.Calls.end(),
                                              [kind](const TCanvasCall& c) { return c.Kind == kind; }));
    }
    // The points of the drawing's runs of lines: each run starts at a move.
    std::vector<std::vector<TPoint>> Runs() const
    {
        std::vector<std::vector<TPoint>> runs;
        for (const TCanvasCall& c : Canvas.Calls) {
            const TPoint p{int32_t(c.Args.size() > 0 ? c.Args[0] : 0), int32_t(c.Args.size() > 1 ? c.Args[1] : 0)};
            if (c.Kind == TCanvasCall::MoveTo)
                runs.push_back({p});
            else if (c.Kind == TCanvasCall::LineTo && !runs.empty())
                runs.back().push_back(p);
        }
        return runs;
    }
    TBox AllPoints() const
    {
        TBox box;
        for (const auto& run : Runs())
            for (TPoint p : run)
                box.Add(p);
        return box;
    }
};

TEST_F(BarSolid, IBeamInWireShowsBothEndOutlinesAndEveryCornerLine)
{
    const int32_t b = Bar(4, {150, 300, 7.1, 10.7, 15});
    SideView();
    DrawBarSolid(1, b);
    const auto runs = Runs();
    ASSERT_GE(runs.size(), 3u);
    const size_t n = runs[0].size() - 1; // the closed start outline: its corners and the closing line
    ASSERT_GE(n, 12u);
    EXPECT_EQ(runs[0].front(), runs[0].back());
    EXPECT_EQ(runs.size(), 2 + n); // the end outline, then one line per corner
    const TBox box = AllPoints();
    EXPECT_NEAR(box.Width(), 150, 1);
    EXPECT_NEAR(box.Height(), 300, 1);
    EXPECT_NEAR(box.CentreX(), 400, 1);
    EXPECT_NEAR(box.CentreY(), 400, 1);
}

TEST_F(BarSolid, RectangularHollowSectionShowsTwoClosedRectanglesAtEachEnd)
{
    const int32_t b = Bar(9, {100, 200, 10, 10});
    SideView();
    DrawBarSolid(1, b);
    const auto runs = Runs();
    ASSERT_EQ(runs.size(), 4u + 8u);
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(runs[r].size(), 5u);
        EXPECT_EQ(runs[r].front(), runs[r].back());
    }
    TBox outer, inner;
    for (TPoint p : runs[0])
        outer.Add(p);
    for (TPoint p : runs[1])
        inner.Add(p);
    EXPECT_NEAR(outer.Width(), 100, 1);
    EXPECT_NEAR(outer.Height(), 200, 1);
    EXPECT_NEAR(inner.Width(), 80, 1);
    EXPECT_NEAR(inner.Height(), 180, 1);
}

TEST_F(BarSolid, TaperedBarEndsTakeTheirOwnHeights)
{
    const int32_t b = Bar(4, {150, 300, 7.1, 10.7, 15});
    BarTable[b]->Tapered = 1;
    BarTable[b]->TaperStart = 300;
    BarTable[b]->TaperEnd = 600;
    SideView();
    DrawBarSolid(1, b);
    const auto runs = Runs();
    ASSERT_GE(runs.size(), 2u);
    TBox start, end;
    for (TPoint p : runs[0])
        start.Add(p);
    for (TPoint p : runs[1])
        end.Add(p);
    EXPECT_NEAR(start.Height(), 300, 1);
    EXPECT_NEAR(end.Height(), 600, 1);
    EXPECT_NEAR(end.Width(), 150, 1);
}

TEST_F(BarSolid, InsertionPointMovesTheOutlineAndTheMirrorTurnsItsSide)
{
    const int32_t b = Bar(1, {100, 200});
    SideView();
    DrawBarSolid(1, b);
    const TBox centred = AllPoints();
    Canvas.Clear();
    BarTable[b]->InsertionPoint = 3;
    DrawBarSolid(1, b);
    const TBox plain = AllPoints();
    Canvas.Clear();
    BarTable[b]->Mirrored = 1;
    DrawBarSolid(1, b);
    const TBox mirrored = AllPoints();
    // Half the height up or down, half the width sideways, the sideways shift reversed by the mirror.
    EXPECT_NEAR(std::fabs(plain.CentreY() - centred.CentreY()), 100, 1);
    EXPECT_NEAR(std::fabs(plain.CentreX() - centred.CentreX()), 50, 1);
    EXPECT_NEAR(mirrored.CentreY(), plain.CentreY(), 1);
    EXPECT_NEAR(mirrored.CentreX() - centred.CentreX(), -(plain.CentreX() - centred.CentreX()), 1);
    double dz = 0, dy = 0;
    InsertionPointOffset(3, 0.1, 0.2, dz, dy);
    EXPECT_DOUBLE_EQ(dz, 0.1);
    EXPECT_DOUBLE_EQ(dy, 0.05);
    InsertionPointOffset(7, 0.1, 0.2, dz, dy);
    EXPECT_DOUBLE_EQ(dz, -0.1);
    EXPECT_DOUBLE_EQ(dy, -0.05);
}

TEST_F(BarSolid, BarWithoutSectionGetsOnlyTheAxisSymbol)
{
    const int32_t b = AddBar(AddNode(0, 0, 0), AddNode(5, 0, 0));
    FreeView();
    DrawBarSolid(1, b);
    EXPECT_TRUE(Canvas.Calls.empty()); // no prism, no axes asked for
    Instellingen->SetLocalAxesShown(1, 1);
    DrawBarSolid(1, b);
    auto pens = [this](TColor c) {
        return std::count_if(Canvas.Calls.begin(), Canvas.Calls.end(), [c](const TCanvasCall& k) {
            return k.Kind == TCanvasCall::SetPenColor && k.Args.size() == 1 && TColor(k.Args[0]) == c;
        });
    };
    EXPECT_EQ(pens(clBlue), 1);
    EXPECT_EQ(pens(clRed), 1);
    EXPECT_EQ(Count(TCanvasCall::LineTo), 6);
    Canvas.Clear();
    BarTable[b]->Tapered = 1;
    DrawBarSolid(1, b);
    EXPECT_EQ(pens(clBlue), 2);
    // With the orientations on, the symbol comes from the orientation outlines instead: still one each.
    Canvas.Clear();
    BarTable[b]->Tapered = 0;
    SetOption(doOrientations, true);
    DrawBarSolid(1, b);
    EXPECT_EQ(pens(clBlue), 1);
}

TEST_F(BarSolid, AxisSymbolLeavesTheSectionAsItWas)
{
    const int32_t b = Bar(4, {150, 300, 7.1, 10.7, 15});
    const TFixedSectionRecord before = BarTable[b]->Section;
    Instellingen->SetLocalAxesShown(1, 1);
    FreeView();
    DrawBarSolid(1, b);
    EXPECT_TRUE(BarTable[b]->Section == before);
}

TEST_F(BarSolid, HiddenLinesDrawFewerLinesThanWire)
{
    const int32_t b = Bar(4, {150, 300, 7.1, 10.7, 15});
    FreeView();
    DrawBarSolid(1, b);
    const int wire = Count(TCanvasCall::LineTo);
    Canvas.Clear();
    Instellingen->DrawHiddenLines = 0;
    // The rendered view with hidden lines removed still draws lines.
    std::vector<uint32_t> pixels(800 * 600, 0);
    TRenderBitmap bitmap{800, 600, 800, pixels.data()};
    TRendering renderer;
    renderer.SetBitmap(&bitmap);
    ActiveRendering = &renderer;
    Instellingen->SetRenderedView(1);
    DrawBarSolid(1, b);
    const int hidden = Count(TCanvasCall::LineTo);
    EXPECT_GT(hidden, 12);
    EXPECT_LT(hidden, wire);
    EXPECT_TRUE(std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p == 0; }));
}

TEST_F(BarSolid, ShadedStyleFillsTheBitmapAndDrawsNoLines)
{
    const int32_t b = Bar(4, {150, 300, 7.1, 10.7, 15});
    Instellingen->SetLocalAxesShown(1, 1);
    FreeView();
    std::vector<uint32_t> pixels(800 * 600, 0);
    TRenderBitmap bitmap{800, 600, 800, pixels.data()};
    TRendering renderer;
    renderer.SetBitmap(&bitmap);
    renderer.SetLightDirection({20, 30, 10});
    ActiveRendering = &renderer;
    Instellingen->SetRenderedView(1);
    DrawBarSolid(1, b);
    EXPECT_EQ(Count(TCanvasCall::LineTo), 0);
    const auto painted = std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; });
    EXPECT_GT(painted, 1000);
    // More than one grey: the faces turn differently to the light.
    std::vector<uint32_t> greys;
    for (uint32_t p : pixels)
        if (p != 0 && std::find(greys.begin(), greys.end(), p) == greys.end())
            greys.push_back(p);
    EXPECT_GE(greys.size(), 3u);
    // Without a renderer the rendered mode draws as wire.
    ActiveRendering = nullptr;
    DrawBarSolid(1, b);
    EXPECT_GT(Count(TCanvasCall::LineTo), 30);
}

TEST_F(BarSolid, EyeBeyondBarEnd)
{
    // The eye of the free view at rotation 0, elevation 0 lies on +z at the camera distance from the centre.
    const int32_t across = AddBar(AddNode(-1, 0, 0), AddNode(1, 0, 0));
    const int32_t along = AddBar(AddNode(0, 0, 1), AddNode(0, 0, 2));
    SetViewAngles(1, 0, 0);
    SetViewCameraDistance(1, 10);
    EXPECT_FALSE(EyeBeyondBarEnd(1, across));
    EXPECT_TRUE(EyeBeyondBarEnd(1, along));
}

TEST_F(BarSolid, EveryStyleDrawsTheIBeamTheHollowSectionAndTheTaperedBar)
{
    struct Case {
        const char* name;
        TSectionShape shape;
        std::initializer_list<double> dims;
        bool tapered;
    };
    const Case cases[] = {
        {"IPE 300", 4, {150, 300, 7.1, 10.7, 15}, false},
        {"RHS 200x100x8", 9, {100, 200, 8, 8}, false},
        {"tapered IPE 600-300", 4, {150, 300, 7.1, 10.7, 15}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreeModelTables();
        const int32_t b = Bar(c.shape, c.dims);
        if (c.tapered) {
            BarTable[b]->Tapered = 1;
            BarTable[b]->TaperStart = 600;
            BarTable[b]->TaperEnd = 300;
        }
        FreeView();
        Canvas.Clear();
        Instellingen->DrawHiddenLines = 1;
        DrawBarSolid(1, b);
        const int wire = Count(TCanvasCall::LineTo);
        Canvas.Clear();
        Instellingen->DrawHiddenLines = 0;
        DrawBarSolid(1, b);
        const int hidden = Count(TCanvasCall::LineTo);
        EXPECT_GT(wire, 0);
        EXPECT_GT(hidden, 4);
        EXPECT_LT(hidden, wire);
        Canvas.Clear();
        Instellingen->DrawHiddenLines = 1;
        std::vector<uint32_t> pixels(800 * 600, 0);
        TRenderBitmap bitmap{800, 600, 800, pixels.data()};
        TRendering renderer;
        renderer.SetBitmap(&bitmap);
        renderer.SetLightDirection({20, 30, 10});
        ActiveRendering = &renderer;
        Instellingen->SetRenderedView(1);
        DrawBarSolid(1, b);
        ActiveRendering = nullptr;
        Instellingen->SetRenderedView(0);
        EXPECT_EQ(Count(TCanvasCall::LineTo), 0);
        EXPECT_GT(std::count_if(pixels.begin(), pixels.end(), [](uint32_t p) { return p != 0; }), 200);
    }
}

} // namespace
} // namespace veltrik::test
