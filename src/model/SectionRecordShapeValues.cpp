#include "model/SectionRecordShapeValues.h"

#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik {

namespace {

using RecordOffsets = TFixedSectionRecord;

// Where the record keeps each value, in the order of TShapeProperties.
constexpr size_t kPropertyOffsets[17] = {
    RecordOffsets::kA,
    RecordOffsets::kProperties + 6 * 0,  // Iy
    RecordOffsets::kProperties + 6 * 1,  // Wy
    RecordOffsets::kProperties + 6 * 2,  // WplY
    RecordOffsets::kProperties + 6 * 3,  // iiY
    RecordOffsets::kProperties + 6 * 4,  // AVZ
    RecordOffsets::kProperties + 6 * 5,  // Iz
    RecordOffsets::kProperties + 6 * 6,  // Wz
    RecordOffsets::kProperties + 6 * 7,  // WplZ
    RecordOffsets::kProperties + 6 * 8,  // iiZ
    RecordOffsets::kProperties + 6 * 9,  // AVY
    RecordOffsets::kProperties + 6 * 11, // IT
    RecordOffsets::kProperties + 6 * 12, // IW
    RecordOffsets::kIU,
    RecordOffsets::kiiU,
    RecordOffsets::kIV,
    RecordOffsets::kiiV,
};
static_assert(std::size(kPropertyOffsets) == ShapePropertyCount);

} // namespace

TShapePropertyArray StoredShapeValues(const TFixedSectionRecord& r)
{
    TShapePropertyArray a{};
    for (size_t k = 0; k < a.size(); ++k)
        a[k] = Real48ToDouble(byteimage::GetReal48(r.Bytes, kPropertyOffsets[k]));
    return a;
}

void StoreShapeValues(TFixedSectionRecord& r, const TShapePropertyArray& a)
{
    for (size_t k = 0; k < a.size(); ++k)
        byteimage::PutReal48(r.Bytes, kPropertyOffsets[k], DoubleToReal48(a[k]));
}

void StoreShapeValuesEachOnItsOwn(TFixedSectionRecord& r, const TShapePropertyArray& a)
{
    for (size_t k = 0; k < a.size(); ++k) {
        Real48 value{};
        try {
            value = DoubleToReal48(a[k]);
        } catch (const EOverflow&) {
        }
        byteimage::PutReal48(r.Bytes, kPropertyOffsets[k], value);
    }
}

} // namespace veltrik
