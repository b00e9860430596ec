// The sketches of a joint's members and the picture they make.

#include <gtest/gtest.h>

#include <cmath>

#include "connections/model/JointPicture.h"
#include "connections/model/TNoeud.h"
#include "model/TSectie.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

void ExpectPoints(const arrayofdoublexy& got, const std::vector<TDoubleXY>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << what << " point " << i;
        EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << what << " point " << i;
    }
}

std::unique_ptr<TTubeFC> Tube(int shape, double d1, double d2, int role, int orientation, int bar) {
    auto t = std::make_unique<TTubeFC>();
    t->GetSection()->SetShape(static_cast<TSectionShape>(shape));
    t->GetSection()->SetDimension(1, d1);
    t->GetSection()->SetDimension(2, d2);
    t->SetTubeRole(role);
    t->SetTubeOrientation(orientation);
    t->SetFirstBar(bar);
    t->SetSecondBar(bar + 1);
    return t;
}

// A tube joint: a CHS chord 100 x 5 (bars 1, 2) and a CHS brace 60 x 4 standing on it.
std::unique_ptr<TNoeud> TubeJoint(int braceOrientation = 2, double angle1 = 1.5707963267948966) {
    auto joint = std::make_unique<TNoeud>();
    joint->SetTubular(true);
    auto c = std::make_unique<TConnexion>();
    c->AddTube(Tube(11, 100, 5, 1, 1, 1));
    auto brace = Tube(11, 60, 4, 2, braceOrientation, 3);
    brace->SetAngle1(angle1);
    c->AddTube(std::move(brace));
    joint->AddConnection(std::move(c));
    joint->BuildSketches();
    return joint;
}

TEST(JointSketch, CircularChordAndPerpendicularBrace) {
    auto joint = TubeJoint();
    const TTubeFC& chord = *joint->GetConnection(0)->GetTube(0);
    ASSERT_EQ(chord.PolygonCount(), 1);
    ExpectPoints(chord.Polygons[0], {{-300, 50}, {300, 50}, {300, -50}, {-300, -50}}, "chord");
    ASSERT_EQ(chord.DashedSegmentCount(), 2);
    ExpectPoints(chord.DashedSegments[0], {{-300, 45}, {300, 45}}, "upper wall");
    ExpectPoints(chord.DashedSegments[1], {{-300, -45}, {300, -45}}, "lower wall");
    ASSERT_EQ(chord.TextCount(), 2);
    EXPECT_EQ(chord.Texts[0].Text, "2");
    EXPECT_EQ(chord.Texts[0].Position.X, -200);
    EXPECT_EQ(chord.Texts[1].Text, "1");
    EXPECT_EQ(chord.Texts[1].Position.X, 200);

    // The brace on a chord of depth 100 (the documented example has 200; the rule is the same): from the
    // chord face at 50 up 2 x 60.
    const TTubeFC& brace = *joint->GetConnection(0)->GetTube(1);
    ASSERT_EQ(brace.PolygonCount(), 1);
    ExpectPoints(brace.Polygons[0], {{-30, 50}, {-30, 170}, {30, 170}, {30, 50}}, "brace");
    ASSERT_EQ(brace.DashedSegmentCount(), 2);
    ExpectPoints(brace.DashedSegments[0], {{-26, 50}, {-26, 170}}, "brace wall");
    ExpectPoints(brace.DashedSegments[1], {{26, 50}, {26, 170}}, "brace wall");
    EXPECT_EQ(brace.Texts[0].Position.Y, 140); // 50 + 1.5 x 60
}

TEST(JointSketch, InclinedBraceMeetsTheChordFace) {
    // Orientation 4 at 45 degrees on a chord of depth 100: V = 50 / tan 45 = 50, W = 50; the walls meet the
    // face at 50 -/+ 30 / sin 45.
    auto joint = TubeJoint(4, 0.7853981633974483);
    const TTubeFC& brace = *joint->GetConnection(0)->GetTube(1);
    ASSERT_EQ(brace.PolygonCount(), 1);
    const double s = std::sqrt(0.5);
    EXPECT_NEAR(brace.Polygons[0][0].X, 50 - 30 / s, 1e-9);
    EXPECT_NEAR(brace.Polygons[0][3].X, 50 + 30 / s, 1e-9);
    EXPECT_NEAR(brace.Polygons[0][0].Y, 50, 1e-9);
    // P2 = (V + 2D c - D/2 s, W + 2D s + D/2 c)
    EXPECT_NEAR(brace.Polygons[0][1].X, 50 + 120 * s - 30 * s, 1e-9);
    EXPECT_NEAR(brace.Polygons[0][1].Y, 50 + 120 * s + 30 * s, 1e-9);
}

TEST(JointSketch, BracesThatCannotBeDrawnLeaveEmptyLists) {
    struct TCase {
        const char* Name;
        int Shape, Orientation;
        double Angle1;
    };
    const TCase cases[] = {{"shape 9", 9, 2, 1.0},          {"orientation 0", 11, 0, 1.0},
                           {"orientation 1", 11, 1, 1.0},   {"inclined along the chord", 11, 4, 0.0},
                           {"inclined, angle pi", 11, 5, 3.141592653589793}};
    for (const auto& c : cases) {
        auto joint = TubeJoint(c.Orientation, c.Angle1);
        TTubeFC& brace = *joint->GetConnection(0)->GetTube(1);
        brace.GetSection()->SetShape(static_cast<TSectionShape>(c.Shape));
        joint->BuildSketches();
        EXPECT_EQ(brace.PolygonCount() + brace.SolidSegmentCount() + brace.DashedSegmentCount() + brace.TextCount(), 0)
            << c.Name;
    }
}

std::unique_ptr<TBarre> Member(double b, double h, double tw, double tf, double r, int bar) {
    auto m = std::make_unique<TBarre>();
    for (auto [k, v] : {std::pair{1, b}, {2, h}, {3, tw}, {4, tf}, {5, r}})
        m->GetSection()->SetDimension(k, v);
    m->SetFirstBar(bar);
    m->SetAngle(1.5707963267948966);
    return m;
}

TEST(JointSketch, ColumnOnItsBaseAndTransverseMember) {
    TNoeud base;
    base.SetColumnBase(true);
    auto c = std::make_unique<TConnexion>();
    c->AddBar(Member(200, 200, 9, 15, 18, 4));
    base.AddConnection(std::move(c));
    base.BuildSketches();
    const TBarre& column = *base.GetConnection(0)->GetBar(0);
    ASSERT_EQ(column.SolidSegmentCount(), 4 + 2 + 1 + 11);
    ExpectPoints(column.SolidSegments[6], {{-200, 0}, {200, 0}}, "ground");
    ExpectPoints(column.SolidSegments[17], {{200, 0}, {240, -40}}, "last hatch stroke");

    TNoeud joint;
    auto t = std::make_unique<TConnexion>();
    t->AddBar(Member(300, 290, 8.5, 14, 27, 5));
    t->GetBar(0)->SetIsTransverse(true);
    t->GetBar(0)->SetSecondBar(6);
    t->AddBar(Member(150, 300, 7.1, 10.7, 15, 7));
    joint.AddConnection(std::move(t));
    joint.BuildSketches();
    const TBarre& cross = *joint.GetConnection(0)->GetBar(0);
    ASSERT_EQ(cross.PolygonCount(), 1);
    EXPECT_EQ(cross.Polygons[0].size(), 33u);
    EXPECT_EQ(cross.SolidSegmentCount(), 32);
    EXPECT_EQ(cross.Texts[0].Text, "5,6");
    // The last point of the upper right fillet is the web face at y = -tf - r.
    EXPECT_NEAR(cross.Polygons[0][8].X, 4.25, 1e-9);
    EXPECT_NEAR(cross.Polygons[0][8].Y, -41, 1e-9);
}

TEST(JointSketch, BeamLeftOfTheColumnInATwoConnectionJoint) {
    TNoeud joint;
    for (int i = 0; i < 2; ++i) {
        auto c = std::make_unique<TConnexion>();
        c->AddBar(Member(200, 190, 6.5, 10, 18, 1)); // column, depth 190
        c->AddBar(Member(150, 300, 7.1, 10.7, 15, 2 + i));
        joint.AddConnection(std::move(c));
    }
    joint.BuildSketches();
    const TBarre& left = *joint.GetConnection(0)->GetBar(1);
    // x0 = -190 / 2, running 2h = 600 towards -x, horizontal.
    ExpectPoints(left.Polygons[0], {{-95, 0}, {-695, 0}, {-695, -300}, {-95, -300}}, "left beam");
    const TBarre& right = *joint.GetConnection(1)->GetBar(1);
    EXPECT_NEAR(right.Polygons[0][1].X, 695, 1e-9);
}

TEST(JointSketch, DashesAlongAFortyPixelLine) {
    TRecordingCanvas canvas;
    DrawDashedJointLine(canvas, {0, 0}, {40, 0}, 1);
    std::vector<std::pair<int64_t, int64_t>> dashes;
    for (size_t i = 0; i + 1 < canvas.Calls.size(); i += 2)
        dashes.push_back({canvas.Calls[i].Args[0], canvas.Calls[i + 1].Args[0]});
    const std::vector<std::pair<int64_t, int64_t>> expected = {{0, 5}, {13, 18}, {26, 31}, {39, 40}};
    EXPECT_EQ(dashes, expected);
    // A vertical line runs from the smaller y, whichever end comes first.
    TRecordingCanvas vertical;
    DrawDashedJointLine(vertical, {7, 40}, {7, 0}, 1);
    ASSERT_GE(vertical.Calls.size(), 2u);
    EXPECT_EQ(vertical.Calls[0].Args, (std::vector<int64_t>{7, 0}));
    EXPECT_EQ(vertical.Calls.back().Args, (std::vector<int64_t>{7, 40}));
}

TEST(JointSketch, DegenerateInputDrawsNothingAndReturns) {
    struct TCase {
        const char* Name;
        int32_t Width, Height;
        bool FlatJoint;
    };
    const TCase cases[] = {{"zero width", 0, 200, false}, {"zero height", 200, 0, false}, {"no extent", 200, 200, true}};
    for (const auto& c : cases) {
        TNoeud joint;
        auto conn = std::make_unique<TConnexion>();
        if (c.FlatJoint)
            conn->AddBar(Member(0, 0, 0, 0, 0, 1)); // every point on one spot
        else
            conn->AddTube(Tube(11, 100, 5, 1, 1, 1));
        joint.AddConnection(std::move(conn));
        joint.BuildSketches();
        TRecordingCanvas canvas;
        DrawJointPicture(canvas, 0, 0, c.Width, c.Height, joint, 1.0, true);
        EXPECT_TRUE(canvas.Calls.empty()) << c.Name;
    }
    TRecordingCanvas canvas;
    DrawDashedJointLine(canvas, {0, 0}, {40, 0}, 0);
    DrawDashedJointLine(canvas, {5, 5}, {5, 5}, 1);
    EXPECT_TRUE(canvas.Calls.empty());
    TNoeud empty;
    DrawJointPicture(canvas, 0, 0, 100, 100, empty, 1.0, true);
    EXPECT_TRUE(canvas.Calls.empty());
}

TEST(JointSketch, PictureFitsTheWiderSideAndDrawsTextsOnRequest) {
    // The chord alone spans 600 x 100: in a 300 x 300 square the width decides, scale 0.5, pen 1 pixel.
    auto joint = TubeJoint(0); // brace draws nothing
    TRecordingCanvas canvas;
    DrawJointPicture(canvas, 0, 0, 300, 300, *joint, 1.0, false);
    bool anyText = false;
    std::vector<TPoint> polygon;
    for (const auto& call : canvas.Calls) {
        anyText = anyText || call.Kind == TCanvasCall::TextOut;
        if (call.Kind == TCanvasCall::Polygon)
            polygon = call.Points;
    }
    EXPECT_FALSE(anyText);
    const std::vector<TPoint> expected = {{0, 125}, {300, 125}, {300, 175}, {0, 175}};
    EXPECT_EQ(polygon, expected);
    EXPECT_EQ(canvas.PenWidth(), 1);

    TRecordingCanvas withTexts;
    DrawJointPicture(withTexts, 0, 0, 300, 300, *joint, 1.0, true);
    int texts = 0;
    for (const auto& call : withTexts.Calls)
        texts += call.Kind == TCanvasCall::TextOut;
    EXPECT_EQ(texts, 2);
    // At scale 2.6 the outline pen is 3 pixels: 600 x 2.6 = 1560 wide.
    TRecordingCanvas large;
    DrawJointPicture(large, 0, 0, 1560, 1560, *joint, 1.0, false);
    EXPECT_EQ(large.PenWidth(), 3);
}

} // namespace
} // namespace veltrik
