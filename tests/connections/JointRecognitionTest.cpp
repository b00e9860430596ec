// The joint recognisers on small structures built by hand: which joint the bars at a node form, which
// members the joint gets in which order, and their angles, flags and lengths as an engineer reads them off
// the drawing. Angles are worked out in the comments; pi/2 for square members is the stored literal.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "JointRecognitionFixtures.h"
#include "connections/model/TTubeFC.h"
#include "connections/recognition/JointGeometry.h"
#include "connections/recognition/JointRecognisers.h"

namespace veltrik::test {
namespace {

using recognition::TJointOut;

constexpr double kHalfPiLiteral = 1.5707963267949;
constexpr double kPiLiteral = 3.1415926535898;
constexpr double kAngleAccuracy = 1e-12;

using TBars = std::vector<int32_t>;
using TRecogniser = std::function<bool(int32_t, const TBars&, TJointOut&)>;

TRecogniser Rec(bool (*f)(int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const TBars& b, TJointOut& j) { return f(n, b[0], j); };
}
TRecogniser Rec(bool (*f)(int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const TBars& b, TJointOut& j) { return f(n, b[0], b[1], j); };
}
TRecogniser Rec(bool (*f)(int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const TBars& b, TJointOut& j) { return f(n, b[0], b[1], b[2], j); };
}
TRecogniser Rec(bool (*f)(int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const TBars& b, TJointOut& j) { return f(n, b[0], b[1], b[2], b[3], j); };
}
TRecogniser Rec(bool (*f)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const TBars& b, TJointOut& j) { return f(n, b[0], b[1], b[2], b[3], b[4], j); };
}
TRecogniser Rec(bool (*f)(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, TJointOut&))
{
    return [f](int32_t n, const TBars& b, TJointOut& j) { return f(n, b[0], b[1], b[2], b[3], b[4], b[5], j); };
}

// The joint node and the bars of a scene, named as an engineer names them.
struct TScene {
    int32_t Node = 0, Other = 0;
    int32_t Column = 0, Lower = 0, Upper = 0, Beam = 0, Left = 0, Right = 0;
    int32_t C1 = 0, C2 = 0, B1 = 0, B2 = 0, B3 = 0, B4 = 0;
};

using F = JointRecognitionFixture;

// A column 4 m high on a supported foot.
TScene ColumnOnSupport(bool supported)
{
    TScene s;
    s.Node = F::Node(0, 0);
    s.Other = F::Node(0, 4);
    if (supported)
        F::Support(s.Node, 1);
    s.Column = F::Bar(s.Node, s.Other, HEB200);
    return s;
}

// A portal corner: column from (0, 0) up to the knee at (0, 4), beam from the knee to (6, 4) or to the
// point at BeamDegrees from the column's downward direction, 6 m away.
TScene Knee(double ColumnTurn = 0, double BeamDegrees = 90)
{
    TScene s;
    const int32_t foot = F::Node(0, 0);
    s.Node = F::Node(0, 4);
    s.Column = F::Bar(foot, s.Node, HEB200, ColumnTurn);
    s.Beam = F::Bar(s.Node, F::NodeAt(s.Node, -90 + BeamDegrees, 6), IPE300);
    return s;
}

// A column running through the node at (0, 4) from (0, 0) to (0, 8).
TScene ContinuousColumn(double Turn = 0)
{
    TScene s;
    const int32_t foot = F::Node(0, 0), head = F::Node(0, 8);
    s.Node = F::Node(0, 4);
    s.Lower = F::Bar(foot, s.Node, HEB200, Turn);
    s.Upper = F::Bar(s.Node, head, HEB200, Turn);
    return s;
}

// Continuous column with beams in line on both sides, 6 m long, hinged at the column when Hinged.
TScene BeamsBothSides(double ColumnTurn = 0, bool Hinged = false, const TJointSection& right = IPE300)
{
    TScene s = ContinuousColumn(ColumnTurn);
    s.Left = F::Bar(F::Node(-6, 4), s.Node, IPE300);
    s.Right = F::Bar(s.Node, F::Node(6, 4), right);
    if (Hinged) {
        F::HingeAt(s.Left, s.Node);
        F::HingeAt(s.Right, s.Node);
    }
    return s;
}

// A column from (0, 0) ending at the node (0, 4) between a left beam from LeftEnd and a right beam to
// RightEnd.
TScene ColumnBetweenBeams(TVector3 LeftEnd, TVector3 RightEnd, double ColumnTurn = 0, bool Hinged = false)
{
    TScene s;
    s.Node = F::Node(0, 4);
    s.Column = F::Bar(F::Node(0, 0), s.Node, HEB200, ColumnTurn);
    s.Left = F::Bar(F::Node(LeftEnd.x, LeftEnd.y), s.Node, IPE300);
    s.Right = F::Bar(s.Node, F::Node(RightEnd.x, RightEnd.y), IPE300);
    if (Hinged) {
        F::HingeAt(s.Left, s.Node);
        F::HingeAt(s.Right, s.Node);
    }
    return s;
}

// A floor: a supporting beam along x through the node at the origin (5 m each side), and pinned
// secondary beams along +z (and -z when Two), 4 m long; every web upright, across the floor's plane.
TScene Floor(bool Two)
{
    TScene s;
    s.Node = F::Node(0, 0);
    s.Lower = F::Bar(F::Node(-5, 0), s.Node, IPE300);
    s.Upper = F::Bar(s.Node, F::Node(5, 0), IPE300);
    s.Left = F::Bar(s.Node, F::Node(0, 0, 4), IPE300);
    F::HingeAt(s.Left, s.Node);
    if (Two) {
        s.Right = F::Bar(F::Node(0, 0, -4), s.Node, IPE300);
        F::HingeAt(s.Right, s.Node);
    }
    return s;
}

// Two collinear bars 5 m each side of the node at the origin.
TScene Splice(const TJointSection& second)
{
    TScene s;
    s.Node = F::Node(0, 0);
    s.Left = F::Bar(F::Node(-5, 0), s.Node, IPE300);
    s.Right = F::Bar(s.Node, F::Node(5, 0), second);
    return s;
}


// Two rafters meeting at (0, 5) from (±6, 3) (apex), or at (0, 3) from (±6, 5) (valley).
TScene Rafters(bool Valley)
{
    TScene s;
    const double yNode = Valley ? 3 : 5, yEnd = Valley ? 5 : 3;
    s.Node = F::Node(0, yNode);
    s.Left = F::Bar(F::Node(-6, yEnd), s.Node, IPE300);
    s.Right = F::Bar(s.Node, F::Node(6, yEnd), IPE300);
    return s;
}

// A chord along x through the node at the origin, 3 m to either side.
TScene Chord(const TJointSection& chord, double ChordTurn = 0)
{
    TScene s;
    s.Node = F::Node(0, 0);
    s.C1 = F::Bar(F::Node(-3, 0), s.Node, chord, ChordTurn);
    s.C2 = F::Bar(s.Node, F::Node(3, 0), chord, ChordTurn);
    return s;
}

// A brace from the node in the x-y plane at Degrees from +x, reaching 2 m above or below the chord.
int32_t Brace(const TScene& s, double Degrees, const TJointSection& sec = CHS89)
{
    const double r = Degrees * M_PI / 180;
    const double length = std::fabs(std::sin(r)) > 0.999 ? 2 : 2 / std::fabs(std::sin(r));
    return F::Bar(s.Node, F::Node(length * std::cos(r), length * std::sin(r)), sec);
}

const TBarre& Member(const TNoeud& j, int c, int m) { return *j.GetConnection(c)->GetBar(m); }
const TTubeFC& Tube(const TNoeud& j, int m) { return *j.GetConnection(0)->GetTube(m); }

void ExpectTube(const TNoeud& j, int m, int32_t first, double angle1, int32_t orientation, int32_t index)
{
    SCOPED_TRACE("tube member " + std::to_string(m));
    const TTubeFC& t = Tube(j, m);
    EXPECT_EQ(t.GetFirstBar(), first);
    EXPECT_NEAR(t.GetAngle1(), angle1, kAngleAccuracy);
    EXPECT_EQ(t.GetTubeOrientation(), orientation);
    EXPECT_EQ(t.GetIndexInConnection(), index);
    EXPECT_EQ(t.GetTubeRole(), m == 0 ? 1 : 2);
}

// The double K of two planes: braces at 45 degrees to the chord, one K in the x-y plane (B1 towards the
// first chord bar, B2 away from it), the other in the x-z plane (B3, B4 likewise).
TScene DoubleK()
{
    TScene s = Chord(CHS168);
    s.B1 = F::Bar(s.Node, F::Node(-2, 2, 0), CHS89);
    s.B2 = F::Bar(s.Node, F::Node(2, 2, 0), CHS89);
    s.B3 = F::Bar(s.Node, F::Node(-2, 0, 2), CHS89);
    s.B4 = F::Bar(s.Node, F::Node(2, 0, 2), CHS89);
    return s;
}

// The members of the double K, with the pairs (B1, B2) and (B4, B3).
void ExpectDoubleK(const TNoeud& j, const TScene& s)
{
    ASSERT_EQ(j.GetConnection(0)->TubeCount(), 5);
    ExpectTube(j, 0, s.C1, 0, 1, 1);
    EXPECT_DOUBLE_EQ(Tube(j, 0).GetLength(), 6000);
    ExpectTube(j, 1, s.B4, 3 * M_PI / 4, 5, 2);
    ExpectTube(j, 2, s.B1, M_PI / 4, 4, 3);
    ExpectTube(j, 3, s.B2, -3 * M_PI / 4, 7, 4);
    ExpectTube(j, 4, s.B3, -M_PI / 4, 6, 5);
    EXPECT_EQ(Tube(j, 4).GetTubeConnectionType(), 6);
}

struct TRow {
    const char* Name;
    std::function<TScene()> Build;
    std::function<TBars(const TScene&)> Args;
    TRecogniser Recognise;
    int32_t Code; // 0: refused
    std::function<void(const TNoeud&, const TScene&)> Check;
};

class JointRecognition : public JointRecognitionFixture {};

TEST_F(JointRecognition, HandBuiltJointsAreRecognisedAsDrawn)
{
    const double atan3 = std::atan(3.0); // half the angle between rafters that fall 2 m over 6 m
    const TRow rows[] = {
        {"column on a support gives 10 at its foot", [] { return ColumnOnSupport(true); },
         [](const TScene& s) { return TBars{s.Column}; }, Rec(recognition::TestNoeud10), 10,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(j.GetNodeNumber(), s.Node);
             EXPECT_TRUE(j.GetColumnBase());
             ASSERT_EQ(j.ConnectionCount(), 1);
             ASSERT_EQ(j.GetConnection(0)->BarCount(), 1);
             const TBarre& c = Member(j, 0, 0);
             EXPECT_TRUE(c.GetIsColumn());
             EXPECT_EQ(c.GetFirstBar(), s.Column);
             EXPECT_DOUBLE_EQ(c.GetLength(), 4);
             EXPECT_DOUBLE_EQ(c.GetDirectionY(), 1); // from the foot up the column
             EXPECT_DOUBLE_EQ(c.GetSection()->GetDimension(2), 200);
         }},
        {"the same column base from the column's top", [] { return ColumnOnSupport(true); },
         [](const TScene& s) { return TBars{s.Column}; },
         [](int32_t, const TBars& b, TJointOut& j) { return recognition::TestNoeud11(BarTable[b[0]]->EndNode, b[0], j); }, 11,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(j.GetNodeNumber(), s.Node); // the foot, not the node given
             EXPECT_DOUBLE_EQ(Member(j, 0, 0).GetDirectionY(), 1);
         }},
        {"a free foot is no column base", [] { return ColumnOnSupport(false); },
         [](const TScene& s) { return TBars{s.Column}; }, Rec(recognition::TestNoeud10), 0, nullptr},
        {"rigid corner 22", [] { return Knee(); }, [](const TScene& s) { return TBars{s.Column, s.Beam}; },
         Rec(recognition::TestNoeud22), 22,
         [](const TNoeud& j, const TScene& s) {
             ASSERT_EQ(j.ConnectionCount(), 1);
             const TBarre &c = Member(j, 0, 0), &b = Member(j, 0, 1);
             EXPECT_EQ(c.GetFirstBar(), s.Column);
             EXPECT_TRUE(c.GetIsColumn());
             EXPECT_EQ(c.GetAngle(), 0);
             EXPECT_DOUBLE_EQ(c.GetDirectionY(), -1); // from the knee down to the foot
             EXPECT_DOUBLE_EQ(c.GetLength(), 4);
             EXPECT_EQ(b.GetFirstBar(), s.Beam);
             EXPECT_EQ(b.GetAngle(), kHalfPiLiteral); // beam square to the column
             EXPECT_DOUBLE_EQ(b.GetLength(), 6);
             EXPECT_FALSE(b.GetIsColumn());
             EXPECT_FALSE(j.GetConnection(0)->GetWeakAxis());
             EXPECT_EQ(j.GetConnection(0)->GetConnectionType(), -1);
         }},
        {"corner with the bars swapped 23", [] { return Knee(); },
         [](const TScene& s) { return TBars{s.Beam, s.Column}; }, Rec(recognition::TestNoeud23), 23,
         [](const TNoeud& j, const TScene& s) { EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Column); }},
        {"corner with the column turned 24", [] { return Knee(M_PI / 2); },
         [](const TScene& s) { return TBars{s.Beam, s.Column}; }, Rec(recognition::TestNoeud24), 24,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Column);
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Beam);
             EXPECT_TRUE(j.GetConnection(0)->GetWeakAxis());
         }},
        {"a turned column is no strong-axis corner", [] { return Knee(M_PI / 2); },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud22), 0, nullptr},
        {"beam at 10 degrees to the column", [] { return Knee(0, 10); },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud22), 0, nullptr},
        {"beam at 10.01 degrees to the column", [] { return Knee(0, 10.01); },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud22), 22,
         [](const TNoeud& j, const TScene&) { EXPECT_NEAR(Member(j, 0, 1).GetAngle(), 10.01 * M_PI / 180, 1e-12); }},
        {"beam at 169.99 degrees to the column", [] { return Knee(0, 169.99); },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud22), 22, nullptr},
        {"beam at 170.01 degrees to the column", [] { return Knee(0, 170.01); },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud22), 0, nullptr},
        {"beam hinged at the column top 25",
         [] {
             TScene s = Knee();
             F::HingeAt(s.Beam, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Beam, s.Column}; }, Rec(recognition::TestNoeud25), 25,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(j.GetConnection(0)->GetConnectionType(), 7);
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Column);
             EXPECT_TRUE(Member(j, 0, 1).GetPinnedBeam());
             EXPECT_EQ(Member(j, 0, 1).GetAngle(), kHalfPiLiteral);
         }},
        {"both members hinged is no pinned beam",
         [] {
             TScene s = Knee();
             F::HingeAt(s.Beam, s.Node);
             F::HingeAt(s.Column, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud25), 0, nullptr},
        {"no member hinged is no pinned beam", [] { return Knee(); },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud25), 0, nullptr},
        {"pinned beam 0.9 degrees off the perpendicular",
         [] {
             TScene s = Knee(0, 90.9);
             F::HingeAt(s.Beam, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud25), 25, nullptr},
        {"pinned beam 1.1 degrees off the perpendicular",
         [] {
             TScene s = Knee(0, 91.1);
             F::HingeAt(s.Beam, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud25), 0, nullptr},
        {"rigid beam on a continuous column 30",
         [] {
             TScene s = ContinuousColumn();
             s.Beam = F::Bar(s.Node, F::Node(4, 7), IPE300); // rising 3 in 4
             return s;
         },
         [](const TScene& s) { return TBars{s.Upper, s.Beam, s.Lower}; }, Rec(recognition::TestNoeud30), 30,
         [](const TNoeud& j, const TScene& s) {
             const TBarre &c = Member(j, 0, 0), &b = Member(j, 0, 1);
             EXPECT_EQ(c.GetFirstBar(), s.Lower); // the part whose far end lies lower
             EXPECT_EQ(c.GetSecondBar(), s.Upper);
             EXPECT_DOUBLE_EQ(c.GetLength(), 4);
             EXPECT_DOUBLE_EQ(c.GetUpperLength(), 4);
             EXPECT_DOUBLE_EQ(c.GetDirectionY(), -1);
             // Angle from the lower part (0, -1) to the beam (4, 3)/5: cos = -3/5.
             EXPECT_NEAR(b.GetAngle(), std::acos(-0.6), kAngleAccuracy);
             EXPECT_DOUBLE_EQ(b.GetLength(), 5);
         }},
        {"hinged beam on a continuous column 39",
         [] {
             TScene s = ContinuousColumn();
             s.Beam = F::Bar(s.Node, F::Node(6, 4), IPE300);
             F::HingeAt(s.Beam, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Beam, s.Upper, s.Lower}; }, Rec(recognition::TestNoeud39), 39,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(j.GetConnection(0)->GetConnectionType(), 7);
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Lower);
             EXPECT_EQ(Member(j, 0, 0).GetSecondBar(), s.Upper);
             EXPECT_TRUE(Member(j, 0, 1).GetPinnedBeam());
         }},
        {"beams in line on both sides of a continuous column 41", [] { return BeamsBothSides(); },
         [](const TScene& s) { return TBars{s.Lower, s.Upper, s.Left, s.Right}; }, Rec(recognition::TestNoeud41), 41,
         [](const TNoeud& j, const TScene& s) {
             ASSERT_EQ(j.ConnectionCount(), 2);
             for (int c = 0; c < 2; ++c) {
                 EXPECT_EQ(Member(j, c, 0).GetFirstBar(), s.Lower);
                 EXPECT_EQ(Member(j, c, 0).GetSecondBar(), s.Upper);
                 EXPECT_EQ(Member(j, c, 1).GetAngle(), kHalfPiLiteral);
             }
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Left);
             EXPECT_EQ(Member(j, 1, 1).GetFirstBar(), s.Right);
         }},
        {"the same joint with a beam first 42", [] { return BeamsBothSides(); },
         [](const TScene& s) { return TBars{s.Left, s.Lower, s.Upper, s.Right}; }, Rec(recognition::TestNoeud42), 42,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Lower);
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Left);
             EXPECT_EQ(Member(j, 1, 1).GetFirstBar(), s.Right);
         }},
        {"beams hinged on both sides of a continuous column 43",
         [] {
             TScene s = BeamsBothSides();
             F::HingeAt(s.Left, s.Node);
             F::HingeAt(s.Right, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Left, s.Right, s.Lower, s.Upper}; }, Rec(recognition::TestNoeud43), 43,
         [](const TNoeud& j, const TScene& s) {
             for (int c = 0; c < 2; ++c) {
                 EXPECT_EQ(Member(j, c, 0).GetFirstBar(), s.Lower);
                 EXPECT_TRUE(Member(j, c, 1).GetPinnedBeam());
                 EXPECT_EQ(j.GetConnection(c)->GetConnectionType(), -1);
             }
         }},
        {"symmetric apex 21", [] { return Rafters(false); },
         [](const TScene& s) { return TBars{s.Left, s.Right}; }, Rec(recognition::TestNoeud21), 21,
         [atan3](const TNoeud& j, const TScene&) {
             for (int c = 0; c < 2; ++c)
                 EXPECT_NEAR(Member(j, c, 0).GetAngle(), atan3, kAngleAccuracy); // B/2
         }},
        {"symmetric valley 21", [] { return Rafters(true); },
         [](const TScene& s) { return TBars{s.Left, s.Right}; }, Rec(recognition::TestNoeud21), 21,
         [atan3](const TNoeud& j, const TScene&) {
             for (int c = 0; c < 2; ++c)
                 EXPECT_NEAR(Member(j, c, 0).GetAngle(), kPiLiteral - atan3, kAngleAccuracy); // pi - B/2
         }},
        {"apex with a rafter hinged at its far end",
         [] {
             TScene s = Rafters(false);
             F::HingeAt(s.Left, BarTable[s.Left]->StartNode);
             return s;
         },
         [](const TScene& s) { return TBars{s.Left, s.Right}; }, Rec(recognition::TestNoeud21), 0, nullptr},
        {"apex with a rafter hinged at the node",
         [] {
             TScene s = Rafters(false);
             F::HingeAt(s.Left, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Left, s.Right}; }, Rec(recognition::TestNoeud21), 21, nullptr},
        {"tube T 101",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1}; }, Rec(recognition::TestConnexionTube20), 101,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_TRUE(j.GetTubular());
             ASSERT_EQ(j.ConnectionCount(), 1);
             EXPECT_EQ(j.GetConnection(0)->GetConnectionType(), 6);
             ASSERT_EQ(j.GetConnection(0)->TubeCount(), 2);
             ExpectTube(j, 0, s.C1, 0, 1, 1);
             EXPECT_EQ(Tube(j, 0).GetSecondBar(), s.C2);
             EXPECT_DOUBLE_EQ(Tube(j, 0).GetLength(), 6000);
             ExpectTube(j, 1, s.B1, kHalfPiLiteral, 2, 2);
             EXPECT_DOUBLE_EQ(Tube(j, 1).GetLength(), 2000);
             EXPECT_EQ(Tube(j, 1).GetTubeConnectionType(), 1);
             EXPECT_NEAR(Tube(j, 1).GetSection()->GetDimension(1), 88.9, 1e-9); // six-byte real
         }},
        {"tube T with the chord as first and third bar",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.B1, s.C2}; }, Rec(recognition::TestConnexionTube20), 101,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C1, 0, 1, 0);
             ExpectTube(j, 1, s.B1, kHalfPiLiteral, 2, 1);
         }},
        {"tube Y at 45 degrees 102",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1}; }, Rec(recognition::TestConnexionTube21), 102,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C2, 0, 1, 1); // the chord bar at the acute angle comes first
             EXPECT_EQ(Tube(j, 0).GetSecondBar(), s.C1);
             ExpectTube(j, 1, s.B1, M_PI / 4, 4, 2);
             EXPECT_NEAR(Tube(j, 1).GetLength(), 2000 * std::sqrt(2.0), 1e-9);
         }},
        {"circular chord with a rectangular brace",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, RHS100);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1}; }, Rec(recognition::TestConnexionTube20), 0, nullptr},
        {"rectangular chord with a circular brace",
         [] {
             TScene s = Chord(RHS200x100);
             s.B1 = Brace(s, 90, CHS89);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1}; }, Rec(recognition::TestConnexionTube20), 101, nullptr},
        {"brace wider than the chord",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, CHS194);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1}; }, Rec(recognition::TestConnexionTube20), 0, nullptr},
        {"brace as wide as the chord",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, CHS168);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1}; }, Rec(recognition::TestConnexionTube20), 101, nullptr},
        {"tube X 103",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, CHS168);
             s.B2 = Brace(s, -90, CHS168);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube30), 103,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C1, 0, 1, 1);
             ExpectTube(j, 1, s.B1, kHalfPiLiteral, 2, 2);
             ExpectTube(j, 2, s.B2, -kHalfPiLiteral, 3, 3);
             EXPECT_EQ(Tube(j, 1).GetTubeConnectionType(), 8); // a square cross
         }},
        {"tube X with the second bar first 104",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, CHS168);
             s.B2 = Brace(s, -90, CHS168);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube31), 104,
         [](const TNoeud& j, const TScene& s) { EXPECT_EQ(Tube(j, 0).GetFirstBar(), s.C2); }},
        {"tube X with the third bar first 118",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, CHS168);
             s.B2 = Brace(s, -90, CHS168);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube37), 118,
         [](const TNoeud& j, const TScene& s) { EXPECT_EQ(Tube(j, 0).GetFirstBar(), s.B1); }},
        {"tube X with the fourth bar first 119",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90, CHS168);
             s.B2 = Brace(s, -90, CHS168);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube38), 119,
         [](const TNoeud& j, const TScene& s) { EXPECT_EQ(Tube(j, 0).GetFirstBar(), s.B2); }},
        {"tube K 105",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 135); // leaning towards the first chord bar
             s.B2 = Brace(s, 45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube32), 105,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C1, 0, 1, 1);
             ExpectTube(j, 1, s.B2, 3 * M_PI / 4, 5, 2);
             ExpectTube(j, 2, s.B1, M_PI / 4, 4, 3);
             EXPECT_EQ(Tube(j, 1).GetTubeConnectionType(), 3);
         }},
        {"tube K read from the other chord bar 106",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 135);
             s.B2 = Brace(s, 45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C2, s.C1, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube33), 106,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C1, 0, 1, 1);
             ExpectTube(j, 1, s.B2, 3 * M_PI / 4, 5, 2);
         }},
        {"tube K with both braces leaning the same way",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 45);
             s.B2 = Brace(s, 60);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube32), 0, nullptr},
        {"tube N 107",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 90);
             s.B2 = Brace(s, 45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube34), 107,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C2, 0, 1, 1); // the inclined brace leans towards the second chord bar
             ExpectTube(j, 1, s.B1, kHalfPiLiteral, 2, 2);
             ExpectTube(j, 2, s.B2, M_PI / 4, 4, 3);
             EXPECT_EQ(Tube(j, 2).GetTubeConnectionType(), 7);
         }},
        {"tube KT 110",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 135);
             s.B2 = Brace(s, 90);
             s.B3 = Brace(s, 45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2, s.B3}; }, Rec(recognition::TestConnexionTube40), 110,
         [](const TNoeud& j, const TScene& s) {
             ASSERT_EQ(j.GetConnection(0)->TubeCount(), 4);
             ExpectTube(j, 0, s.C1, 0, 1, 1);
             EXPECT_DOUBLE_EQ(Tube(j, 0).GetLength(), 6000); // 3 m + 3 m
             ExpectTube(j, 1, s.B3, 3 * M_PI / 4, 5, 2);
             ExpectTube(j, 2, s.B2, kHalfPiLiteral, 2, 3);
             ExpectTube(j, 3, s.B1, M_PI / 4, 4, 4);
             EXPECT_NEAR(Tube(j, 3).GetLength(), 2000 * std::sqrt(2.0), 1e-9);
             EXPECT_EQ(Tube(j, 3).GetTubeConnectionType(), 4);
         }},
        {"tube KT seen from the other chord end 111",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 135);
             s.B2 = Brace(s, 90);
             s.B3 = Brace(s, 45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2, s.B3}; }, Rec(recognition::TestConnexionTube41), 111,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C2, 0, 1, 1);
             EXPECT_EQ(Tube(j, 0).GetSecondBar(), s.C1);
             ExpectTube(j, 1, s.B1, 3 * M_PI / 4, 5, 2);
             ExpectTube(j, 3, s.B3, M_PI / 4, 4, 4);
         }},
        {"double K in two planes 112", DoubleK,
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2, s.B3, s.B4}; }, Rec(recognition::TestConnexionTube50),
         112, ExpectDoubleK},
        {"double K with the chord's first bar last 113", DoubleK,
         [](const TScene& s) { return TBars{s.C2, s.B1, s.B2, s.B3, s.B4, s.C1}; }, Rec(recognition::TestConnexionTube51),
         113, ExpectDoubleK},
        {"double K without the chord first", DoubleK,
         [](const TScene& s) { return TBars{s.B1, s.B2, s.B3, s.B4, s.C1, s.C2}; }, Rec(recognition::TestConnexionTube50),
         0, nullptr},
        {"double K turned so that the fifth bar comes first 114", DoubleK,
         [](const TScene& s) { return TBars{s.B1, s.B2, s.B3, s.B4, s.C1, s.C2}; }, Rec(recognition::TestConnexionTube52),
         114, ExpectDoubleK},
        {"double K with three braces leaning the same way",
         [] {
             TScene s = DoubleK();
             BarTable[s.B4]->EndNode = F::Node(-2, 0, -2);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2, s.B3, s.B4}; }, Rec(recognition::TestConnexionTube50),
         0, nullptr},
        {"double K with a brace at 80 degrees",
         [] {
             TScene s = DoubleK();
             const double r = 80 * M_PI / 180;
             BarTable[s.B4]->EndNode = F::Node(-2 * std::cos(r), 0, 2 * std::sin(r));
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2, s.B3, s.B4}; }, Rec(recognition::TestConnexionTube50),
         0, nullptr},
        {"splice of equal sections 20", [] { return Splice(IPE300); },
         [](const TScene& s) { return TBars{s.Left, s.Right}; }, Rec(recognition::TestNoeud20), 20,
         [](const TNoeud& j, const TScene& s) {
             ASSERT_EQ(j.ConnectionCount(), 2);
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Left);
             EXPECT_EQ(Member(j, 1, 0).GetFirstBar(), s.Right);
             EXPECT_EQ(Member(j, 1, 0).GetAngle(), kHalfPiLiteral);
             EXPECT_DOUBLE_EQ(Member(j, 1, 0).GetLength(), 5);
         }},
        {"splice of sections 0.011 mm apart in height (a six-byte real holds no exact 0.01)",
         [] { return Splice({shape::kIorH, {150, 300.011, 7.1, 10.7, 15}}); },
         [](const TScene& s) { return TBars{s.Left, s.Right}; }, Rec(recognition::TestNoeud20), 0, nullptr},
        {"pinned beam on a turned column 26",
         [] {
             TScene s = Knee(M_PI / 2);
             F::HingeAt(s.Beam, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Column, s.Beam}; }, Rec(recognition::TestNoeud26), 26,
         [](const TNoeud& j, const TScene&) {
             EXPECT_TRUE(j.GetConnection(0)->GetWeakAxis());
             EXPECT_EQ(j.GetConnection(0)->GetConnectionType(), 7);
         }},
        {"column ending between beams in line 31", [] { return ColumnBetweenBeams({-6, 4, 0}, {6, 4, 0}); },
         [](const TScene& s) { return TBars{s.Left, s.Column, s.Right}; }, Rec(recognition::TestNoeud31), 31,
         [](const TNoeud& j, const TScene& s) {
             ASSERT_EQ(j.ConnectionCount(), 2);
             for (int c = 0; c < 2; ++c) {
                 EXPECT_EQ(Member(j, c, 0).GetFirstBar(), s.Column);
                 EXPECT_EQ(Member(j, c, 0).GetSecondBar(), -1);
                 EXPECT_EQ(Member(j, c, 1).GetAngle(), kHalfPiLiteral);
             }
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Left);
             EXPECT_EQ(Member(j, 1, 1).GetFirstBar(), s.Right);
         }},
        {"column ending between rafters 32", [] { return ColumnBetweenBeams({-6, 6, 0}, {6, 6, 0}); },
         [](const TScene& s) { return TBars{s.Column, s.Left, s.Right}; }, Rec(recognition::TestNoeud32), 32,
         [](const TNoeud& j, const TScene&) {
             // Column (0, -1) to a rafter (±6, 2)/sqrt(40): cos = -2/sqrt(40).
             const double I = std::acos(-2 / std::sqrt(40.0));
             EXPECT_NEAR(Member(j, 0, 1).GetAngle(), I, kAngleAccuracy);
             EXPECT_NEAR(Member(j, 1, 1).GetAngle(), I, kAngleAccuracy);
         }},
        {"the same with the column second 33", [] { return ColumnBetweenBeams({-6, 6, 0}, {6, 6, 0}); },
         [](const TScene& s) { return TBars{s.Left, s.Column, s.Right}; }, Rec(recognition::TestNoeud33), 33,
         [](const TNoeud& j, const TScene& s) { EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Column); }},
        {"the same with the column third 34", [] { return ColumnBetweenBeams({-6, 6, 0}, {6, 6, 0}); },
         [](const TScene& s) { return TBars{s.Left, s.Right, s.Column}; }, Rec(recognition::TestNoeud34), 34,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Left);
             EXPECT_EQ(Member(j, 1, 1).GetFirstBar(), s.Right);
         }},
        {"column outside the angle between the beams",
         [] {
             // Beams at -20 and +20 degrees from +x: 70 and 110 degrees from the column, 40 apart.
             const double r = 20 * M_PI / 180;
             return ColumnBetweenBeams({6 * std::cos(r), 4 - 6 * std::sin(r), 0}, {6 * std::cos(r), 4 + 6 * std::sin(r), 0});
         },
         [](const TScene& s) { return TBars{s.Column, s.Left, s.Right}; }, Rec(recognition::TestNoeud32), 0, nullptr},
        {"rigid beam on a turned continuous column 35",
         [] {
             TScene s = ContinuousColumn(M_PI / 2);
             s.Beam = F::Bar(s.Node, F::Node(6, 4), IPE300);
             return s;
         },
         [](const TScene& s) { return TBars{s.Lower, s.Upper, s.Beam}; }, Rec(recognition::TestNoeud35), 35,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_TRUE(j.GetConnection(0)->GetWeakAxis());
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Lower);
         }},
        {"column ending between pinned beams 36",
         [] { return ColumnBetweenBeams({-6, 4, 0}, {6, 4, 0}, 0, true); },
         [](const TScene& s) { return TBars{s.Left, s.Right, s.Column}; }, Rec(recognition::TestNoeud36), 36,
         [](const TNoeud& j, const TScene& s) {
             for (int c = 0; c < 2; ++c) {
                 EXPECT_EQ(j.GetConnection(c)->GetConnectionType(), 7);
                 EXPECT_FALSE(j.GetConnection(c)->GetWeakAxis());
                 EXPECT_EQ(Member(j, c, 0).GetFirstBar(), s.Column);
                 EXPECT_TRUE(Member(j, c, 1).GetPinnedBeam());
             }
         }},
        {"turned column ending between pinned beams 37",
         [] { return ColumnBetweenBeams({-6, 4, 0}, {6, 4, 0}, M_PI / 2, true); },
         [](const TScene& s) { return TBars{s.Column, s.Left, s.Right}; }, Rec(recognition::TestNoeud37), 37,
         [](const TNoeud& j, const TScene&) { EXPECT_TRUE(j.GetConnection(1)->GetWeakAxis()); }},
        {"pinned secondary beam on a supporting beam 38", [] { return Floor(false); },
         [](const TScene& s) { return TBars{s.Lower, s.Upper, s.Left}; }, Rec(recognition::TestNoeud38), 38,
         [](const TNoeud& j, const TScene& s) {
             const TBarre& support = Member(j, 0, 0);
             // Level parts: the later one of the pair is taken as the lower part.
             EXPECT_EQ(support.GetFirstBar(), s.Upper);
             EXPECT_EQ(support.GetSecondBar(), s.Lower);
             EXPECT_TRUE(support.GetIsTransverse());
             EXPECT_FALSE(support.GetIsColumn());
             EXPECT_EQ(support.GetDirectionX(), -99);
             EXPECT_TRUE(Member(j, 0, 1).GetPinnedBeam());
             EXPECT_TRUE(j.GetConnection(0)->GetWeakAxis());
         }},
        {"hinged beam on a turned continuous column 301",
         [] {
             TScene s = ContinuousColumn(M_PI / 2);
             s.Beam = F::Bar(s.Node, F::Node(6, 4), IPE300);
             F::HingeAt(s.Beam, s.Node);
             return s;
         },
         [](const TScene& s) { return TBars{s.Lower, s.Beam, s.Upper}; }, Rec(recognition::TestNoeud301), 301,
         [](const TNoeud& j, const TScene&) { EXPECT_TRUE(j.GetConnection(0)->GetWeakAxis()); }},
        {"column with beams of other sections in line 40",
         [] { return BeamsBothSides(0, false, HEB200); },
         [](const TScene& s) { return TBars{s.Left, s.Lower, s.Right, s.Upper}; }, Rec(recognition::TestNoeud40), 40,
         [](const TNoeud& j, const TScene& s) {
             EXPECT_EQ(Member(j, 0, 0).GetFirstBar(), s.Lower);
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Left);
             EXPECT_EQ(Member(j, 1, 1).GetFirstBar(), s.Right);
             EXPECT_EQ(Member(j, 1, 1).GetAngle(), kHalfPiLiteral);
         }},
        {"two straight pairs of equal sections are no 40", [] { return BeamsBothSides(); },
         [](const TScene& s) { return TBars{s.Lower, s.Upper, s.Left, s.Right}; }, Rec(recognition::TestNoeud40), 0,
         nullptr},
        {"pinned beams on a turned continuous column 44", [] { return BeamsBothSides(M_PI / 2, true); },
         [](const TScene& s) { return TBars{s.Lower, s.Upper, s.Left, s.Right}; }, Rec(recognition::TestNoeud44), 44,
         [](const TNoeud& j, const TScene&) {
             EXPECT_TRUE(j.GetConnection(0)->GetWeakAxis());
             EXPECT_TRUE(Member(j, 0, 0).GetIsColumn());
         }},
        {"pinned secondary beams on both sides of a supporting beam 45", [] { return Floor(true); },
         [](const TScene& s) { return TBars{s.Left, s.Right, s.Lower, s.Upper}; }, Rec(recognition::TestNoeud45), 45,
         [](const TNoeud& j, const TScene& s) {
             for (int c = 0; c < 2; ++c) {
                 EXPECT_TRUE(Member(j, c, 0).GetIsTransverse());
                 EXPECT_FALSE(Member(j, c, 0).GetIsColumn());
                 EXPECT_EQ(Member(j, c, 1).GetAngle(), kHalfPiLiteral);
             }
             EXPECT_EQ(Member(j, 0, 1).GetFirstBar(), s.Left);
         }},
        {"braces on opposite sides leaning the same way 109",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 45);
             s.B2 = Brace(s, -45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube36), 109,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 0, s.C2, 0, 1, 1); // both lean towards the second chord bar
             ExpectTube(j, 1, s.B1, M_PI / 4, 4, 2);
             ExpectTube(j, 2, s.B2, -M_PI / 4, 6, 3);
             EXPECT_EQ(Tube(j, 1).GetTubeConnectionType(), 15);
         }},
        {"the same with the braces exchanged 108",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 45);
             s.B2 = Brace(s, -45);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube35), 108,
         [](const TNoeud& j, const TScene& s) {
             ExpectTube(j, 1, s.B2, M_PI / 4, 4, 2);
             ExpectTube(j, 2, s.B1, -M_PI / 4, 6, 3);
         }},
        {"braces on one side leaning the same way are no 109",
         [] {
             TScene s = Chord(CHS168);
             s.B1 = Brace(s, 45);
             s.B2 = Brace(s, 120);
             return s;
         },
         [](const TScene& s) { return TBars{s.C1, s.C2, s.B1, s.B2}; }, Rec(recognition::TestConnexionTube36), 0,
         nullptr},
    };
    for (const TRow& row : rows) {
        SCOPED_TRACE(row.Name);
        ResetStructureModel();
        Messages.Clear();
        const TScene s = row.Build();
        TJointOut joint;
        const bool found = row.Recognise(s.Node, row.Args(s), joint);
        EXPECT_EQ(found, row.Code != 0);
        EXPECT_TRUE(Messages.Shown.empty());
        if (!found) {
            EXPECT_EQ(joint, nullptr);
            continue;
        }
        ASSERT_NE(joint, nullptr);
        EXPECT_EQ(joint->GetNodeType(), row.Code);
        EXPECT_EQ(joint->GetTubular(), row.Code >= 101 && row.Code <= 119); // 301 is an I-section joint
        if (row.Check)
            row.Check(*joint, s);
    }
}

TEST_F(JointRecognition, ThreeBarsInOneLineGiveTheRecognisersMessage)
{
    // Far ends at (0, 0), (0, 8) and (0, 10) with the node at (0, 4): no joint plane.
    const TScene s = ContinuousColumn();
    const int32_t extra = Bar(s.Node, Node(0, 10), HEB200);
    TJointOut joint;
    EXPECT_FALSE(recognition::TestNoeud30(s.Node, s.Lower, s.Upper, extra, joint));
    EXPECT_EQ(joint, nullptr);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, "problem with TestNoeud30");
}

TEST_F(JointRecognition, ABarOutsideTheTableIsReportedNotFollowed)
{
    const TScene s = Knee();
    TJointOut joint;
    EXPECT_FALSE(recognition::TestNoeud22(s.Node, s.Column, BarCount + 1, joint));
    EXPECT_FALSE(recognition::TestConnexionTube20(s.Node, s.Column, s.Beam, 0, joint));
    EXPECT_EQ(joint, nullptr);
    ASSERT_EQ(Messages.Shown.size(), 2u);
    EXPECT_EQ(Messages.Shown[0].Text, "problem with TestNoeud22");
    EXPECT_EQ(Messages.Shown[1].Text, "problem with TestConnexionTube20");
}

TEST_F(JointRecognition, ARefusalLeavesTheCallersJointAlone)
{
    const TScene s = Knee();
    TJointOut joint = std::make_unique<TNoeud>();
    joint->SetNodeType(99);
    EXPECT_FALSE(recognition::TestNoeud25(s.Node, s.Column, s.Beam, joint)); // nothing hinged
    ASSERT_NE(joint, nullptr);
    EXPECT_EQ(joint->GetNodeType(), 99);
}

TEST_F(JointRecognition, HaunchDeeperAtTheNodeIsRecordedOnTheBeamsConnection)
{
    struct TCase {
        const char* Name;
        double AtNode, AtFarEnd;
        bool Haunch;
    };
    const TCase cases[] = {{"deeper at the node", 600, 300, true}, {"deeper at the far end", 300, 600, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetStructureModel();
        const TScene s = Knee();
        Taper(s.Beam, c.AtNode, c.AtFarEnd); // the beam runs from the knee to its far end
        TJointOut joint;
        ASSERT_TRUE(recognition::TestNoeud22(s.Node, s.Column, s.Beam, joint));
        const TConnexion& conn = *joint->GetConnection(0);
        EXPECT_EQ(conn.GetWithVariableSection(), c.Haunch);
        if (c.Haunch) {
            EXPECT_DOUBLE_EQ(conn.GetLengthVariableSection(), 6000); // the 6 m beam, in mm
            EXPECT_DOUBLE_EQ(conn.GetAddedHeightVariableSection(), 300);
        }
        // The beam keeps the smaller of its two heights; the column its own.
        EXPECT_DOUBLE_EQ(Member(*joint, 0, 1).GetSection()->GetDimension(2), 300);
        EXPECT_DOUBLE_EQ(Member(*joint, 0, 0).GetSection()->GetDimension(2), 200);
    }
}

TEST_F(JointRecognition, TurnedRectangularChordIsRotatedWithItsSizesExchanged)
{
    // The chord's section axis stands across the joint plane: its in-plane size is the 100 mm side, which
    // the 100 mm brace just fits.
    const TScene s = Chord(RHS200x100, M_PI / 2);
    const int32_t brace = Brace(s, 90, RHS100);
    TJointOut joint;
    ASSERT_TRUE(recognition::TestConnexionTube20(s.Node, s.C1, s.C2, brace, joint));
    const TTubeFC& chord = Tube(*joint, 0);
    EXPECT_TRUE(chord.GetRotated());
    EXPECT_DOUBLE_EQ(chord.GetSection()->GetDimension(1), 100);
    EXPECT_DOUBLE_EQ(chord.GetSection()->GetDimension(2), 200);
    EXPECT_FALSE(Tube(*joint, 1).GetRotated());
}

TEST_F(JointRecognition, PerpendicularBraceWithinTheTubeToleranceAndAnIniEditSeenAtOnce)
{
    struct TCase {
        double Degrees; // of the perpendicular brace from +x; the chord runs along x
        bool Found;
    };
    // 90.5 degrees: the cosine is within 0.01 of 0, so the angle is taken as exactly pi/2.
    const TCase cases[] = {{90.5, true}, {91.5, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Degrees);
        ResetStructureModel();
        TScene s = Chord(CHS168);
        s.B1 = Brace(s, c.Degrees);
        s.B2 = Brace(s, 45);
        TJointOut joint;
        EXPECT_EQ(recognition::TestConnexionTube34(s.Node, s.C1, s.C2, s.B1, s.B2, joint), c.Found);
    }
    // 91.5 degrees passes once the ini file allows 2 degrees, without anything else happening.
    SetTolerances(1, 2);
    ResetStructureModel();
    TScene s = Chord(CHS168);
    s.B1 = Brace(s, 91.5);
    s.B2 = Brace(s, 45);
    TJointOut joint;
    EXPECT_TRUE(recognition::TestConnexionTube34(s.Node, s.C1, s.C2, s.B1, s.B2, joint));
}

TEST_F(JointRecognition, PinnedToleranceOfZeroRecognisesNoPinnedJoint)
{
    // Square beams: the angle is exactly pi/2, and |pi/2 - pi/2| < 0 never holds.
    SetTolerances(0, 1);
    TScene s = Knee();
    HingeAt(s.Beam, s.Node);
    TJointOut joint;
    EXPECT_FALSE(recognition::TestNoeud25(s.Node, s.Column, s.Beam, joint));
    ResetStructureModel();
    s = BeamsBothSides();
    HingeAt(s.Left, s.Node);
    HingeAt(s.Right, s.Node);
    EXPECT_FALSE(recognition::TestNoeud43(s.Node, s.Lower, s.Upper, s.Left, s.Right, joint));
    SetTolerances(1, 1);
    EXPECT_TRUE(recognition::TestNoeud43(s.Node, s.Lower, s.Upper, s.Left, s.Right, joint));
    EXPECT_TRUE(Messages.Shown.empty());
}

} // namespace
} // namespace veltrik::test
