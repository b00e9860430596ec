#include "model/THoutGegevens.h"

#include "model/RecordCarrier.h"

namespace veltrik {

namespace {
constexpr int32_t kStoredVersion = 100;
// The values that copying and comparing take: 1 to 7 and 12.
constexpr int kCopiedValues[] = {1, 2, 3, 4, 5, 6, 7, 12};
} // namespace

void THoutGegevens::Reset()
{
    Name = "Hout";
    Values = {16, 10, 17, 1.8, 10000000, 625000, 0.6, 0.6, 0.6, 0.6, 0.6, 1.3};
}

void THoutGegevens::Assign(const THoutGegevens& source)
{
    Reset();
    Name = source.Name;
    for (int k : kCopiedValues)
        Value(k) = source.Value(k);
}

bool THoutGegevens::IsEqualTo(const TMaterialProperties& other) const
{
    const auto* o = dynamic_cast<const THoutGegevens*>(&other);
    if (!o || Name != o->Name)
        return false;
    for (int k : kCopiedValues)
        if (Value(k) != o->Value(k))
            return false;
    return true;
}

void THoutGegevens::Write(TRecordWriter& writer) const
{
    writer.Int32(kStoredVersion);
    writer.String(Name);
    for (double v : Values)
        writer.Double(v);
}

void THoutGegevens::Read(TRecordReader& reader)
{
    Reset();
    reader.Int32(); // every version holds the same items
    Name = reader.String();
    for (double& v : Values)
        v = reader.Double();
}

} // namespace veltrik
