#pragma once
// The geometry and section helpers that every joint recogniser shares, and the rules they have in
// common: far ends and directions of the bars at the joint node, hinges at the node, the axis angle of a
// bar against the joint plane, the angle tolerances of the connection preferences in radians, and the
// copies of a bar's section into the joint's members.
//
// The tolerances are the program's own: a value agrees with another within t when |x - y| < t (strict),
// and the angle constants are the literals the stored joints were made with (pi = 3.1415926535898).
// A recogniser builds a joint for the connection program and the library; the joints stored there were
// recognised with these very rules, so a rule loosened or tightened here would stop stored joints from
// being found again.

#include <cstdint>
#include <stdexcept>

#include "base/GeometryMath.h"

namespace veltrik {

class TBarre;
class TTubeFC;
struct TBarRecord;

namespace recognition {

constexpr double kPi = 3.1415926535898;
constexpr double kHalfPi = 1.5707963267949;
constexpr double kTwoPi = 6.2831853071796;
constexpr double kTenDegrees = 0.17453292519943333;
constexpr double kHundredSeventyDegrees = 2.9670597283903667;
// Tolerance of the axis-angle tests and of most angle sums (radians).
constexpr double kAngleTolerance = 0.01;
// Section dimensions and heights alike (mm).
constexpr double kSectionTolerance = 0.01;
// An end spring or a support value within this of 0 is a hinge or a free direction.
constexpr double kHingeTolerance = 0.01;
// What AngleBetween gives when the angle cannot be formed; no recogniser test accepts it.
constexpr double kAngleFailed = 1e99;
// Numbered text shown when an angle cannot be formed.
constexpr int MsgAngleFailed = 530;

// A bar bends in the joint plane when its axis angle is pi/2, shows its weak axis to it at 0.
inline bool AxisInPlane(double a) { return a > kHalfPi - kAngleTolerance && a < kHalfPi + kAngleTolerance; }
inline bool AxisAcross(double a) { return a > -kAngleTolerance && a < kAngleTolerance; }
// Strictly between 10 and 170 degrees.
inline bool WithinOpenWindow(double B) { return B > kTenDegrees && B < kHundredSeventyDegrees; }

// Raised by the helpers for a direction or plane normal of zero length (three far ends on one line
// give no joint plane); the recogniser's guard reports it and refuses the joint.
class EJointGeometry : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

TVector3 Minus(const TVector3& a, const TVector3& b);
TVector3 CrossProduct(const TVector3& a, const TVector3& b);
double DotProduct(const TVector3& a, const TVector3& b);
double VectorLength(const TVector3& v);

// Bar's record; raises EJointGeometry for a number outside the table.
const TBarRecord& RecordOfBar(int32_t Bar);
// The coordinates of node N (metres).
TVector3 NodeCoordinates(int32_t Node);
// The end node of Bar that is not Node: its end node when Node is its start node, else its start node.
int32_t FarEndNode(int32_t Bar, int32_t Node);
TVector3 FarEnd(int32_t Bar, int32_t Node);
// The vector from Node to the far end of Bar (not normalised).
TVector3 BarDirection(int32_t Bar, int32_t Node);
// The unit vector from Node to the far end of Bar (a column member's direction).
TVector3 UnitBarDirection(int32_t Bar, int32_t Node);
// The bar's end rotation spring of the second pair (BendingReleaseY) at the end that lies at Node (the
// start value when Node is its start node, else the end value) is a hinge: within 0.01 of 0.
bool HingedAtNode(int32_t Bar, int32_t Node);
// The same spring at the bar's far end.
bool HingedAtFarEnd(int32_t Bar, int32_t Node);
int ShapeOf(int32_t Bar);
// Dimension K (1..10) of the bar's fixed section record.
double DimensionOf(int32_t Bar, int K);
bool IsTapered(int32_t Bar);
// Distance between the bar's two end nodes (metres).
double BarLengthBetweenEnds(int32_t Bar);

// Whether C lies on the line through A and B: the three cross products of u = B - A and v = C - A
// vanish within 0.001. The tolerance is on products of coordinate differences (square metres), so the
// distance allowed off the line shrinks as the bars get longer.
bool AreCollinear(const TVector3& A, const TVector3& B, const TVector3& C);
// The unit vector of the bar's local section axis (towards its orientation point), each component
// rounded to a multiple of 0.000001 (halves to even).
TVector3 BarOrientationVector(int32_t Bar);
// The angle between two directions, 0 to pi. Directions alike within 0.001 per unit component give 0;
// opposite ones pi when PiForOpposite, else 0; a cosine within 0.01 of 0 gives exactly pi/2. A zero
// direction raises EJointGeometry; a cosine that is not a number shows text 530 and gives 1e99.
double AngleBetween(const TVector3& A, const TVector3& B, bool PiForOpposite);
// |AngleBetween(BarOrientationVector(Bar), Normal, False)|: pi/2 when the bar bends in the joint plane,
// 0 when its section axis stands across it.
double AxisAngle(int32_t Bar, const TVector3& Normal);

// The height of Bar at Node: for a tapered bar its start height at its start node, else its end height;
// for any other bar dimension 2 of its section.
double BarHeightAt(int32_t Bar, int32_t Node);
// Two I sections alike at the node: dimensions 1, 3, 4 and 5 and the heights at the node within 0.01.
bool SameISectionAtNode(int32_t BarA, int32_t BarB, int32_t Node);
// Same shape code and all ten dimensions within 0.001.
bool SameSectionShape(int32_t BarA, int32_t BarB);
// The length (metres) of the member that leaves Node along Bar: Bar and the bars that continue it in a
// straight line with the same section, found in table order.
double MemberLengthFromNode(int32_t Node, int32_t Bar);

// The member's section becomes a copy of its first bar's section (the shared section object for a user
// polygon, else the fixed record; the material of the shared object when the bar has one). A tapered bar
// ending at Node gives its height at Node, or with UseSmallerHeight the smaller of its two heights.
void CopyBarSectionToMember(TBarre& Member, int32_t Node, bool UseSmallerHeight);
// The tube member's section becomes a copy of its first bar's (the shared object when there is one,
// else the fixed record); a rotated rectangular hollow section has its two sizes and two thicknesses
// exchanged. Set the first bar and the rotated flag before.
void CopyBarSectionToTube(TTubeFC& Tube);

// The two tolerances of the connection preferences, read afresh from the ini file, in radians
// (degrees x 3.1415926535898 / 180).
double PinnedTolerance();
double VerticalTubeTolerance();
double DegreesToRadians(double Degrees);

} // namespace recognition
} // namespace veltrik
