#pragma once
// Does a set of model points lie in one plane, and where is that plane. The snow and wind generators
// fill it with the nodes of the chosen frame (they accept only a vertical frame and take the plane
// coordinates of every node as the frame's two-dimensional geometry); the diaphragm test uses it for
// its planarity check. Coordinates are model coordinates in m, y vertical.

#include "base/TAdvList.h"

namespace veltrik {

struct TGeometriePunt {
    double x = 0;
    double y = 0;
    double z = 0;
};

class TGeometrie {
public:
    void AddPoint(double X, double Y, double Z);
    // Frees the points and forgets the plane, the flags and both angles.
    void Clear();
    // Fits the plane A*x + B*y + C*z + D = 0 through the points and sets the flags and angles. Fewer
    // than two points have no plane.
    void Analyse();

    bool HasPlane() const { return FHasPlane; }
    bool IsPlanar() const { return FHasPlane && FPlanar; }
    bool AllCollinear() const { return FHasPlane && FAllCollinear; }
    // Orientation of the plane about the vertical axis, in (-pi/2, pi/2].
    double PlaneAngle() const { return FPlaneAngle; }
    // Angle of the plane's normal above the horizontal; 0 for a vertical plane.
    double Inclination() const { return FInclination; }
    // U along the plane (horizontal), V the height above the first point, W the distance from the plane
    // through the first point. Nothing is written when there is no plane.
    void ToPlaneCoordinates(double X, double Y, double Z, double& U, double& V, double& W) const;

    int32_t PointCount() const { return FPoints.Count(); }
    double A() const { return FA; }
    double B() const { return FB; }
    double C() const { return FC; }
    double D() const { return FD; }

private:
    const TGeometriePunt& Point(int32_t i) const { return *FPoints[i]; }
    void ComputeAngles();

    TAdvList<TGeometriePunt> FPoints;
    bool FHasPlane = false;
    double FA = 0, FB = 0, FC = 0, FD = 0;
    bool FAllCollinear = false;
    bool FPlanar = false;
    double FPlaneAngle = 0;
    double FInclination = 0;
};

} // namespace veltrik
