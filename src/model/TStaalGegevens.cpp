#include "model/TStaalGegevens.h"

#include "model/RecordCarrier.h"

namespace veltrik {

namespace {
constexpr int32_t kStoredVersion = 100;
}

void TStaalGegevens::Reset()
{
    GradeName = "Fe 360";
    GradeInteger = 1;
    Strengths = {235, 360, 215, 340, 340, 340};
    Factors = {1.1, 1.1, 1.25, 1.25, 1.25, 1.25, 1.25, 1.25};
}

void TStaalGegevens::Assign(const TStaalGegevens& source)
{
    Reset();
    GradeName = source.GradeName;
    GradeInteger = source.GradeInteger;
    Strengths = source.Strengths;
    Factors = source.Factors;
}

bool TStaalGegevens::IsEqualTo(const TMaterialProperties& other) const
{
    const auto* o = dynamic_cast<const TStaalGegevens*>(&other);
    return o && GradeName == o->GradeName && Strengths == o->Strengths && Factors == o->Factors;
}

void TStaalGegevens::Write(TRecordWriter& writer) const
{
    writer.Int32(kStoredVersion);
    writer.String(GradeName);
    for (double v : Strengths)
        writer.Double(v);
    for (double v : Factors)
        writer.Double(v);
    writer.Int32(GradeInteger);
}

void TStaalGegevens::Read(TRecordReader& reader)
{
    Reset();
    reader.Int32(); // every version holds the same items
    GradeName = reader.String();
    for (double& v : Strengths)
        v = reader.Double();
    for (double& v : Factors)
        v = reader.Double();
    GradeInteger = reader.Int32();
}

} // namespace veltrik
