#pragma once
// Effective (class 4) properties of a slender steel section for bending about y and about z: the effective
// area under uniform compression, the effective elastic modulus with the area of that bending section, and
// the shift of the centroid. The plates are reduced by ENV 1993-1-1 5.3.5: plate slenderness
// lambda_p = (c/t) / (28.4 eps sqrt(k_sigma)), reduction rho = (lambda_p - 0.22) / lambda_p² above 0.673
// (angle legs: (lambda_p - 0.188) / lambda_p² above 0.749), effective widths next to the supported edges. Each
// effective section is integrated as a set of polygons; where a section is not symmetric about the axis of
// bending both signs of moment are tried and the smaller modulus governs.
//
// Rules exist for the T (shapes 2, 3), I or H (4), general I (5), angle (6), channel (8), rectangular tubes
// (9, 13), the circular tube (11, never reduced) and the triangular tube (20). For other shapes only eM is
// written (0). While the steel code in force is EN 1993-1-1, CTE or EAE the EN routines compute instead.
//
// Calling form and answer: SteelSectionInput.h. Props holds the gross values on entry (AceffC = Area = the
// gross area, Weff = the gross elastic modulus about the axis: GrossEffectiveProperties). With
// Position.Tapered, H and B are the height and width at the position (H is the diameter of shapes 10 and 11
// and the base width of shape 20). epsilon = sqrt(235 / fy), fy the first yield stress of the grade.

#include "model/SteelSectionInput.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

bool ComputeEffectivePropertiesY(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                 TEffectiveProperties& Props, bool UseSecondGradeTable = false);
bool ComputeEffectivePropertiesZ(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                                 TEffectiveProperties& Props, bool UseSecondGradeTable = false);

// The starting values from the record: AceffC = Area = A, Weff = Wy (about y) or Wz (about z), eM = 0.
TEffectiveProperties GrossEffectiveProperties(const TFixedSectionRecord& Rec, bool AboutZ);

} // namespace veltrik
