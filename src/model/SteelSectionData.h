#pragma once
// The values of a fixed section record that the steel-section routines read, and the yield-stress ratio
// epsilon of its grade.

#include "model/NationalCodeDefaults.h"
#include "model/ShapeProperties.h"
#include "model/SteelSectionInput.h"
#include "model/TFixedSectionRecord.h"

#include <optional>

namespace veltrik {

// An inclined wall of the triangular tube rises at 60 degrees.
inline constexpr double Cos30 = 0.8660254037844386;
// Inner corner radius of shape 13 above which the corners count as rounded.
inline constexpr double RoundedCornerRadius = 0.001;

struct TSteelSectionData {
    int Shape = 0;
    TShapeDimensions Stored{}; // the dimensions as the record holds them, d1 at [0]
    TShapeDimensionValues D{}; // the same as doubles; the position's size applied for a tapered bar
    double A = 0;
    double Wy = 0;
    double Wz = 0;
    int Kind = 0; // fabrication kind SS rounded: 0 rolled, 1 cold-formed, 2 welded
    int Grade = 0;

    bool Welded() const { return Kind == 2; }
    double d(int n) const { return D[n - 1]; } // dimension dn, 1-based as the section shapes number them
};

TSteelSectionData ReadSteelSection(const TFixedSectionRecord& Rec);

// A tapered bar's size at the position: d2 = H for shapes 1 to 9, d1 = H for 10, 11 and 20. Shape 13 takes
// H as its height and interpolates its width towards its far-end width d6 by the height, with r = 0 when both
// ends are equally high; with UseGivenWidth, equal end heights and a given width B, it takes B instead.
void ApplyPosition(TSteelSectionData& S, const TSectionPosition& Position, bool UseGivenWidth);

// The steel codes whose own EN 1993-1-1 (2003) section routines replace these: EN 1993-1-1, CTE and EAE.
bool SectionRoutinesFollowEN();

// First yield stress (thinner plates) of a grade's row in a table of five; 0 for a grade outside 1..5.
double FirstYieldStress(const TSteelGradeRecord (&Table)[SteelGradeCount], int Grade);
// The yield stress the effective-section rules work with: SecondSteelGradeTable's when asked and that row
// holds a positive one, otherwise SteelGradeTable's. Nothing when the result is not positive.
std::optional<double> EffectiveSectionYieldStress(int Grade, bool UseSecondGradeTable);

// sqrt(235 / fy).
double Epsilon(double fy);

} // namespace veltrik
