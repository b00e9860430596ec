#include "input/StructureMouseEditing.h"

#include <cmath>
#include <algorithm>
#include <cstdlib>

#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "model/TInstellingen.h"
#include "base/MainWindowLink.h"
#include "base/ViewLink.h"
#include "input/DrawingPlane.h"
#include "input/MouseSnapping.h"
#include "input/NodeMerging.h"
#include "library/LibraryFiles.h"
#include "model/BarLoadTransfer.h"
#include "model/BarSplitting.h"
#include "model/EditBookkeeping.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "platform/Messages.h"
#include "views/DrawingPlaneUse.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"

namespace veltrik {

namespace {

constexpr double kPi = 3.14159265358979323846;

TPoint NodePixel(int32_t n)
{
    const TNodeRecord& node = *NodeTable[n];
    return {node.ScreenPoint[0][0], node.ScreenPoint[0][1]};
}

// The last visible node near Pixel in view 1, 0 when none.
int32_t NodeNear(TPoint Pixel)
{
    int32_t found = 0;
    for (int32_t n = 1; n <= NodeCount; ++n)
        if (NodeTable[n]->Visible && ScreenPointsNear(NodePixel(n), Pixel))
            found = n;
    return found;
}

// The last visible bar whose band in view 1 holds Pixel, 0 when none.
int32_t BarUnder(TPoint Pixel)
{
    int32_t found = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Visible && PixelOnBarInView(1, b, Pixel))
            found = b;
    return found;
}

void StoreLiveStructure()
{
    if (TGeometryCollection* project = FindGeometryCollection())
        if (TGeometry* geometry = project->ActiveGeometry())
            geometry->StoreFromModel();
    MainWindowLink().FillStructureList();
}

} // namespace

namespace {

std::string AxisName(char Axis)
{
    if (Instellingen) {
        TGlobaleAs& axes = Instellingen->GlobaleAs();
        return Axis == 'X' ? axes.XName() : Axis == 'Y' ? axes.YName() : axes.ZName();
    }
    return std::string(1, static_cast<char>(Axis - 'A' + 'a'));
}

void OrderedHint(char AxisA, double DistanceA, char AxisB, double DistanceB, std::string& Line1, std::string& Line2)
{
    const std::string a = "d" + AxisName(AxisA) + " = " + FormatQuantityShort(10001, std::fabs(DistanceA));
    const std::string b = "d" + AxisName(AxisB) + " = " + FormatQuantityShort(10001, std::fabs(DistanceB));
    Line1 = std::min(a, b);
    Line2 = std::max(a, b);
}

} // namespace

void DistanceHintTexts(const TPoint2D& A, const TPoint2D& B, int Type, std::string& Line1, std::string& Line2)
{
    const double du = B.x - A.x, dv = B.y - A.y;
    switch (Type) {
    case 2:
    case 4: OrderedHint('Y', dv, 'Z', du, Line1, Line2); break;
    case 3: OrderedHint('X', du, 'Y', dv, Line1, Line2); break;
    default: OrderedHint('X', du, 'Z', dv, Line1, Line2); break;
    }
}

void DistanceHintTexts3D(const TVector3& A, const TVector3& B, int GridOrientation, std::string& Line1,
                         std::string& Line2)
{
    const double dx = B.x - A.x, dy = B.y - A.y, dz = B.z - A.z;
    switch (GridOrientation) {
    case 1: OrderedHint('X', dx, 'Y', dy, Line1, Line2); break;
    case 2: OrderedHint('Y', dy, 'Z', dz, Line1, Line2); break;
    default: OrderedHint('X', dx, 'Z', dz, Line1, Line2); break;
    }
}

void SayWhyNoFreeEnd()
{
    constexpr int kNoPlaneInFreeView = 1230;
    constexpr int kGridSeenEdgeOn = 1231;
    // Every other condition of a drawing plane holds: only the direction of the view is in the way.
    const bool edgeOn = Instellingen && Instellingen->WorkOnActiveGrid && AnalyseModel && AnalyseModel->WorkOnGrids() &&
                        AnalyseModel->ActiveGridCount() == 1 && !ActiveGridPlaneNotEdgeOn(1);
    const int number = edgeOn ? kGridSeenEdgeOn : kNoPlaneInFreeView;
    ShowMessageBox(GetLanguageText(0, number, CurrentLanguage), "Veltrik", TMsgDlgType::mtInformation,
                   {TMsgDlgBtn::mbOK}, number);
}

TPoint LockRubberAngle(TPoint Start, TPoint End)
{
    const int dx = End.X - Start.X, dy = End.Y - Start.Y;
    if (dx == 0)
        return End; // straight above or below
    const double angle = std::atan(std::abs(static_cast<double>(dy)) / std::abs(static_cast<double>(dx))) * 180 / kPi;
    if (angle <= 15)
        return {End.X, Start.Y};
    if (angle > 75)
        return {Start.X, End.Y};
    if (angle > 30 && angle < 60) {
        const int half = (std::abs(dx) + std::abs(dy)) / 2;
        return {Start.X + (dx < 0 ? -half : half), Start.Y + (dy < 0 ? -half : half)};
    }
    return End;
}

TPoint2D LockPlaneAngle(const TPoint2D& Start, const TPoint2D& End)
{
    const double dx = End.x - Start.x, dy = End.y - Start.y;
    if (dx == 0)
        return End; // straight above or below
    const double angle = std::atan(std::abs(dy) / std::abs(dx)) * 180 / kPi;
    if (angle <= 15)
        return {End.x, Start.y};
    if (angle > 75)
        return {Start.x, End.y};
    if (angle > 30 && angle < 60) {
        const double half = (std::abs(dx) + std::abs(dy)) / 2;
        return {Start.x + (dx < 0 ? -half : half), Start.y + (dy < 0 ? -half : half)};
    }
    return End;
}

bool DrawnLineCrossesBar(const TPoint2D& Start, const TPoint2D& End, int32_t Bar, TPoint2D& Crossing)
{
    if (Bar < 1 || Bar > BarCount || !BarTable[Bar])
        return false;
    const TBarRecord& bar = *BarTable[Bar];
    const auto plane = [](int32_t n) {
        const TNodeRecord& node = *NodeTable[n];
        return ViewLink().ProjectToViewPlane(1, {node.X, node.Y, node.Z});
    };
    if (bar.StartNode < 1 || bar.StartNode > NodeCount || bar.EndNode < 1 || bar.EndNode > NodeCount)
        return false;
    const TPoint2D a = plane(bar.StartNode), b = plane(bar.EndNode);
    const double rx = End.x - Start.x, ry = End.y - Start.y; // the drawn line
    const double sx = b.x - a.x, sy = b.y - a.y;             // the bar
    const double cross = rx * sy - ry * sx;
    const double lengths = std::hypot(rx, ry) * std::hypot(sx, sy);
    // Lines less than a thousandth of a radian apart count as parallel: they meet nowhere to be seen.
    constexpr double kParallel = 1e-3;
    if (lengths == 0 || std::abs(cross) < kParallel * lengths)
        return false;
    const double u = ((a.x - Start.x) * ry - (a.y - Start.y) * rx) / cross; // along the bar, 0..1 on it
    if (!(u > 0 && u < 1))
        return false;
    Crossing = {a.x + u * sx, a.y + u * sy};
    // A line from an end of the bar crosses it there: that is no end on the bar.
    const double fromStart = std::hypot(Crossing.x - Start.x, Crossing.y - Start.y);
    return fromStart > 1e-9 * std::max(1.0, std::hypot(rx, ry)) &&
           (Crossing.x - Start.x) * rx + (Crossing.y - Start.y) * ry > 0;
}

// A free end drawn in a plane view lands on the drawing grid while one is in use.
void FreeEndPlanePoint(TPoint Pixel, TPoint2D& Plane)
{
    if (ViewProjectionType(1) != 1 && (SimpleGridActive() || AnyGridActive()))
        SnapScreenPointToPlane(1, Pixel, Plane);
    else
        ViewLink().ScreenToViewPlane(1, Pixel, Plane);
}

bool BarEndPoint(TPoint Pixel, bool PlaneUsable, bool BarsOnlyBetweenNodes, TPoint2D& Plane, TVector3& World)
{
    TVector3 world;
    if (const int32_t node = NodeNear(Pixel)) {
        const TNodeRecord& n = *NodeTable[node];
        world = {n.X, n.Y, n.Z};
    } else if (const int32_t bar = BarsOnlyBetweenNodes ? 0 : BarUnder(Pixel)) {
        TPoint2D under;
        ViewLink().ScreenToViewPlane(1, Pixel, under);
        if (!PointOnBarFromPlanePoint(under, bar, world))
            return false;
    } else if (PlaneUsable) {
        TPoint2D free;
        FreeEndPlanePoint(Pixel, free);
        DrawingPlaneToWorld(free, world);
    } else {
        return false;
    }
    World = world;
    Plane = ViewLink().ProjectToViewPlane(1, world);
    return true;
}

bool GridWorldPoint(TPoint Pixel, TVector3& World)
{
    if (!AnalyseModel || AnalyseModel->ActiveGridOrientation() < 0)
        return false;
    TPoint2D plane;
    ViewLink().ScreenToViewPlane(1, Pixel, plane);
    ViewPointToWorldOnGrid(1, AnalyseModel->ActiveGridOrientation(), plane, World,
                           SimpleGridActive() || AnyGridActive(), AnalyseModel->ActiveGridLevel());
    return true;
}

TPoint GridScreenPoint(TPoint Pixel)
{
    TVector3 world;
    if (ViewProjectionType(1) != 1 || !GridWorldPoint(Pixel, world))
        return Pixel;
    TPoint2D plane;
    double depth = 0;
    ProjectPointToView(1, world, plane, depth);
    TPoint out = Pixel;
    ViewPlaneToScreen(1, plane, out);
    return out;
}

TDrawnBarEnds ResolveDrawnBarEnds(TPoint Start, TPoint End, bool BarsOnlyBetweenNodes, bool Shift)
{
    TDrawnBarEnds e;
    e.StartNode = NodeNear(Start);
    e.EndNode = NodeNear(End);
    if (!e.StartNode && !BarsOnlyBetweenNodes)
        e.StartBar = BarUnder(Start);
    if (!e.EndNode && !BarsOnlyBetweenNodes)
        e.EndBar = BarUnder(End);
    if (e.StartNode)
        Start = NodePixel(e.StartNode);
    if (e.EndNode)
        End = NodePixel(e.EndNode);
    const auto nodePlane = [](int32_t n) {
        return ViewLink().ProjectToViewPlane(1, {NodeTable[n]->X, NodeTable[n]->Y, NodeTable[n]->Z});
    };
    if (e.StartNode)
        e.StartPlane = nodePlane(e.StartNode);
    else if (e.StartBar)
        ViewLink().ScreenToViewPlane(1, Start, e.StartPlane);
    else
        FreeEndPlanePoint(Start, e.StartPlane);
    if (e.EndNode) {
        e.EndPlane = nodePlane(e.EndNode);
    } else {
        // The end the mouse gave, held by Shift to the direction the rubber line showed; an end on a bar
        // goes where the drawn line crosses the bar, so that the line keeps its direction.
        if (e.EndBar)
            ViewLink().ScreenToViewPlane(1, End, e.EndPlane);
        else
            FreeEndPlanePoint(End, e.EndPlane);
        if (Shift)
            e.EndPlane = LockPlaneAngle(e.StartPlane, e.EndPlane);
        if (e.EndBar) {
            TPoint2D crossing;
            if (DrawnLineCrossesBar(e.StartPlane, e.EndPlane, e.EndBar, crossing)) {
                e.EndPlane = crossing;
            } else if (Shift) {
                // The held line misses the bar: its end is a free point of the drawing plane.
                e.EndBar = 0;
                FreeEndPlanePoint(End, e.EndPlane);
                e.EndPlane = LockPlaneAngle(e.StartPlane, e.EndPlane);
            } else {
                ViewLink().ScreenToViewPlane(1, End, e.EndPlane); // the bar's point under the mouse
            }
        }
        ViewLink().ViewPlaneToScreen(1, e.EndPlane, End);
    }
    e.Start = Start;
    e.End = End;
    return e;
}

TDrawBarResult DrawBarFromScreen(TPoint Start, TPoint End, bool PlaneUsable, bool BarsOnlyBetweenNodes, bool Shift)
{
    const TDrawnBarEnds ends = ResolveDrawnBarEnds(Start, End, BarsOnlyBetweenNodes, Shift);
    int32_t startNode = ends.StartNode, endNode = ends.EndNode;
    int32_t startBar = ends.StartBar, endBar = ends.EndBar;
    Start = ends.Start;
    End = ends.End;
    const TPoint2D startPlane = ends.StartPlane, endPlane = ends.EndPlane;
    const bool startHeld = startNode || startBar;
    // Ends that lie together make no node: the same node twice, or no node to join, and the beep says no
    // bar was drawn.
    if (ScreenPointsNear(Start, End))
        return SystemBeep(0), TDrawBarResult::Beeped;
    const bool endHeld = endNode || endBar;
    if (!PlaneUsable && !(startHeld && endHeld)) {
        SayWhyNoFreeEnd();
        return TDrawBarResult::NoDrawingPlane;
    }
    // The capacity is tested before anything is made or recorded: a half-made bar would leave orphan nodes.
    if (NodeCount > MaxNodeCountForNewBar || BarCount > MaxBarCountForNewBar) {
        ShowErrorNr(145);
        return TDrawBarResult::Full;
    }
    UndoActionCode = 1;
    SaveUndoSnapshot();
    if (!startNode && startBar)
        startNode = AddNodeOnBar(startPlane, startBar);
    else if (!startNode && PlaneUsable)
        startNode = AddNodeAtPlanePoint(startPlane);
    if (!endNode && endBar)
        endNode = AddNodeOnBar(endPlane, endBar);
    else if (!endNode && PlaneUsable)
        endNode = AddNodeAtPlanePoint(endPlane);
    if (!startNode || !endNode || startNode == endNode) {
        SystemBeep(0);
        return TDrawBarResult::Beeped;
    }
    int32_t bar = 0;
    if (!AddBar(startNode, endNode, 0, bar, true))
        return TDrawBarResult::Nothing;
    StoreLiveStructure();
    bool split = false;
    if (startBar) {
        SplitBarAtNode(startBar, startNode, true);
        split = true;
    }
    if (endBar) {
        if (startBar && endBar > startBar)
            --endBar;
        SplitBarAtNode(endBar, endNode, true);
        split = true;
    }
    if (ResolveNewBarOverlaps(startNode, endNode))
        split = true;
    if (split) {
        StoreLiveStructure();
        MainWindowLink().DiscardResults(0, -1);
    }
    MainWindowLink().RedrawWindow(1);
    RebuildUsedSectionsMenu();
    RebuildUsedMaterialsMenu();
    return TDrawBarResult::Added;
}

void MoveSelectedNodesInPlane(const TPoint2D& D, const std::vector<uint8_t>& SelectedBefore)
{
    const int type = ViewProjectionType(1);
    TVector3 move;
    if (type == 1) {
        TVector3 a, b;
        PlanePointToWorld(1, {0, 0}, true, a);
        PlanePointToWorld(1, D, true, b);
        move = {b.x - a.x, b.y - a.y, b.z - a.z};
    } else {
        switch (type) {
        case 2: move = {0, D.y, D.x}; break;
        case 3: move = {D.x, D.y, 0}; break;
        case 4: move = {0, D.y, -D.x}; break;
        case 5: move = {D.x, 0, D.y}; break;
        default: move = {D.x, 0, -D.y}; break;
        }
    }
    MoveSelectedNodes(move, SelectedBefore);
}

void MoveSelectedNodes(const TVector3& move, const std::vector<uint8_t>& SelectedBefore)
{
    // A drag that snapped back onto its start moves nothing: no undo step, the results and the saved state stay.
    if (move.x == 0 && move.y == 0 && move.z == 0)
        return;
    UndoActionCode = 5;
    SaveUndoSnapshot();
    for (int32_t n = 1; n <= NodeCount; ++n) {
        TNodeRecord& node = *NodeTable[n];
        const bool before = static_cast<size_t>(n) < SelectedBefore.size() && SelectedBefore[static_cast<size_t>(n)];
        if (!node.Selected[0] && !before)
            continue;
        node.Selected[0] = node.Selected[1] = node.Selected[2] = 1; // the merge acts on the selection
        node.X += move.x;
        node.Y += move.y;
        node.Z += move.z;
    }
    RepositionChainNodes(0, 0);
    ProjectAllViews();
    MergeDraggedNodes();
    for (int32_t b = 1; b <= BarCount; ++b)
        UpdateBarPointLoadPositions(b);
    StoreLiveStructure();
    MainWindowLink().DiscardResults(0, -1);
    MainWindowLink().UpdateControls();
}

TVector3 DisplacementInViewAxes(const TVector3& D, int Type)
{
    const bool x = Type == 1 || Type == 3 || Type == 5 || Type == 6;
    const bool y = Type >= 1 && Type <= 4;
    const bool z = Type == 1 || Type == 2 || Type == 4 || Type == 5 || Type == 6;
    return {x ? D.x : 0, y ? D.y : 0, z ? D.z : 0};
}

TSnappedEnd SnapStructurePoint(TPoint Pixel, const TSnappedEnd* From, bool Shift, bool NodesOnly, bool ToSelected)
{
    TSnapArgs a;
    a.View = 1;
    a.Mouse = Pixel;
    a.NoBars = NodesOnly;
    a.ToSelected = ToSelected;
    // A free point of a plane view goes to the drawing grid while one is in use (the free view puts it on
    // the active grid's plane by itself): the point under the mouse would be whatever the pixel gives, a
    // fraction of a grid step off the grid point beside it.
    a.GridRound = ViewProjectionType(1) != 1;
    // A bar's midpoint, and the foot of the perpendicular from where the line starts, take the point near
    // them: the marker says which.
    a.SnapExtras = true;
    if (From) {
        a.AngleLock = true;
        a.LockAllowed = Shift;
        a.PrevPixel = From->Pixel;
        ViewLink().ScreenToViewPlane(1, From->Pixel, a.PrevPlanePoint);
        a.PrevWorldPoint = From->World;
    }
    SnapMousePoint(a);
    TSnappedEnd e;
    e.Snapped = a.Found;
    e.Node = a.SnappedNode;
    e.Bar = a.SnappedBar;
    e.World = a.WorldPoint;
    e.Pixel = a.Mouse;
    e.Kind = a.Found ? a.SnapKind : SnapFree;
    e.Angle = a.BarAngle;
    return e;
}

TDrawBarResult DrawSnappedBar(const TSnappedEnd& Start, const TSnappedEnd& End, bool PlaneUsable)
{
    const bool startHeld = Start.Snapped && (Start.Node || Start.Bar);
    const bool endHeld = End.Snapped && (End.Node || End.Bar);
    // Ends that snapped together make no node: the same node twice, or no node to join, and the beep says
    // no bar was drawn.
    if (Start.Snapped && End.Snapped &&
        (ScreenPointsNear(Start.Pixel, End.Pixel) || (Start.Node && Start.Node == End.Node)))
        return SystemBeep(0), TDrawBarResult::Beeped;
    // Without a drawing plane an end snaps only to a node or a bar; any other end is said why.
    if (!PlaneUsable && !(startHeld && endHeld)) {
        SayWhyNoFreeEnd();
        return TDrawBarResult::NoDrawingPlane;
    }
    if (!Start.Snapped || !End.Snapped)
        return TDrawBarResult::Nothing;
    // The capacity is tested before anything is made or recorded: a half-made bar would leave orphan nodes.
    if (NodeCount > MaxNodeCountForNewBar || BarCount > MaxBarCountForNewBar) {
        ShowErrorNr(145);
        return TDrawBarResult::Full;
    }
    UndoActionCode = 1;
    SaveUndoSnapshot();
    auto nodeFor = [PlaneUsable](const TSnappedEnd& e) {
        if (e.Node)
            return e.Node;
        if (e.Bar || PlaneUsable)
            return AddModelNode(e.World);
        return 0;
    };
    const int32_t startNode = nodeFor(Start);
    const int32_t endNode = nodeFor(End);
    if (!startNode || !endNode || startNode == endNode) {
        SystemBeep(0);
        return TDrawBarResult::Beeped;
    }
    int32_t bar = 0;
    if (!AddBar(startNode, endNode, 0, bar, true))
        return TDrawBarResult::Nothing;
    StoreLiveStructure();
    int32_t startBar = Start.Node ? 0 : Start.Bar, endBar = End.Node ? 0 : End.Bar;
    if (startBar)
        SplitBarAtNode(startBar, startNode, true);
    if (endBar) {
        if (startBar && endBar > startBar)
            --endBar;
        SplitBarAtNode(endBar, endNode, true);
    }
    const bool resolved = ResolveNewBarOverlaps(startNode, endNode);
    if (startBar || endBar || resolved) {
        StoreLiveStructure();
        MainWindowLink().DiscardResults(0, -1);
    }
    MainWindowLink().RedrawWindow(1);
    RebuildUsedSectionsMenu();
    RebuildUsedMaterialsMenu();
    return TDrawBarResult::Added;
}

} // namespace veltrik
