#pragma once
// The rules of the section dialog that do not depend on its widgets: which shapes it offers and in which
// order, which dimension rows each shape shows with which captions, where each of the ten dimensions is
// typed, the named fields of the fixed section record it reads and writes, the systematic name it may
// propose, and the test that no other bar of the live structure carries another section under the same
// shown name.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/ShapeProperties.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

// The dialog's shape list: entries 0..10 are shapes 1..11, entry 11 shape 13, entry 12 shape 20.
constexpr int SectionDialogShapeCount = 13;
int ShapeOfListIndex(int index);
int ListIndexOfShape(int shape);

// Row k (1..10) of the dimension fields: caption label 3k + 5, edit 3k + 6, unit label 3k + 7.
constexpr int DimensionRowCount = 10;
constexpr int DimensionCaptionItem(int row)
{
    return 3 * row + 5;
}
constexpr int DimensionEditItem(int row)
{
    return 3 * row + 6;
}
constexpr int DimensionUnitItem(int row)
{
    return 3 * row + 7;
}
// The caption of each row for a shape; an empty caption is a hidden row.
std::array<std::string, DimensionRowCount> DimensionRowCaptions(int shape);
// The row in which dimension K (1..10) of a shape is typed; 0 when it has no visible field.
int RowOfDimension(int shape, int k);
// The dimension (1..10) typed in row Row of a shape; 0 when the row shows none.
int DimensionOfRow(int shape, int row);

// What a typed dimension K (1..10) of a shape may hold: one that the outline cannot do without (a width, a
// height, a wall) is above 0; the others the dialog shows (root and corner radii, the outstands of the
// general shapes) are not below 0; one without a field is not looked at. No length is negative, and an
// outline of no width has no area: the analysis would divide by it.
enum class TDimensionRule { Any, NotNegative, Positive };
TDimensionRule DimensionRule(int shape, int k);

// Shape 20 (faces at 60 degrees) closes only when 2 (t + r) < B, strictly.
bool Shape20IsValid(const TShapeDimensionValues& dims);
// Shape 5 with both flanges symmetric: D3 = D4, D5 = D6, D7 = D8, D9 = D10 (exact).
bool GeneralShapeIsSymmetric(const TShapeDimensionValues& dims);
// The shapes for which buckling curves, effective (class 4) values and a shear centre are formed.
bool InImperfectionSet(int shape);
bool InEffectiveSet(int shape);
bool InShearCentreSet(int shape);

// Named fields of the fixed section record (six-byte reals unless said otherwise).
namespace sectionfield {
using R = TFixedSectionRecord;
constexpr size_t kIy = R::kProperties + 6 * 0;
constexpr size_t kWy = R::kProperties + 6 * 1;
constexpr size_t kWplY = R::kProperties + 6 * 2;
constexpr size_t kiiY = R::kProperties + 6 * 3;
constexpr size_t kAVZ = R::kProperties + 6 * 4;
constexpr size_t kIz = R::kProperties + 6 * 5;
constexpr size_t kWz = R::kProperties + 6 * 6;
constexpr size_t kWplZ = R::kProperties + 6 * 7;
constexpr size_t kiiZ = R::kProperties + 6 * 8;
constexpr size_t kAVY = R::kProperties + 6 * 9;
constexpr size_t kSS = R::kProperties + 6 * 10; // fabrication kind of a steel section, -1 otherwise
constexpr size_t kIT = R::kProperties + 6 * 11;
constexpr size_t kIW = R::kProperties + 6 * 12;
constexpr size_t kAceffC = R::kClass4Values + 6 * 0;
constexpr size_t kWeffY = R::kClass4Values + 6 * 1;
constexpr size_t keNY = R::kClass4Values + 6 * 2;
constexpr size_t kAlphaY = R::kClass4Values + 6 * 3;
constexpr size_t kTWM = R::kClass4Values + 6 * 4;
constexpr size_t kWeffZ = R::kClass4Values + 6 * 5;
constexpr size_t keNZ = R::kClass4Values + 6 * 6;
constexpr size_t kAlphaZ = R::kClass4Values + 6 * 7;
// The material's kind (int16) and its four values.
constexpr size_t kMaterialKind = R::kMaterial + TFixedMaterialRecord::kKind;
constexpr size_t kMaterialValues = R::kMaterial + TFixedMaterialRecord::kValues;
} // namespace sectionfield

double RecordReal(const TFixedSectionRecord& rec, size_t offset);
// Raises EOverflow for a value that has no six-byte form.
void SetRecordReal(TFixedSectionRecord& rec, size_t offset, double value);
std::string RecordGroupName(const TFixedSectionRecord& rec);
std::string RecordSectionName(const TFixedSectionRecord& rec);
void SetRecordGroupName(TFixedSectionRecord& rec, const std::string& name);
void SetRecordSectionName(TFixedSectionRecord& rec, const std::string& name);
// The stored name field as bytes (length byte honoured): the exact comparison of two names.
std::string RawRecordGroupName(const TFixedSectionRecord& rec);
std::string RawRecordSectionName(const TFixedSectionRecord& rec);
std::string RawRecordMaterialName(const TFixedSectionRecord& rec);
int16_t RecordMaterialKind(const TFixedSectionRecord& rec);
// The material's unit weight (value 3) in kN/m³.
double RecordUnitWeight(const TFixedSectionRecord& rec);

// The section's name as the used-sections menu and the bars show it: the name alone for the project
// group "@P@", else group, "-" and name (group and dash at most 11 characters, 31 in all).
std::string ShownSectionName(const TFixedSectionRecord& rec);

// The systematic name for a shape from its dimensions (mm, each rounded to a whole number, halves to
// the even neighbour): the part of CurrentName before its first digit (at most 19 characters) when the
// shape is still the record's own, else a prefix by shape, then the dimensions by the shape's pattern
// (an I section "HEA 390-9-14*200": H - tw - tf * B). Empty when the shape has no pattern (5, 20).
std::string ProposedSectionName(int shape, int recordShape, const std::string& currentName,
                                const TShapeDimensionValues& dims);

// True unless an unselected bar of the live structure shows the name Name (see ShownSectionName) while
// its section differs from Candidate: in compute flag, shape, material name, steel grade and fabrication
// kind of a steel bar, a dimension by more than 1e-5 mm, or, for typed properties, a property beyond its
// tolerance.
bool BarsAgreeWithSection(const std::string& name, const TFixedSectionRecord& candidate);

} // namespace veltrik
