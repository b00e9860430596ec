// Drawing a section on a recording canvas.
#include <gtest/gtest.h>

#include "OutlineSectionHelpers.h"
#include "model/SectionDrawing.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

using test::MakeShape;

std::vector<const TCanvasCall*> CallsOf(const TRecordingCanvas& c, TCanvasCall::TKind kind)
{
    std::vector<const TCanvasCall*> out;
    for (const TCanvasCall& call : c.Calls)
        if (call.Kind == kind)
            out.push_back(&call);
    return out;
}

TEST(SectionDraw, RectangleFitsItsRectangle)
{
    auto s = MakeShape(1, {100, 200});
    TRecordingCanvas canvas;
    s->Draw(canvas, 100, 100, 5, TSectionDrawOptions{});
    const auto polygons = CallsOf(canvas, TCanvasCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // Height governs: the window spans -120..120 both ways, so the rectangle covers 29..71 across and
    // 8..92 down.
    int left = 1000, right = -1000, top = 1000, bottom = -1000;
    for (const TPoint& p : polygons[0]->Points) {
        left = std::min(left, p.X);
        right = std::max(right, p.X);
        top = std::min(top, p.Y);
        bottom = std::max(bottom, p.Y);
    }
    EXPECT_EQ(left, 29);
    EXPECT_EQ(right, 71);
    EXPECT_EQ(top, 8);
    EXPECT_EQ(bottom, 92);
}

TEST(SectionDraw, EveryShapeWithItsPartsStaysInside)
{
    struct Case {
        const char* name;
        TSectionShape code;
        std::initializer_list<double> dims;
    };
    const Case cases[] = {{"I", 4, {150, 300, 7.1, 10.7, 15}},
                          {"angle", 6, {100, 60, 10, 12, 6}},
                          {"CHS", 11, {100, 10}},
                          {"RHS", 13, {100, 200, 10, 8, 8, 0, 0, 18}},
                          {"triangle", 20, {200, 8, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = MakeShape(c.code, c.dims);
        // A plate far to the right and never built before: the window takes it in.
        auto plate = MakeShape(1, {200, 12});
        plate->SetOffsets(300, 0);
        s->SetConnectedSectionCount(1);
        s->SetConnectedSection(1, std::move(plate));
        TRecordingCanvas canvas;
        s->Draw(canvas, 160, 120, 5, TSectionDrawOptions{});
        int drawn = 0;
        for (const TCanvasCall& call : canvas.Calls) {
            std::vector<TPoint> pts = call.Points;
            if (call.Kind == TCanvasCall::Ellipse)
                pts = {{static_cast<int32_t>(call.Args[0]), static_cast<int32_t>(call.Args[1])},
                       {static_cast<int32_t>(call.Args[2]), static_cast<int32_t>(call.Args[3])}};
            for (const TPoint& p : pts) {
                ++drawn;
                EXPECT_GE(p.X, 0);
                EXPECT_LE(p.X, 160);
                EXPECT_GE(p.Y, 0);
                EXPECT_LE(p.Y, 120);
            }
        }
        EXPECT_GE(drawn, 8);
    }
}

TEST(SectionDraw, HolesComeLastAndCombineWithWhatLiesBeneath)
{
    auto s = MakeShape(1, {100, 200});
    s->SetConnectedSectionCount(2);
    s->SetConnectedSection(1, MakeShape(1, {40, 40}, "_S235"));
    s->SetConnectedSection(2, MakeShape(1, {100, 10}, "S355"));
    s->GetConnectedSection(2)->SetOffsets(0, -105);
    TRecordingCanvas canvas;
    s->Draw(canvas, 100, 100, 5, TSectionDrawOptions{});
    std::vector<TPenMode> modes;
    TPenMode mode = TPenMode::Copy;
    for (const TCanvasCall& call : canvas.Calls) {
        if (call.Kind == TCanvasCall::SetPenMode)
            mode = static_cast<TPenMode>(call.Args[0]);
        if (call.Kind == TCanvasCall::Polygon)
            modes.push_back(mode);
    }
    EXPECT_EQ(modes, (std::vector<TPenMode>{TPenMode::Copy, TPenMode::Copy, TPenMode::MergePenNot}));
    EXPECT_EQ(canvas.PenMode(), TPenMode::Copy);
}

TEST(SectionDraw, SlitOfHollowSectionsIsPaintedOver)
{
    auto s = MakeShape(9, {100, 200, 8, 10});
    TRecordingCanvas canvas;
    TSectionDrawOptions o;
    o.Filled = false;
    s->Draw(canvas, 100, 100, 5, o);
    // The slit line joins the first and the last outline point in the window colour.
    const auto lines = CallsOf(canvas, TCanvasCall::Polyline);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1]->Points.size(), 2u);
    bool windowPen = false;
    for (const TCanvasCall& call : canvas.Calls) {
        if (call.Kind == TCanvasCall::SetPenColor && call.Args[0] == clWindow)
            windowPen = true;
        if (&call == lines[1])
            break;
    }
    EXPECT_TRUE(windowPen);
    EXPECT_EQ(lines[1]->Points.front(), lines[0]->Points.front());
}

TEST(SectionDraw, OldValuesLendTheirColour)
{
    auto s = MakeShape(1, {100, 200});
    s->GetMaterial().SetColor(0x0000FF);
    auto old = std::make_unique<TSectie>();
    old->GetMaterial().SetColor(0x00FF00);
    s->SetOldValues(std::move(old));
    TRecordingCanvas canvas;
    s->Draw(canvas, 100, 100, 5, TSectionDrawOptions{});
    EXPECT_EQ(canvas.BrushColor(), 0x00FF00u);
    EXPECT_EQ(s->GetMaterial().GetColor(), 0x0000FF);
}

TEST(SectionDraw, ExportSplitsHollowContours)
{
    auto s = MakeShape(9, {100, 200, 8, 10});
    s->BuildOutline(true, 8, true, false);
    TSectionDrawOptions o;
    o.Width = 100;
    o.Height = 200;
    o.YMin = -50;
    o.YMax = 50;
    o.ZMin = -100;
    o.ZMax = 100;
    std::vector<int> polylines;
    TOutlineExport out;
    out.BeginPolyline = [&] { polylines.push_back(0); };
    out.AddVertex = [&](double, double) { ++polylines.back(); };
    s->ExportOutline(o, true, out);
    EXPECT_EQ(polylines, (std::vector<int>{6, 6}));

    auto tube = MakeShape(11, {100, 10});
    std::vector<double> radii;
    out.AddCircle = [&](double, double, double r) { radii.push_back(r); };
    tube->ExportOutline(o, true, out);
    EXPECT_EQ(radii, (std::vector<double>{50, 40}));
}

} // namespace
} // namespace veltrik
