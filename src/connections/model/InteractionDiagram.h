#pragma once
// A column base's M-N interaction polygon, drawn with its axes, and the design forces of its member
// checked against it.

#include <vector>

#include "connections/model/TNoeud.h"

namespace veltrik {

class ICanvas;

// Draws into (Left, Top)-(Right, Bottom) in device pixels; Scale is the caller's size factor (1 on the
// screen). With ShowLoads, each design force of a single-member connection is a cross, black inside the
// polygon and red outside. False when a drawn force lies outside; true otherwise, also when the rectangle
// or the polygon is too small to draw anything.
bool DrawInteractionDiagram(const TConnexion& connection, ICanvas& canvas, int32_t left, int32_t top, int32_t right,
                            int32_t bottom, double scale, bool showLoads);

// Whether (X, Y) lies inside or on the polygon of the first Count points (x = N, y = M), closed from the
// last point back to the first.
bool IsPointInPolygon(const std::vector<MNPoint>& points, int32_t count, double x, double y);

} // namespace veltrik
