#pragma once
// What the result-diagram routines share among themselves: the per-bar scratch and the helpers that read
// the station values of the series shown and place diagram points.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/GeometryMath.h"
#include "base/MathHelpers.h"
#include "platform/GraphicsTypes.h"
#include "views/ResultDiagrams.h"

namespace veltrik {

// Stations marked on the bar being drawn (a failed shear design).
extern std::array<bool, 11> StationMarks;

// Value Position of Bar's block of the series shown; 0 without a block.
double StationValue(int32_t Bar, int32_t Position);
// The 11 values from FirstPosition on.
TStationValues StationArray(int32_t Bar, int32_t FirstPosition);
// Slot 1..10 (N, Vy, Vz, Mt, My, Mz and the four fibre stresses), 0-based set Row.
TStationValues SlotArray(int32_t Bar, int Slot, int Row);
// A vertical bar whose end lies below its start.
bool BarDrawnDownwards(int32_t Bar);

struct TDiagramPoint {
    TPoint2D Plane;
    TPoint Pixel{};
};

// The pen of the diagrams: the lines are gathered per width and colour and reach the device together at
// FlushDiagramLines (at the end of a plot), followed by the value labels, which are kept until then. The
// pen is inline: a large frame draws hundreds of thousands of segments.
struct TDiagramPenState {
    int Width = 1;
    TColor Colour = 0x0000FF;
    TPoint Position{};
    // The device point of Position, when a line ended there: a polyline maps each point once.
    TPoint DevicePosition{};
    bool Mapped = false;
    // The device points of the batch of Width and Colour, once asked for.
    std::vector<TPoint>* Ends = nullptr;
};
extern TDiagramPenState DiagramPen;
// The batch of the pen's width and colour, made when the pen is first used.
std::vector<TPoint>& DiagramBatchEnds();

inline void DiagramPenWidth(int W)
{
    if (W != DiagramPen.Width) {
        DiagramPen.Width = W;
        DiagramPen.Ends = nullptr;
    }
}
inline void DiagramPenColour(TColor C)
{
    if (C != DiagramPen.Colour) {
        DiagramPen.Colour = C;
        DiagramPen.Ends = nullptr;
    }
}
inline void DiagramMoveTo(int32_t X, int32_t Y)
{
    DiagramPen.Position = {X, Y};
    DiagramPen.Mapped = false;
}
inline void DiagramLineTo(int32_t X, int32_t Y)
{
    TDiagramPenState& p = DiagramPen;
    std::vector<TPoint>& ends = p.Ends ? *p.Ends : DiagramBatchEnds();
    const TPoint from = p.Mapped ? p.DevicePosition : DevMapPointInline(p.Position.X, p.Position.Y);
    const TPoint to = DevMapPointInline(X, Y);
    ends.push_back(from);
    ends.push_back(to);
    p.Position = {X, Y};
    p.DevicePosition = to;
    p.Mapped = true;
}
void FlushDiagramLines();
// While set, FlushDiagramLines keeps the value labels for a later flush: the labels of one plot, whose kinds of
// bars are drawn and flushed in turn, are laid out together, so that they keep clear of each other.
extern bool DeferValueLabels;
// SetDiagramColour for the gathered lines alone, leaving the device as it is: the sides of a bar's
// diagram draw nothing directly.
void SetDiagramPenColour();
// Keeps a value label of Bar, meant to stand centred at Centre beyond the diagram's point Base as seen from the
// bar's axis point Tip, until the lines are drawn / draws the labels kept, the largest values (Weight, the
// magnitude) first.
void KeepValueLabel(const std::string& Text, TPoint Centre, TPoint Base, TPoint Tip, int32_t Bar, double Weight);
// Forgets the label texts formatted for the plot before (the units may have changed since).
void ForgetValueLabelTexts();
void DrawPendingValueLabels();
// The projection of diagram points into view 3, prepared once per plot (affine unless the free view is
// in perspective).
void PrepareDiagramProjection();
void EndDiagramProjection();

// The affine map from world points to plane points of view 3 and on to its pixels, when the view has
// one; kept here so that the hundreds of thousands of diagram points of a large frame are placed inline.
struct TAffineDiagramProjection {
    bool Valid = false;
    TPoint2D Origin;
    TPoint2D Column[3];
    double Scale = 0; // metres per pixel
    TPoint PixelOrigin{};
    // Numbers the projections prepared: a projection equal bit for bit to the one before keeps its number,
    // so that points placed by it can be kept from one plot to the next.
    uint64_t Generation = 0;
};
extern TAffineDiagramProjection AffineDiagramProjection;
// The pixel and the point of the general projection (ViewPlaneToScreen and ProjectPointToView of view 3).
TPoint ViewDiagramPixel(const TPoint2D& P);
TDiagramPoint ViewDiagramPoint(const TVector3& World);

// With an affine projection prepared: the plane vector of a world vector, and the pixel of a plane point
// (ViewPlaneToScreen of view 3 otherwise).
inline bool DiagramProjectionAffine()
{
    return AffineDiagramProjection.Valid;
}
inline TPoint2D DiagramPlaneVector(const TVector3& V)
{
    const TAffineDiagramProjection& a = AffineDiagramProjection;
    return {a.Column[0].x * V.x + a.Column[1].x * V.y + a.Column[2].x * V.z,
            a.Column[0].y * V.x + a.Column[1].y * V.y + a.Column[2].y * V.z};
}
inline TPoint DiagramPixel(const TPoint2D& P)
{
    const TAffineDiagramProjection& a = AffineDiagramProjection;
    if (!a.Valid)
        return ViewDiagramPixel(P);
    const double s = a.Scale;
    return {RoundNearestEven32(P.x / s) + a.PixelOrigin.X, a.PixelOrigin.Y - RoundNearestEven32(P.y / s)};
}
inline TDiagramPoint ProjectDiagramPoint(const TVector3& World)
{
    const TAffineDiagramProjection& a = AffineDiagramProjection;
    if (!a.Valid)
        return ViewDiagramPoint(World);
    TDiagramPoint p;
    p.Plane = {a.Origin.x + a.Column[0].x * World.x + a.Column[1].x * World.y + a.Column[2].x * World.z,
               a.Origin.y + a.Column[0].y * World.x + a.Column[1].y * World.y + a.Column[2].y * World.z};
    p.Pixel = DiagramPixel(p.Plane);
    return p;
}

void BeginBarDiagram(int32_t Bar);
// Local to world by the axes of the bar begun, where the projection is not affine.
TVector3 BarLocalToWorld(const TVector3& Local, const TVector3& Station);
// Station k (1..11) of Bar in world coordinates.
TVector3 StationPoint(int32_t Bar, int k);
TPoint NodePixel3(int32_t Node);
// Draws one side of a diagram through its diagram points D and axis points S (see BarDiagrams.cpp). With
// AlwaysClose (the displacement diagrams) the lines from the end nodes to the first and last diagram points
// are always drawn, and the upper side counts zero as positive.
void DrawDiagramSide(int32_t Bar, const TStationValues& Values, const std::array<TDiagramPoint, 11>& D,
                     const std::array<TDiagramPoint, 11>& S, int Sign, bool AlwaysClose = false);

} // namespace veltrik
