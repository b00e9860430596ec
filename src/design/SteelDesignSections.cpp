#include "design/SteelDesignSections.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "base/Real48.h"
#include "model/ByteImage.h"
#include "model/SelectionCounts.h"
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

std::vector<std::string> FilesWithExtension(const std::string& Folder, const std::string& Ext)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(Folder.empty() ? "." : Folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() > Ext.size() && Lower(name.substr(name.size() - Ext.size())) == Ext)
            names.push_back(Lower(name));
    }
    std::sort(names.begin(), names.end());
    return names;
}

int32_t CountSelected()
{
    int32_t n = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[0] != 0)
            ++n;
    return n;
}

bool InScope(int32_t Bar, int32_t Selected)
{
    return Selected == 0 || BarTable[Bar]->Selected[0] != 0;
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
    std::vector<std::string> files = FilesWithExtension(Folder, ".mvl");
    const std::vector<std::string> newer = files;
    for (const std::string& tvs : FilesWithExtension(Folder, ".tvs")) {
        const std::string twin = tvs.substr(0, tvs.size() - 4) + ".mvl";
        if (std::find(newer.begin(), newer.end(), twin) == newer.end())
            files.push_back(tvs);
    }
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
                twin->Suffix = " (" + fs::path(twin->LibraryFile).filename().string() + ")";
                entry.Suffix = " (" + file + ")";
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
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
}

void ApplySteelGrade(int16_t Grade, int32_t Fabrication)
{
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b)
        if (InScope(b, selected))
            SetGradeAndFabrication(*BarTable[b], Grade, Fabrication);
}

} // namespace veltrik
