#include "mainwindow/MainFormRefresh.h"

#include <cstring>

#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "project/TBeam.h"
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

uint32_t ProjectBarKinds(uint32_t Wanted, uint32_t Enough)
{
    // The live structure is read from the live tables, every other one from its stored copy: the same
    // answer as making each structure live in turn, without moving 16000 bars per structure. The walk
    // stops as soon as the kinds of Enough were seen.
    TGeometryCollection& project = GetGeometryCollection();
    const int32_t active = project.ActiveIndex();
    uint32_t found = 0;
    auto see = [&found](int32_t kind) {
        if (kind >= 1 && kind <= 3)
            found |= 1u << kind;
    };
    for (int32_t i = 1; i <= project.Count() && (found & Enough) != Enough; ++i) {
        if (i == active) {
            for (int32_t b = 1; b <= BarCount && (found & Enough) != Enough; ++b)
                see(BarMaterialKind(b));
            continue;
        }
        if (const TGeometry* geometry = project.GetGeometry(i))
            for (int32_t b = 1; b <= geometry->BarCount() && (found & Enough) != Enough; ++b)
                see(geometry->GetBar(b)->MaterialKind());
    }
    return found & Wanted;
}

} // namespace veltrik
