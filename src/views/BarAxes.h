#pragma once
// Which way a bar runs and its own axis system: orientation tests, the local axis matrix and the
// transforms that use it, and small 3D vector helpers. The roll of a bar from a direction
// (SetBarRollFromDirection) lives with the model's bar orientation, where the importers reach it too.
// World y is vertical; the roll angle psi is the bar record's RotationAngle (radians).

#include <cstdint>

#include "base/GeometryMath.h"
#include "model/BarOrientation.h"

namespace veltrik {

// Direction tests of bar B (1-based into BarTable).
// True when the bar runs towards -x, or, with no x extent, downwards.
bool IsBarReversed(int32_t B);
// Coordinate C (1..3) of B's start or end node after the cyclic change of axes Axes (1 x y z, 2 y z x,
// 3 z x y; other values give 0).
double BarEndCoordinate(int C, bool AtStart, int32_t B, int Axes);
bool BarParallelToAxis(int Axes, int32_t B);
bool BarRunsBackwards(int32_t B, int Axes);
// 0 for |X| < 1e-10, else pi/2 with the sign of X.
double SignedHalfPi(double X);

// A vector given in a bar's local axes turned into world axes, for load arrows and moment symbols: with
// B <= 0 the plain affine transform by the first three rows of M; otherwise from the bar's direction and
// its orientation point. V takes no part.
void MapBarLocalVector(const TMatrix4& M, double& X, double& Y, double& Z, const TVector3& V, int32_t B);
// The direction of the bar's local axis for a roll of Roll radians.
void LocalAxisDirection(int32_t B, double Roll, TVector3& D);

void CrossProduct(const TVector3& A, const TVector3& B, TVector3& C);
double VectorLength(const TVector3& A);
void ScaleVector(const TVector3& A, TVector3& C, double K);
// Same direction within Tol between the unit vectors; a zero vector matches only a zero vector.
bool SameDirection(const TVector3& A, const TVector3& B, double Tol);

} // namespace veltrik
