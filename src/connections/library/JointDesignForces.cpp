#include "connections/library/JointDesignForces.h"

#include <cmath>
#include <memory>

#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "base/MathHelpers.h"
#include "connections/model/TNoeud.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr double kCoordinateTolerance = 0.001; // m
constexpr int32_t kStartStation = 1;
constexpr int32_t kEndStation = 11;

// Station of a frame bar at the joint's node.
int32_t StationAt(int32_t Bar, int32_t Node)
{
    return BarTable[Bar]->StartNode == Node ? kStartStation : kEndStation;
}

// The value of a quantity at a station. Of an envelope the set whose value is larger in magnitude: the
// minimum when strictly larger, else the maximum; the design must take the worse of the two.
double ValueAt(const TResultatenReeks& Series, int32_t Bar, TBarResultQuantity Q, int32_t Station)
{
    const TResultatenStaaf* first = Series.GetBar(Bar);
    const double value = first ? first->Get(Q, Station) : 0;
    if (!Series.IsEnvelope() || Series.MaxBarCount() <= 0)
        return value;
    const TResultatenStaaf* maximum = Series.GetBarMax(Bar);
    const double max = maximum ? maximum->Get(Q, Station) : 0;
    return std::abs(value) > std::abs(max) ? value : max;
}

// The direction flag of a frame bar seen from the joint: towards +x, else +z, else (parallel to y) whether
// the joint lies at its start.
bool DirectionFlag(int32_t Bar, int32_t Node)
{
    const TBarRecord& bar = *BarTable[Bar];
    const bool jointAtStart = bar.StartNode == Node;
    const TNodeRecord& J = *NodeTable[jointAtStart ? bar.StartNode : bar.EndNode];
    const TNodeRecord& F = *NodeTable[jointAtStart ? bar.EndNode : bar.StartNode];
    if (!SameWithin(F.X, J.X, kCoordinateTolerance))
        return F.X > J.X;
    if (!SameWithin(F.Z, J.Z, kCoordinateTolerance))
        return F.Z > J.Z;
    return jointAtStart;
}

// Whether the joint's last member points back along -x (else -z, else down): then every moment sign turns,
// so that the moments of the joint are read from one side.
bool FlipOfJoint(const TNoeud& Joint)
{
    const int nC = Joint.ConnectionCount();
    if (nC == 0)
        return false;
    const TConnexion& last = *Joint.GetConnection(nC - 1);
    if (last.BarCount() == 0)
        return false;
    const int32_t bar = last.GetBar(last.BarCount() - 1)->GetFirstBar();
    if (bar < 1 || bar > BarCount)
        return false;
    const TBarRecord& b = *BarTable[bar];
    const int32_t node = Joint.GetNodeNumber();
    const TNodeRecord& A = *NodeTable[b.StartNode == node ? b.EndNode : b.StartNode];
    const TNodeRecord& Jc = *NodeTable[b.StartNode == node ? b.StartNode : b.EndNode];
    if (A.X - Jc.X <= -kCoordinateTolerance)
        return true;
    if (!SameWithin(A.X, Jc.X, kCoordinateTolerance))
        return false;
    if (A.Z - Jc.Z <= -kCoordinateTolerance)
        return true;
    if (!SameWithin(A.Z, Jc.Z, kCoordinateTolerance))
        return false;
    return A.Y < Jc.Y;
}

enum class TMemberRole { Single, Support, Reversed, Normal };

TMemberRole RoleOf(const TNoeud& Joint, int c, int b)
{
    const int nC = Joint.ConnectionCount();
    const int nB = Joint.GetConnection(c)->BarCount();
    if (nC == 1 && Joint.GetConnection(0)->BarCount() == 1)
        return TMemberRole::Single;
    if (b == 0 && nB >= 2)
        return TMemberRole::Support;
    const bool reversed = (b == 1 && nB == 2 && nC == 1 && c == 0) || (b == 0 && nB == 1 && nC == 1 && c == 0) ||
                          (b == 1 && nB == 2 && nC == 2 && c == 1) || (b == 0 && nB == 1 && nC == 2 && c == 1);
    return reversed ? TMemberRole::Reversed : TMemberRole::Normal;
}

// The moment about the connection's bending axis and its shear: Mz with Vy for a weak-axis support.
struct TBendingPair {
    TBarResultQuantity M, V;
};
TBendingPair BendingPair(bool weakAxis)
{
    return weakAxis ? TBendingPair{brqMz, brqVy} : TBendingPair{brqMy, brqVz};
}

// Set Index of Record from Bar at the joint: N negated (compression positive), M and V with their signs.
void FillSet(TChargeBarre& Record, int Index, const TResultatenReeks& Series, int32_t Bar, int32_t Node,
             TBendingPair pair, double sM, double sgn)
{
    const int32_t s = StationAt(Bar, Node);
    Record.SetN(Index, -ValueAt(Series, Bar, brqN, s));
    Record.SetM(Index, ValueAt(Series, Bar, pair.M, s) * sM);
    Record.SetV(Index, ValueAt(Series, Bar, pair.V, s) * (-sgn) * sM);
}

void AddMemberForces(const TResultatenReeks& Series, const TNoeud& Joint, int c, int b, bool flip,
                     const std::string& Name)
{
    TBarre& member = *Joint.GetConnection(c)->GetBar(b);
    const int32_t node = Joint.GetNodeNumber();
    const int nB = Joint.GetConnection(c)->BarCount();
    const TMemberRole role = RoleOf(Joint, c, b);
    auto record = std::make_unique<TChargeBarre>();
    record->SetCombinationName(Name);
    const int32_t first = member.GetFirstBar();
    // The supporting member of a second connection is the one connection 0 already describes.
    const bool describedByFirst = b == 0 && nB >= 2 && c == 1;
    if (!describedByFirst && first >= 1 && first <= BarCount) {
        const double sgn = BarTable[first]->StartNode == node ? 1 : -1;
        const bool dir = DirectionFlag(first, node);
        double sM = -1; // a single member
        if (role == TMemberRole::Reversed)
            sM = dir ? -1 : 1;
        else if (role != TMemberRole::Single)
            sM = dir ? 1 : -1;
        if (role != TMemberRole::Single && flip)
            sM = -sM;
        const TBendingPair pair = BendingPair(IsWeakAxisSupport(Joint, first));
        FillSet(*record, 0, Series, first, node, pair, sM, sgn);
        // A member running on through the node: its other part, with that part's own direction.
        const int32_t second = member.GetSecondBar();
        if (second >= 1 && second <= BarCount) {
            double sM2 = DirectionFlag(second, node) ? -1 : 1;
            if (flip)
                sM2 = -sM2;
            FillSet(*record, 1, Series, second, node, pair, sM2, sgn);
        }
    }
    member.GetLoads().push_back(std::move(record));
}

void AddTubeForces(const TResultatenReeks& Series, const TNoeud& Joint, int c, int t, const std::string& Name)
{
    TTubeFC& tube = *Joint.GetConnection(c)->GetTube(t);
    const int32_t node = Joint.GetNodeNumber();
    auto record = std::make_unique<TChargeBarre>();
    record->SetCombinationName(Name);
    auto axial = [&](int32_t bar) {
        return bar >= 1 && bar <= BarCount ? -ValueAt(Series, bar, brqN, StationAt(bar, node)) : 0.0;
    };
    if (t == 0) {
        // The chord runs through the node: set 0 its second part, set 1 its first.
        record->SetN(0, axial(tube.GetSecondBar()));
        record->SetN(1, axial(tube.GetFirstBar()));
    } else {
        record->SetN(0, axial(tube.GetFirstBar()));
    }
    tube.GetLoads().push_back(std::move(record));
}

} // namespace

bool IsWeakAxisSupport(const TNoeud& Joint, int32_t BarNumber)
{
    for (int c = 0; c < Joint.ConnectionCount(); ++c) {
        const TConnexion& connection = *Joint.GetConnection(c);
        if (connection.BarCount() >= 2 && connection.GetWeakAxis() &&
            connection.GetBar(0)->GetFirstBar() == BarNumber)
            return true;
    }
    return false;
}

void AddCombinationForces(int32_t CombinationIndex, TNoeud& Joint, bool WithText, const std::string& Text)
{
    if (!ModelResults)
        return;
    const TResultatenReeks* series = ModelResults->CombinationResults().GetSeries(CombinationIndex + 1, true);
    if (!series)
        return;
    const std::string name = WithText ? series->GetName() + "  (" + Text + ") " : series->GetName();
    const bool flip = FlipOfJoint(Joint);
    for (int c = 0; c < Joint.ConnectionCount(); ++c) {
        const TConnexion& connection = *Joint.GetConnection(c);
        for (int t = 0; t < connection.TubeCount(); ++t)
            AddTubeForces(*series, Joint, c, t, name);
        for (int b = 0; b < connection.BarCount(); ++b)
            AddMemberForces(*series, Joint, c, b, flip, name);
    }
}

} // namespace veltrik
