#pragma once
// The data of the load-group dialog as a plain record: per load group (0 the self weight, 1..50) its
// name, kind, category, seven factors, switched-off flag, link with the next group and mass settings; the
// seismic code (which is also the mass rule) and the combination code whose default factors the dialog
// offers. Read from the model, checked, and applied as one undoable edit.

#include <array>
#include <cstdint>
#include <string>

#include "model/LoadGroupFactors.h"
#include "model/StructureTables.h"

namespace veltrik {

// The seven factors in record order: two ultimate partial factors (unfavourable, favourable), two
// serviceability factors, then psi0, psi1, psi2.

struct TLoadGroupRow {
    std::string Name;
    int16_t Kind = 1;
    uint8_t Category = 0;
    std::array<double, LoadGroupFactorCount> Factors{};
    bool SwitchedOff = false;
    bool CompatibleWithNext = true;
    double MassFactor = 1.0;
    bool MassExcluded = false;
    bool operator==(const TLoadGroupRow&) const = default;
};

struct TLoadGroupDialogData {
    std::array<TLoadGroupRow, LoadGroupTableSize> Rows;
    int32_t SeismicCode = 0;      // 0..5, the seismic code list
    int32_t CombinationCode = 0;  // 0..12, the combination code list (LoadGroupDefaultTables)
    bool operator==(const TLoadGroupDialogData&) const = default;
};

// The kinds the dialog offers (1..9) and the entries of its two code lists.
constexpr int16_t LoadGroupKindFirst = 1;
constexpr int16_t LoadGroupKindLast = 9;
std::string LoadGroupKindName(int16_t Kind);
std::string CombinationCodeName(int32_t Code);
std::string SeismicCodeName(int32_t Code);
constexpr int32_t CombinationCodeCount = 13;
constexpr int32_t SeismicCodeCount = 6;

TLoadGroupDialogData LoadGroupDialogDataFromModel();
// Factors and categories of the default table of combination code Code into Data (the names, kinds and
// other settings stay: they are the engineer's).
void TakeCombinationCodeFactors(TLoadGroupDialogData& Data, int32_t Code);

// A factor as typed: a number with "." or "," as decimal separator, not negative. False for anything
// else, Value unchanged.
bool ParseLoadGroupFactor(const std::string& Text, double& Value);

// Applies Data to the model as one undoable edit: nothing when nothing changed (false). A change of kind
// empties the group's moving-load data (unless the new kind is 6); the display flags follow the kinds; a
// change to anything but the names discards the results, masses and dynamic ones included.
bool ApplyLoadGroupDialogData(const TLoadGroupDialogData& Data);

} // namespace veltrik
