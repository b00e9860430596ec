// The pen of the result diagrams: lines gathered into polylines of one width and colour, so that the
// thousands of short segments of a large structure reach the device in few calls, and the projection of
// diagram points, affine for every view but the free view in perspective.

#include <cstring>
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

std::vector<TPenBatch> g_Batches;
size_t g_Current = 0; // the batch last asked for
// The point lists of batches drawn, emptied but keeping their room for the next plot.
std::vector<std::vector<TPoint>> g_SpareEnds;

} // namespace

TDiagramPenState DiagramPen;

std::vector<TPoint>& DiagramBatchEnds()
{
    const int w = DiagramPen.Width;
    const TColor c = DiagramPen.Colour;
    if (g_Current >= g_Batches.size() || g_Batches[g_Current].Width != w || g_Batches[g_Current].Colour != c) {
        for (g_Current = 0; g_Current < g_Batches.size(); ++g_Current)
            if (g_Batches[g_Current].Width == w && g_Batches[g_Current].Colour == c)
                break;
        if (g_Current == g_Batches.size()) {
            std::vector<TPoint> ends;
            if (!g_SpareEnds.empty()) {
                ends = std::move(g_SpareEnds.back());
                g_SpareEnds.pop_back();
            }
            g_Batches.push_back({w, c, std::move(ends)});
        }
    }
    // Adding a batch moves the others: only the pointer to the latest is kept.
    DiagramPen.Ends = &g_Batches[g_Current].Ends;
    return *DiagramPen.Ends;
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
    DiagramPen.Ends = nullptr;
    DiagramPen.Mapped = false;
    if (!DeferValueLabels)
        DrawPendingValueLabels();
}

bool DeferValueLabels = false;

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
    // The number of the last projection prepared stays while the projection stays the same.
    static TAffineDiagramProjection last;
    const bool same = last.Generation != 0 && std::memcmp(&last.Origin, &a.Origin, sizeof a.Origin) == 0 &&
                      std::memcmp(a.Column, last.Column, sizeof a.Column) == 0 &&
                      std::memcmp(&last.Scale, &a.Scale, sizeof a.Scale) == 0 &&
                      last.PixelOrigin.X == a.PixelOrigin.X && last.PixelOrigin.Y == a.PixelOrigin.Y;
    a.Generation = same ? last.Generation : last.Generation + 1;
    last = a;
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
