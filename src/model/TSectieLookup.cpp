// Fetching a section from a library file, matching a bar's fixed record, and keeping the materials of a
// section's whole tree in step with renamed or library materials.
#include "model/TSectie.h"

#include <cmath>
#include <filesystem>
#include <optional>

#include "base/Real48.h"
#include "base/Streams.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/RecordCarrier.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {

namespace {

constexpr int64_t kHeaderSize = 64;
constexpr int64_t kGroupNameSize = 11;
constexpr int64_t kPackedSectionSize = 266;
constexpr double kFixedRecordTolerance = 1e-5;

// The value as the fixed record holds it; none when six bytes cannot hold it.
std::optional<double> AsStoredInSixBytes(double value)
{
    try {
        return Real48ToDouble(DoubleToReal48(value));
    } catch (const EOverflow&) {
        return std::nullopt;
    }
}

// A value of the section against the record's: compared as the record would hold the section's value, so
// that a record made from this very section matches it whatever the size of the value.
bool MatchesStored(double own, const TFixedSectionRecord& record, size_t offset)
{
    const std::optional<double> stored = AsStoredInSixBytes(own);
    const double recorded = Real48ToDouble(byteimage::GetReal48(record.Bytes, offset));
    return stored && std::fabs(*stored - recorded) < kFixedRecordTolerance;
}

// A name against a short-string field: the field holds the name cut to its length.
bool MatchesShortString(const std::string& own, const TFixedSectionRecord& record, size_t offset, size_t length)
{
    return byteimage::ShortStringBytes(own, length) == byteimage::GetShortString(record.Bytes, offset, length);
}

} // namespace

bool TSectie::LoadFromLibraryFile(const std::string& fileName, const std::string& groupName, bool newFormat,
                                  const std::string& sectionName)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec))
        return false;
    if (newFormat) {
        TSektieBibliotheek library(1);
        library.SetFileName(fileName);
        library.LoadFromFile(true);
        const int group = library.FindGroup(groupName);
        if (group == -1)
            return false;
        const TSectie* found = library.FindSection(group, sectionName);
        if (!found)
            return false;
        Assign(found);
        return true;
    }
    TSBibFileStream stream(fileName, TMyFileStream::fmOpenRead);
    TStreamRecordReader r(stream);
    r.Int16(); // marker
    uint8_t header[kHeaderSize];
    r.ReadBytes(header, kHeaderSize);
    const int16_t groups = r.Int16();
    for (int g = 0; g < groups; ++g) {
        uint8_t nameField[kGroupNameSize];
        r.ReadBytes(nameField, kGroupNameSize);
        const int16_t count = r.Int16();
        if (count > 0)
            CheckReadCount(r.Remaining(), count, kPackedSectionSize);
        for (int s = 0; s < count; ++s) {
            ReadPackedFixedRecord(r);
            if (FGroupName == groupName && FName == sectionName)
                return true;
        }
    }
    return false;
}

bool TSectie::MatchesFixedRecord(const TFixedSectionRecord& record) const
{
    using R = TFixedSectionRecord;
    using M = TFixedMaterialRecord;
    if (!MatchesShortString(FGroupName, record, R::kGroupName, R::kGroupNameLength) ||
        !MatchesShortString(FName, record, R::kName, R::kNameLength) ||
        !MatchesShortString(FMaterial->GetName(), record, R::kMaterial + M::kName, M::kNameLength))
        return false;
    if ((record.Bytes[R::kCompute] != 0) != FCompute || byteimage::Get<int16_t>(record.Bytes, R::kShape) != FShape)
        return false;
    for (size_t k = 0; k < FDimensions.size(); ++k)
        if (!MatchesStored(FDimensions[k], record, R::kDimensions + 6 * k))
            return false;
    for (size_t k = 0; k < kGivenValues.size(); ++k)
        if (kGivenValues[k] != &TSectie::FG && !MatchesStored(this->*kGivenValues[k], record, R::kIU + 6 * k))
            return false;
    for (size_t k = 0; k < kAxisValues.size(); ++k)
        if (!MatchesStored(this->*kAxisValues[k], record, R::kProperties + 6 * k))
            return false;
    for (size_t k = 0; k < 4; ++k)
        if (!MatchesStored(this->*kClass4Y[k], record, R::kClass4Values + 6 * k) ||
            !MatchesStored(this->*kClass4Z[k], record, R::kClass4Values + 24 + 6 * k))
            return false;
    return byteimage::Get<int16_t>(record.Bytes, R::kSteelGrade) == FSteelGrade;
}

void TSectie::RenameMaterial(const std::string& oldName, const std::string& newName)
{
    const std::string& current = FMaterial->GetName();
    if (SameTextAscii(current, oldName))
        FMaterial->SetName(newName);
    else if (SameTextAscii(current, "_" + oldName)) // a hole keeps its mark
        FMaterial->SetName("_" + newName);
    if (FOldValues)
        FOldValues->RenameMaterial(oldName, newName);
    for (const auto& part : FConnectedList)
        if (part)
            part->RenameMaterial(oldName, newName);
}

void TSectie::MergeMaterialsWithLibrary(TMateriaalBibliotheek* library)
{
    if (!library)
        return;
    library->MergeMaterial(*FMaterial, true, true, true, true);
    for (const auto& part : FConnectedList)
        if (part)
            part->MergeMaterialsWithLibrary(library);
    if (FOldValues)
        FOldValues->MergeMaterialsWithLibrary(library);
}

} // namespace veltrik
