#pragma once
// The legacy binary model file (".vqe"): nodes with supports and node loads, bars with their end springs,
// section, design lengths and bar loads, for load groups 1 to 20, in axes whose third one is vertical.
// Reading replaces the live node and bar tables; nothing else of the model changes.

#include <cstdint>

#include "base/GeometryMath.h"

namespace veltrik {

class BlockFile;

// Reads the whole file from F (opened by the caller, at its start) into new node and bar tables and puts
// them in place of the live ones only when the file was read completely and is sound. A file that ends
// early, counts beyond the tables' capacity or the file's size, a bar on a node that is not in the file,
// or a value a six-byte real cannot hold: a message naming the file, the model as it was, false.
bool ReadLegacyModelFile(BlockFile& F);

// The geometry of a bar from A to B in model axes (y vertical).
// The slope of the bar, with its horizontal length H.
double BarElevationAngle(const TVector3& A, const TVector3& B, double& H);
// The plan angle, in [-pi/2, 3pi/2).
double BarAzimuthAngle(const TVector3& A, const TVector3& B);
// A vertical bar pointing down, or a bar whose plan angle points back (past -z or +x's opposite).
bool BarRunsBackwards(const TVector3& A, const TVector3& B);
// The local z direction of the bar turned by Alpha about its axis.
TVector3 LocalAxisDirection(const TVector3& A, const TVector3& B, double Alpha);
// The turn of the bar's local axes that puts the orientation point P on the side of local z; 0 where the
// point lies on an end or the ends coincide.
double AngleFromOrientationPoint(const TVector3& A, const TVector3& B, TVector3 P);

} // namespace veltrik
