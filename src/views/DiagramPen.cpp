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

// The affine map from world points to plane points of view 3, when the view has one.
struct TAffineProjection {
    bool Valid = false;
    TPoint2D Origin;
    TPoint2D Column[3];
    double Scale = 0; // metres per pixel
    TPoint PixelOrigin{};
} g_Projection;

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
}

void DiagramLineTo(int32_t X, int32_t Y)
{
    std::vector<TPoint>& ends = CurrentBatch().Ends;
    const TPoint from = DevMapPoint(g_Position.X, g_Position.Y), to = DevMapPoint(X, Y);
    ends.insert(ends.end(), {from, to});
    g_Position = {X, Y};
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
    DrawPendingValueLabels();
}

void PrepareDiagramProjection()
{
    g_Projection.Valid = false;
    const bool perspective = ViewProjectionType(3) == 1 && PerspectiveOn();
    const bool shown = !Instellingen || Instellingen->WindowShown(3);
    if (perspective || !shown || ViewScale(3, ViewProjectionType(3)) == 0)
        return;
    double depth = 0;
    ProjectPointToView(3, {0, 0, 0}, g_Projection.Origin, depth);
    const TVector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        TPoint2D p;
        ProjectPointToView(3, axes[i], p, depth);
        g_Projection.Column[i] = {p.x - g_Projection.Origin.x, p.y - g_Projection.Origin.y};
    }
    g_Projection.Scale = ViewScale(3, ViewProjectionType(3));
    g_Projection.PixelOrigin = ViewOrigin(3, ViewProjectionType(3));
    g_Projection.Valid = true;
}

bool DiagramProjectionAffine()
{
    return g_Projection.Valid;
}

TPoint2D DiagramPlaneVector(const TVector3& V)
{
    const TAffineProjection& a = g_Projection;
    return {a.Column[0].x * V.x + a.Column[1].x * V.y + a.Column[2].x * V.z,
            a.Column[0].y * V.x + a.Column[1].y * V.y + a.Column[2].y * V.z};
}

TPoint DiagramPixel(const TPoint2D& P)
{
    if (!g_Projection.Valid) {
        TPoint s{};
        ViewPlaneToScreen(3, P, s);
        return s;
    }
    const double s = g_Projection.Scale;
    return {RoundHalfEven(P.x / s) + g_Projection.PixelOrigin.X, g_Projection.PixelOrigin.Y - RoundHalfEven(P.y / s)};
}

void EndDiagramProjection()
{
    g_Projection.Valid = false;
}

TDiagramPoint ProjectDiagramPoint(const TVector3& World)
{
    TDiagramPoint p;
    if (g_Projection.Valid) {
        const TAffineProjection& a = g_Projection;
        p.Plane = {a.Origin.x + a.Column[0].x * World.x + a.Column[1].x * World.y + a.Column[2].x * World.z,
                   a.Origin.y + a.Column[0].y * World.x + a.Column[1].y * World.y + a.Column[2].y * World.z};
    } else {
        double depth = 0;
        ProjectPointToView(3, World, p.Plane, depth);
    }
    p.Pixel = DiagramPixel(p.Plane);
    return p;
}

} // namespace veltrik
