#pragma once
// Rounding of the node coordinates of axis-parallel bars before a save: coordinates typed in different
// units or made by generators carry small residues that tilt a bar meant to be horizontal or vertical.
// The precision follows the size of the structure.

#include <cstdint>

namespace veltrik {

// Round(X * 10^Decimals) / 10^Decimals, halves to even; 10^Decimals is 1 for Decimals <= 0.
double RoundToDecimals(int32_t Decimals, double X);
// True when the two nodes, scaled by 10^Decimals and rounded, agree in at least two coordinates.
bool BarEndsAxisAligned(int32_t NodeA, int32_t NodeB, int32_t Decimals);
// Rounds the nodes of axis-parallel bars of the live structure to a precision of a millionth of its
// extent (at least whole metres).
void SnapNodeCoordinates();

} // namespace veltrik
