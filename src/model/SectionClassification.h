#pragma once
// Section classes 1 to 4 per axis of bending of a steel section under given forces: the width-to-thickness
// ratio of every compressed plate against the limits of ENV 1993-1-1 Table 5.3.1; the class of an axis is the
// largest class of its plates. While the steel code in force is EN 1993-1-1, CTE or EAE,
// ComputeSectionClassesEN decides instead.
// Calling form and answer: SteelSectionInput.h. Classes holds the caller's classes on entry; shapes without a
// rule (0, 12, 14 to 19) keep them, except that a section wholly in tension is class 1 about that axis.
// With Position.Tapered, H is the height at the position (d1 for shapes 10, 11 and 20).
//
// epsilon = sqrt(235 / fy), fy the first yield stress of the grade in SteelGradeTable. With
// UseSecondGradeTable and a positive yield stress in SecondSteelGradeTable's row that differs from it,
// epsilon = 0.85 sqrt(235 / fy) of that row.

#include "model/SteelSectionInput.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

bool ComputeSectionClasses(const TFixedSectionRecord& Rec, const TSectionPosition& Position,
                           const TSectionForces& Forces, TSectionClasses& Classes, bool UseSecondGradeTable = false);

} // namespace veltrik
