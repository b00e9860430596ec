#pragma once
// What the node and bar load dialogs do to the model once the user confirmed: each flagged node or bar
// (second selection flag; tie rods take no bar load) gets one new item at the end of its chain of
// CurrentLoadGroup, with a load-descent entry at the item's place in the chain, under one undo snapshot;
// then view 2 is redrawn and the results go. The dialogs only collect the typed values into the structs
// below. Values are in internal units (m, kN, kN/m, kNm) as typed, before any axis sign.

#include <cstdint>
#include <string>

namespace veltrik {

class TLastendaling;

// The bars the load commands apply to: the only bar with flag F set (-1 when none or several); the text
// of its length for the dialogs (numbered message 360; empty unless exactly one is flagged); the shortest
// flagged length (1e20 when none is flagged).
int32_t SoleFlaggedBar(int F);
std::string SoleBarLengthText(int F);
double ShortestFlaggedBarLength(int F);
// A bar pointing back in plan (plan angle beyond +-pi/2), or, vertical, pointing down.
bool PointsAgainstPlanDirection(int32_t Bar);
// Whether the ends of a local line load on Bar are entered from its end node: the bar runs towards -x,
// or, with no x extent, downwards (tolerance 1e-5). The direction of the load plays no part here; the
// local rules below treat the directions apart.
bool LocalLoadReversed(int32_t Bar, int Direction);

// A point force along global X (Direction 1) or Y (2), or a moment (3), at Distance from end 1 (Place
// -1) or at 1/n of each bar's length (Place = 1/n).
struct TBarPointLoadInput {
    int Direction = 2;
    double Magnitude = 0;
    double Distance = 0;
    double Place = -1;
    const TLastendaling* Composition = nullptr; // the load descent made in the dialog, or none
};

// How the position text of the point-load dialog reads: a length, "L/" followed by a number n (1/n; an n
// below 1 is taken as 1, with a beep), or neither.
enum class TPointPlaceText { Length, Fraction, FractionBelowOne, Invalid };
TPointPlaceText ReadPointPlace(const std::string& text, double& distance, double& place);
// A distance typed as a length must lie on every flagged bar: 0 .. ShortestFlaggedBarLength(2).
bool PointDistanceFits(double distance);
// Why a typed distance (Typed, in the length unit, in the field named Field) is refused: the shortest flagged
// bar it does not lie on, with its length.
std::string PointDistanceBeyondBarText(const std::string& Field, const std::string& Typed);

// A trapezoidal line load: along global X, Y or Z (Direction 1..3) per bar length (Projection 1) or per
// projected length (2), or, Local, perpendicular to the bar (local direction 2).
struct TBarLineLoadInput {
    int Direction = 2;
    int Projection = 1;
    bool Local = false;
    double A1 = 0, A2 = 0, Q1 = 0, Q2 = 0;
    const TLastendaling* Composition = nullptr;
};

// A trapezoidal line load along local axis 1, 2 or 3.
struct TBarLocalLineLoadInput {
    int Direction = 2;
    double A1 = 0, A2 = 0, Q1 = 0, Q2 = 0;
};

// Forces along global X and Y and a moment about Z on the flagged nodes.
struct TNodeLoadInput {
    double Fx = 0, Fy = 0, M = 0;
    const TLastendaling* Composition = nullptr;
};

// The values of a local line load item: V1..V4 by the reversal of the bar and the local direction.
void LocalLineLoadValues(int32_t Bar, int Direction, bool Reversed, double A1, double A2, double Q1, double Q2,
                         double Values[4]);

// Undo actions 21, 23, 23 and 18.
void ApplyBarPointLoad(const TBarPointLoadInput& In);
void ApplyBarLineLoad(const TBarLineLoadInput& In);
void ApplyBarLocalLineLoad(const TBarLocalLineLoadInput& In);
void ApplyNodeLoad(const TNodeLoadInput& In);

} // namespace veltrik

namespace veltrik {

// The kind of the active structure (single, repeating, slab); single when there is none. Repeating
// structures and slabs take their loads per metre of width.
int32_t ActiveStructureKind();
bool LoadsPerMetreWidth();

} // namespace veltrik
