#pragma once
// The snow of one bar from the shape-coefficient profile of the roof segment that carries it. The
// Eurocode-family snow generators share this evaluation; each hands in its own load parameters and its
// own shape routine, which classifies a segment of the merged outline.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "climate/TSnowGenerator.h"

namespace veltrik {

// The snow situation of one roof segment (kinds: 0 none, 1 single slope, 2 and 3 the rising and falling
// side of a ridge, 4 and 5 the sides of a valley, 6 to 9 a drift against a higher part on the left or
// right, 10 higher parts on both sides).
struct TSnowShape {
    double MuStart = 0;
    int32_t ShapeKind = 0;
    double MuPeak = 0;
    double MuEnd = 0;
    double ZoneLength = 0;   // m along the slope from the segment start; 0: the whole segment
    double ZoneLength2 = 0;  // kind 10: where the right drift begins; 0 when the drifts meet
    double OverhangLoad = 0; // N per metre of eave
};

struct TSnowLoadParameters {
    double GroundSnowLoad = 0;      // sk, kN/m2
    double ThermalCoefficient = 1;  // Ct
    double ExposureCoefficient = 1; // Ce
    double Width = 1;               // width of building taken by the frame, m
};

// The shape routine: the merged outline row (1-based) to its snow situation; it reads OutlineTable,
// which holds the merged outline during the call.
using TSnowShapeRoutine = std::function<TSnowShape(int32_t MergedRow)>;

// Where a bar lies on the merged outline: the merged row that holds it, its own unmerged row and the
// frame S of its first and second node as they came.
struct TSnowBarPlace {
    int32_t MergedRow = 0;
    TOutlineRow Own;
    double SA = 0, SB = 0;
};

// Merges OutlineTable, finds the merged row of Bar and calls Use while the merged outline is in place;
// the unmerged outline is put back on every path. False (Use not called) for a column, a row that runs
// backwards, or a bar on no merged row.
bool WithMergedRowOfBar(const TSnowGenerator& Generator, int32_t Bar,
                        const std::function<void(const TSnowBarPlace&)>& Use);

// Fills the nine values of Bar (all 0 when it carries no snow). The line loads are
// s = mu * Ce * Ct * sk (EN 1991-1-3 (5.7)) times the width, in N/m on the plan length. OutlineTable is
// left as it was on every path.
void EvaluateSnowProfile(const TSnowGenerator& Generator, int32_t Bar, const TSnowLoadParameters& Parameters,
                         const TSnowShapeRoutine& Shape, TSnowPieceRecord& Values);

// A coefficient profile along a merged row as (S, mu) points in ascending S; two points at one S make a
// jump.
using TSnowPolyline = std::vector<std::pair<double, double>>;

// The nine values of the bar at Place from the coefficient profile of its plane: up to three linear
// pieces split where the profile bends inside the bar, each Factor * mu (N/m). Piece 1 lies at the
// reference end (the lower end of a sloping bar, the left end of a level one), Loads 7 and 8 are the
// piece ends along the bar from it; a piece's values are (toward node 1, toward node 2) on a slope and
// the other way round on a level bar. All zero when no piece carries load.
void PiecesFromPolyline(const TSnowBarPlace& Place, const TOutlineRow& Plane, const TSnowPolyline& Profile,
                        double Factor, TSnowPieceRecord& Loads);

} // namespace veltrik
