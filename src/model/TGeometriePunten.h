#pragma once
// A growable list of points with a collinearity and a coplanarity test. The structure window fills it
// with both end nodes of every selected bar; the climatic-load buttons are enabled only when the points
// are coplanar.

#include <cstdint>
#include <vector>

#include "base/GeometryMath.h"

namespace veltrik {

class TVeltrikInterFaceForGeometrie;

class TGeometriePunten {
public:
    explicit TGeometriePunten(TVeltrikInterFaceForGeometrie* holder) : FHolder(holder) {}

    void AddPoint(const TVector3& P) { FPoints.push_back(P); }
    int32_t Count() const { return static_cast<int32_t>(FPoints.size()); }

    // True when every point lies on the line through the first point and the first point that differs
    // from it, within Tolerance (1e-10 without UseTolerance). Fewer than two distinct points: false.
    bool IsCollinear(bool UseTolerance, double Tolerance) const;
    // True when every point lies within 0.001 of the plane through the first point and two others that
    // span it; points that span no plane (one point, a line) are coplanar. An empty list is not.
    bool IsCoplanar() const;

private:
    std::vector<TVector3> FPoints;
    TVeltrikInterFaceForGeometrie* FHolder; // not owned
};

} // namespace veltrik
