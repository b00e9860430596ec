// Joints of hollow sections with three and four members: a chord running straight through the node with
// a perpendicular brace (T), an inclined brace (Y), two braces crossing it in one line (X) or two braces
// leaning opposite ways (K).

#include "connections/recognition/JointRecognisers.h"

#include <algorithm>

#include "base/MathHelpers.h"
#include "connections/model/TTubeFC.h"
#include "connections/recognition/JointBuilding.h"
#include "connections/recognition/JointGeometry.h"
#include "connections/recognition/TubeRecognition.h"

namespace veltrik::recognition {

namespace {

// Tube connection types of the joints built here.
constexpr int32_t kTubeT = 1, kTubeY = 2, kTubeK = 3, kTubeX = 5, kTubeXSquare = 8;

const std::vector<std::pair<int, int>> kThreeBarChords = {{0, 1}, {0, 2}, {1, 2}};


// Codes 101 and 102: a chord and one brace, perpendicular (T) or inclined (Y).
bool ChordWithOneBrace(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, bool Inclined, TJointOut& Joint)
{
    const double tolV = VerticalTubeTolerance();
    const TTubeBars t(Node, {Bar1, Bar2, Bar3});
    int c1 = 0, c2 = 0;
    if (!t.AllHollow() || !t.FirstStraightPair(kThreeBarChords, c1, c2) || !t.ChordFits(c1, c2))
        return false;
    const int b = t.Others(c1, c2)[0];
    const double N = t.Ang(b, c1), O = t.Ang(b, c2);
    if (Inclined) {
        // The brace stands at 30 degrees or more to the chord, and not perpendicular to it.
        auto inclined = [&](double a) { return a >= kThirtyDegrees && a <= kHalfPi - tolV; };
        if (!SameWithin(N + O, kPi, kAngleTolerance) || !(inclined(N) || inclined(O)))
            return false;
    } else if (!SameWithin(N, kHalfPi, tolV) || !SameWithin(O, kHalfPi, tolV)) {
        return false;
    }
    const TVector3 n = CrossProduct(Minus(t.E[0], t.E[2]), Minus(t.E[1], t.E[2]));
    std::vector<double> a;
    if (!FitsOnChord(t, n, c1, c2, {b}, kAngleTolerance, a))
        return false;
    const double a1 = a[0], a2 = a[1], ab = a[2];
    // The chord bar at an acute angle to an inclined brace comes first.
    const bool swap = Inclined && N > kHalfPi;
    const int first = swap ? c2 : c1, second = swap ? c1 : c2;
    const int32_t chordIndex = c1 == 0 && c2 == 2 ? 0 : 1;
    const int32_t type = Inclined ? kTubeY : kTubeT;
    std::vector<std::unique_ptr<TTubeFC>> members;
    members.push_back(ChordMember(chordIndex, t.Bar[first], t.Bar[second], t.FarEndDistance(c1, c2) * 1000, type,
                                  IsRotated(a1) && IsRotated(a2)));
    members.push_back(BraceMember(chordIndex + 1, t.Bar[b], Inclined ? std::min(N, O) : kHalfPi,
                                  t.BraceLengthMm(b), Inclined ? kAtAngle : kSquare, type, IsRotated(ab)));
    Joint = NewTubeJoint(Node, Inclined ? 102 : 101, std::move(members));
    return true;
}

} // namespace

bool TestConnexionTube20(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestConnexionTube20", [&] { return ChordWithOneBrace(Node, Bar1, Bar2, Bar3, false, Joint); });
}

bool TestConnexionTube21(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestConnexionTube21", [&] { return ChordWithOneBrace(Node, Bar1, Bar2, Bar3, true, Joint); });
}

bool TestConnexionTube30(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestConnexionTube30", [&] {
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        if (!t.AllHollow())
            return false;
        // Two straight pairs; the one holding Bar1 is the chord.
        static constexpr int kCrossings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
        int c2 = -1, b1 = -1, b2 = -1;
        for (const auto& c : kCrossings)
            if (t.Straight(c[0], c[1]) && t.Straight(c[2], c[3])) {
                c2 = c[1];
                b1 = c[2];
                b2 = c[3];
                break;
            }
        if (c2 < 0 || !t.ChordFits(0, c2) || !SameSectionShape(t.Bar[b1], t.Bar[b2]))
            return false;
        const double g = t.Ang(0, b1), h = t.Ang(c2, b1), l = t.Ang(0, b2), m = t.Ang(c2, b2);
        auto acuteInWindow = [](double x, double y) {
            const double a = std::min(x, y);
            return a >= kThirtyLessWide && a <= kNinetyMoreWide;
        };
        if (!SameWithin(g + l, kPi, kAngleTolerance) || !SameWithin(h + m, kPi, kAngleTolerance) ||
            !acuteInWindow(g, h) || !acuteInWindow(l, m))
            return false;
        const TVector3 n = CrossProduct(Minus(t.E[1], t.E[0]), Minus(t.E[2], t.E[0]));
        std::vector<double> a;
        if (!FitsOnChord(t, n, 0, c2, {b1, b2}, kAngleTolerance, a))
            return false;
        const double a0 = a[0], ab1 = a[2], ab2 = a[3];
        // Member 2 is the brace at an acute angle to Bar1, member 3 the one opposite, at a negative angle.
        const bool b1First = g <= kHalfPi;
        const int second = b1First ? b1 : b2, third = b1First ? b2 : b1;
        const double angle2 = b1First ? g : l, angle3 = b1First ? -l : -g;
        const bool square = SameWithin(angle2, kHalfPi, kRotatedTolerance) && SameWithin(angle3, -kHalfPi, kRotatedTolerance);
        const int32_t type = square ? kTubeXSquare : kTubeX;
        std::vector<std::unique_ptr<TTubeFC>> members;
        members.push_back(ChordMember(1, t.Bar[0], t.Bar[c2], t.FarEndDistance(0, c2) * 1000, type, IsRotated(a0)));
        members.push_back(BraceMember(2, t.Bar[second], angle2, t.BraceLengthMm(second), square ? kSquare : kAtAngle,
                                      type, IsRotated(second == b1 ? ab1 : ab2)));
        members.push_back(BraceMember(3, t.Bar[third], angle3, t.BraceLengthMm(third),
                                      square ? kSquareOtherSide : kBeyondOtherSide, type,
                                      IsRotated(third == b1 ? ab1 : ab2)));
        Joint = NewTubeJoint(Node, 103, std::move(members));
        return true;
    });
}

namespace {
// The cross joint with another bar first; the code records which.
bool CrossWithBarFirst(const char* Name, int32_t Code, int32_t Node, int32_t First, int32_t Bar2, int32_t Bar3,
                       int32_t Bar4, TJointOut& Joint)
{
    return RecogniseAs(Name, Code, Joint, [&] { return TestConnexionTube30(Node, First, Bar2, Bar3, Bar4, Joint); });
}
} // namespace

bool TestConnexionTube31(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return CrossWithBarFirst("TestConnexionTube31", 104, Node, Bar2, Bar1, Bar3, Bar4, Joint);
}

bool TestConnexionTube37(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return CrossWithBarFirst("TestConnexionTube37", 118, Node, Bar3, Bar2, Bar1, Bar4, Joint);
}

bool TestConnexionTube38(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return CrossWithBarFirst("TestConnexionTube38", 119, Node, Bar4, Bar2, Bar3, Bar1, Joint);
}

bool TestConnexionTube32(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestConnexionTube32", [&] {
        const double tolV = VerticalTubeTolerance();
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        int c1 = 0, c2 = 0;
        if (!t.FindChord(c1, c2))
            return false;
        const TTwoBraces k(t, c1, c2);
        const int b1 = k.b1, b2 = k.b2;
        const double R = k.R, U = k.U;
        // b1 leans towards c1, b2 away from it, the two at least 30 degrees apart.
        if (!k.MeetTheChord() || k.W < kThirtyLess)
            return false;
        if (!(R > kThirtyDegrees && R <= kHalfPi - tolV) || !(U >= kHalfPi + tolV && U < kHundredFiftyDegrees))
            return false;
        const TVector3 n = CrossProduct(Minus(t.E[2], t.E[0]), Minus(t.E[3], t.E[0]));
        std::vector<double> a;
        if (!FitsOnChord(t, n, c1, c2, {b1, b2}, kAngleTolerance, a))
            return false;
        const double a1 = a[0], ab1 = a[2], ab2 = a[3];
        std::vector<std::unique_ptr<TTubeFC>> members;
        members.push_back(ChordMember(1, t.Bar[c1], t.Bar[c2], t.FarEndDistance(c1, c2) * 1000, kTubeK, IsRotated(a1)));
        members.push_back(BraceMember(2, t.Bar[b2], U, t.BraceLengthMm(b2), kAtSupplement, kTubeK, IsRotated(ab2)));
        members.push_back(BraceMember(3, t.Bar[b1], R, t.BraceLengthMm(b1), kAtAngle, kTubeK, IsRotated(ab1)));
        Joint = NewTubeJoint(Node, 105, std::move(members));
        return true;
    });
}

bool TestConnexionTube33(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return RecogniseAs("TestConnexionTube33", 106, Joint, [&] {
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        const int32_t b[4] = {Bar1, Bar2, Bar3, Bar4};
        // The one straight pair whose other two bars are not in line; the K joint read from its other
        // chord bar: the chord bars trade argument places, the braces keep theirs.
        for (const auto& [i, j] : AllPairs(4)) {
            const std::vector<int> rest = t.Others(i, j);
            if (!t.Straight(i, j) || t.Straight(rest[0], rest[1]))
                continue;
            int32_t args[4] = {Bar1, Bar2, Bar3, Bar4};
            args[i] = b[j];
            args[j] = b[i];
            return TestConnexionTube32(Node, args[0], args[1], args[2], args[3], Joint);
        }
        return false;
    });
}

} // namespace veltrik::recognition
