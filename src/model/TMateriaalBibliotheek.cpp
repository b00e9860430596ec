#include "model/TMateriaalBibliotheek.h"

#include <array>

#include "base/BlockFile.h"
#include "base/Pending.h"
#include "base/Streams.h"
#include "model/AsciiText.h"
#include "model/RecordCarrier.h"

namespace veltrik {

namespace {

constexpr int16_t kNewLayoutMarker = 550;
constexpr int64_t kHeaderSize = 64;
// Name (21), four six-byte reals, kind.
constexpr int64_t kStoredFixedMaterialSize = 21 + 24 + 2;
// The library's tolerance test, in per cent.
constexpr double kLibraryTolerancePercent = 0.1;

// One row per material word, in Dutch, French, German, English and Spanish.
const std::array<std::array<const char*, 5>, 4> kMaterialWordTable = {{
    {"beton", "Béton", "Beton", "concrete", "hormigón"},
    {"beton2", "Béton2", "Beton2", "concrete2", "hormigón2"},
    {"staal", "Acier", "Stahl", "steel", "acero"},
    {"hout", "Bois", "Holz", "timber", "madera"},
}};

int RowOfMaterialWord(const std::string& name)
{
    for (size_t row = 0; row < kMaterialWordTable.size(); ++row)
        for (const char* word : kMaterialWordTable[row])
            if (SameTextAscii(name, word))
                return static_cast<int>(row);
    return -1;
}

} // namespace

bool TNaamWijzigingen::Contains(const std::string& oldName, const std::string& newName) const
{
    for (const auto& e : FEntries)
        if (e.OldName == oldName && e.NewName == newName)
            return true;
    return false;
}

bool TNaamWijzigingen::GetAnswer(const std::string& oldName, const std::string& newName) const
{
    for (auto it = FEntries.rbegin(); it != FEntries.rend(); ++it)
        if (it->OldName == oldName && it->NewName == newName)
            return it->Answer;
    return false;
}

void TNaamWijzigingen::Add(const std::string& oldName, const std::string& newName, bool answer)
{
    FEntries.push_back({oldName, newName, answer});
}

TMateriaal* TMateriaalBibliotheek::GetMaterial(int i)
{
    return i >= 1 && i <= GetCount() ? FMaterials[static_cast<size_t>(i - 1)].get() : nullptr;
}

const TMateriaal* TMateriaalBibliotheek::GetMaterial(int i) const
{
    return i >= 1 && i <= GetCount() ? FMaterials[static_cast<size_t>(i - 1)].get() : nullptr;
}

int TMateriaalBibliotheek::IndexOfName(const std::string& name) const
{
    for (size_t i = 0; i < FMaterials.size(); ++i)
        if (SameTextAscii(FMaterials[i]->GetName(), name))
            return static_cast<int>(i) + 1;
    return -1;
}

void TMateriaalBibliotheek::AddMaterial(std::unique_ptr<TMateriaal> material)
{
    FMaterials.push_back(std::move(material));
}

void TMateriaalBibliotheek::AddCopy(const TMateriaal& material)
{
    auto copy = std::make_unique<TMateriaal>();
    copy->Assign(material);
    AddMaterial(std::move(copy));
}

bool TMateriaalBibliotheek::ReadStream(TStream& stream)
{
    TStreamRecordReader r(stream);
    const int16_t marker = r.Int16();
    const bool oldLayout = marker < kNewLayoutMarker;
    uint8_t header[kHeaderSize];
    r.ReadBytes(header, kHeaderSize);
    const int16_t oldCount = r.Int16();
    if (oldCount > 0)
        CheckReadCount(r.Remaining(), oldCount, kStoredFixedMaterialSize);
    std::vector<TFixedMaterialRecord> oldRecords;
    for (int i = 0; i < oldCount; ++i)
        oldRecords.push_back(ReadPackedMaterialImage(r));
    if (oldLayout) {
        // Material-library records take the colour of their kind.
        Clear();
        for (const auto& record : oldRecords) {
            auto material = std::make_unique<TMateriaal>();
            material->FromFixedRecord(record, false);
            AddMaterial(std::move(material));
        }
        return true;
    }
    r.Int32(); // part version
    const int32_t count = r.Count(4);
    for (int32_t i = 0; i < count; ++i) {
        auto material = std::make_unique<TMateriaal>();
        material->ReadRecord(r, nullptr);
        AddMaterial(std::move(material));
    }
    return false;
}

bool TMateriaalBibliotheek::WithinTolerance(const TMateriaal& listed, const TMateriaal& material) const
{
    return listed.MatchesWithinTolerance(material, kLibraryTolerancePercent);
}

bool TMateriaalBibliotheek::FindEquivalentMaterial(const TMateriaal& material, int& index, bool exactName,
                                                   bool baseName) const
{
    for (size_t i = 0; i < FMaterials.size(); ++i) {
        if (FMaterials[i]->IsEqualTo(material, false)) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    const std::string base = StripCopySuffix(material.GetName());
    for (size_t i = 0; i < FMaterials.size(); ++i) {
        const TMateriaal& listed = *FMaterials[i];
        if (!WithinTolerance(listed, material))
            continue;
        if ((exactName && SameTextAscii(listed.GetName(), material.GetName())) ||
            (baseName && SameTextAscii(StripCopySuffix(listed.GetName()), base))) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

bool TMateriaalBibliotheek::FindSimilarMaterial(const TMateriaal& material, std::string& newName, int& index) const
{
    for (size_t i = 0; i < FMaterials.size(); ++i) {
        const TMateriaal& listed = *FMaterials[i];
        if (WithinTolerance(listed, material) && !SameTextAscii(listed.GetName(), material.GetName())) {
            newName = listed.GetName();
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

bool TMateriaalBibliotheek::FindConflictingMaterial(const TMateriaal& material, int& index) const
{
    for (size_t i = 0; i < FMaterials.size(); ++i) {
        const TMateriaal& listed = *FMaterials[i];
        if (SameTextAscii(listed.GetName(), material.GetName()) && !WithinTolerance(listed, material)) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

int TMateriaalBibliotheek::IndexOfMaterial(const TMateriaal& material) const
{
    if (material.GetName() == "?")
        return 0;
    int index = 0;
    if (FindEquivalentMaterial(material, index, true, true))
        return index;
    if (FindConflictingMaterial(material, index))
        return 0;
    std::string similarName;
    return FindSimilarMaterial(material, similarName, index) ? index : 0;
}

std::string TMateriaalBibliotheek::StripCopySuffix(const std::string& name)
{
    const size_t open = name.rfind('(');
    if (open == std::string::npos)
        return name;
    size_t i = open + 1;
    while (i < name.size() && name[i] >= '0' && name[i] <= '9')
        ++i;
    if (i >= name.size() || name[i] != ')')
        return name;
    const size_t start = open > 0 && name[open - 1] == ' ' ? open - 1 : open;
    return name.substr(0, start) + name.substr(i + 1);
}

bool TMateriaalBibliotheek::IsSameMaterialWord(const std::string& nameA, const std::string& nameB)
{
    const int row = RowOfMaterialWord(nameA);
    if (row < 0)
        return false;
    for (const char* word : kMaterialWordTable[static_cast<size_t>(row)])
        if (SameTextAscii(nameB, word))
            return true;
    return false;
}

std::string TMateriaalBibliotheek::FreeName(const std::string& name) const
{
    const std::string base = StripCopySuffix(name);
    if (IndexOfName(base) < 0)
        return base;
    for (int n = 1;; ++n) {
        const std::string candidate = base + " (" + std::to_string(n) + ")";
        if (IndexOfName(candidate) < 0)
            return candidate;
    }
}

bool TMateriaalBibliotheek::AskTakeName(const std::string& /*name*/, const std::string& /*listedName*/)
{
    // The question's texts come with the library's language file; without them the material keeps its
    // own name, which changes nothing the user has not agreed to.
    VELTRIK_PENDING("question whether a material takes the name of a similar library material");
    return false;
}

void TMateriaalBibliotheek::MergeMaterial(TMateriaal& material, bool exactName, bool baseName, bool askRename,
                                          bool takeLibraryEntry)
{
    if (material.GetName() == "?")
        return;
    int index = 0;
    if (FindEquivalentMaterial(material, index, exactName, baseName)) {
        if (takeLibraryEntry) {
            material.Assign(*GetMaterial(index));
            return;
        }
        material.SetName(FreeName(material.GetName()));
        AddCopy(material);
        return;
    }
    if (FindConflictingMaterial(material, index)) {
        material.SetName(FreeName(material.GetName()));
        AddCopy(material);
        return;
    }
    std::string similarName;
    if (!askRename || !FindSimilarMaterial(material, similarName, index)) {
        AddCopy(material);
        return;
    }
    const std::string name = material.GetName();
    bool takeName = false;
    if (FRenameLog.Contains(name, similarName)) {
        takeName = FRenameLog.GetAnswer(name, similarName);
    } else if (IsSameMaterialWord(name, similarName)) {
        takeName = true;
    } else {
        takeName = AskTakeName(name, similarName);
        FRenameLog.Add(name, similarName, takeName);
    }
    if (takeName)
        material.SetName(similarName);
    else
        AddCopy(material);
}

} // namespace veltrik
