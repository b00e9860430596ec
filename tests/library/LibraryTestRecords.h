#pragma once
// Fixed section and material records for the library tests, and bars that carry them.

#include <string>

#include "library/MaterialLibraryEditing.h"
#include "library/SectionDialogRules.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"

namespace veltrik::test {

inline TFixedMaterialRecord Material(const std::string& name, double E, double nu, double gamma, double alpha,
                                     int16_t kind)
{
    TFixedMaterialRecord m;
    byteimage::PutShortString(m.Bytes, TFixedMaterialRecord::kName, TFixedMaterialRecord::kNameLength, name);
    SetMaterialValue(m, 1, E);
    SetMaterialValue(m, 2, nu);
    SetMaterialValue(m, 3, gamma);
    SetMaterialValue(m, 4, alpha);
    SetMaterialKind(m, kind);
    return m;
}

inline TFixedMaterialRecord Steel()
{
    return Material("staal", 2.1e8, 0.3, 78.5, 1.2e-5, 1);
}

// A section record of a group and name, shape, dimensions (D1 first), computed, of Material.
inline TFixedSectionRecord Section(const std::string& group, const std::string& name, int shape,
                                   std::initializer_list<double> dims, const TFixedMaterialRecord& material = Steel())
{
    using R = TFixedSectionRecord;
    R rec;
    SetRecordGroupName(rec, group);
    SetRecordSectionName(rec, name);
    rec.Bytes[R::kCompute] = 1;
    byteimage::Put(rec.Bytes, R::kShape, static_cast<int16_t>(shape));
    int k = 1;
    for (double d : dims)
        SetRecordDimension(rec, k++, d);
    byteimage::Put(rec.Bytes, R::kSteelGrade, int16_t{1});
    std::copy(material.Bytes.begin(), material.Bytes.end(), rec.Bytes.begin() + R::kMaterial);
    return rec;
}

inline int32_t AppendBar(const TFixedSectionRecord& rec, bool selected = false)
{
    auto* bar = new TBarRecord();
    bar->StartNode = 1;
    bar->EndNode = 2;
    bar->Section = rec;
    bar->Selected[0] = selected ? 1 : 0;
    BarTable[++BarCount] = bar;
    return BarCount;
}

inline const TFixedSectionRecord& BarSection(int32_t b)
{
    return BarTable[b]->Section;
}

} // namespace veltrik::test
