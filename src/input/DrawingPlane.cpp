#include "input/DrawingPlane.h"

#include <cmath>

#include "base/ViewLink.h"
#include "model/BarGeometry.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"

namespace veltrik {

namespace {

constexpr int kFreeView = 1;
constexpr double kEndOnPlaneLength = 1e-9; // m

TPoint2D NodePlanePoint(int32_t node, int view)
{
    const TNodeRecord& n = *NodeTable[node];
    return {n.ViewPlane[view - 1][0], n.ViewPlane[view - 1][1]};
}

} // namespace

void DrawingPlaneToWorld(const TPoint2D& Q, TVector3& P)
{
    PlanePointToWorld(1, Q, true, P);
}

bool PointOnBarInView(const TPoint2D& Q, int32_t Bar, int View, TVector3& P, double GridLevel, int GridOrientation)
{
    const TBarRecord& bar = *BarTable[Bar];
    TPoint2D q = Q;
    if (ViewProjectionType(View) == kFreeView) {
        // A free view's point first goes to the grid plane and back into the view's plane.
        TVector3 onGrid;
        ViewLink().ViewPointToWorldOnGrid(View, GridOrientation, Q, GridLevel, true, onGrid);
        q = ViewLink().ProjectToViewPlane(View, onGrid);
    }
    const TPoint2D s = NodePlanePoint(bar.StartNode, View);
    const TPoint2D e = NodePlanePoint(bar.EndNode, View);
    const double planeLength = Distance2D(s.x, s.y, e.x, e.y);
    if (planeLength < kEndOnPlaneLength)
        return false;
    const double t = Distance2D(q.x, q.y, s.x, s.y) / planeLength;
    const TVector3 a = NodePoint(bar.StartNode), b = NodePoint(bar.EndNode);
    P = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
    return true;
}

bool PointOnBarFromPlanePoint(const TPoint2D& Q, int32_t Bar, TVector3& P)
{
    return PointOnBarInView(Q, Bar, 1, P, AnalyseModel->ActiveGridLevel(), AnalyseModel->ActiveGridOrientation());
}

int32_t AddNodeAtPlanePoint(const TPoint2D& Q)
{
    TVector3 p;
    DrawingPlaneToWorld(Q, p);
    return AddModelNode(p);
}

int32_t AddNodeOnBar(const TPoint2D& Q, int32_t Bar)
{
    TVector3 p;
    if (!PointOnBarFromPlanePoint(Q, Bar, p))
        return 0;
    return AddModelNode(p);
}

bool PlaceNodeOnBar(int32_t Node, const TPoint2D& Q, int32_t Bar)
{
    TVector3 p;
    if (!PointOnBarFromPlanePoint(Q, Bar, p))
        return false;
    TNodeRecord& n = *NodeTable[Node];
    n.X = p.x;
    n.Y = p.y;
    n.Z = p.z;
    n.ViewPlane[0][0] = Q.x;
    n.ViewPlane[0][1] = Q.y;
    ProjectNodeToViews(Node);
    return true;
}

} // namespace veltrik
