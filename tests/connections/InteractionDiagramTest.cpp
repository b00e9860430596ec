// The M-N interaction polygon of a column base: the point test and the drawing.

#include <gtest/gtest.h>

#include "connections/model/InteractionDiagram.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

const std::vector<MNPoint> kSquare = {{-100, -50}, {100, -50}, {100, 50}, {-100, 50}};

TEST(InteractionDiagram, PointInSquare) {
    struct TCase {
        double N, M;
        bool Inside;
    };
    const TCase cases[] = {{0, 0, true},   {100, 0, true},  {0, 50, true},   {0, 60, false},
                           {101, 0, false}, {-100, 50, true}, {50, -50, true}, {0, -50.1, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsPointInPolygon(kSquare, 4, c.N, c.M), c.Inside) << c.N << ", " << c.M;
    EXPECT_FALSE(IsPointInPolygon(kSquare, 2, 0, 0));
    EXPECT_FALSE(IsPointInPolygon(kSquare, 5, 0, 0)); // fewer points than the count
}

TEST(InteractionDiagram, VertexOnTheTestLineCountsOnce) {
    // A diamond: the vertical through its top and bottom vertices meets each once, so points between
    // them are inside and points beyond are not.
    const std::vector<MNPoint> diamond = {{-100, 0}, {0, -50}, {100, 0}, {0, 50}};
    EXPECT_TRUE(IsPointInPolygon(diamond, 4, 0, 0));
    EXPECT_TRUE(IsPointInPolygon(diamond, 4, 0, 49));
    EXPECT_FALSE(IsPointInPolygon(diamond, 4, 50, 30));
    EXPECT_TRUE(IsPointInPolygon(diamond, 4, 50, 20));
}

std::unique_ptr<TConnexion> DiagramConnection(const std::vector<MNPoint>& points, int members,
                                              const std::vector<MNPoint>& forces) {
    auto c = std::make_unique<TConnexion>();
    c->SetInteractionPointCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        c->SetInteractionPointN(static_cast<int>(i), points[i].N);
        c->SetInteractionPointM(static_cast<int>(i), points[i].M);
    }
    for (int m = 0; m < members; ++m) {
        auto bar = std::make_unique<TBarre>();
        for (const MNPoint& f : forces) {
            auto load = std::make_unique<TChargeBarre>();
            load->SetN(0, f.N);
            load->SetM(0, f.M);
            bar->GetLoads().push_back(std::move(load));
        }
        c->AddBar(std::move(bar));
    }
    return c;
}

std::vector<const TCanvasCall*> CallsOf(const TRecordingCanvas& canvas, TCanvasCall::TKind kind) {
    std::vector<const TCanvasCall*> found;
    for (const auto& call : canvas.Calls)
        if (call.Kind == kind)
            found.push_back(&call);
    return found;
}

TEST(InteractionDiagram, NothingDrawnWhenTooSmallOrOneSided) {
    struct TCase {
        const char* Name;
        std::vector<MNPoint> Points;
        int32_t Width, Height;
        bool Draws;
    };
    const std::vector<MNPoint> positive = {{0, -50}, {100, -50}, {100, 50}, {0, 50}};
    const std::vector<TCase> cases = {
        {"three points", {{-100, -50}, {100, -50}, {100, 50}}, 220, 120, false},
        {"59 pixels wide", kSquare, 59, 120, false},
        {"60 pixels wide", kSquare, 60, 120, true},
        {"49 pixels high", kSquare, 220, 49, false},
        {"N never below 0", positive, 220, 120, false},
    };
    for (const auto& c : cases) {
        TRecordingCanvas canvas;
        const auto connection = DiagramConnection(c.Points, 2, {});
        EXPECT_TRUE(DrawInteractionDiagram(*connection, canvas, 0, 0, c.Width, c.Height, 1, true)) << c.Name;
        EXPECT_EQ(!canvas.Calls.empty(), c.Draws) << c.Name;
    }
}

TEST(InteractionDiagram, SquareAtUnitScale) {
    // Rectangle 220 x 120: ScaleX = (220 - 20) / 200 = 1, ScaleY = (120 - 20) / 100 = 1, origin (110, 60).
    TRecordingCanvas canvas;
    canvas.SetBrushColor(RGBColor(1, 2, 3));
    canvas.SetPenColor(RGBColor(4, 5, 6));
    canvas.Clear();
    const auto connection = DiagramConnection(kSquare, 1, {{0, 0}, {0, 60}});
    // The force (0, 60) widens the M range to 110: ScaleY = 100 / 110.
    EXPECT_FALSE(DrawInteractionDiagram(*connection, canvas, 0, 0, 220, 120, 1, true));
    const auto polygons = CallsOf(canvas, TCanvasCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // y0 = 60 + round(5 x 100/110) = 65; M 50 -> 65 - round(45.45) = 20; M -50 -> 65 + 45 = 110.
    const std::vector<TPoint> expected = {{10, 110}, {210, 110}, {210, 20}, {10, 20}};
    EXPECT_EQ(polygons[0]->Points, expected);
    // Two crosses: black for (0, 0), red for (0, 60); the colours set last are the saved ones.
    std::vector<TColor> penColors;
    for (const auto* call : CallsOf(canvas, TCanvasCall::SetPenColor))
        penColors.push_back(static_cast<TColor>(call->Args[0]));
    const std::vector<TColor> expectedPens = {RGBColor(0, 128, 0), RGBColor(0, 0, 0), RGBColor(0, 0, 0),
                                              RGBColor(255, 0, 0), RGBColor(4, 5, 6)};
    EXPECT_EQ(penColors, expectedPens);
    EXPECT_EQ(canvas.BrushColor(), RGBColor(1, 2, 3));

    // Two members: no crosses and true.
    TRecordingCanvas two;
    EXPECT_TRUE(DrawInteractionDiagram(*DiagramConnection(kSquare, 2, {{0, 60}}), two, 0, 0, 220, 120, 1, true));
    EXPECT_EQ(CallsOf(two, TCanvasCall::SetPenColor).size(), 3u);
}

} // namespace
} // namespace veltrik
