#pragma once
// The visible lines of one bar drawn as a straight prism: its section outline at the near end, the one at
// the far end, and the corner lines between them. Only the bar's own outlines hide each other; other bars
// do not. Everything is in integers: x and y in screen units (the caller works in fifths of a pixel), z the
// view depth × 1000 (greater = nearer).

#include <cstdint>
#include <vector>

namespace veltrik {

struct TOmtrekPunt {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;
    friend bool operator==(const TOmtrekPunt&, const TOmtrekPunt&) = default;
};
// Closed polygons; vertex k of a near polygon and vertex k of the same far polygon end one corner line.
using TMeerderePolygonen = std::vector<std::vector<TOmtrekPunt>>;
struct TLijn {
    int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const TLijn&, const TLijn&) = default;
};
using TMeerdereLijnen = std::vector<TLijn>;

// Fills Lines (cleared first) with the visible lines. Holes flags the polygons that are openings of the
// section; NoEndFace: a perspective eye between the two end planes, so that neither end face is seen.
// False when the outlines cannot be handled (lists that do not match, a coordinate out of range): the
// caller then draws the near outlines' edges instead.
bool HiddenLineOutlines(const TMeerderePolygonen& Near, const TMeerderePolygonen& Far, TMeerdereLijnen& Lines,
                        const std::vector<bool>& Holes, bool NoEndFace);
// Every edge of every polygon, the closing one included, in order.
void OutlineEdgesToLines(const TMeerderePolygonen& Polygons, TMeerdereLijnen& Lines);
void AddLine(TMeerdereLijnen& Lines, const TOmtrekPunt& A, const TOmtrekPunt& B);

// Geometry helpers, exposed for their tests.
double DirectionAngle(const TOmtrekPunt& P, const TOmtrekPunt& Q); // [0, 2π)
bool AngleInArc(double Start, double End, double A);
TOmtrekPunt StepTowards(const TOmtrekPunt& P, const TOmtrekPunt& Q, int32_t s);
bool PositiveOrientation(const TMeerderePolygonen& Polys);
bool IsFlatOutline(const TMeerderePolygonen& Polys);
// Pt is seen unless a vertex or an edge on its row (y) lies in front of it (z); x takes no part. Vertex K
// of polygon N (0-based; -1 none) is left out, and so is every vertex equal to Pt.
bool IsPointFrontmost(const TMeerderePolygonen& Polys, const TOmtrekPunt& Pt, int N, int K);

} // namespace veltrik
