#pragma once
// The coordinate base of the three structure views. Each view has a projection type (1 the free 3D view
// turned by rotation and elevation, 2..6 the side, front and plan views), a viewing direction and, per
// projection type, a zoom: the pixel of the plane origin, the metres per pixel and the world window the
// view shows. The state lives in the model block's view record (ModelViewState), so that it is saved with
// the structure; every node record caches its plane point, depth and pixel per view.
//
// World coordinates are metres with y up. Plane points (u, v) have u to the right and v upwards; pixels
// grow to the right and downwards. A greater depth lies nearer to the viewer.

#include <cstdint>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"
#include "views/ViewPlanes.h"

namespace veltrik {

struct TNodeRecord;

// The point the eye of the free views looks at, relative to the view centre; one for all views.
extern TVector3 ViewTargetPoint;

// Rounds to the nearest integer, halves to even: the rounding of every drawing coordinate.
int32_t RoundHalfEven(double v);

// ---- the view state (views 1..3, projection types 1..6; a value out of range reads 0 and is not written)
void SetViewProjectionType(int View, int Type);
double ViewScale(int View, int Type);
void SetViewScale(int View, int Type, double Scale);
TPoint ViewOrigin(int View, int Type);
void SetViewOrigin(int View, int Type, TPoint Origin);
struct TWorldWindow {
    double Left = 0, Bottom = 0, Right = 0, Top = 0;
};
TWorldWindow ViewWorldWindow(int View, int Type);
void SetViewWorldWindow(int View, int Type, const TWorldWindow& W);
double ViewRotation(int View);  // degrees, about the vertical axis
double ViewElevation(int View); // degrees
double ViewCameraDistance(int View);
void SetViewAngles(int View, double Rotation, double Elevation);
void SetViewCameraDistance(int View, double Distance);
TMatrix4 ViewMatrix(int View);
void SetViewMatrix(int View, const TMatrix4& M);
bool PerspectiveOn();
// The state of a fresh start: types 3, 3, 1; rotation 30, elevation 15, distance 100; grid spacings 1;
// scales 0 (nothing drawn until a fit); the matrices built.
void SetViewDefaults();
// Copies the whole state of view From (type, zooms of all six types, angles, distance, matrix, scroll
// positions, every node's projection and selection, the view centre) into view To.
void CopyViewState(int From, int To);

// ---- projection
// Rebuilds the view's matrix from its projection type and angles; an unknown type keeps the matrix.
void SetUpViewTransform(int View);
// Plane point and depth of a world point in View (the free view works relative to the view centre).
void ProjectPointToView(int View, const TVector3& World, TPoint2D& Plane, double& Depth);
// The projection and pixel scale of one view, read once for many points (the solid drawing places
// thousands of section corners): the same results as ProjectPointToView and ViewPlaneToScreen.
class TViewProjector {
public:
    explicit TViewProjector(int View);
    void Project(const TVector3& World, TPoint2D& Plane, double& Depth) const;
    // S is left as it is when the view's window is not shown or its scale is 0.
    void ToScreen(const TPoint2D& P, TPoint& S) const;

private:
    TMatrix4 FMatrix;
    TVector3 FCentre;
    bool FPerspective = false;
    double FEyeDistance = 0;
    bool FScreen = false;
    double FScale = 0;
    TPoint FOrigin{};
};
// Fills the node's plane point and depth of View.
void ProjectNodeToView(int View, TNodeRecord& Node);
// A point of a perspective view at or behind the eye: it is left out of the drawing.
bool BehindEye(int View, double Depth);
void ProjectView(int View); // every node, then its pixel
void ProjectAllViews();
void UpdateNodeScreenPositions(int View);

// ---- plane and pixels (the view's current projection type unless one is passed)
// S is left as it is when the view's window is not shown or its scale is 0.
void ViewPlaneToScreen(int View, const TPoint2D& P, TPoint& S);
int32_t PlaneXToScreen(int View, double U); // 0 for scale 0, like its siblings
int32_t PlaneYToScreen(int View, double V);
int32_t PlaneXToScreenFor(int View, int Type, double U);
int32_t PlaneYToScreenFor(int View, int Type, double V);
void ScreenToViewPlane(int View, const TPoint& S, TPoint2D& P);
double ScreenXToPlane(int View, int32_t X);
double ScreenYToPlane(int View, int32_t Y);
// The plane length of X pixels from the origin scaled for the arrows of the load (view 2) or reaction
// (views 1 and 3) pictures: times the longest arrow over 20 pixels.
double ScaledScreenXToPlane(int View, int32_t X);

// ---- plane to world and snapping
// The world point of plane point P on a horizontal (PlaneKind 0: y = Level), X-Y (1: z = Level) or Y-Z
// (2: x = Level) plane; other kinds take y = 0. Solved from the first two rows of the view matrix; a
// singular system (determinant at most 1e-5) keeps the free coordinates at the view centre; a perspective
// view gives the origin. With Snap the result goes to the active grids or the simple grid.
void ViewPointToWorldOnGrid(int View, int PlaneKind, const TPoint2D& P, TVector3& W, bool Snap, double Level);
// The nearest point of the active grids (a later grid wins only when strictly nearer); false, W unchanged,
// when no grid is active. GridValue receives the winning distance.
bool SnapWorldPointToGrids(TVector3& W, double& GridValue);
bool SnapScreenPointToGrids(int View, const TPoint& S, TVector3& W);
bool SnapPlanePointToGrids(int View, const TPoint& S, TPoint2D& P);
void SnapScreenPointToPlane(int View, const TPoint& S, TPoint2D& P);
void SnapScreenPointToWorld(int View, const TPoint& S, TPoint2D& P, TVector3& W);
bool AnyGridVisible();
// Widens a world window by the projected corners of every grid of the model.
void ExtendWindowByGrids(int View, double& Left, double& Bottom, double& Right, double& Top);

// Installs the views' answers to what the model's drawable objects ask of them (ViewLink).
void InstallViewLink();

} // namespace veltrik
