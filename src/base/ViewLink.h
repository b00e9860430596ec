#pragma once
// What the model's drawable objects (grids, diaphragms) ask of the three structure views: projecting a
// model point into a view, the view's scale, its plane-to-pixel mapping and back, its text size, and its
// helpers for turned texts and dimension lines. The views install their implementation; without one the
// silent defaults below answer (a front view of scale 0, so that nothing is drawn and nothing fails).
// Views are numbered 1 to 3.

#include <string>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

class ICanvas;

class IViewLink {
public:
    virtual ~IViewLink() = default;

    // The view-plane coordinates (u, v) of a model point: the view's projection of a node record.
    virtual TPoint2D ProjectToViewPlane(int view, const TVector3& world) { return {world.x, world.y}; }
    // The pixel of a view-plane point; Pixel is left as it is when the view is hidden or its scale is 0.
    virtual void ViewPlaneToScreen(int view, const TPoint2D& plane, TPoint& pixel) {}
    // The view-plane point of a pixel.
    virtual void ScreenToViewPlane(int view, const TPoint& pixel, TPoint2D& plane) {}
    // The model point of a view-plane point on the view's working plane (with UseGrid: the active grid's
    // plane); World is left as it is when the view cannot tell.
    virtual void PlanePointToWorld(int view, const TPoint2D& plane, bool useGrid, TVector3& world) {}
    // The model point on the plane of a grid (Orientation 0 horizontal, 1 X-Y, 2 Y-Z; at Level along its
    // normal) under a view-plane point of a free 3D view; World is left as it is when the view cannot tell.
    virtual void ViewPointToWorldOnGrid(int view, int orientation, const TPoint2D& plane, double level, bool flag,
                                        TVector3& world)
    {
    }
    // Rounds the view-plane point under Pixel to the drawing grid's steps and gives it with its model
    // point; both are left as they are when the view has no drawing grid.
    virtual void SnapToDrawingGrid(int view, const TPoint& pixel, TPoint2D& plane, TVector3& world) {}
    // False when the view looks at the plane of a plane structure edge-on (within 1 degree).
    virtual bool IsViewNotEdgeOn(int view) { return true; }
    // The current scale (plane units per pixel) of the view; a view whose scale is not positive draws
    // nothing.
    virtual double ViewScale(int view) { return 0; }
    // The size of the texts in the views.
    virtual int ViewFontSize() { return 10; }

    // Text centred on Point (drawing units), turned by Angle (radians), never upside down; KeepUpright
    // makes a text that would read downwards read upwards.
    virtual void DrawAngledText(ICanvas& canvas, TPoint point, const std::string& text, bool useCanvasFont,
                                bool keepUpright, bool transparent, TColor colour, double angle)
    {
    }
    // A dimension line from P1 to P2 (drawing units) with Value formatted for quantity 10000 + Quantity
    // and its unit, black when Black is set, else in the pen colour.
    virtual void DrawDimension(ICanvas& canvas, TPoint p1, TPoint p2, bool black, int quantity, double value) {}
};

IViewLink& ViewLink();
IViewLink* SetViewLink(IViewLink* link); // not owned; nullptr restores the defaults; returns the previous

} // namespace veltrik
