#include "design/TimberDesignSections.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <filesystem>
#include <memory>

#include "base/Real48.h"
#include "design/ConcreteSectionSizing.h"
#include "model/ByteImage.h"
#include "model/ModelBlockSettings.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/TimberClasses.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;
namespace fs = std::filesystem;

// Places of kmod and E among the timber values in force.
constexpr size_t kKmodValue = 0;
constexpr size_t kModulusValue = 6;
constexpr int16_t kTimberKind = 3;

std::string Lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Upper(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// The file names of Folder with extension Ext (compared without regard to case), in the order of their
// lower-case names.
std::vector<std::string> FilesWithExtension(const std::string& Folder, const std::string& Ext)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(Folder.empty() ? "." : Folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec))
            continue;
        const std::string name = it->path().filename().string();
        if (Lower(it->path().extension().string()) == Ext)
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& A, const std::string& B) { return Lower(A) < Lower(B); });
    return names;
}

// The file name as the class list shows it: in lower case (the files are found without regard to case).
std::string FileNamePart(const std::string& Path) { return Lower(fs::path(Path).filename().string()); }

int32_t CountSelected()
{
    int32_t n = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Selected[0] != 0)
            ++n;
    for (int32_t& c : SelectedBarCounts)
        c = n;
    return n;
}

bool InScope(int32_t Bar, int32_t Selected) { return Selected == 0 || BarTable[Bar]->Selected[0] != 0; }

void SetUnitWeight(TFixedSectionRecord& Section, double UnitWeight)
{
    byteimage::PutReal48(Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues + 12, DoubleToReal48(UnitWeight));
}

} // namespace

std::vector<TimberClassEntry> CollectTimberClasses(const std::string& Folder, int Language)
{
    std::string folder = Folder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    std::vector<std::string> files;
    std::vector<std::string> mvlStems; // lower case
    for (const std::string& name : FilesWithExtension(folder, ".mvl")) {
        files.push_back(folder + name);
        mvlStems.push_back(Lower(fs::path(name).stem().string()));
    }
    for (const std::string& name : FilesWithExtension(folder, ".tvs")) {
        const std::string stem = Lower(fs::path(name).stem().string());
        if (std::find(mvlStems.begin(), mvlStems.end(), stem) == mvlStems.end())
            files.push_back(folder + name);
    }
    std::vector<TimberClassEntry> classes;
    for (const std::string& path : files) {
        TSektieBibliotheek library(Language);
        try {
            library.LoadFromFile(true, path);
        } catch (const std::exception&) {
            continue; // a damaged library offers no classes
        }
        for (int g = 1; g <= library.GetGroupCount(); ++g) {
            if (library.GetSectionCount(g) < 1)
                continue;
            const TSectie* first = library.GetSection(g, 1);
            if (!first)
                continue;
            const TFixedSectionRecord record = first->ToFixedRecord();
            if (byteimage::Get<int16_t>(record.Bytes, R::kMaterial + TFixedMaterialRecord::kKind) != kTimberKind)
                continue;
            TimberClassEntry entry{library.GetGroupName(g), "", path};
            // Two libraries with a group of one name: both entries name their library.
            for (auto it = classes.rbegin(); it != classes.rend(); ++it) {
                if (Upper(it->GroupName) != Upper(entry.GroupName))
                    continue;
                it->Suffix = " (" + FileNamePart(it->LibraryPath) + ")";
                entry.Suffix = " (" + FileNamePart(path) + ")";
                break;
            }
            classes.push_back(entry);
        }
    }
    return classes;
}

double TimberClassUnitWeight(int Index)
{
    // kN/m³ of C14 .. C40, D30 .. D70, GL20 .. GL36.
    static constexpr std::array<double, TimberClassCount> kWeights = {3.5, 3.7, 3.8, 4.1, 4.2, 4.5, 4.6,
                                                                      4.8, 5.0, 6.4, 6.7, 7.0, 7.8, 8.4,
                                                                      10.8, 3.5, 3.6, 3.85, 4.1, 4.3};
    if (Index < 0 || Index >= TimberClassCount)
        return 3.7;
    return kWeights[static_cast<size_t>(Index)];
}

double TimberKmod() { return MemberDesignSettings.Timber[kKmodValue]; }
double TimberModulus() { return MemberDesignSettings.Timber[kModulusValue]; }

void SetTimberDesignParameters(int ClassIndex, double Kmod)
{
    if (ClassIndex >= 0)
        LoadTimberClass(static_cast<uint8_t>(ClassIndex));
    MemberDesignSettings.Timber[kKmodValue] = Kmod;
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b)
        if (InScope(b, selected))
            byteimage::PutReal48(BarTable[b]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kValues,
                                 DoubleToReal48(TimberModulus()));
}

void ApplyLibrarySection(const TSectie& Section, double UnitWeight)
{
    TFixedSectionRecord record = Section.ToFixedRecord();
    if (Section.GetGroupName() == "@S@")
        record.Bytes[R::kCompute] = 0;
    SetUnitWeight(record, UnitWeight);
    const bool polygon = Section.GetShape() == shape::kUserPolygon;
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        TBarRecord& bar = *BarTable[b];
        bar.Section = record;
        bar.SectionObject = nullptr;
        bar.Tapered = 0;
        if (polygon && AnalyseModel) {
            // A polygon is described by its object: every bar gets one of its own, listed even where an
            // equal one is listed already.
            auto* own = new TSectie;
            own->Assign(&Section);
            const uint8_t keep = AnalyseModel->KeepDuplicates();
            AnalyseModel->SetKeepDuplicates(1);
            AnalyseModel->AddSection(own, b, true);
            AnalyseModel->SetKeepDuplicates(keep);
        }
    }
}

void ApplyTimberRectangle(double B, double H, const TFixedMaterialRecord& Material, double UnitWeight)
{
    TFixedMaterialRecord m = Material;
    byteimage::PutReal48(m.Bytes, TFixedMaterialRecord::kValues, DoubleToReal48(TimberModulus()));
    byteimage::PutReal48(m.Bytes, TFixedMaterialRecord::kValues + 12, DoubleToReal48(UnitWeight));
    const TFixedSectionRecord record = MakeDesignRectangle(B, H, m);
    const int32_t selected = CountSelected();
    for (int32_t b = 1; b <= BarCount; ++b) {
        if (!InScope(b, selected))
            continue;
        TBarRecord& bar = *BarTable[b];
        bar.Section = record;
        bar.SectionObject = nullptr;
        bar.Tapered = 0;
        bar.RotationAngle = 0.0;
    }
}

} // namespace veltrik
