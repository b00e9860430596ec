// Joints of three I-section members at a node: a beam on a continuous column (rigid or pinned, strong or
// weak axis), a column ending between two beams, pinned beams on both sides of a column, and a pinned
// secondary beam on a continuous supporting beam.

#include "connections/recognition/JointRecognisers.h"

#include <array>
#include <cmath>

#include "base/MathHelpers.h"
#include "connections/recognition/JointBuilding.h"
#include "connections/recognition/JointGeometry.h"
#include "model/TSectie.h"

namespace veltrik::recognition {

namespace {

// What the three-member recognisers measure at the node; bars indexed 0..2 in argument order.
struct TThreeBars {
    int32_t Node;
    std::array<int32_t, 3> Bar;
    TVector3 P;
    std::array<TVector3, 3> E, d;
    std::array<bool, 3> Hinge;

    TThreeBars(int32_t node, int32_t bar1, int32_t bar2, int32_t bar3) : Node(node), Bar{bar1, bar2, bar3}
    {
        P = NodeCoordinates(Node);
        for (int k = 0; k < 3; ++k) {
            E[k] = FarEnd(Bar[k], Node);
            d[k] = Minus(E[k], P);
            Hinge[k] = HingedAtNode(Bar[k], Node);
        }
    }
    bool AllISections() const
    {
        for (int32_t b : Bar)
            if (ShapeOf(b) != shape::kIorH)
                return false;
        return true;
    }
    bool AnyHinge() const { return Hinge[0] || Hinge[1] || Hinge[2]; }
    bool Straight(int i, int j) const { return AreCollinear(P, E[i], E[j]); }
    // The first straight pair in the order (1, 2), (1, 3), (2, 3); k is the third bar.
    bool FirstStraightPair(int& i, int& j, int& k) const
    {
        static constexpr int kPairs[3][3] = {{0, 1, 2}, {0, 2, 1}, {1, 2, 0}};
        for (const auto& p : kPairs)
            if (Straight(p[0], p[1])) {
                i = p[0];
                j = p[1];
                k = p[2];
                return true;
            }
        return false;
    }
    // The normal of the plane through P, E[i] and E[j] (not normalised).
    TVector3 Normal(int i, int j) const { return CrossProduct(d[i], d[j]); }
    // The joint plane through P, E1 and E2, or through P, E1 and E3 when the first two bars are in line;
    // the third far end must lie in it.
    bool CoplanarJointPlane(TVector3& n) const
    {
        const bool firstTwoInLine = Straight(0, 1);
        n = firstTwoInLine ? Normal(0, 2) : Normal(0, 1);
        return InPlane(n, firstTwoInLine ? 1 : 2);
    }
    // Three I sections in one plane, every one bending in it.
    bool RigidFrameInPlane(TVector3& n) const
    {
        if (!AllISections() || !CoplanarJointPlane(n))
            return false;
        for (int k = 0; k < 3; ++k)
            if (!AxisInPlane(Axis(k, n)))
                return false;
        return true;
    }
    bool InPlane(const TVector3& n, int q) const { return std::fabs(DotProduct(n, d[q])) < kAngleTolerance; }
    double Axis(int k, const TVector3& n) const { return AxisAngle(Bar[k], n); }
    double Angle(int i, int j) const { return AngleBetween(d[i], d[j], false); }
};

// Codes 30 and 35: a rigid beam on a column that runs on through the node. The column's parts are equal,
// and the beam leaves it at the same angle on both sides (A + U = pi).
bool RigidBeamOnContinuousColumn(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, bool WeakAxis,
                                 TJointOut& Joint)
{
    const TThreeBars t(Node, Bar1, Bar2, Bar3);
    TVector3 n;
    if (!t.AllISections() || !t.CoplanarJointPlane(n))
        return false;
    if (!WeakAxis)
        for (int k = 0; k < 3; ++k)
            if (!AxisInPlane(t.Axis(k, n)))
                return false;
    int i = 0, j = 0, beam = 0;
    if (t.AnyHinge() || !t.FirstStraightPair(i, j, beam) || !SameISectionAtNode(t.Bar[i], t.Bar[j], Node))
        return false;
    if (WeakAxis && !(AxisAcross(t.Axis(i, n)) && AxisAcross(t.Axis(j, n)) && AxisInPlane(t.Axis(beam, n))))
        return false;
    int32_t lower = 0, upper = 0;
    LowerAndUpper(Node, t.Bar[i], t.Bar[j], true, lower, upper);
    const int lo = lower == t.Bar[i] ? i : j, up = lo == i ? j : i;
    const double A = t.Angle(lo, beam), U = t.Angle(up, beam);
    if (!WithinOpenWindow(A) || !SameWithin(A + U, kPi, kAngleTolerance))
        return false;
    auto joint = NewJoint(Node, WeakAxis ? 35 : 30);
    joint->AddConnection(RigidBeamConnection(Node, lower, upper, t.Bar[beam], A, WeakAxis));
    Joint = std::move(joint);
    return true;
}

// Codes 36 and 37: a column ending at the node between two pinned beams that are nearly in line.
bool PinnedBeamsOnColumnEnd(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, bool WeakAxis, TJointOut& Joint)
{
    const TThreeBars t(Node, Bar1, Bar2, Bar3);
    const double T = PinnedTolerance();
    // Opposite directions count as pi here; the beams may stand up to 2T off a straight line.
    auto nearlyOpposite = [&](int i, int j) {
        return SameWithin(std::fabs(AngleBetween(t.d[i], t.d[j], true)), kPi, 2 * T);
    };
    const bool opposite12 = nearlyOpposite(0, 1);
    const TVector3 n = opposite12 ? t.Normal(0, 2) : t.Normal(0, 1);
    if (!t.InPlane(n, opposite12 ? 1 : 2) || !t.AllISections())
        return false;
    if (!WeakAxis)
        for (int k = 0; k < 3; ++k)
            if (!AxisInPlane(t.Axis(k, n)))
                return false;
    int b1 = 0, b2 = 0, column = 0;
    if (opposite12) {
        b1 = 0, b2 = 1, column = 2;
    } else if (nearlyOpposite(0, 2)) {
        b1 = 0, b2 = 2, column = 1;
    } else if (nearlyOpposite(1, 2)) {
        b1 = 1, b2 = 2, column = 0;
    } else {
        return false;
    }
    if (!t.Hinge[b1] || !t.Hinge[b2] || t.Hinge[column])
        return false;
    if (WeakAxis && !(SameISectionAtNode(t.Bar[b1], t.Bar[b2], Node) && AxisInPlane(t.Axis(b1, n)) &&
                      AxisInPlane(t.Axis(b2, n)) && AxisAcross(t.Axis(column, n))))
        return false;
    for (int b : {b1, b2})
        if (!SameWithin(t.Angle(column, b), kHalfPi, T))
            return false;
    auto joint = NewJoint(Node, WeakAxis ? 37 : 36);
    for (int b : {b1, b2}) {
        auto c = NewConnection(WeakAxis, true);
        c->AddBar(ContinuousMember(Node, t.Bar[column], 0));
        c->AddBar(BeamMember(Node, t.Bar[b], kHalfPi, true));
        joint->AddConnection(std::move(c));
    }
    Joint = std::move(joint);
    return true;
}

// Codes 39 and 301: a pinned beam, square to a column that runs on through the node.
bool PinnedBeamOnContinuousColumn(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, bool WeakAxis,
                                  TJointOut& Joint)
{
    const TThreeBars t(Node, Bar1, Bar2, Bar3);
    if (!t.AllISections())
        return false;
    const int hinges = t.Hinge[0] + t.Hinge[1] + t.Hinge[2];
    if (hinges != 1)
        return false;
    const int beam = t.Hinge[0] ? 0 : (t.Hinge[1] ? 1 : 2);
    const int c1 = beam == 0 ? 1 : 0, c2 = beam == 2 ? 1 : 2;
    if (!t.Straight(c1, c2) || t.Straight(beam, c1))
        return false;
    const double T = PinnedTolerance();
    if (!SameWithin(t.Angle(beam, c1), kHalfPi, T) || !SameWithin(t.Angle(beam, c2), kHalfPi, T))
        return false;
    const TVector3 n = t.Normal(0, beam == 2 ? 2 : 1);
    const bool axesHold = WeakAxis ? AxisInPlane(t.Axis(beam, n)) && AxisAcross(t.Axis(c1, n)) &&
                                         AxisAcross(t.Axis(c2, n))
                                   : AxisInPlane(t.Axis(0, n)) && AxisInPlane(t.Axis(1, n)) &&
                                         AxisInPlane(t.Axis(2, n));
    if (!axesHold)
        return false;
    int32_t lower = 0, upper = 0;
    LowerAndUpper(Node, t.Bar[c1], t.Bar[c2], false, lower, upper);
    auto joint = NewJoint(Node, WeakAxis ? 301 : 39);
    auto c = NewConnection(WeakAxis, true);
    c->AddBar(ContinuousMember(Node, lower, upper));
    c->AddBar(BeamMember(Node, t.Bar[beam], kHalfPi, true));
    joint->AddConnection(std::move(c));
    Joint = std::move(joint);
    return true;
}

} // namespace

bool TestNoeud30(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud30", [&] { return RigidBeamOnContinuousColumn(Node, Bar1, Bar2, Bar3, false, Joint); });
}

bool TestNoeud31(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud31", [&] {
        const TThreeBars t(Node, Bar1, Bar2, Bar3);
        TVector3 n;
        if (!t.RigidFrameInPlane(n))
            return false;
        int f = 0, g = 0, e = 0;
        if (t.AnyHinge() || !t.FirstStraightPair(f, g, e) || !SameISectionAtNode(t.Bar[f], t.Bar[g], Node))
            return false;
        const double AF = t.Angle(e, f), AG = t.Angle(e, g);
        if (!WithinOpenWindow(AF) || !WithinOpenWindow(AG) || !SameWithin(AF + AG, kPi, kAngleTolerance))
            return false;
        auto joint = NewJoint(Node, 31);
        joint->AddConnection(RigidBeamConnection(Node, t.Bar[e], 0, t.Bar[f], AF, false));
        joint->AddConnection(RigidBeamConnection(Node, t.Bar[e], 0, t.Bar[g], AG, false));
        Joint = std::move(joint);
        return true;
    });
}

bool TestNoeud32(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud32", [&] {
        const TThreeBars t(Node, Bar1, Bar2, Bar3);
        TVector3 n;
        if (!t.RigidFrameInPlane(n))
            return false;
        if (t.AnyHinge())
            return false;
        // Bars in line are pi apart here.
        auto angle = [&](int i, int j) { return t.Straight(i, j) ? kPi : t.Angle(i, j); };
        const double I = angle(0, 1), J = angle(0, 2), K = angle(1, 2);
        if (!WithinOpenWindow(I) || !WithinOpenWindow(J))
            return false;
        // The column lies inside the angle between the beams.
        const double between = I + J <= kPi ? I + J : kTwoPi - I - J;
        if (!SameWithin(K, between, kAngleTolerance))
            return false;
        auto joint = NewJoint(Node, 32);
        joint->AddConnection(RigidBeamConnection(Node, Bar1, 0, Bar2, I, false));
        joint->AddConnection(RigidBeamConnection(Node, Bar1, 0, Bar3, J, false));
        Joint = std::move(joint);
        return true;
    });
}

bool TestNoeud33(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return RecogniseAs("TestNoeud33", 33, Joint, [&] { return TestNoeud32(Node, Bar2, Bar1, Bar3, Joint); });
}

bool TestNoeud34(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return RecogniseAs("TestNoeud34", 34, Joint, [&] { return TestNoeud32(Node, Bar3, Bar1, Bar2, Joint); });
}

bool TestNoeud35(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud35", [&] { return RigidBeamOnContinuousColumn(Node, Bar1, Bar2, Bar3, true, Joint); });
}

bool TestNoeud36(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud36", [&] { return PinnedBeamsOnColumnEnd(Node, Bar1, Bar2, Bar3, false, Joint); });
}

bool TestNoeud37(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud37", [&] { return PinnedBeamsOnColumnEnd(Node, Bar1, Bar2, Bar3, true, Joint); });
}

bool TestNoeud38(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud38", [&] {
        const TThreeBars t(Node, Bar1, Bar2, Bar3);
        TVector3 n;
        if (!t.AllISections() || !t.CoplanarJointPlane(n))
            return false;
        // Every section axis across the joint plane, within the pinned tolerance.
        const double T = PinnedTolerance();
        for (int k = 0; k < 3; ++k)
            if (!SameWithin(t.Axis(k, n), 0, T))
                return false;
        int i = 0, j = 0, secondary = 0;
        if (!t.FirstStraightPair(i, j, secondary) || !SameISectionAtNode(t.Bar[i], t.Bar[j], Node))
            return false;
        if (t.Hinge[i] || t.Hinge[j] || !t.Hinge[secondary])
            return false;
        int32_t lower = 0, upper = 0;
        LowerAndUpper(Node, t.Bar[i], t.Bar[j], true, lower, upper);
        const int lo = lower == t.Bar[i] ? i : j;
        if (!SameWithin(t.Angle(lo, secondary), kHalfPi, T))
            return false;
        auto joint = NewJoint(Node, 38);
        auto c = NewConnection(true, true);
        c->AddBar(ContinuousMember(Node, lower, upper, TContinuousRole::SupportingBeam));
        c->AddBar(BeamMember(Node, t.Bar[secondary], kHalfPi, true));
        joint->AddConnection(std::move(c));
        Joint = std::move(joint);
        return true;
    });
}

bool TestNoeud39(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud39", [&] { return PinnedBeamOnContinuousColumn(Node, Bar1, Bar2, Bar3, false, Joint); });
}

bool TestNoeud301(int32_t Node, int32_t Bar1, int32_t Bar2, int32_t Bar3, TJointOut& Joint)
{
    return Guarded("TestNoeud301", [&] { return PinnedBeamOnContinuousColumn(Node, Bar1, Bar2, Bar3, true, Joint); });
}

} // namespace veltrik::recognition
