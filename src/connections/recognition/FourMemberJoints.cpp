// Joints of four I-section members in one plane: a member running straight through the node with one
// member attached on each side, rigid (40 to 42) or pinned (43 to 45).

#include "connections/recognition/JointRecognisers.h"

#include <array>
#include <cmath>

#include "base/MathHelpers.h"
#include "connections/recognition/JointBuilding.h"
#include "connections/recognition/JointGeometry.h"
#include "model/TSectie.h"

namespace veltrik::recognition {

namespace {

// What the four-member recognisers measure; bars indexed 0..3 in argument order.
struct TFourBars {
    int32_t Node;
    std::array<int32_t, 4> Bar;
    TVector3 P;
    std::array<TVector3, 4> E, d;
    std::array<bool, 4> Hinge;
    std::array<double, 4> Axis{};

    TFourBars(int32_t node, const std::array<int32_t, 4>& bars) : Node(node), Bar(bars)
    {
        P = NodeCoordinates(Node);
        for (int k = 0; k < 4; ++k) {
            E[k] = FarEnd(Bar[k], Node);
            d[k] = Minus(E[k], P);
            Hinge[k] = HingedAtNode(Bar[k], Node);
        }
    }
    bool Straight(int i, int j) const { return AreCollinear(P, E[i], E[j]); }
    // The joint plane through the node, the far end of Bar1 and the first far end of Bar2, Bar3, Bar4 not
    // in line with them; every far end must lie in it, and the normal stays unscaled, so the distance
    // allowed off the plane shrinks as the bars that fix it get longer. False when all are in line.
    bool FindPlane()
    {
        int other = 1;
        while (other < 4 && Straight(0, other))
            ++other;
        if (other == 4)
            return false;
        const TVector3 n = CrossProduct(d[0], d[other]);
        const double c = -DotProduct(n, P);
        if (std::fabs(DotProduct(n, P) + c) >= kAngleTolerance)
            return false;
        for (const TVector3& e : E)
            if (std::fabs(DotProduct(n, e) + c) >= kAngleTolerance)
                return false;
        for (int k = 0; k < 4; ++k)
            Axis[k] = AxisAngle(Bar[k], n);
        return true;
    }
    bool AllISections() const
    {
        for (int32_t b : Bar)
            if (ShapeOf(b) != shape::kIorH)
                return false;
        return true;
    }
    bool SameSections(int i, int j) const { return SameISectionAtNode(Bar[i], Bar[j], Node); }
    double Angle(int i, int j) const { return AngleBetween(d[i], d[j], false); }
    // Of a straight pair, the part whose far end lies lower; the one given first on equal heights.
    void Order(int i, int j, int& lower, int& upper) const
    {
        int32_t lo = 0, up = 0;
        LowerAndUpper(Node, Bar[i], Bar[j], false, lo, up);
        lower = lo == Bar[i] ? i : j;
        upper = lower == i ? j : i;
    }
};

// The common start of every four-member recogniser: the joint plane holds every bar, and all four are
// I sections.
bool PlaneOfISections(TFourBars& t) { return t.FindPlane() && t.AllISections(); }

bool RigidAndInPlane(const TFourBars& t)
{
    for (int k = 0; k < 4; ++k)
        if (t.Hinge[k] || !AxisInPlane(t.Axis[k]))
            return false;
    return true;
}

// Codes 40 and 41: the beams on opposite sides of the column (lower, upper), their angles from the lower
// part adding up to the angle between them. Builds one connection per beam.
bool BuildRigidCross(const TFourBars& t, int32_t Code, int lower, int upper, int p, int q, TJointOut& Joint)
{
    const double pAngle = t.Angle(lower, p), qAngle = t.Angle(lower, q);
    double pq = t.Angle(p, q);
    if (pq == 0) // parallel or opposite beams
        pq = kPi;
    const double sum = pAngle + qAngle > kPi ? kTwoPi - pAngle - qAngle : pAngle + qAngle;
    if (!SameWithin(sum, pq, kAngleTolerance))
        return false;
    auto joint = NewJoint(t.Node, Code);
    joint->AddConnection(RigidBeamConnection(t.Node, t.Bar[lower], t.Bar[upper], t.Bar[p], pAngle, false));
    joint->AddConnection(RigidBeamConnection(t.Node, t.Bar[lower], t.Bar[upper], t.Bar[q], qAngle, false));
    Joint = std::move(joint);
    return true;
}

constexpr int kPairs[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
// Two straight pairs that share no bar: the first holds Bar1.
constexpr int kCrossings[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};

// Codes 43 to 45: two beams hinged at the node, square to a rigid member running through it.
enum class TPinnedCross { StrongAxis, WeakAxisColumn, SupportingBeam };

bool PinnedCross(int32_t Node, const std::array<int32_t, 4>& bars, TPinnedCross Kind, TJointOut& Joint)
{
    TFourBars t(Node, bars);
    if (!PlaneOfISections(t))
        return false;
    const double T = PinnedTolerance();
    for (int k = 0; k < 4; ++k) {
        if (Kind == TPinnedCross::StrongAxis && !AxisInPlane(t.Axis[k]))
            return false;
        if (Kind == TPinnedCross::SupportingBeam && !SameWithin(t.Axis[k], 0, T))
            return false;
    }
    // Column pair, beam pair.
    static constexpr int kArrangements[6][4] = {{0, 1, 2, 3}, {2, 3, 0, 1}, {0, 2, 1, 3},
                                                {1, 3, 0, 2}, {0, 3, 1, 2}, {1, 2, 0, 3}};
    for (const auto& a : kArrangements) {
        const int c1 = a[0], c2 = a[1], b1 = a[2], b2 = a[3];
        if (!t.Straight(c1, c2) || !t.Straight(b1, b2))
            continue;
        if (!t.Hinge[b1] || !t.Hinge[b2] || t.Hinge[c1] || t.Hinge[c2])
            continue;
        if (Kind == TPinnedCross::WeakAxisColumn && !(AxisAcross(t.Axis[c1]) && AxisAcross(t.Axis[c2]) &&
                                                      AxisInPlane(t.Axis[b1]) && AxisInPlane(t.Axis[b2])))
            continue;
        if (!t.SameSections(c1, c2) || (Kind != TPinnedCross::StrongAxis && !t.SameSections(b1, b2)))
            return false;
        int lower = 0, upper = 0;
        t.Order(c1, c2, lower, upper);
        if (!SameWithin(t.Angle(lower, b1), kHalfPi, T) || !SameWithin(t.Angle(lower, b2), kHalfPi, T))
            return false;
        const int32_t code = Kind == TPinnedCross::StrongAxis ? 43 : (Kind == TPinnedCross::WeakAxisColumn ? 44 : 45);
        const TContinuousRole role =
            Kind == TPinnedCross::SupportingBeam ? TContinuousRole::SupportingBeam : TContinuousRole::Column;
        auto joint = NewJoint(Node, code);
        for (int b : {b1, b2}) {
            auto c = NewConnection(Kind != TPinnedCross::StrongAxis, false);
            c->AddBar(ContinuousMember(Node, t.Bar[lower], t.Bar[upper], role));
            c->AddBar(BeamMember(Node, t.Bar[b], kHalfPi, true));
            joint->AddConnection(std::move(c));
        }
        Joint = std::move(joint);
        return true;
    }
    return false;
}

} // namespace

bool TestNoeud40(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestNoeud40", [&] {
        TFourBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        if (!PlaneOfISections(t) || !RigidAndInPlane(t))
            return false;
        int c1 = -1, c2 = -1;
        for (const auto& pair : kPairs)
            if (t.Straight(pair[0], pair[1])) {
                c1 = pair[0];
                c2 = pair[1];
                break;
            }
        if (c1 < 0)
            return false;
        int lower = 0, upper = 0;
        t.Order(c1, c2, lower, upper);
        int p = -1, q = -1;
        for (int k = 0; k < 4; ++k)
            if (k != c1 && k != c2)
                (p < 0 ? p : q) = k;
        const bool otherPairAlike = t.Straight(p, q) && t.SameSections(p, q);
        if (t.SameSections(c1, c2)) {
            // Two straight pairs of equal sections are the joints 41 and 42.
            if (otherPairAlike)
                return false;
        } else {
            if (!otherPairAlike)
                return false;
            // The other pair runs through instead; the former column parts become the beams, each in
            // the argument place of the new column part it trades with.
            int newLower = 0, newUpper = 0;
            t.Order(p, q, newLower, newUpper);
            const int beamAtP = newLower == p ? lower : upper, beamAtQ = newLower == p ? upper : lower;
            lower = newLower;
            upper = newUpper;
            p = beamAtP;
            q = beamAtQ;
        }
        return BuildRigidCross(t, 40, lower, upper, p, q, Joint);
    });
}

bool TestNoeud41(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestNoeud41", [&] {
        TFourBars t(Node, {Bar1, Bar2, Bar3, Bar4});
        if (!PlaneOfISections(t) || !RigidAndInPlane(t))
            return false;
        for (const auto& c : kCrossings) {
            if (!t.Straight(c[0], c[1]) || !t.Straight(c[2], c[3]))
                continue;
            if (!t.SameSections(c[0], c[1]) || !t.SameSections(c[2], c[3]))
                return false;
            int lower = 0, upper = 0;
            t.Order(c[0], c[1], lower, upper);
            return BuildRigidCross(t, 41, lower, upper, c[2], c[3], Joint);
        }
        return false;
    });
}

bool TestNoeud42(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return RecogniseAs("TestNoeud42", 42, Joint, [&] {
        // The column is the straight pair without Bar1: put a bar of it first.
        const TVector3 P = NodeCoordinates(Node);
        const TVector3 E1 = FarEnd(Bar1, Node);
        if (!AreCollinear(P, E1, FarEnd(Bar2, Node)))
            return TestNoeud41(Node, Bar2, Bar1, Bar3, Bar4, Joint);
        if (!AreCollinear(P, E1, FarEnd(Bar3, Node)))
            return TestNoeud41(Node, Bar3, Bar1, Bar2, Bar4, Joint);
        if (!AreCollinear(P, E1, FarEnd(Bar4, Node)))
            return TestNoeud41(Node, Bar4, Bar1, Bar2, Bar3, Joint);
        return false;
    });
}

bool TestNoeud43(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestNoeud43", [&] { return PinnedCross(Node, {Bar1, Bar2, Bar3, Bar4}, TPinnedCross::StrongAxis, Joint); });
}

bool TestNoeud44(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestNoeud44",
                   [&] { return PinnedCross(Node, {Bar1, Bar2, Bar3, Bar4}, TPinnedCross::WeakAxisColumn, Joint); });
}

bool TestNoeud45(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, int32_t Bar4, TJointOut& Joint)
{
    return Guarded("TestNoeud45",
                   [&] { return PinnedCross(Node, {Bar1, Bar2, Bar3, Bar4}, TPinnedCross::SupportingBeam, Joint); });
}

} // namespace veltrik::recognition
