// Column bases (one member) and the joints of two I-section members: splices, apex and valley joints,
// knees and pinned beams on a column that ends at the node.

#include "connections/recognition/JointRecognisers.h"

#include "base/MathHelpers.h"
#include "connections/recognition/JointBuilding.h"
#include "connections/recognition/JointGeometry.h"
#include "model/StructureTables.h"
#include "model/TSectie.h"

namespace veltrik::recognition {

namespace {

bool IsISection(int32_t Bar) { return ShapeOf(Bar) == shape::kIorH; }


// A node with a translational spring or restraint in any of the three directions.
bool HasTranslationalSupport(int32_t Node)
{
    NodeCoordinates(Node); // raises for a node outside the table
    const TNodeRecord& n = *NodeTable[Node];
    for (int k = 0; k < 3; ++k)
        if (!SameWithin(n.Support[k], 0, kHingeTolerance))
            return true;
    return false;
}

// The section axes of the two bars alike or turned half round, component by component.
bool SameOrReversedAxes(int32_t Bar1, int32_t Bar2)
{
    const TVector3 o1 = BarOrientationVector(Bar1), o2 = BarOrientationVector(Bar2);
    auto alike = [](const TVector3& a, const TVector3& b) {
        return SameWithin(a.x, b.x, kAngleTolerance) && SameWithin(a.y, b.y, kAngleTolerance) &&
               SameWithin(a.z, b.z, kAngleTolerance);
    };
    return alike(o1, o2) || alike(o1, {-o2.x, -o2.y, -o2.z});
}

// What every two-member recogniser measures at the node.
struct TTwoBars {
    int32_t Node, Bar1, Bar2;
    TVector3 P, E1, E2, d1, d2;
    bool Hinge1, Hinge2, Straight;

    TTwoBars(int32_t node, int32_t bar1, int32_t bar2) : Node(node), Bar1(bar1), Bar2(bar2)
    {
        P = NodeCoordinates(Node);
        E1 = FarEnd(Bar1, Node);
        E2 = FarEnd(Bar2, Node);
        d1 = Minus(E1, P);
        d2 = Minus(E2, P);
        Hinge1 = HingedAtNode(Bar1, Node);
        Hinge2 = HingedAtNode(Bar2, Node);
        Straight = AreCollinear(P, E1, E2);
    }
    double B() const { return AngleBetween(d1, d2, false); }
    // Axis angles against the plane of the two bars; only for bars at an angle (the normal of a
    // straight pair has no direction).
    double A1() const { return AxisAngle(Bar1, CrossProduct(d1, d2)); }
    double A2() const { return AxisAngle(Bar2, CrossProduct(d1, d2)); }
};

// Two I sections, rigid at the node, at an angle B strictly between 10 and 170 degrees: the bars of a knee.
bool RigidKneeBars(const TTwoBars& t, double& B)
{
    if (!IsISection(t.Bar1) || !IsISection(t.Bar2) || t.Hinge1 || t.Hinge2 || t.Straight)
        return false;
    B = t.B();
    return WithinOpenWindow(B);
}

// A rigid knee: Column ends at the node, Beam at angle B; the beam keeps a taper's smaller height and
// records its haunch.
std::unique_ptr<TNoeud> BuildKnee(int32_t Node, int32_t Code, int32_t Column, int32_t Beam, double B, bool WeakAxis)
{
    auto joint = NewJoint(Node, Code);
    joint->AddConnection(RigidBeamConnection(Node, Column, 0, Beam, B, WeakAxis));
    return joint;
}

// Codes 25 and 26: one bar hinged at the node (the beam) square to the other (the column).
bool PinnedBeamOnColumnEnd(int32_t Node, int32_t Bar1, int32_t Bar2, bool WeakAxis, TJointOut& Joint)
{
    const TTwoBars t(Node, Bar1, Bar2);
    if (!IsISection(Bar1) || !IsISection(Bar2) || t.Hinge1 == t.Hinge2 || t.Straight)
        return false;
    if (!SameWithin(t.B(), kHalfPi, PinnedTolerance()))
        return false;
    const int32_t beam = t.Hinge1 ? Bar1 : Bar2, column = t.Hinge1 ? Bar2 : Bar1;
    const double aColumn = column == Bar1 ? t.A1() : t.A2(), aBeam = beam == Bar1 ? t.A1() : t.A2();
    if (!AxisInPlane(aBeam) || !(WeakAxis ? AxisAcross(aColumn) : AxisInPlane(aColumn)))
        return false;
    auto joint = NewJoint(Node, WeakAxis ? 26 : 25);
    auto c = NewConnection(WeakAxis, true);
    c->AddBar(ContinuousMember(Node, column, 0));
    c->AddBar(BeamMember(Node, beam, kHalfPi, true));
    joint->AddConnection(std::move(c));
    Joint = std::move(joint);
    return true;
}

} // namespace

bool TestNoeud10(int32_t Node, int32_t Bar, TJointOut& Joint)
{
    return Guarded("TestNoeud10", [&] {
        // The foot: Node when it is an end of the bar, else the bar's start node.
        const TBarRecord& b = RecordOfBar(Bar);
        const int32_t E = b.EndNode == Node ? b.EndNode : b.StartNode;
        if (!HasTranslationalSupport(E) || !IsISection(Bar))
            return false;
        auto joint = NewJoint(E, 10, true);
        auto c = NewConnection(false, false);
        auto column = ContinuousMember(Node, Bar, 0);
        // The column points from its foot towards its other end, whichever node was given.
        const TVector3 u = UnitBarDirection(Bar, E);
        column->SetDirectionX(u.x);
        column->SetDirectionY(u.y);
        column->SetDirectionZ(u.z);
        c->AddBar(std::move(column));
        joint->AddConnection(std::move(c));
        Joint = std::move(joint);
        return true;
    });
}

bool TestNoeud11(int32_t Node, int32_t Bar, TJointOut& Joint)
{
    return RecogniseAs("TestNoeud11", 11, Joint, [&] { return TestNoeud10(FarEndNode(Bar, Node), Bar, Joint); });
}

bool TestNoeud20(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return Guarded("TestNoeud20", [&] {
        const TTwoBars t(Node, Bar1, Bar2);
        if (!t.Straight || !SameOrReversedAxes(Bar1, Bar2) || IsTapered(Bar1) || IsTapered(Bar2))
            return false;
        for (int d = 1; d <= 5; ++d)
            if (!SameWithin(DimensionOf(Bar1, d), DimensionOf(Bar2, d), kSectionTolerance))
                return false;
        if (!IsISection(Bar1) || !IsISection(Bar2))
            return false;
        auto joint = NewJoint(Node, 20);
        for (int32_t bar : {Bar1, Bar2}) {
            auto c = NewConnection(false, false);
            c->AddBar(PlainMember(Node, bar, kHalfPi, false));
            joint->AddConnection(std::move(c));
        }
        Joint = std::move(joint);
        return true;
    });
}

bool TestNoeud21(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return Guarded("TestNoeud21", [&] {
        // The members must carry moment on from the joint: a hinge at a far end makes them something else.
        // A hinge at the node itself is not looked at.
        if (HingedAtFarEnd(Bar1, Node) || HingedAtFarEnd(Bar2, Node))
            return false;
        if (!IsISection(Bar1) || !IsISection(Bar2))
            return false;
        const TTwoBars t(Node, Bar1, Bar2);
        double angle = kHalfPi;
        if (t.Straight) {
            if (!SameOrReversedAxes(Bar1, Bar2))
                return false;
        } else {
            if (!AxisInPlane(t.A1()) || !AxisInPlane(t.A2()))
                return false;
            const double B = t.B();
            // An apex halves the angle between the rafters; a valley (both far ends above) its supplement.
            const bool valley = t.E1.y > t.P.y && t.E2.y > t.P.y;
            angle = valley ? kPi - B / 2 : B / 2;
        }
        auto joint = NewJoint(Node, 21);
        for (int32_t bar : {Bar1, Bar2}) {
            auto c = NewConnection(false, false);
            c->AddBar(PlainMember(Node, bar, angle, true));
            RecordHaunch(*c, Node, bar);
            joint->AddConnection(std::move(c));
        }
        Joint = std::move(joint);
        return true;
    });
}

bool TestNoeud22(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return Guarded("TestNoeud22", [&] {
        const TTwoBars t(Node, Bar1, Bar2);
        double B = 0;
        if (!RigidKneeBars(t, B) || !AxisInPlane(t.A1()) || !AxisInPlane(t.A2()))
            return false;
        Joint = BuildKnee(Node, 22, Bar1, Bar2, B, false);
        return true;
    });
}

bool TestNoeud23(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return RecogniseAs("TestNoeud23", 23, Joint, [&] { return TestNoeud22(Node, Bar2, Bar1, Joint); });
}

bool TestNoeud24(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return Guarded("TestNoeud24", [&] {
        const TTwoBars t(Node, Bar1, Bar2);
        double B = 0;
        if (!RigidKneeBars(t, B))
            return false;
        // The column shows its weak axis to the joint plane; the beam bends in it.
        const double a1 = t.A1(), a2 = t.A2();
        int32_t column = 0, beam = 0;
        if (AxisInPlane(a1) && AxisAcross(a2)) {
            column = Bar2;
            beam = Bar1;
        } else if (AxisInPlane(a2) && AxisAcross(a1)) {
            column = Bar1;
            beam = Bar2;
        } else {
            return false;
        }
        Joint = BuildKnee(Node, 24, column, beam, B, true);
        return true;
    });
}

bool TestNoeud25(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return Guarded("TestNoeud25", [&] { return PinnedBeamOnColumnEnd(Node, Bar1, Bar2, false, Joint); });
}

bool TestNoeud26(int32_t Node, int32_t Bar1, int32_t Bar2, TJointOut& Joint)
{
    return Guarded("TestNoeud26", [&] { return PinnedBeamOnColumnEnd(Node, Bar1, Bar2, true, Joint); });
}

} // namespace veltrik::recognition
