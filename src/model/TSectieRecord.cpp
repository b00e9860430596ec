// The stored forms of a section: the section record (stream and block file), the fixed record that bars
// embed and the packed record of old library files.
#include "model/TSectie.h"

#include <algorithm>
#include <cmath>

#include "base/BlockFile.h"
#include "base/Real48.h"
#include "base/Streams.h"
#include "model/ByteImage.h"
#include "model/RecordCarrier.h"
#include "model/TDarerozoruvivu.h"

namespace veltrik {

namespace {

constexpr int32_t kProgramVersion = 105;
constexpr int32_t kLibraryModuleVersion = 113;

// Sections nest (connected parts, old values, the section of fire data); a deeper record is taken as
// corrupt rather than followed until the stack runs out.
constexpr int kMaxSectionNesting = 64;

// The fewest bytes a section record can take: every field up to the old-values flag at its smallest,
// with a material stored as a reference. Bounds the count of connected sections.
constexpr int64_t kMinMaterialRecordSize = 4 + 4 + 4 * 8 + 2 + 8 + 4;
constexpr int64_t kMinSectionRecordSize = 4 + 4 + 4 + 1 + 2 + 10 * 8 + 6 * 8 + 3 * 2 + 13 * 8 + kMinMaterialRecordSize +
                                          4 + 1 + 4 + 1 + 14 * 8 + 1 + 2 * 8 + 4 + 8 * 8 + 4 + 1;
static_assert(kMinSectionRecordSize == 519);

} // namespace

void TSectie::WriteToStream(TStream& stream, const TMateriaalBibliotheek* library, TRecordBuild build) const
{
    TStreamRecordWriter writer(stream);
    WriteRecord(writer, library, build);
}

bool TSectie::ReadFromStream(TStream& stream, const TMateriaalBibliotheek* library, TRecordBuild origin)
{
    TStreamRecordReader reader(stream);
    return ReadRecord(reader, library, origin);
}

void TSectie::WriteToFile(BlockFile& file, TRecordBuild build) const
{
    TFileRecordWriter writer(file);
    WriteRecord(writer, nullptr, build);
}

bool TSectie::ReadFromFile(BlockFile& file, TRecordBuild origin)
{
    TFileRecordReader reader(file);
    return ReadRecord(reader, nullptr, origin);
}

void TSectie::WriteRecord(TRecordWriter& w, const TMateriaalBibliotheek* library, TRecordBuild build) const
{
    w.Int32(build == TRecordBuild::Program ? kProgramVersion : kLibraryModuleVersion);
    w.String(FGroupName);
    w.String(FName);
    w.Boolean(FCompute);
    w.Int16(FShape);
    for (double d : FDimensions)
        w.Double(d);
    for (auto f : kGivenValues)
        w.Double(this->*f);
    w.Int16(FSteelGrade);
    w.Int16(FNotUsed);
    w.Int16(FNotUsed2);
    for (auto f : kAxisValues)
        w.Double(this->*f);
    FMaterial->WriteRecord(w, library, build);
    WritePolygon(w, FOutline);
    w.Boolean(FOutlineMade);
    w.Int32(FAngle);
    w.Boolean(FMirrored);
    for (auto f : kCentroidValues)
        w.Double(this->*f);
    w.Boolean(FMajor);
    w.Double(FOffsetX);
    w.Double(FOffsetY);
    w.Int32(static_cast<int32_t>(FConnectedList.size()));
    for (const auto& part : FConnectedList) {
        // A slot a caller left empty is stored as a default part, so the count stays true.
        if (part)
            part->WriteRecord(w, library, build);
        else
            TSectie().WriteRecord(w, library, build);
    }
    for (auto f : kPrincipalValues)
        w.Double(this->*f);
    w.String(FLibraryName);
    w.Boolean(FOldValues != nullptr);
    if (FOldValues)
        FOldValues->WriteRecord(w, library, build);
    w.Int32(FImposedClassY);
    for (auto f : kClass4Y)
        w.Double(this->*f);
    w.Int32(FImposedClassZ);
    for (auto f : kClass4Z)
        w.Double(this->*f);
    w.Double(FThicknessForFy);
    w.Double(FShearCentreY);
    w.Double(FShearCentreZ);
    if (build == TRecordBuild::Program)
        return;

    for (const auto& outline : FExtraOutlines)
        WritePolygon(w, outline);
    for (const auto& material : FExtraMaterials)
        material->WriteRecord(w, library, build);
    w.Boolean(FFireResistance != nullptr);
    if (FFireResistance)
        FFireResistance->Write(w);
    w.Int32(static_cast<int32_t>(FIndexList.size()));
    for (int32_t v : FIndexList)
        w.Int32(v);
    w.Int32(static_cast<int32_t>(FSegmentList.size()));
    for (const auto& pair : FSegmentList) {
        WritePolygonPoint(w, pair.A);
        WritePolygonPoint(w, pair.B);
    }
    WritePolygonList(w, FOutlineList);
    for (double v : FExtraValues)
        w.Double(v);
}

bool TSectie::ReadRecord(TRecordReader& r, const TMateriaalBibliotheek* library, TRecordBuild origin, int depth)
{
    if (depth > kMaxSectionNesting)
        return false;
    const int32_t version = r.Int32();
    FGroupName = r.String();
    FName = r.String();
    FCompute = r.Boolean();
    FShape = r.Int16();
    for (double& d : FDimensions)
        d = r.Double();
    // The bars keep the dimensions as six-byte reals: a value that form cannot hold marks a damaged record.
    if (!std::all_of(FDimensions.begin(), FDimensions.end(), FitsReal48))
        return false;
    for (auto f : kGivenValues)
        this->*f = r.Double();
    FSteelGrade = r.Int16();
    FNotUsed = r.Int16();
    FNotUsed2 = r.Int16();
    for (auto f : kAxisValues)
        this->*f = r.Double();
    FMaterial->ReadRecord(r, library);

    const int32_t points = r.Int32();
    if (points < 0 || r.Remaining() < static_cast<int64_t>(points) * kStoredPointSize)
        return false;
    FOutline.resize(static_cast<size_t>(points));
    for (auto& p : FOutline)
        p = ReadPolygonPoint(r);
    FOutlineMade = r.Boolean();
    FAngle = r.Int32();
    FMirrored = r.Boolean();
    for (auto f : kCentroidValues)
        this->*f = r.Double();
    FMajor = r.Boolean();
    FOffsetX = r.Double();
    FOffsetY = r.Double();

    FConnectedList.clear();
    const int32_t parts = r.Count(kMinSectionRecordSize);
    for (int32_t i = 0; i < parts; ++i) {
        auto part = std::make_unique<TSectie>();
        const bool ok = part->ReadRecord(r, library, origin, depth + 1);
        FConnectedList.push_back(std::move(part));
        if (!ok)
            return false;
    }
    for (auto f : kPrincipalValues)
        this->*f = r.Double();
    FLibraryName = r.String();
    if (r.Boolean()) {
        // A failed old-values record leaves the carrier out of step with the fields that follow, so it
        // fails the whole record.
        auto oldValues = std::make_unique<TSectie>();
        const bool ok = oldValues->ReadRecord(r, library, origin, depth + 1);
        FOldValues = std::move(oldValues);
        if (!ok)
            return false;
    }

    if (version > 100) {
        FImposedClassY = r.Int32();
        for (auto f : kClass4Y)
            this->*f = r.Double();
        FImposedClassZ = r.Int32();
        for (auto f : kClass4Z)
            this->*f = r.Double();
    } else {
        FImposedClassY = 0;
        FImposedClassZ = 0;
        FAlphaY = -1;
        FAlphaZ = -1;
    }

    // One layout for both builds (TRecordBuild.h): each version adds its fields after the earlier ones.
    if (version >= 102)
        FThicknessForFy = r.Double();
    if (version >= 103) {
        FShearCentreY = r.Double();
        FShearCentreZ = r.Double();
    }
    if (version < 106)
        return true;

    for (auto& outline : FExtraOutlines)
        outline = ReadPolygon(r);
    for (auto& material : FExtraMaterials)
            material->ReadRecord(r, library);
    if (r.Boolean()) {
        if (!FFireResistance)
            FFireResistance = std::make_unique<TDarerozoruvivu>();
        if (!FFireResistance->Read(r, depth))
            return false;
    } else {
        FFireResistance.reset();
    }
    FIndexList.resize(static_cast<size_t>(r.Count(4)));
    for (int32_t& v : FIndexList)
        v = r.Int32();
    FSegmentList.resize(static_cast<size_t>(r.Count(2 * kStoredPointSize)));
    for (auto& pair : FSegmentList) {
        pair.A = ReadPolygonPoint(r);
        pair.B = ReadPolygonPoint(r);
    }
    if (version >= 107)
        FOutlineList = ReadPolygonList(r);
    if (version >= 108)
        for (double& v : FExtraValues)
            v = r.Double();
    return true;
}

TFixedSectionRecord TSectie::ToFixedRecord() const
{
    using R = TFixedSectionRecord;
    R record;
    const TFixedMaterialRecord material = FMaterial->ToFixedRecord();
    std::copy(material.Bytes.begin(), material.Bytes.end(), record.Bytes.begin() + R::kMaterial);
    byteimage::PutShortString(record.Bytes, R::kGroupName, R::kGroupNameLength, FGroupName);
    byteimage::PutShortString(record.Bytes, R::kName, R::kNameLength, FName);
    record.Bytes[R::kCompute] = FCompute ? 1 : 0;
    byteimage::Put(record.Bytes, R::kShape, FShape);
    for (size_t k = 0; k < FDimensions.size(); ++k)
        byteimage::PutReal48(record.Bytes, R::kDimensions + 6 * k, DoubleToReal48(FDimensions[k]));
    for (size_t k = 0; k < kGivenValues.size(); ++k) {
        const auto f = kGivenValues[k];
        const Real48 stored = f == &TSectie::FG ? LongDoubleToReal48(static_cast<long double>(FG) * kFixedMassScale)
                                                : DoubleToReal48(this->*f);
        byteimage::PutReal48(record.Bytes, R::kIU + 6 * k, stored);
    }
    byteimage::Put(record.Bytes, R::kSteelGrade, FSteelGrade);
    for (size_t k = 0; k < kAxisValues.size(); ++k)
        byteimage::PutReal48(record.Bytes, R::kProperties + 6 * k, DoubleToReal48(this->*kAxisValues[k]));
    record.Bytes[R::kImposedClassY] = static_cast<uint8_t>(FImposedClassY & 0xFF);
    record.Bytes[R::kImposedClassZ] = static_cast<uint8_t>(FImposedClassZ & 0xFF);
    for (size_t k = 0; k < 4; ++k) {
        byteimage::PutReal48(record.Bytes, R::kClass4Values + 6 * k, DoubleToReal48(this->*kClass4Y[k]));
        byteimage::PutReal48(record.Bytes, R::kClass4Values + 24 + 6 * k, DoubleToReal48(this->*kClass4Z[k]));
    }
    return record;
}

void TSectie::TakeFixedHead(const TFixedSectionRecord& record)
{
    using R = TFixedSectionRecord;
    FGroupName = byteimage::GetShortString(record.Bytes, R::kGroupName, R::kGroupNameLength);
    FName = byteimage::GetShortString(record.Bytes, R::kName, R::kNameLength);
    FCompute = record.Bytes[R::kCompute] != 0;
    FShape = byteimage::Get<int16_t>(record.Bytes, R::kShape);
    for (size_t k = 0; k < FDimensions.size(); ++k)
        FDimensions[k] = Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kDimensions + 6 * k));
    for (size_t k = 0; k < kGivenValues.size(); ++k)
        this->*kGivenValues[k] = Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kIU + 6 * k));
    FG = static_cast<double>(static_cast<long double>(Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kG))) /
                             kFixedMassScale);
    FSteelGrade = byteimage::Get<int16_t>(record.Bytes, R::kSteelGrade);
    for (size_t k = 0; k < kAxisValues.size(); ++k)
        this->*kAxisValues[k] = Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kProperties + 6 * k));
    TFixedMaterialRecord material;
    std::copy_n(record.Bytes.begin() + R::kMaterial, TFixedMaterialRecord::kSize, material.Bytes.begin());
    FMaterial->FromFixedRecord(material, true);
}

void TSectie::FromFixedRecord(const TFixedSectionRecord& record)
{
    using R = TFixedSectionRecord;
    TakeFixedHead(record);
    if (record.Bytes[R::kImposedClassY] != 0)
        FImposedClassY = record.Bytes[R::kImposedClassY];
    if (record.Bytes[R::kImposedClassZ] != 0)
        FImposedClassZ = record.Bytes[R::kImposedClassZ];
    for (size_t k = 0; k < 4; ++k) {
        this->*kClass4Y[k] = Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kClass4Values + 6 * k));
        this->*kClass4Z[k] = Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kClass4Values + 24 + 6 * k));
    }
}

TFixedSectionRecord TSectie::GetLibraryRecord() const
{
    using R = TFixedSectionRecord;
    TFixedSectionRecord record = ToFixedRecord();
    if (FShape != shape::kUserPolygon)
        return record;
    record.Bytes[R::kCompute] = 0;
    byteimage::Put(record.Bytes, R::kShape, shape::kRectangle);
    const double width = GetExtentAll(true, false, false) - GetExtentAll(true, true, false);
    const double height = GetExtentAll(false, false, false) - GetExtentAll(false, true, false);
    for (size_t k = 0; k < 10; ++k)
        byteimage::PutReal48(record.Bytes, R::kDimensions + 6 * k, Real48{});
    byteimage::PutReal48(record.Bytes, R::kDimensions, DoubleToReal48(width));
    byteimage::PutReal48(record.Bytes, R::kDimensions + 6, DoubleToReal48(height));
    return record;
}

void TSectie::WritePackedFixedRecord(TRecordWriter& w) const
{
    using R = TFixedSectionRecord;
    const R record = GetLibraryRecord();
    w.WriteBytes(record.Bytes.data() + R::kGroupName, R::kGroupNameLength + 1);
    w.WriteBytes(record.Bytes.data() + R::kName, R::kNameLength + 1);
    w.WriteBytes(record.Bytes.data() + R::kCompute, 1);
    w.WriteBytes(record.Bytes.data() + R::kShape, 2);
    w.WriteBytes(record.Bytes.data() + R::kDimensions, 60);
    w.WriteBytes(record.Bytes.data() + R::kIU, 36);
    w.WriteBytes(record.Bytes.data() + R::kSteelGrade, 2);
    w.Int16(FNotUsed);
    w.Int16(FNotUsed2);
    w.WriteBytes(record.Bytes.data() + R::kProperties, 78);
    const size_t m = R::kMaterial;
    w.WriteBytes(record.Bytes.data() + m + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength + 1);
    w.WriteBytes(record.Bytes.data() + m + TFixedMaterialRecord::kValues, 24);
    w.WriteBytes(record.Bytes.data() + m + TFixedMaterialRecord::kKind, 2);
    const uint8_t trailing[4] = {1, 1, 1, 1};
    w.WriteBytes(trailing, 4);
}

void TSectie::ReadPackedFixedRecord(TStream& stream)
{
    TStreamRecordReader reader(stream);
    ReadPackedFixedRecord(reader);
}

void TSectie::ReadPackedFixedRecord(TRecordReader& r)
{
    // The packed record is the fixed record's head without its reserved bytes, NotUsed and NotUsed2 in
    // place of the reserved four after the steel grade, and four trailing bytes.
    using R = TFixedSectionRecord;
    R record;
    r.ReadBytes(record.Bytes.data() + R::kGroupName, R::kGroupNameLength + 1);
    r.ReadBytes(record.Bytes.data() + R::kName, R::kNameLength + 1);
    r.ReadBytes(record.Bytes.data() + R::kCompute, 1);
    r.ReadBytes(record.Bytes.data() + R::kShape, 2);
    r.ReadBytes(record.Bytes.data() + R::kDimensions, 60);
    r.ReadBytes(record.Bytes.data() + R::kIU, 36);
    r.ReadBytes(record.Bytes.data() + R::kSteelGrade, 2);
    const int16_t notUsed = r.Int16();
    const int16_t notUsed2 = r.Int16();
    r.ReadBytes(record.Bytes.data() + R::kProperties, 78);
    const size_t m = R::kMaterial;
    r.ReadBytes(record.Bytes.data() + m + TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength + 1);
    r.ReadBytes(record.Bytes.data() + m + TFixedMaterialRecord::kValues, 24);
    r.ReadBytes(record.Bytes.data() + m + TFixedMaterialRecord::kKind, 2);
    uint8_t trailing[4];
    r.ReadBytes(trailing, 4);

    TakeFixedHead(record);
    FNotUsed = notUsed;
    FNotUsed2 = notUsed2;
    FImposedClassY = 0;
    FImposedClassZ = 0;
    FAlphaY = -1;
    FAlphaZ = -1;
}

} // namespace veltrik
