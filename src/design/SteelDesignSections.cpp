#include "design/SteelDesignSections.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Real48.h"
#include "design/DesignScope.h"
#include "library/LibraryFiles.h"
#include "library/SectionLibraryFiles.h"
#include "model/ByteImage.h"
#include "model/SelectionCounts.h"
#include "design/DesignScope.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {

namespace {

namespace fs = std::filesystem;
using R = TFixedSectionRecord;
constexpr int16_t kPolygonShape = 12;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

int32_t CountSelected()
{
    int32_t n = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[0] != 0)
            ++n;
    return n;
}

// A steel run gives its sections, grade and fabrication to steel bars and bars without a section only: a
// concrete or timber bar of a mixed frame keeps its own.
bool InScope(int32_t Bar, int32_t Selected)
{
    return (Selected == 0 || BarTable[Bar]->Selected[0] != 0) && BarTakesDesignOfKind(Bar, 1);
}

void SetGradeAndFabrication(TBarRecord& Bar, int16_t Grade, int32_t Fabrication)
{
    byteimage::Put(Bar.Section.Bytes, R::kSteelGrade, Grade);
    // The fabrication kind sits in the SS slot of the properties.
    byteimage::PutReal48(Bar.Section.Bytes, R::kProperties + 6 * 10, DoubleToReal48(Fabrication));
}

} // namespace

std::vector<SectionClassEntry> CollectSectionClasses(const std::string& Folder, int Language, int16_t MaterialKind)
{
    std::string folder = Folder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::vector<std::string> files = SectionLibraryFiles(folder);
    std::vector<SectionClassEntry> entries;
    for (const std::string& file : files) {
        TSektieBibliotheek library(Language);
        try {
            library.SetFileName(folder + file);
            library.LoadFromFile(true);
        } catch (...) {
            continue; // a damaged library offers no classes
        }
        for (int g = 1; g <= library.GetGroupCount(); ++g) {
            if (library.GetSectionCount(g) < 1 || library.GetSection(g, 1)->GetMaterial().GetKind() != MaterialKind)
                continue;
            const std::string name = library.GetGroupName(g);
            SectionClassEntry* twin = nullptr;
            for (SectionClassEntry& e : entries)
                if (Lower(e.GroupName) == Lower(name))
                    twin = &e;
            SectionClassEntry entry{name, "", folder + file};
            if (twin) {
                twin->Suffix = " (" + Lower(fs::path(twin->LibraryFile).filename().string()) + ")";
                entry.Suffix = " (" + Lower(file) + ")";
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

std::string ChosenSectionLibrary(const TSectie& Section)
{
    const fs::path library = Section.GetLibraryName();
    if (library.empty() || library.has_parent_path())
        return library.string();
    return SectionChoiceFolder() + library.filename().string();
}

int ClassStartSection(int N)
{
    return N <= 1 ? 1 : N / 2;
}

void ApplySteelSection(const TSectie& Section, int16_t Grade, int32_t Fabrication)
{
    TFixedSectionRecord record = Section.ToFixedRecord();
    if (Section.GetGroupName() == "@S@")
        record.Bytes[R::kCompute] = 0;
    const int32_t selected = CountSelected();
    for (int32_t& c : SelectedBarCounts)
        c = selected;
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        TBarRecord& bar = *BarTable[b];
        bar.Section = record;
        bar.SectionObject = nullptr;
        if (Section.GetShape() == kPolygonShape && AnalyseModel) {
            auto* own = new TSectie;
            own->Assign(&Section);
            bar.SectionObject = own;
            AnalyseModel->AddSection(own, b, true);
        }
        bar.Tapered = 0;
        SetGradeAndFabrication(bar, Grade, Fabrication);
    }
    ReleaseLeftSections();
}

void ApplySteelGrade(int16_t Grade, int32_t Fabrication)
{
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        TBarRecord& bar = *BarTable[b];
        if (Grade >= 1)
            byteimage::Put(bar.Section.Bytes, R::kSteelGrade, Grade);
        if (Fabrication >= 0)
            byteimage::PutReal48(bar.Section.Bytes, R::kProperties + 6 * 10, DoubleToReal48(Fabrication));
    }
}

} // namespace veltrik
