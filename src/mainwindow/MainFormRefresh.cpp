#include "mainwindow/MainFormRefresh.h"

#include <cstring>

#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "project/TGeometryCollection.h"

namespace veltrik {

std::vector<std::string> LoadGroupListEntries()
{
    std::vector<std::string> entries;
    for (int32_t i = 0; i <= 8; ++i) {
        const std::string name = byteimage::ShortStringText(LoadGroupTable[i].Name, 255);
        entries.push_back(name.empty() ? std::to_string(i) : name);
    }
    return entries;
}

int32_t CorrectCurrentLoadGroup(int32_t Count)
{
    if (CurrentLoadGroup < 0) {
        CurrentLoadGroup = 0;
        return -1;
    }
    if (CurrentLoadGroup < Count)
        return CurrentLoadGroup;
    CurrentLoadGroup = 0;
    return -1;
}

int32_t BarMaterialKind(int32_t I)
{
    int16_t kind = 0;
    std::memcpy(&kind, BarTable[I]->Section.Bytes.data() + TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                sizeof kind);
    return kind;
}

TBarKinds LiveBarKinds()
{
    TBarKinds kinds;
    for (int32_t i = 1; i <= BarCount; ++i) {
        switch (BarMaterialKind(i)) {
        case 1: kinds.Steel = true; break;
        case 2: kinds.Concrete = true; break;
        case 3: kinds.Timber = true; break;
        default: break;
        }
    }
    return kinds;
}

bool AnyStructureHasBarOfKind(std::initializer_list<int32_t> Kinds)
{
    TGeometryCollection& project = GetGeometryCollection();
    if (TGeometry* active = project.ActiveGeometry())
        active->StoreFromModel();
    for (int32_t i = 1; i <= project.Count(); ++i) {
        const TGeometry* geometry = project.GetGeometry(i);
        for (int32_t kind : Kinds)
            if (geometry && geometry->HasBarOfMaterialKind(kind))
                return true;
    }
    return false;
}

} // namespace veltrik
