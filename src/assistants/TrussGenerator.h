#pragma once
// The truss assistant's inputs and generator: a plane lattice girder on two supports over N equal panels,
// with parallel chords, a trapezoid, a saddle or a mono-pitch top chord and one of seven web patterns;
// chords, verticals and diagonals hinged at the joints unless the user makes them continuous or rigid.

#include <array>
#include <cstdint>

#include "assistants/TSystem.h"

namespace veltrik {

class ICanvas;
class TAusgabeDC;

enum TTrussShape : uint8_t { tsParallel = 0, tsTrapezoid = 1, tsSaddle = 2, tsMonoPitch = 3 };
// Falling diagonals run from the top chord down to the next station, rising ones up to it.
enum TTrussPattern : uint8_t {
    tpRisingFalling = 0, // RBl: rising in the left half, falling in the right
    tpFallingRising = 1, // RBr: falling in the left half, rising in the right
    tpAlternateRising = 2, // RBlr / RbOvlr: rising in odd panels
    tpAlternateFalling = 3, // RBrl / RbOvlRl: falling in odd panels
    tpK = 4,
};

struct TTrusswizInputs {
    int32_t PanelCount = 8;
    uint8_t Shape = tsTrapezoid;
    uint8_t Pattern = tpFallingRising;
    // 0 only for the alternating patterns drawn without inner verticals: verticals at the ends only.
    uint8_t WithVerticals = 1;
    // Lengths in the program's length unit (the values at load are metres until the wizard shows them in
    // the unit).
    float Length = 10;
    float OuterHeight = 1;
    float MiddleHeight = 2; // at mid-span, or at the right end of a mono-pitch truss
    bool TopChordContinuous = false;
    bool BottomChordContinuous = false;
    bool VerticalsRigid = false;
    bool DiagonalsRigid = false;
    uint8_t RightSupportKind = 1; // 1 pinned, 0 free along x, 3 clamped
    uint8_t LeftSupportKind = 1;
    // Metres per unit, set by each generation from the unit. A unit outside the table keeps it: it starts
    // at metres, so that a run without a unit still builds and shows a finite truss.
    double LengthFactor = 1.0;
    // Top chord, bottom chord, diagonals, verticals: the bars' section numbers 1 to 4.
    std::array<TKvrQuer, 4> Sections;
};

TTrusswizInputs& TrusswizInputs();
void ResetTrusswizInputs();

// Builds the truss of Inputs into a new System; LengthUnit (1 mm .. 5 ft) sets the length factor, any
// other unit keeps the previous one. With no panels System keeps the previous truss.
void GenerateStructure(TTrusswizInputs& Inputs, int32_t LengthUnit, TSystem& System);

// The input that makes nodes coincide or a bar of no length (a span or a height of nothing): such a
// truss cannot be analysed, so the wizard does not hand it over.
enum class TTrussInput { None, Length, OuterHeight, MiddleHeight };
TTrussInput ZeroLengthInput(const TTrusswizInputs& Inputs, int32_t LengthUnit);

// The picture of a web pattern beside its choice: the bars of a six-panel truss with parallel chords as
// the generator builds it with that pattern, fitted into Width x Height pixels.
void DrawTrussPattern(TAusgabeDC& Device, ICanvas& Canvas, uint8_t Pattern, bool WithVerticals, int32_t Width,
                      int32_t Height);

} // namespace veltrik
