#pragma once
// What the engineer set per load group in the load-group dialog, apart from the code factors: the names,
// the kinds, the switched-off groups, the links between neighbouring groups and the mass settings; and the
// signal of a dynamic group, which came with the model. The
// code commands that reset the load-group tables to the family defaults (reading a project, making the
// combinations anew) keep these: they are the engineer's input, not values of a code.
//
// The live table is never stored; a model file keeps the tables of the code families, and reading one
// makes the table of the family in force live. So whatever goes into the live table goes into that
// family's table as well.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/LoadGroupFactors.h"
#include "model/StructureTables.h"

namespace veltrik {

// The signal a dynamic load group carries: the amplitudes, frequencies (Hz) and phase shifts of a harmonic
// signal (kind 6) or the values of a time signal (kind 7), with the moving-load fields of kind 6. No code
// default holds one: it is the engineer's model.
struct TLoadGroupSignal {
    std::vector<double> PathData1, PathData2, PathData3;
    int32_t MovingLoadCount = 0;
    double MovingLoadValue1 = 0.0;
    double MovingLoadValue2 = 0.0;
};

struct TLoadGroupUserInput {
    std::array<std::string, LoadGroupTableSize> Names;
    std::array<int16_t, LoadGroupTableSize> Kinds{};
    std::array<uint8_t, LoadGroupTableSize> SwitchedOff{};
    std::array<uint8_t, LoadGroupTableSize> Links{};
    std::array<double, LoadGroupTableSize> MassFactors{};
    std::array<uint8_t, LoadGroupTableSize> MassExcluded{};
    std::array<TLoadGroupSignal, LoadGroupTableSize> Signals;
};

TLoadGroupUserInput TakeLoadGroupUserInput();
// Puts Input back into the live table, the table and the kinds of the family in force, and the flags;
// the display flags follow the kinds.
void RestoreLoadGroupUserInput(const TLoadGroupUserInput& Input);

// The seven factors of every group of the live table (the partial factors and the psi factors), which the
// engineer may set in the load-group dialog.
using TLoadGroupTableFactors = std::array<TLoadGroupFactors, LoadGroupTableSize>;
TLoadGroupTableFactors TakeLoadGroupFactors();
// Puts the factors back into the live table and the table of the family in force.
void RestoreLoadGroupFactors(const TLoadGroupTableFactors& Factors);

// The name the default tables give load group Group (0..50) in the language in force: "Snow 1" and "Snow 2"
// for groups 3 and 4, "Wind 1" to "Wind 4" for groups 5 to 8, the indexed list's name for the others.
std::string DefaultLoadGroupName(int Group);
// The names the default tables give the load groups in the language in force.
std::array<std::string, LoadGroupTableSize> DefaultLoadGroupNames();
// Input back after the default tables were set anew for another language or other general settings: a name
// that was its group's default name then (FormerDefaultNames) takes the default name of now; a name the
// engineer gave stays.
void RestoreLoadGroupUserInput(TLoadGroupUserInput Input,
                               const std::array<std::string, LoadGroupTableSize>& FormerDefaultNames);

// The stored default table and kinds of the family in force (SteelCodeId; 14 shares the table of 5);
// nullptr for a family that has no table in the model.
LastCC* LiveFamilyLoadGroupTable();
int16_t* LiveFamilyLoadGroupKinds();

// The moving-load data a group keeps only while it is of kind 6: its three arrays and the three scalar
// fields are emptied when its kind changes to any other.
void ApplyLoadGroupKindChange(int32_t Group, int16_t OldKind, int16_t NewKind);
// Mass and seismic groups (kinds 4 and 5) and the last two entries are drawn in their own way.
void RefreshLoadGroupDisplayFlags();

// The undo action of the load-group dialog (indexed text 501/32 names it): its undo step exchanges the
// load-group state as well.
constexpr int32_t kLoadGroupsUndoAction = 32;

// The whole load-group state that the load-group dialog changes, for its undo step: the live table (with
// its arrays), the kinds, the flags, the mass settings and the seismic code.
struct TLoadGroupState {
    std::array<LastCC, LoadGroupTableSize> Table;
    TLoadGroupUserInput Input;
    int32_t SeismicCode = 0;
};
TLoadGroupState CaptureLoadGroupState();
void RestoreLoadGroupState(const TLoadGroupState& State);
// Whether A and B hold the same load groups: every name, kind, factor, flag, mass setting and signal, and
// the seismic code.
bool SameLoadGroupState(const TLoadGroupState& A, const TLoadGroupState& B);

} // namespace veltrik
