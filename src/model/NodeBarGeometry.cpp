#include "model/NodeBarGeometry.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/BarGeometry.h"
#include "model/BarLoadTransfer.h"
#include "model/BarSplitting.h"
#include "model/EditBookkeeping.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"

namespace veltrik {

namespace {

constexpr int32_t kUndoNodeDialog = 24;
constexpr int32_t kUndoBarDialog = 25;
constexpr double kVerticalTolerance = 1e-5;
constexpr double kPi = 3.1415926535898;

void ProjectAllNodes()
{
    for (int32_t n = 1; n <= NodeCount; ++n)
        ProjectNodeToViews(n);
}

// Deletes every bar shorter than ZeroLengthBar, from the last to the first; true when one went.
bool DeleteZeroLengthBars()
{
    bool deleted = false;
    for (int32_t b = BarCount; b >= 1; --b) {
        if (BarLength(b) < ZeroLengthBar) {
            DeleteBar(b);
            deleted = true;
        } else {
            EmptyBarHook(b);
        }
    }
    return deleted;
}

// Every visible bar that node N now lies on (not at its ends) is split at N, from the last to the first.
void SplitBarsThroughNode(int32_t N)
{
    const TVector3 p = NodePoint(N);
    for (int32_t j = BarCount; j >= 1; --j) {
        const TBarRecord& bar = *BarTable[j];
        if (!bar.Visible || bar.StartNode == N || bar.EndNode == N)
            continue;
        const double b = BarLength(j);
        const double c = Distance3D(NodePoint(bar.StartNode), p);
        const double d = Distance3D(NodePoint(bar.EndNode), p);
        if (b + NodeOnBarDistance <= c + d)
            continue;
        // x: the distance along the bar from its end node to the foot of the perpendicular from N.
        const double x = (d * d - c * c + b * b) / (2 * b);
        if (std::sqrt(std::fabs(d * d - x * x)) < NodeOnBarDistance)
            SplitBarAtNode(j, N, true);
    }
}

// The repair after a node was moved: merge, zero-length bars, splits.
void RepairAfterMove(int32_t N, int32_t Other)
{
    const bool merged = MergeCoincidentNode(N, Other);
    const bool deleted = DeleteZeroLengthBars();
    if (!deleted && !merged)
        SplitBarsThroughNode(N);
}

} // namespace

double SlopeTangent(double Slope)
{
    if (std::fabs(Slope - VerticalSlope) < kVerticalTolerance)
        return InfiniteTangent;
    if (std::fabs(Slope + VerticalSlope) < kVerticalTolerance)
        return -InfiniteTangent;
    return std::tan(Slope);
}

bool MergeCoincidentNode(int32_t N, int32_t Other)
{
    if (N < 1 || N > NodeCount)
        return false;
    const TNodeRecord& moved = *NodeTable[N];
    int32_t k = 0;
    for (int32_t i = 1; i <= NodeCount && k == 0; ++i) {
        if (i == N || (Other >= 0 && i != Other))
            continue;
        const TNodeRecord& n = *NodeTable[i];
        if (std::fabs(n.X - moved.X) < CoincidentNodeTolerance && std::fabs(n.Y - moved.Y) < CoincidentNodeTolerance &&
            std::fabs(n.Z - moved.Z) < CoincidentNodeTolerance)
            k = i;
    }
    if (k == 0)
        return false;
    if (Other < 0)
        NodeTable[k]->Selected[0] = 1;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (bar.StartNode != N && bar.EndNode != N)
            continue;
        if (bar.StartNode == N)
            bar.StartNode = k;
        if (bar.EndNode == N)
            bar.EndNode = k;
        if (bar.EndNode < bar.StartNode)
            ReverseBar(b);
    }
    for (int32_t g = 1; g <= LoadGroupChainCount; ++g)
        DeleteNodeLoads(N, g);
    RemoveNodeRecord(N);
    return true;
}

void ApplyNodeMove(int32_t N, int32_t Other)
{
    if (N < 1 || N > NodeCount)
        return;
    if (Other > 0 && Other <= NodeCount) {
        TNodeRecord& node = *NodeTable[N];
        const TNodeRecord& target = *NodeTable[Other];
        node.X = target.X;
        node.Y = target.Y;
        node.Z = target.Z;
    }
    RepositionChainNodes(0, 0);
    ProjectAllNodes();
    for (int32_t b = 1; b <= BarCount; ++b)
        UpdateBarPointLoadPositions(b);
    RepairAfterMove(N, Other);
}

double ReversedPlanDirection(double Direction)
{
    if (std::fabs(Direction - kPi) < kVerticalTolerance)
        return 0;
    return Direction <= kPi ? Direction + kPi : Direction - kPi;
}

TBarGeometryState ReadBarGeometryFromStart(int32_t B)
{
    TBarGeometryState s;
    s.Bar = B;
    const TBarRecord& bar = *BarTable[B];
    s.Mirror = bar.Mirrored;
    s.Rotation = bar.RotationAngle;
    s.Length = BarLength(B);
    double plan = 0;
    s.Slope = BarSlopeAndPlanLength(B, plan);
    s.Tangent = SlopeTangent(s.Slope);
    s.Direction = BarPlanAngleXZ(B);
    return s;
}

TBarGeometryState ReadBarGeometry(int32_t B, const TPoint& Click)
{
    TBarGeometryState s = ReadBarGeometryFromStart(B);
    const TBarRecord& bar = *BarTable[B];
    const auto distance = [&](int32_t node) {
        const TNodeRecord& n = *NodeTable[node];
        return std::abs(Click.X - n.ScreenPoint[0][0]) + std::abs(Click.Y - n.ScreenPoint[0][1]);
    };
    s.MovingEnd = distance(bar.EndNode) < distance(bar.StartNode) ? 2 : 1;
    if (s.MovingEnd == 2) {
        s.Slope = -s.Slope;
        s.Tangent = -s.Tangent;
        s.Direction = ReversedPlanDirection(s.Direction);
    }
    return s;
}

void ApplyBarGeometry(TBarGeometryState s, double Length)
{
    const int32_t B = s.Bar;
    if (B < 1 || B > BarCount)
        return;
    std::vector<double> oldLength(static_cast<size_t>(BarCount) + 1, 0.0);
    for (int32_t r = 1; r <= BarCount; ++r)
        oldLength[static_cast<size_t>(r)] = BarLength(r);
    if (Length >= 0) {
        s.MovingEnd = 1;
        s.Length = Length;
    }
    if (s.MovingEnd == 2) {
        s.Slope = -s.Slope;
        s.Tangent = -s.Tangent;
        s.Direction = ReversedPlanDirection(s.Direction);
    }
    TBarRecord& bar = *BarTable[B];
    bar.Mirrored = s.Mirror;
    bar.RotationAngle = s.Rotation;
    double L = s.Length;
    if (s.Projection && std::fabs(std::cos(s.Slope)) > kVerticalTolerance)
        L = L / std::fabs(std::cos(s.Slope));
    const TVector3 step{L * std::cos(s.Direction) * std::cos(s.Slope), L * std::sin(s.Slope),
                        L * std::sin(s.Direction) * std::cos(s.Slope)};
    int32_t moving = 0;
    if (s.MovingEnd == 2) {
        moving = bar.StartNode;
        const TVector3 e = NodePoint(bar.EndNode);
        TNodeRecord& n = *NodeTable[moving];
        n.X = e.x - step.x;
        n.Y = e.y - step.y;
        n.Z = e.z - step.z;
    } else {
        moving = bar.EndNode;
        const TVector3 st = NodePoint(bar.StartNode);
        TNodeRecord& n = *NodeTable[moving];
        n.X = st.x + step.x;
        n.Y = st.y + step.y;
        n.Z = st.z + step.z;
    }
    RepositionChainNodes(moving, bar.MemberNumber);
    for (int32_t r = 1; r <= BarCount; ++r) {
        if (InSelectedMember(r, BarCount))
            AdjustMemberLoadsAfterLengthChange(r, oldLength[static_cast<size_t>(r)]);
        else
            AdjustBarLoadsAfterLengthChange(r, oldLength[static_cast<size_t>(r)]);
    }
    ProjectAllNodes();
    RepairAfterMove(moving, -1);
}

void MoveNodeOnto(int32_t N, int32_t M)
{
    UndoActionCode = kUndoNodeDialog;
    SaveUndoSnapshot();
    ApplyNodeMove(N, M);
}

void SetBarLength(int32_t B, double L)
{
    if (B < 1 || B > BarCount)
        return;
    UndoActionCode = kUndoBarDialog;
    SaveUndoSnapshot();
    // The end node moves: slope and direction are those seen from the start node, whatever point was
    // last double-clicked.
    ApplyBarGeometry(ReadBarGeometryFromStart(B), L);
}

} // namespace veltrik
