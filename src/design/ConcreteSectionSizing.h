#pragma once
// Coarse pre-design of concrete sections for the workflow's concrete design: the design parameters from
// the chosen class, steel and cover, a trial section for every bar in scope, and sizing rounds that turn
// the analysis results into the one variable dimension (height or width) of a rectangle, snapped to a
// grid and unified over all bars or per member. The reinforcement design that follows does the actual
// check. Forces kN, moments kNm, section sizes mm, stresses N/mm², bar lengths m.

#include <cstdint>
#include <string>

#include "model/TFixedMaterialRecord.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

// How the sections are found (the values are those the dialog keeps in its ini file).
enum class TConcreteSectionMode : int32_t {
    Current = 1,        // the bars keep their sections
    VariedHeight = 2,   // width fixed, height sized
    VariedWidth = 3,    // height fixed, width sized
    FixedRectangle = 4, // one rectangle B x H
    Round = 5,          // one round section of diameter D
    Library = 6,        // one concrete section chosen from the section libraries
};

// What the dialog hands over (sizes in mm).
struct TConcreteSizingInput {
    TConcreteSectionMode Mode = TConcreteSectionMode::VariedHeight;
    double Fixed = 200.0;   // the fixed dimension (B or H)
    double Minimum = 200.0; // of the varied dimension; B of the fixed rectangle; D of the round section
    double Maximum = 400.0; // of the varied dimension; H of the fixed rectangle
    double Step = 100.0;    // of the varied dimension
    bool AllSame = true;    // all bars in scope one section; else each member (bars in line) one section
};

// Concrete class entry Index (0..11) of the dialog's list: C20/25 .. C60/75 in steps of 5, then C70, C80,
// C90; and the entry of a strength (half rounded to even, as the list was always chosen).
double ConcreteClassFck(int Index);
int SelectConcreteClass(double Fck);

// The concrete design values from fck, fyk and cover (N/mm², mm), and the E-modulus of the material of
// every concrete bar in scope (a steel or timber bar keeps its own). KeepValues: the values in force stay
// (they are shared with bars outside the scope) and only the bars in scope get the modulus in force.
void SetConcreteDesignParameters(double Fck, double Fyk, double Cover, bool KeepValues = false);

// Minimum + Step x (Round((Maximum - Minimum) / Step) div 2), Minimum and Maximum swapped first when
// reversed (unless Swap is false): the middle of the grid.
double TrialSize(double Minimum, double Maximum, double Step, bool Swap = true);
// A rectangle of the design dialogs ("@P@", named "BxH", computed from its shape) with Material as given.
TFixedSectionRecord MakeDesignRectangle(double B, double H, const TFixedMaterialRecord& Material);
// A section record of the design dialogs: group "@P@", computed from its shape; the rectangle named
// "BxH", the round section "ø" + D. Material is the first concrete material of the library, whose modulus
// becomes that of the design parameters.
TFixedSectionRecord MakeConcreteRectangle(double B, double H, const TFixedMaterialRecord& Material);
TFixedSectionRecord MakeConcreteRound(double D, const TFixedMaterialRecord& Material);
// The name of the strength class of Fck (N/mm²) as the material library names concrete: "C30/37".
std::string ConcreteClassMaterialName(double Fck);
// The material of the strength class in force (ConcreteFck) where the material library does not list it:
// named after the class, of concrete, with the modulus of the design parameters and Template's Poisson's
// ratio, unit weight and thermal expansion (25 kN/m³ of reinforced concrete, 0.2 and 1e-5/K where Template
// is no concrete material).
TFixedMaterialRecord ConcreteMaterialOfCode(const TFixedMaterialRecord& Template);
// Every concrete bar in scope takes the material of the strength class in force: Listed, whole, where the
// library lists the class; else the class's material made from the bar's own (ConcreteMaterialOfCode).
// The weight per length follows the unit weight; bars of other materials keep theirs.
void GiveConcreteMaterialToBarsInScope(const TFixedMaterialRecord* Listed);
// Every bar in scope gets the trial section of Input (not for Current or Library) in Material as given,
// untapered and unrotated.
void ApplyTrialSection(const TConcreteSizingInput& Input, const TFixedMaterialRecord& Material);
// Every bar in scope gets a copy of the library section's record in Material, untapered (the turn of the
// bar stays: a library section keeps its orientation).
void ApplyConcreteLibrarySection(const TFixedSectionRecord& Section, const TFixedMaterialRecord& Material);

// The size that carries the compression force (kN) with a column rule, never below slenderness L/i = 50.
double RequiredSizeForAxialForce(double Length, double Fixed, double CompressionForce);
// The depth of a rectangle of width B for the moment (kNm), cover included.
double RequiredDepthForMoment(double Width, double Moment);
// The width of a rectangle of height H for the moment (kNm).
double RequiredWidthForMoment(double Height, double Moment);
// Value kept within Minimum..Maximum and put on the grid Minimum + n Step (up or down); a value within
// 1e-5 of a grid point stays on it. Step must be positive.
double SnapToStep(bool RoundUp, double Step, double Maximum, double Minimum, double Value);

// The largest requirement of the varied dimension of Bar over the ultimate combinations; Current its
// present value. -1 without results, without a shape or without fundamental combinations.
double RequiredBarDimension(int32_t Bar, bool VariedWidth, double& Current);
// One sizing round (VariedHeight or VariedWidth; Step > 0): true when a bar's section changed.
bool ResizeSections(const TConcreteSizingInput& Input);

} // namespace veltrik
