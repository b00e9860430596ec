#pragma once
// The values of a bar's embedded fixed section record that the station routines read, and the bar of the
// live table by its number.

#include <string>

#include "model/SectionAtStation.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

struct TBarRecord;

// Bar N of BarTable; nullptr when N lies outside 1..BarCount or the slot is empty.
const TBarRecord* BarOfTable(int N);

int RecordShape(const TFixedSectionRecord& rec);
TShapeDimensions RecordDimensions(const TFixedSectionRecord& rec);
// Dimension K (1..10, mm) of the record, read and written.
double RecordDimension(const TFixedSectionRecord& rec, int K);
void SetRecordDimension(TFixedSectionRecord& rec, int K, double value);
// A, Iy, Wy, Iz, Wz and IT as stored (mm units).
TStoredSectionValues RecordStoredValues(const TFixedSectionRecord& rec);

// The fabrication kinds of a steel section record, by kind: 0 rolled, 1 cold-formed, 2 welded (the
// buckling curves follow the kind). Their names stand in the language table in another order (rolled,
// welded, cold-formed, texts 71 to 73 of list 200), so a list of kinds must not take its index as the text's.
constexpr int FabricationKindCount = 3;
std::string FabricationKindName(int Kind);

// A section as it is named beside its bar: the group and the name joined by Separator; the name alone for
// a parametric or a computed section (groups "@P@" and "@S@") and for a name that already begins with its
// group as a word (the catalogues name "IPE 300" in the group "IPE").
std::string SectionDisplayName(const std::string& Group, const std::string& Name, const std::string& Separator);
std::string SectionDisplayName(const TFixedSectionRecord& rec, const std::string& Separator);
// The record of a bar that has no section yet: the placeholder a bar drawn by hand keeps (group "@P@",
// name "?") until a section is chosen for it.
bool IsPlaceholderSection(const TFixedSectionRecord& rec);

} // namespace veltrik
