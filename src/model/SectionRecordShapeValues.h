#pragma once
// The seventeen shape values a fixed section record keeps, read and written in the order of
// TShapeProperties (the member checks work on them as one array).

#include "model/ShapeProperties.h"

namespace veltrik {

struct TFixedSectionRecord;

TShapePropertyArray StoredShapeValues(const TFixedSectionRecord& r);
// A value without a six-byte form raises EOverflow; values before it are already written.
void StoreShapeValues(TFixedSectionRecord& r, const TShapePropertyArray& a);
// Each value on its own: one that has no six-byte form is written as 0 and the others are still written.
void StoreShapeValuesEachOnItsOwn(TFixedSectionRecord& r, const TShapePropertyArray& a);

} // namespace veltrik
