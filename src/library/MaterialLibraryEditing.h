#pragma once
// What the material library dialog does to MaterialRecordList and to the bars of the live structure:
// a new material goes in by name among the materials as they stand, a deleted one passes the selection to
// the material above it, and on closing the bars that use a library material under its name with other
// values are offered the library's values, one question per material.

#include <functional>
#include <string>

#include "model/TFixedMaterialRecord.h"

namespace veltrik {

// The longest material name a record holds.
constexpr size_t MaterialNameLength = TFixedMaterialRecord::kNameLength;

// The stored name (exact bytes) and the four values (E in kN/m², Poisson's ratio, unit weight in kN/m³,
// thermal expansion in 1/°C) and kind of a fixed material record.
std::string RawMaterialName(const TFixedMaterialRecord& record);
double MaterialValue(const TFixedMaterialRecord& record, int k);
// Raises EOverflow for a value that has no six-byte form.
void SetMaterialValue(TFixedMaterialRecord& record, int k, double value);
int16_t MaterialKind(const TFixedMaterialRecord& record);
void SetMaterialKind(TFixedMaterialRecord& record, int16_t kind);

// A material of that name (exact, letter case counts) is in the list.
bool MaterialNameInList(const std::string& name);
// Inserts a steel material with all values 0 and Name (cut to 20 characters) before the first material
// whose name sorts after Name by character codes (upper case before lower case), or at the end; the list
// is not sorted otherwise. Returns its 0-based position.
int InsertMaterialByName(const std::string& name);
// Removes material Index (0-based) and returns the position of the material that takes the selection:
// the one above, the new first for the first, -1 when the list is empty. An index outside the list
// changes nothing and is returned as it is.
int DeleteMaterialAt(int index);

// The first value of a material that no material can have: 1 a modulus of elasticity not above 0, 2 a
// Poisson's ratio below 0 or from 0.5 on (timber, which shows none, aside), 3 a negative unit weight;
// 0 when the values are sound.
int MaterialValueFault(const TFixedMaterialRecord& record);

// Material values and kind are copied to every bar whose material name is the material's (exact); the
// weight per length follows: G = A x unit weight / 10000.
void ApplyMaterialToBars(const TFixedMaterialRecord& material);
// For each library material in list order, at its first bar that carries its name with another kind or
// other values: Ask(name); Yes applies the material to the bars. A material whose values are not sound
// (MaterialValueFault) is not offered. True when any bar changed.
bool OfferMaterialBarUpdates(const std::function<bool(const std::string& name)>& ask);

} // namespace veltrik
