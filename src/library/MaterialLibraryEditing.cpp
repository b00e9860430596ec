#include "library/MaterialLibraryEditing.h"

#include <algorithm>

#include "base/LanguageTable.h"
#include "library/LibraryFiles.h"
#include "library/SectionDialogRules.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"

namespace veltrik {

namespace {

using M = TFixedMaterialRecord;
using R = TFixedSectionRecord;

constexpr int16_t kSteel = 1;

TFixedMaterialRecord BarMaterial(const TBarRecord& bar)
{
    M material;
    std::copy_n(bar.Section.Bytes.begin() + R::kMaterial, M::kSize, material.Bytes.begin());
    return material;
}

bool SameKindAndValues(const M& a, const M& b)
{
    if (MaterialKind(a) != MaterialKind(b))
        return false;
    for (int k = 1; k <= 4; ++k)
        if (MaterialValue(a, k) != MaterialValue(b, k))
            return false;
    return true;
}

} // namespace

std::string RawMaterialName(const TFixedMaterialRecord& record)
{
    const size_t length = std::min<size_t>(record.Bytes[M::kName], M::kNameLength);
    return std::string(reinterpret_cast<const char*>(record.Bytes.data() + M::kName + 1), length);
}

double MaterialValue(const TFixedMaterialRecord& record, int k)
{
    return Real48ToDouble(byteimage::GetReal48(record.Bytes, M::kValues + 6 * static_cast<size_t>(k - 1)));
}

void SetMaterialValue(TFixedMaterialRecord& record, int k, double value)
{
    byteimage::PutReal48(record.Bytes, M::kValues + 6 * static_cast<size_t>(k - 1), DoubleToReal48(value));
}

int16_t MaterialKind(const TFixedMaterialRecord& record)
{
    return byteimage::Get<int16_t>(record.Bytes, M::kKind);
}

void SetMaterialKind(TFixedMaterialRecord& record, int16_t kind)
{
    byteimage::Put(record.Bytes, M::kKind, kind);
}

bool MaterialNameInList(const std::string& name)
{
    return std::any_of(MaterialRecordList.begin(), MaterialRecordList.end(),
                       [&](const M& m) { return RawMaterialName(m) == name; });
}

int InsertMaterialByName(const std::string& name)
{
    M material;
    const std::string stored = byteimage::ShortStringBytes(name, MaterialNameLength);
    byteimage::PutShortString(material.Bytes, M::kName, M::kNameLength, stored);
    SetMaterialKind(material, kSteel);
    auto at = std::find_if(MaterialRecordList.begin(), MaterialRecordList.end(),
                           [&](const M& m) { return CompareShortText(RawMaterialName(m), stored) > 0; });
    const auto position = static_cast<int>(at - MaterialRecordList.begin());
    MaterialRecordList.insert(at, material);
    MaterialRecordCount = static_cast<int32_t>(MaterialRecordList.size());
    return position;
}

int DeleteMaterialAt(int index)
{
    if (index < 0 || index >= static_cast<int>(MaterialRecordList.size()))
        return index;
    MaterialRecordList.erase(MaterialRecordList.begin() + index);
    MaterialRecordCount = static_cast<int32_t>(MaterialRecordList.size());
    if (MaterialRecordList.empty())
        return -1;
    return index > 0 ? index - 1 : 0;
}

void ApplyMaterialToBars(const TFixedMaterialRecord& material)
{
    const std::string name = RawMaterialName(material);
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord* bar = BarTable[b];
        if (!bar || RawMaterialName(BarMaterial(*bar)) != name)
            continue;
        R rec = bar->Section;
        // The four values and the kind, as stored.
        std::copy_n(material.Bytes.begin() + M::kValues, 4 * 6 + 2, rec.Bytes.begin() + R::kMaterial + M::kValues);
        SetRecordReal(rec, R::kG, RecordReal(rec, R::kA) * MaterialValue(material, 3) / 10000);
        bar->Section = rec;
    }
}

int MaterialValueFault(const TFixedMaterialRecord& record)
{
    constexpr int16_t kTimber = 3;
    constexpr double kPoissonLimit = 0.5; // an incompressible material: K = E / (3 (1 - 2 nu)) unbounded
    if (!(MaterialValue(record, 1) > 0))
        return 1;
    const double nu = MaterialValue(record, 2);
    if (MaterialKind(record) != kTimber && !(nu >= 0 && nu < kPoissonLimit))
        return 2;
    if (!(MaterialValue(record, 3) >= 0))
        return 3;
    return 0;
}

bool OfferMaterialBarUpdates(const std::function<bool(const std::string& name)>& ask)
{
    bool changed = false;
    for (const M& material : MaterialRecordList) {
        if (MaterialValueFault(material) != 0)
            continue;
        const std::string name = RawMaterialName(material);
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TBarRecord* bar = BarTable[b];
            if (!bar)
                continue;
            const M barMaterial = BarMaterial(*bar);
            if (RawMaterialName(barMaterial) != name || SameKindAndValues(barMaterial, material))
                continue;
            // Asked once per material, at its first bar that differs.
            if (ask(byteimage::GetShortString(material.Bytes, M::kName, M::kNameLength))) {
                ApplyMaterialToBars(material);
                changed = true;
            }
            break;
        }
    }
    return changed;
}

} // namespace veltrik
