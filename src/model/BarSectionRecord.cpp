#include "model/BarSectionRecord.h"

#include <cctype>

#include "base/LanguageTable.h"

#include "model/ByteImage.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

constexpr size_t kRealSize = 6;
// Positions of the properties after TFixedSectionRecord::kProperties (Iy, Wy, WplY, iiY, AVZ, Iz, Wz, ...).
constexpr size_t kIyIndex = 0;
constexpr size_t kWyIndex = 1;
constexpr size_t kIzIndex = 5;
constexpr size_t kWzIndex = 6;
constexpr size_t kITIndex = 11;

double PropertyAt(const TFixedSectionRecord& rec, size_t index)
{
    return Real48ToDouble(byteimage::GetReal48(rec.Bytes, TFixedSectionRecord::kProperties + kRealSize * index));
}

} // namespace

const TBarRecord* BarOfTable(int N)
{
    if (N < 1 || N > BarCount || N > MaxBars)
        return nullptr;
    return BarTable[N];
}

int RecordShape(const TFixedSectionRecord& rec)
{
    return byteimage::Get<int16_t>(rec.Bytes, TFixedSectionRecord::kShape);
}

TShapeDimensions RecordDimensions(const TFixedSectionRecord& rec)
{
    TShapeDimensions dims;
    for (size_t k = 0; k < dims.size(); ++k)
        dims[k] = byteimage::GetReal48(rec.Bytes, TFixedSectionRecord::kDimensions + kRealSize * k);
    return dims;
}

double RecordDimension(const TFixedSectionRecord& rec, int K)
{
    if (K < 1 || K > 10)
        return 0;
    return Real48ToDouble(byteimage::GetReal48(rec.Bytes, TFixedSectionRecord::kDimensions + kRealSize * (K - 1)));
}

void SetRecordDimension(TFixedSectionRecord& rec, int K, double value)
{
    if (K >= 1 && K <= 10)
        byteimage::PutReal48(rec.Bytes, TFixedSectionRecord::kDimensions + kRealSize * (K - 1), DoubleToReal48(value));
}

TStoredSectionValues RecordStoredValues(const TFixedSectionRecord& rec)
{
    TStoredSectionValues v;
    v.A = Real48ToDouble(byteimage::GetReal48(rec.Bytes, TFixedSectionRecord::kA));
    v.Iy = PropertyAt(rec, kIyIndex);
    v.Wy = PropertyAt(rec, kWyIndex);
    v.Iz = PropertyAt(rec, kIzIndex);
    v.Wz = PropertyAt(rec, kWzIndex);
    v.IT = PropertyAt(rec, kITIndex);
    return v;
}

std::string FabricationKindName(int Kind)
{
    constexpr int kList = 200;
    constexpr int kText[FabricationKindCount] = {71, 73, 72}; // rolled, cold-formed, welded
    if (Kind < 0 || Kind >= FabricationKindCount)
        return std::string();
    return GetIndexedText(kList, kText[Kind]);
}

std::string SectionDisplayName(const std::string& Group, const std::string& Name, const std::string& Separator)
{
    if (Group == "@P@" || Group == "@S@" || Group.empty())
        return Name;
    const bool nameHoldsGroup = Name.compare(0, Group.size(), Group) == 0 &&
                                (Name.size() == Group.size() || !std::isalnum(static_cast<unsigned char>(Name[Group.size()])));
    return nameHoldsGroup ? Name : Group + Separator + Name;
}

std::string SectionDisplayName(const TFixedSectionRecord& rec, const std::string& Separator)
{
    using R = TFixedSectionRecord;
    return SectionDisplayName(byteimage::GetShortString(rec.Bytes, R::kGroupName, R::kGroupNameLength),
                              byteimage::GetShortString(rec.Bytes, R::kName, R::kNameLength), Separator);
}

bool IsPlaceholderSection(const TFixedSectionRecord& rec)
{
    using R = TFixedSectionRecord;
    return byteimage::GetShortString(rec.Bytes, R::kGroupName, R::kGroupNameLength) == "@P@" &&
           byteimage::GetShortString(rec.Bytes, R::kName, R::kNameLength) == "?";
}

} // namespace veltrik
