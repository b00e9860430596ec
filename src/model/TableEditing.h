#pragma once
// Making nodes and bars: the one place where new records enter the node and bar tables, with the values
// every writer of the tables keeps, and the resets of a bar's properties. These routines take no undo
// snapshot; the editing commands that call them do, and check the table capacity first (text 145); the
// refusal below at a full table is only the last guard.

#include <cstdint>

#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

struct TBarRecord;
struct TFixedSectionRecord;

// Two nodes this close are one point for a new bar (m).
constexpr double CoincidentNodeDistance = 1e-9;
// Screen points this close (pixels, per axis) are one point.
constexpr int32_t NearScreenPixels = 3;

// The highest member (chain) number handed out, as the design settings of the model file hold it; a bar
// made without a template takes the next one.
int16_t& MemberGroupCounter();
// The member number a bar that starts a member of its own takes: the counter plus one while that fits
// the counter's 16 bits; once the counter stands at 32767, the smallest positive number no bar of the
// live structure uses (the counter stays).
int32_t NextMemberGroupNumber();

// Adds a node at a world point (m) and returns its number, the new NodeCount. The node is projected into
// the three views. 0 with message 145 when the table is full.
int32_t AddModelNode(const TVector3& P);
inline int32_t AddModelNode(double x, double y, double z)
{
    return AddModelNode(TVector3{x, y, z});
}

// An existing node within the length resolution of P (the highest-numbered when several are), or a new
// node at P. A new node copies the record of node Template (0: none) without its loads and selection.
int32_t FindOrAddNode(const TVector3& P, int32_t Template);

// Adds a bar between nodes A and B, stored from the lower to the higher number, and gives its number in
// NewBar. False when A and B coincide (NewBar unchanged) or when a bar already runs from min(A, B) to
// max(A, B) (NewBar = that bar). With Template (a bar number, 0 for none) the new bar copies the
// template's record, its end values swapped when it runs against the template's direction (A > B);
// without, it takes the defaults of a new bar and the next member number. Discard drops the results.
bool AddBar(int32_t A, int32_t B, int32_t Template, int32_t& NewBar, bool Discard);

// Writes the empty fixed section record of a bar without section: group "@P@", name "?", material "?".
void SetEmptyFixedSection(TFixedSectionRecord& record);

// Fills node N's plane point and pixel in each of the three views from its world point.
void ProjectNodeToViews(int32_t N);

// The smallest length step the user can see (quantity 10001 and its decimals) in m; 0.001 on failure.
double QuantityResolution(int Code);

// |A.X - B.X| <= 3 and |A.Y - B.Y| <= 3.
bool ScreenPointsNear(const TPoint& A, const TPoint& B);

// Whether bar Bar's section is drawn mirrored, by the direction of the bar: straight down, or backwards
// in plan.
bool MirrorFromDirection(int32_t Bar);

// Back to the properties of a new bar (buckling lengths, taper, eccentricities, rotation, orientation
// point, section, connections; mirroring by direction); end springs, member and loads stay. Returns the
// new mirroring.
bool ResetBarProperties(int32_t Bar);

// The design settings of a bar back to those of a new bar: the buckling lengths about both axes and the two
// lateral-buckling lengths the bar's own (factor 1 on the length), the two lateral-buckling factors 1. The
// section, taper, orientation, eccentricities, connections, end springs, member and loads stay: a change of
// the structure's kind names only the design settings to the engineer.
void ResetBarDesignSettings(int32_t Bar);
void ResetAllBarDesignSettings();
// Bar has a design setting of its own (one that ResetBarDesignSettings would change).
bool BarHasOwnDesignSettings(int32_t Bar);

// 6 per node less the supported freedoms (a restraint or a spring: magnitude above 0.001).
int32_t CountFreeFreedoms();

// Called once per bar before some edits; does nothing.
void EmptyBarHook(int32_t Bar);

// Turns a bar's end-bound values round (taper, releases, connections) and mirrors its orientation, as when
// the bar is drawn from its other end.
struct TBarRecord;
void SwapBarEndValues(TBarRecord& bar);

} // namespace veltrik
