// The pen of the result diagrams: lines gathered into polylines of one width and colour, so that the
// thousands of short segments of a large structure reach the device in few calls, and the projection of
// diagram points, affine for every view but the free view in perspective.

#include <vector>

#include "base/DrawingDevice.h"
#include "model/TInstellingen.h"
#include "views/ResultDiagramParts.h"
#include "views/ViewProjection.h"

namespace veltrik {

namespace {

// The segments drawn so far, per pen (width and colour) in the order the pens were first used; device
// points, two per segment.
struct TPenBatch {
    int Width = 1;
    TColor Colour = 0;
    std::vector<TPoint> Ends;
};

int g_Width = 1;
TColor g_Colour = 0x0000FF;
TPoint g_Position{};
// The device point of g_Position, when a line ended there: a polyline maps each point once.
TPoint g_DevicePosition{};
bool g_DevicePositionValid = false;
std::vector<TPenBatch> g_Batches;
size_t g_Current = 0; // the batch of the current pen, when valid
// The point lists of batches drawn, emptied but keeping their room for the next plot.
std::vector<std::vector<TPoint>> g_SpareEnds;

TPenBatch& CurrentBatch()
{
    if (g_Current < g_Batches.size() && g_Batches[g_Current].Width == g_Width &&
        g_Batches[g_Current].Colour == g_Colour)
        return g_Batches[g_Current];
    for (g_Current = 0; g_Current < g_Batches.size(); ++g_Current)
        if (g_Batches[g_Current].Width == g_Width && g_Batches[g_Current].Colour == g_Colour)
            return g_Batches[g_Current];
    std::vector<TPoint> ends;
    if (!g_SpareEnds.empty()) {
        ends = std::move(g_SpareEnds.back());
        g_SpareEnds.pop_back();
    }
    g_Batches.push_back({g_Width, g_Colour, std::move(ends)});
    return g_Batches.back();
}

} // namespace

void DiagramPenWidth(int W)
{
    g_Width = W;
}

void DiagramPenColour(TColor C)
{
    g_Colour = C;
}

void DiagramMoveTo(int32_t X, int32_t Y)
{
    g_Position = {X, Y};
    g_DevicePositionValid = false;
}

void DiagramLineTo(int32_t X, int32_t Y)
{
    std::vector<TPoint>& ends = CurrentBatch().Ends;
    const TPoint from = g_DevicePositionValid ? g_DevicePosition : DevMapPoint(g_Position.X, g_Position.Y);
    const TPoint to = DevMapPoint(X, Y);
    ends.push_back(from);
    ends.push_back(to);
    g_Position = {X, Y};
    g_DevicePosition = to;
    g_DevicePositionValid = true;
}

void FlushDiagramLines()
{
    for (TPenBatch& b : g_Batches) {
        if (b.Ends.empty() || !DeviceCanvas)
            continue;
        DevSetPenSize(b.Width, b.Width);
        DevSetPaletteColor(b.Colour);
        DeviceCanvas->Lines(b.Ends);
    }
    for (TPenBatch& b : g_Batches) {
        b.Ends.clear();
        g_SpareEnds.push_back(std::move(b.Ends));
    }
    g_Batches.clear();
    g_Current = 0;
    g_DevicePositionValid = false;
    DrawPendingValueLabels();
}

TAffineDiagramProjection AffineDiagramProjection;

void PrepareDiagramProjection()
{
    TAffineDiagramProjection& a = AffineDiagramProjection;
    a.Valid = false;
    const bool perspective = ViewProjectionType(3) == 1 && PerspectiveOn();
    const bool shown = !Instellingen || Instellingen->WindowShown(3);
    if (perspective || !shown || ViewScale(3, ViewProjectionType(3)) == 0)
        return;
    double depth = 0;
    ProjectPointToView(3, {0, 0, 0}, a.Origin, depth);
    const TVector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        TPoint2D p;
        ProjectPointToView(3, axes[i], p, depth);
        a.Column[i] = {p.x - a.Origin.x, p.y - a.Origin.y};
    }
    a.Scale = ViewScale(3, ViewProjectionType(3));
    a.PixelOrigin = ViewOrigin(3, ViewProjectionType(3));
    a.Valid = true;
}

void EndDiagramProjection()
{
    AffineDiagramProjection.Valid = false;
}

TPoint ViewDiagramPixel(const TPoint2D& P)
{
    TPoint s{};
    ViewPlaneToScreen(3, P, s);
    return s;
}

TDiagramPoint ViewDiagramPoint(const TVector3& World)
{
    TDiagramPoint p;
    double depth = 0;
    ProjectPointToView(3, World, p.Plane, depth);
    p.Pixel = ViewDiagramPixel(p.Plane);
    return p;
}

} // namespace veltrik
