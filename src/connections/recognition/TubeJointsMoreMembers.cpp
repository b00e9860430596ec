// Joints of hollow sections with four to six members: a chord with a perpendicular and an inclined brace
// (N), with two braces on opposite sides leaning the same way, with a perpendicular brace between two
// inclined ones (KT), and with two K-shaped pairs of braces.

#include "connections/recognition/JointRecognisers.h"

#include <algorithm>
#include <array>

#include "base/MathHelpers.h"
#include "connections/model/TTubeFC.h"
#include "connections/recognition/JointBuilding.h"
#include "connections/recognition/JointGeometry.h"
#include "connections/recognition/TubeRecognition.h"

namespace veltrik::recognition {

namespace {

// Tube connection types of the joints built here.
constexpr int32_t kTubeN = 7, kTubeOppositeSides = 15, kTubeKT = 4, kTubeDoubleK = 6;
// The K pairs of the six-member joint: braces no further apart than 135 degrees plus 0.001.
constexpr double kPairLimit = 2.35719449019235;
// Braces leaning towards the first chord bar (30 to 75 degrees to it) or the second (105 to 150), each
// limit widened by 0.001.
constexpr double kSeventyFiveMore = 1.30999693899575;
constexpr double kHundredFiveLess = 1.83159571459405;

double BarLengthMm(int32_t Bar) { return BarLengthBetweenEnds(Bar) * 1000; }
bool Between(double x, double lo, double hi) { return x > lo && x < hi; }

} // namespace

bool TestConnexionTube34(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestConnexionTube34", [&] {
        const double tolV = VerticalTubeTolerance();
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        int c1 = 0, c2 = 0;
        if (!t.FindChord(c1, c2))
            return false;
        const TTwoBraces k(t, c1, c2);
        const int b1 = k.b1, b2 = k.b2;
        const double R = k.R, S = k.S, U = k.U, V = k.V;
        // The braces meet the chord 30 to 90 degrees apart.
        if (!k.MeetTheChord() || !(k.W >= kThirtyLess && k.W < kHalfPi))
            return false;
        const bool b1Square = SameWithin(R, kHalfPi, tolV) && Between(U, kThirtyLess, kHundredFiftyMore);
        const bool b2Square = SameWithin(U, kHalfPi, tolV) && Between(R, kThirtyLess, kHundredFiftyMore);
        if (!b1Square && !b2Square)
            return false;
        // P the perpendicular brace, Q the inclined one; the chord bar Q leans towards comes first.
        const int P = b1Square ? b1 : b2, Q = b1Square ? b2 : b1;
        const double qToC1 = b1Square ? U : R;
        const int m1 = qToC1 < kHalfPi ? c1 : c2, m2 = m1 == c1 ? c2 : c1;
        // Both chord bars show the same size in the plane, so the first member's stands for c1's.
        const TVector3 n = CrossProduct(t.d[b1], t.d[b2]);
        std::vector<double> a;
        if (!FitsOnChord(t, n, m1, m2, {P, Q}, kAngleTolerance, a))
            return false;
        const double a1 = a[0], aP = a[2], aQ = a[3];
        std::vector<std::unique_ptr<TTubeFC>> members;
        members.push_back(ChordMember(1, t.Bar[m1], t.Bar[m2], t.FarEndDistance(m1, m2) * 1000, kTubeN, IsRotated(a1)));
        members.push_back(BraceMember(2, t.Bar[P], kHalfPi, t.BraceLengthMm(P), kSquare, kTubeN, IsRotated(aP)));
        members.push_back(BraceMember(3, t.Bar[Q], std::min({R, S, U, V}), t.BraceLengthMm(Q), kAtAngle, kTubeN,
                                      IsRotated(aQ)));
        Joint = NewTubeJoint(Node, 107, std::move(members));
        return true;
    });
}

bool TestConnexionTube36(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestConnexionTube36", [&] {
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        int c1 = 0, c2 = 0;
        if (!t.FindChord(c1, c2))
            return false;
        const std::vector<int> braces = t.Others(c1, c2);
        const int b1 = braces[0], b2 = braces[1];
        const double G = t.Ang(b1, c1), J = t.Ang(b1, c2), H = t.Ang(b2, c1), I = t.Ang(b2, c2), F = t.Ang(b1, b2);
        if (F <= kSixtyLess)
            return false;
        // Both braces lean towards the same chord bar, on opposite sides of the chord: the angles round
        // the node close to 2 pi.
        auto acute = [](double a) { return Between(a, kThirtyLess, kHalfPi); };
        const bool towardsC1 = acute(G) && acute(H);
        if (towardsC1) {
            if (!SameWithin(J + I + F, kTwoPi, kAngleTolerance))
                return false;
        } else if (!(acute(J) && acute(I) && SameWithin(G + H + F, kTwoPi, kAngleTolerance))) {
            return false;
        }
        const int m1 = towardsC1 ? c1 : c2, m2 = towardsC1 ? c2 : c1;
        const TVector3 n = CrossProduct(Minus(t.E[0], t.E[2]), Minus(t.E[1], t.E[2]));
        // The chord here stands square to the plane or along it within 0.001.
        std::vector<double> a;
        if (!FitsOnChord(t, n, m1, m2, {b1, b2}, kRotatedTolerance, a))
            return false;
        const double a1 = a[0], ab1 = a[2], ab2 = a[3];
        std::vector<std::unique_ptr<TTubeFC>> members;
        members.push_back(
            ChordMember(1, t.Bar[m1], t.Bar[m2], t.FarEndDistance(m1, m2) * 1000, kTubeOppositeSides, IsRotated(a1)));
        members.push_back(BraceMember(2, t.Bar[b1], std::min(G, J), t.BraceLengthMm(b1), kAtAngle, kTubeOppositeSides,
                                      IsRotated(ab1)));
        members.push_back(BraceMember(3, t.Bar[b2], -std::min(H, I), t.BraceLengthMm(b2), kBelowAtAngle,
                                      kTubeOppositeSides, IsRotated(ab2)));
        Joint = NewTubeJoint(Node, 109, std::move(members));
        return true;
    });
}

bool TestConnexionTube35(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return RecogniseAs("TestConnexionTube35", 108, Joint, [&] {
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        int c1 = 0, c2 = 0;
        if (!t.FirstStraightPair(AllPairs(4), c1, c2))
            return false;
        // The chord bars keep their places, the braces trade theirs.
        const std::vector<int> braces = t.Others(c1, c2);
        std::array<int32_t, 4> args = {Bar1, Bar2, Bar3, Bar4};
        std::swap(args[braces[0]], args[braces[1]]);
        return TestConnexionTube36(Node, args[0], args[1], args[2], args[3], Joint);
    });
}

bool TestConnexionTube40(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         TJointOut& Joint)
{
    return Guarded("TestConnexionTube40", [&] {
        const double tolV = VerticalTubeTolerance();
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4, Bar5});
        int c1 = 0, c2 = 0;
        if (!t.FindChord(c1, c2))
            return false;
        const std::vector<int> braces = t.Others(c1, c2);
        int P = -1;
        for (int b : braces)
            if (SameWithin(t.Ang(b, c1), kHalfPi, tolV) && SameWithin(t.Ang(b, c2), kHalfPi, tolV)) {
                P = b;
                break;
            }
        if (P < 0)
            return false;
        // X the earlier inclined brace (leaning towards c1), Y the later (towards c2).
        std::vector<int> inclined;
        for (int b : braces)
            if (b != P)
                inclined.push_back(b);
        const int X = inclined[0], Y = inclined[1];
        const double N = t.Ang(X, c1), O = t.Ang(Y, c1), p = t.Ang(P, X), q = t.Ang(P, Y), r = t.Ang(X, Y);
        if (!Between(N, kThirtyLess, kSixtyMore) || !Between(O, kHundredTwentyLess, kHundredFiftyMore) ||
            !Between(p, kThirtyLess, kSixtyMore) || !Between(q, kThirtyLess, kSixtyMore) ||
            !Between(r, kSixtyLess, kHundredTwentyMore))
            return false;
        const TVector3 n = t.Straight(2, 3) ? CrossProduct(t.d[1], t.d[3]) : CrossProduct(t.d[2], t.d[3]);
        std::vector<double> a;
        if (!FitsOnChord(t, n, c1, c2, {P, Y, X}, kAngleTolerance, a))
            return false;
        const double a1 = a[0], aP = a[2], aY = a[3], aX = a[4];
        // Neither inclined brace wider in the joint plane than the perpendicular one.
        const double sP = InPlaneSize(t.Bar[P], aP);
        if (InPlaneSize(t.Bar[Y], aY) > sP || InPlaneSize(t.Bar[X], aX) > sP)
            return false;
        std::vector<std::unique_ptr<TTubeFC>> members;
        members.push_back(ChordMember(1, t.Bar[c1], t.Bar[c2], BarLengthMm(t.Bar[c1]) + BarLengthMm(t.Bar[c2]), kTubeKT,
                                      IsRotated(a1)));
        members.push_back(BraceMember(2, t.Bar[Y], O, BarLengthMm(t.Bar[Y]), kAtSupplement, kTubeKT, IsRotated(aY)));
        members.push_back(BraceMember(3, t.Bar[P], kHalfPi, BarLengthMm(t.Bar[P]), kSquare, kTubeKT, IsRotated(aP)));
        members.push_back(BraceMember(4, t.Bar[X], N, BarLengthMm(t.Bar[X]), kAtAngle, kTubeKT, IsRotated(aX)));
        Joint = NewTubeJoint(Node, 110, std::move(members));
        return true;
    });
}

bool TestConnexionTube41(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         TJointOut& Joint)
{
    return RecogniseAs("TestConnexionTube41", 111, Joint, [&] {
        const double tolV = VerticalTubeTolerance();
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4, Bar5});
        std::array<int32_t, 5> args = {Bar1, Bar2, Bar3, Bar4, Bar5};
        int c1 = 0, c2 = 0;
        if (t.FirstStraightPair(AllPairs(5), c1, c2)) {
            const std::vector<int> braces = t.Others(c1, c2);
            int P = -1;
            for (int b : braces)
                if (SameWithin(t.Ang(b, c1), kHalfPi, tolV)) {
                    P = b;
                    break;
                }
            if (P >= 0) {
                // Seen from the other chord end: the chord bars trade places, and so do the inclined
                // braces, the perpendicular one keeping its own.
                std::swap(args[c1], args[c2]);
                std::vector<int> inclined;
                for (int b : braces)
                    if (b != P)
                        inclined.push_back(b);
                std::swap(args[inclined[0]], args[inclined[1]]);
            }
        }
        return TestConnexionTube40(Node, args[0], args[1], args[2], args[3], args[4], Joint);
    });
}

bool TestConnexionTube50(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint)
{
    return Guarded("TestConnexionTube50", [&] {
        const TTubeBars t(Node, {Bar1, Bar2, Bar3, Bar4, Bar5, Bar6});
        if (!t.AllHollow())
            return false;
        // The chord holds Bar1.
        int k = 1;
        while (k < 6 && !t.Straight(0, k))
            ++k;
        if (k == 6 || !t.ChordFits(0, k))
            return false;
        // Slots: L1, L2 lean towards Bar1's side of the chord, R1, R2 towards the other.
        int L1 = -1, L2 = -1, R1 = -1, R2 = -1;
        for (int b : t.Others(0, k)) {
            // A brace takes the first free slot of its kind; one that finds both taken takes none.
            auto take = [b](int& first, int& second) {
                if (first < 0)
                    first = b;
                else if (second < 0)
                    second = b;
            };
            const double a = t.Ang(0, b);
            if (Between(a, kThirtyLess, kSeventyFiveMore))
                take(L1, L2);
            else if (Between(a, kHundredFiveLess, kHundredFiftyMore))
                take(R1, R2);
        }
        if (L1 < 0 || L2 < 0 || R1 < 0 || R2 < 0)
            return false;
        // The K pairs are (L1, R2) and (R1, L2).
        if (t.Ang0(L1, R2) < kPairLimit)
            std::swap(R1, R2);
        if (!(t.Ang(L1, R2) < kPairLimit) || !(t.Ang(R1, L2) < kPairLimit))
            return false;
        // The plane through the chord and the bar after the chord partner in argument order.
        const int j = k == 5 ? 1 : k + 1;
        const TVector3 n = CrossProduct(Minus(t.E[j], t.E[0]), Minus(t.E[k], t.E[0]));
        const std::array<int, 4> slots = {R1, L1, R2, L2};
        std::vector<double> a;
        if (!FitsOnChord(t, n, 0, k, {R1, L1, R2, L2}, kAngleTolerance, a))
            return false;
        static constexpr int32_t kOrientation[4] = {kAtSupplement, kAtAngle, kBeyondOtherSide, kBelowAtAngle};
        static constexpr double kSign[4] = {1, 1, -1, -1};
        std::vector<std::unique_ptr<TTubeFC>> members;
        members.push_back(ChordMember(1, t.Bar[0], t.Bar[k], BarLengthMm(t.Bar[0]) + BarLengthMm(t.Bar[k]),
                                      kTubeDoubleK, IsRotated(a[0])));
        for (int s = 0; s < 4; ++s)
            members.push_back(BraceMember(s + 2, t.Bar[slots[s]], kSign[s] * t.Ang(0, slots[s]),
                                          BarLengthMm(t.Bar[slots[s]]), kOrientation[s], kTubeDoubleK, IsRotated(a[s + 2])));
        Joint = NewTubeJoint(Node, 112, std::move(members));
        return true;
    });
}

namespace {
// The double K joint with the bars turned round by Shift places, so that another bar comes first.
bool DoubleKTurned(const char* Name, int32_t Code, int Shift, int32_t Node, const std::array<int32_t, 6>& Bars,
                   TJointOut& Joint)
{
    return RecogniseAs(Name, Code, Joint, [&] {
        std::array<int32_t, 6> b{};
        for (int i = 0; i < 6; ++i)
            b[i] = Bars[(i + 6 - Shift) % 6];
        return TestConnexionTube50(Node, b[0], b[1], b[2], b[3], b[4], b[5], Joint);
    });
}
} // namespace

bool TestConnexionTube51(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint)
{
    return DoubleKTurned("TestConnexionTube51", 113, 1, Node, {Bar1, Bar2, Bar3, Bar4, Bar5, Bar6}, Joint);
}

bool TestConnexionTube52(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint)
{
    return DoubleKTurned("TestConnexionTube52", 114, 2, Node, {Bar1, Bar2, Bar3, Bar4, Bar5, Bar6}, Joint);
}

bool TestConnexionTube53(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint)
{
    return DoubleKTurned("TestConnexionTube53", 115, 3, Node, {Bar1, Bar2, Bar3, Bar4, Bar5, Bar6}, Joint);
}

bool TestConnexionTube54(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint)
{
    return DoubleKTurned("TestConnexionTube54", 116, 4, Node, {Bar1, Bar2, Bar3, Bar4, Bar5, Bar6}, Joint);
}

bool TestConnexionTube55(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, int32_t Bar5,
                         int32_t Bar6, TJointOut& Joint)
{
    return DoubleKTurned("TestConnexionTube55", 117, 5, Node, {Bar1, Bar2, Bar3, Bar4, Bar5, Bar6}, Joint);
}

} // namespace veltrik::recognition
