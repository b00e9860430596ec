#pragma once
// Local axes of a bar: x from its start to its end node, y and z fixed by its rotation angle about that
// axis (or, for data exchange, by an orientation point), and the matrix taking local points to the world.

#include <cstdint>

#include "base/GeometryMath.h"

namespace veltrik {

struct TBarRecord;

// The point that fixes a bar's local axes.
TVector3 ComputeOrientationPoint(const TVector3& Start, const TVector3& End, double Angle);
void ComputeOrientationPointXYZ(double x1, double y1, double z1, double x2, double y2, double z2, double Angle,
                                double& x, double& y, double& z);
// Rz(az) · Ry(ay) · Rx(ax) · v.
TVector3 RotateVector(const TVector3& v, double ax, double ay, double az);
// Rx(ax) · Ry(ay) · Rz(az) · v; the flag does not change the result.
TVector3 RotateVectorGuarded(const TVector3& v, bool Flag, double ax, double ay, double az);
// Equal x and z and different y at the two ends; false for a number outside 1..BarCount.
bool IsVerticalBar(int32_t BarNr);
// Local to world, the local origin placed at Origin: T × P × S × R.
TMatrix4 BarTransform(int32_t BarNr, const TVector3& Origin);
TMatrix4 BarRecordTransform(const TBarRecord& Bar, const TVector3& Origin);
// Sets bar B's roll (its rotation angle) so that its local z axis points along P, a direction at right
// angles to the bar; the angle lies in (-pi, pi]. A vertical bar (|cos slope| < 1e-6) takes the angle from
// the vector's x and z and, pointing down, turns it as its mirror flag says. The importers set the roll of
// a bar they read from its orientation point this way; a number outside 1..BarCount changes nothing.
void SetBarRollFromDirection(const TVector3& P, int32_t B);
// A plus the unit normal of the plane through A, B and C: unit(C − A) × unit(B − A), normalised.
TVector3 PlaneNormalPoint(const TVector3& A, const TVector3& B, const TVector3& C);
// The slope Beta and plan angle Alpha of bar B (Alpha 0 for a vertical bar).
void BarSlopeAndPlanAngle(int32_t B, double& Alpha, double& Beta);
// True when the bar points towards -x in plan, or, when vertical, downwards.
bool IsBarUpsideDown(int32_t B);
// Rows 1..3: the bar's local x, y and z axes in world coordinates; the last column -Origin.
void BarAxesMatrix(int32_t B, const TVector3& Origin, TMatrix4& M);
// The bending axis of bar B in the plane XY of a plane frame: 0 its local y, 1 its local z (the local axis
// nearer to global Z).
int InPlaneBendingAxis(int32_t B);
// The local axis (0 y, 1 z) whose buckling length the buckling-length run computed for an unbraced frame, so
// that the bar buckles about it in a sway mode; -1 when neither length is such (entered, braced, none).
int SwayBucklingAxis(int32_t B);
// The world point (X, Y, Z) in the bar's local axes about Origin (world to local, the inverse sense of
// BarTransform).
void TransformPointByBarAxes(double& X, double& Y, double& Z, const TVector3& Origin, int32_t B);

}  // namespace veltrik
