#pragma once
// Overall geometry of the triangular hollow section (shape 20): three equal flat walls of thickness T joined
// by corner arcs of inner radius R, the base horizontal. C is the overall width at the base. Every function
// takes (C, R, T) in mm, which callers pass as the record's (d1, d3, d2).
//
// The sharp equilateral triangle on the outer faces of the walls has the side C + 2 (sqrt 3 - 1)(R + T).
// Formulas are used as they stand: a flat length C - 2 (R + T) below zero is not refused.
// The wall area itself is TriangularTubeArea (ShapeProperties.h).

namespace veltrik {

// Height of the enclosing sharp triangle, from the outer face of the base to the sharp apex.
double HexagonShapeTerm(double C, double R, double T);
// Height of that triangle's centroid above the outer face of the base (a third of its height). The rounded
// tube shares it: the tube is symmetric under turns of 120 degrees about that point.
double TriangularTubeCentroidHeight(double C, double R, double T);
// Area enclosed by the mid-line of the walls, for the closed-section torsion formula (Bredt).
double TriangularTubeEnclosedArea(double C, double R, double T);

} // namespace veltrik
