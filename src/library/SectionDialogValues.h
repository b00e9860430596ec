#pragma once
// The values the section dialog computes from a shape and its dimensions: the section properties, the
// weight per length from the material's unit weight, and for steel the buckling-curve imperfection
// factors, the torsional modulus, the effective (class 4) values and the shear centre. A value that could
// not be formed is absent; the dialog shows it as "???".
// Also the same derived values for a section of the library outside the dialog.

#include <optional>

#include "model/ShapeProperties.h"

namespace veltrik {

class TSectie;

struct TSectionDialogInput {
    int Shape = 1;
    TShapeDimensions Dimensions{}; // mm, as stored
    double UnitWeight = 0;         // kN/m³
    int SteelGrade = 1;            // 1..5
    double FabricationKind = 0;    // 0..2, -1 for a material that is not steel
    bool SteelPanel = false;       // the effective values are wanted
};

struct TSectionDialogValues {
    TShapeProperties Properties; // A, Iy .. Iw and the four principal values
    double G = 0;                // weight per length in 0.01 kN/m: unit weight x A / 10000
    std::optional<double> AlphaY, AlphaZ, Twm;
    std::optional<double> AeffC; // from the effective values about z, which the dialog shows last
    std::optional<double> WeffY, eNY, WeffZ, eNZ;
    double ShearCentreY = 0;
    double ShearCentreZ = 0;
};

TSectionDialogValues ComputeSectionDialogValues(const TSectionDialogInput& in);

// Derived design values of a section whose properties are computed (nothing otherwise): alpha y, alpha z
// and the torsional modulus (-1 where they cannot be formed), the effective values (kept where they cannot
// be formed) and the shear centre (0 for shapes without one).
void ComputeDerivedSectionValues(TSectie& section);

// The area and the twelve stored properties Iy .. Iw of computed shape values into a section.
void TakeShapeProperties(TSectie& section, const TShapeProperties& p);

} // namespace veltrik
