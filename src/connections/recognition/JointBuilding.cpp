#include "connections/recognition/JointBuilding.h"

#include <cmath>

#include "connections/recognition/JointGeometry.h"
#include "model/StructureTables.h"
#include "platform/Messages.h"

namespace veltrik::recognition {

namespace {
// Connection type of a pinned I-section joint.
constexpr int32_t kPinnedConnectionType = 7;
} // namespace

std::unique_ptr<TNoeud> NewJoint(int32_t Node, int32_t Code, bool ColumnBase, bool Tubular)
{
    auto joint = std::make_unique<TNoeud>();
    joint->SetNodeNumber(Node);
    joint->SetNodeType(Code);
    joint->SetColumnBase(ColumnBase);
    joint->SetTubular(Tubular);
    return joint;
}

std::unique_ptr<TConnexion> NewConnection(bool WeakAxis, bool Pinned)
{
    auto c = std::make_unique<TConnexion>();
    c->SetWeakAxis(WeakAxis);
    if (Pinned)
        c->SetConnectionType(kPinnedConnectionType);
    return c;
}

std::unique_ptr<TBarre> ContinuousMember(int32_t Node, int32_t Lower, int32_t Upper, TContinuousRole Role)
{
    auto m = std::make_unique<TBarre>();
    m->SetFirstBar(Lower);
    if (Upper > 0)
        m->SetSecondBar(Upper);
    m->SetAngle(0);
    m->SetLength(MemberLengthFromNode(Node, Lower));
    m->SetUpperLength(Upper > 0 ? MemberLengthFromNode(Node, Upper) : 0);
    if (Role == TContinuousRole::Column) {
        m->SetIsColumn(true);
        const TVector3 u = UnitBarDirection(Lower, Node);
        m->SetDirectionX(u.x);
        m->SetDirectionY(u.y);
        m->SetDirectionZ(u.z);
    } else {
        m->SetIsTransverse(true); // the supporting beam runs across the joint plane
    }
    CopyBarSectionToMember(*m, Node, false);
    return m;
}

std::unique_ptr<TBarre> PlainMember(int32_t Node, int32_t Bar, double Angle, bool UseSmallerHeight)
{
    auto m = std::make_unique<TBarre>();
    m->SetFirstBar(Bar);
    m->SetAngle(Angle);
    m->SetLength(MemberLengthFromNode(Node, Bar));
    m->SetUpperLength(0);
    CopyBarSectionToMember(*m, Node, UseSmallerHeight);
    return m;
}

std::unique_ptr<TBarre> BeamMember(int32_t Node, int32_t Bar, double Angle, bool Pinned)
{
    auto m = PlainMember(Node, Bar, Angle, !Pinned);
    if (Pinned)
        m->SetPinnedBeam(true);
    return m;
}

void RecordHaunch(TConnexion& Connection, int32_t Node, int32_t Beam)
{
    const TBarRecord& b = RecordOfBar(Beam);
    if (!b.Tapered)
        return;
    const bool deeperAtNode =
        (b.StartNode == Node && b.TaperStart > b.TaperEnd) || (b.EndNode == Node && b.TaperStart < b.TaperEnd);
    if (!deeperAtNode)
        return;
    Connection.SetWithVariableSection(true);
    Connection.SetLengthVariableSection(VectorLength(BarDirection(Beam, Node)) * 1000);
    Connection.SetAddedHeightVariableSection(std::fabs(b.TaperStart - b.TaperEnd));
}

std::unique_ptr<TConnexion> RigidBeamConnection(int32_t Node, int32_t Lower, int32_t Upper, int32_t Beam,
                                                double Angle, bool WeakAxis)
{
    auto c = NewConnection(WeakAxis, false);
    c->AddBar(ContinuousMember(Node, Lower, Upper));
    c->AddBar(BeamMember(Node, Beam, Angle, false));
    RecordHaunch(*c, Node, Beam);
    return c;
}

void LowerAndUpper(int32_t Node, int32_t First, int32_t Second, bool LaterOnTie, int32_t& Lower, int32_t& Upper)
{
    const double y1 = FarEnd(First, Node).y, y2 = FarEnd(Second, Node).y;
    const bool firstLower = y1 < y2 || (y1 == y2 && !LaterOnTie);
    Lower = firstLower ? First : Second;
    Upper = firstLower ? Second : First;
}

void ReportRecogniserProblem(const std::string& Name) { ShowMessage("problem with " + Name); }

} // namespace veltrik::recognition
