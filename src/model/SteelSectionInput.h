#pragma once
// The one calling form of the steel-section routines: classification (SectionClassification.h), buckling-curve
// imperfection factors (ImperfectionFactors.h) and class-4 effective properties (EffectiveProperties.h), and
// of their EN 1993-1-1 counterparts (SteelSectionRoutinesEN.h). The base member check, every steel check
// engine and the section dialog call them in this form, whatever order their own code lists the values in:
//
//   bool ComputeSectionClasses(Rec, Position, Forces, Classes, UseSecondGradeTable);
//   bool ComputeImperfectionFactors(Rec, Position, Factors);
//   bool ComputeEffectivePropertiesY(Rec, Position, Props, UseSecondGradeTable);   // and ...Z
//
// - Rec, the section's fixed record, is read only; the size of a tapered bar at the position is applied to a
//   private copy of its dimensions.
// - The last struct is in and out. The caller fills it with its starting values (the classes it already has;
//   the gross area and elastic modulus for the effective properties); a shape the routine has no rule for
//   keeps them.
// - UseSecondGradeTable takes the yield stress from SecondSteelGradeTable instead of SteelGradeTable where
//   that row holds a positive one; a row without one falls back to SteelGradeTable.
// - The answer is false when nothing could be computed: the section's steel grade has no positive yield
//   stress, the plates give no finite result (a zero thickness), or the routines of the steel code in force
//   are not installed (the check engines install the EN 1993-1-1 ones at start-up). The struct is then exactly as the caller passed it; callers must not take its
//   values as computed.
//
// Units: the record in mm; N in newtons, My and Mz in N·mm, so that N / A and M / W are in N/mm².

namespace veltrik {

// Where along the bar the section is checked.
struct TSectionPosition {
    bool Tapered = false; // the bar's section varies along it; H and B below are in force
    double H = 0;         // height at the position; the diameter for round sections, the base width for shape 20
    double B = 0;         // width at the position; 0 when the caller has none (shape 13 then interpolates its width)
};

// Section forces at the position. N is positive in tension.
struct TSectionForces {
    double N = 0;
    double My = 0;
    double Mz = 0;
};

// Section class 1 to 4 per axis of bending.
struct TSectionClasses {
    int ClassY = 0;
    int ClassZ = 0;
};

// Imperfection factors of the buckling curves about y and z (curve a 0.21, b 0.34, c 0.49, d 0.76).
struct TImperfectionFactors {
    double AlphaY = 0;
    double AlphaZ = 0;
};

// Effective (class 4) properties for bending about one axis.
struct TEffectiveProperties {
    double AceffC = 0; // effective area under uniform compression
    double Area = 0;   // area of the effective section that governs in bending about the axis
    double Weff = 0;   // elastic modulus of that section: the smaller of I / (distance to either extreme fibre)
    double eM = 0;     // shift of the centroid from the gross to the effective section; 0 where none is formed
};

} // namespace veltrik
