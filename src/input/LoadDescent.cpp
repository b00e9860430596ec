#include "input/LoadDescent.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/FileNumbers.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"
#include "base/SaveFailureText.h"
#include "base/ShortString.h"
#include "model/BarGeometry.h"
#include "model/LoadMasses.h"
#include "model/StructureTables.h"
#include "model/Tlastenklasse.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/PreferenceFolder.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

constexpr double kShownAsEmptyWeight = 0.001;
constexpr double kNoWeight = 1e-5;
constexpr double kNoLength = 1e-5;
constexpr QuantityCode kLengthCode = 10001;
constexpr QuantityCode kForceCode = 10011;
constexpr QuantityCode kLineLoadCode = 10012;
constexpr int kLibraryFileText = 602;
// The largest mass per cubic or square metre a library holds (kg): far above any material of a building
// (the densest metals weigh some 22 600 kg/m3), and its whole kilograms fit the integers of the file.
constexpr double kMaxLibraryMass = 1e9;
const char* const kDefaultLibraryName = "Lastendaling.txt";

bool HoldsNumber(const std::string& s)
{
    return !s.empty() && IsRealTextShort(s);
}

// A mass of the library file as a weight; a text that is no number, or no mass a material can have,
// reads as nothing typed.
double LibraryWeightOfText(const std::string& Text)
{
    double mass = 0;
    if (!ReadFiniteNumber(Text, kMaxLibraryMass, mass, true))
        return 0;
    return LibraryMassToWeight(mass);
}

std::string FileNamePart(const std::string& path)
{
    const size_t slash = path.find_last_of("/\\:");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool FileExists(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return f.good();
}

void TrimLineEnd(std::string& line)
{
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
        line.pop_back();
}

} // namespace

double LibraryMassToWeight(double kilograms)
{
    return kilograms * 0.001 * StandardGravity;
}

int64_t LibraryWeightToMass(double kilonewtons)
{
    const double mass = std::nearbyint(kilonewtons * 1000 / StandardGravity);
    // A weight no material can have (typed or read elsewhere) is written as nothing rather than cast out
    // of range.
    if (!(std::fabs(mass) <= kMaxLibraryMass))
        return 0;
    return static_cast<int64_t>(mass);
}

std::string LoadDescentLibraryName()
{
    // Only the name is taken from the text: the file never lies beside the program or elsewhere.
    std::string name = FileNamePart(GetLanguageText(0, kLibraryFileText, CurrentLanguage));
    if (name.empty() || name == "." || name == "..")
        name = kDefaultLibraryName;
    return name;
}

std::string LoadDescentLibraryWritePath()
{
    const std::string folder = PreferenceFolder.empty() ? DefaultPreferenceFolder() : PreferenceFolder;
    return folder + LoadDescentLibraryName();
}

std::string LoadDescentLibraryReadPath()
{
    const std::string own = LoadDescentLibraryWritePath();
    if (!PreferenceFolder.empty() && FileExists(own))
        return own;
    // The library the engineer kept under the name every language used before stays theirs in any language.
    if (!PreferenceFolder.empty() && LoadDescentLibraryName() != kDefaultLibraryName &&
        FileExists(PreferenceFolder + kDefaultLibraryName))
        return PreferenceFolder + kDefaultLibraryName;
    // The shipped library names its materials in the language of the file name the language file gives
    // (English for the languages that have no library of their own).
    return ProgramFolder() + LoadDescentLibraryName();
}

bool ReadLoadDescentLibrary(const std::string& path, std::vector<TLastendalingLijstItem>& items)
{
    items.clear();
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    std::string name, volume, surface;
    while (std::getline(f, name) && std::getline(f, volume) && std::getline(f, surface)) {
        TrimLineEnd(name);
        TrimLineEnd(volume);
        TrimLineEnd(surface);
        TLastendalingLijstItem item;
        item.Name = FileBytesToUtf8(name);
        item.VolumeWeight = LibraryWeightOfText(volume);
        item.SurfaceWeight = LibraryWeightOfText(surface);
        items.push_back(std::move(item));
    }
    return true;
}

bool WriteLoadDescentLibrary(const std::string& path, const std::vector<TLastendalingLijstItem>& items)
{
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    std::ostringstream out;
    for (const TLastendalingLijstItem& item : items)
        out << item.Name << "\n"
            << LibraryWeightToMass(item.VolumeWeight) << "\n"
            << LibraryWeightToMass(item.SurfaceWeight) << "\n";
    try {
        AtomicWriteFile(path, out.str());
    } catch (const std::exception& e) {
        ShowFileNotSaved(path, e);
        return false;
    }
    return true;
}

std::string LibraryWeightText(QuantityCode code, double value)
{
    return value <= kShownAsEmptyWeight ? std::string() : ShownWeightText(code, value);
}

std::string ShownWeightText(QuantityCode code, double value)
{
    // The rows weigh with the material's own value: a library's 50 kg/m2 is 0.49 kN/m2, and a table that
    // showed 0.5 would not add up to the total it shows.
    constexpr long double kShownWithin = 0.005L;
    return FormatQuantityWithin(code, value, kShownWithin);
}

bool TLoadDescentComposition::SurfaceOnly(const TLastendalingLijstItem& m)
{
    return m.SurfaceWeight > kNoWeight && m.VolumeWeight <= kNoWeight;
}

std::string TLoadDescentComposition::Cell(int row, int col) const
{
    if (col < 0 || col >= ColumnCount || row < 0 || row > RowCount())
        return {};
    if (row == RowCount()) {
        if (col == ColMaterial)
            return GetLanguageText(0, 599, CurrentLanguage);
        return col == ColWeight ? FormatQuantity(kPartWeightCode, FTotalWeight) : std::string();
    }
    return FRows[static_cast<size_t>(row)].Cells[col];
}

void TLoadDescentComposition::SetCell(int row, int col, const std::string& text)
{
    if (row < 0 || row >= RowCount() || col < 0 || col >= ColumnCount || CellReadOnly(row, col))
        return;
    FRows[static_cast<size_t>(row)].Cells[col] = text;
    Recalculate();
}

bool TLoadDescentComposition::CellReadOnly(int row, int col) const
{
    if (row < 0 || row >= RowCount())
        return true; // the total row
    switch (col) {
    case ColMaterial:
    case ColVolumeWeight:
    case ColSurfaceWeight:
    case ColWeight:
        return true;
    case ColWidth:
        return FixedWidth != FreeWidth;
    case ColHeight:
        return FRows[static_cast<size_t>(row)].HeightLocked;
    default:
        return false;
    }
}

void TLoadDescentComposition::AddRow(const TLastendalingLijstItem& material)
{
    TRow row;
    row.Material = material;
    row.Cells[ColMaterial] = material.Name;
    const std::string volume = LibraryWeightText(kVolumeWeightCode, material.VolumeWeight);
    const std::string surface = LibraryWeightText(kSurfaceWeightCode, material.SurfaceWeight);
    row.Cells[ColVolumeWeight] = volume.empty() ? "0" : volume;
    row.Cells[ColSurfaceWeight] = surface.empty() ? "0" : surface;
    if (FRows.empty()) {
        row.Cells[ColLength] = "0";
        row.Cells[ColWidth] = "0";
    } else {
        row.Cells[ColLength] = FRows.back().Cells[ColLength];
        row.Cells[ColWidth] = FRows.back().Cells[ColWidth];
    }
    row.Cells[ColHeight] = "0";
    if (!volume.empty() && !surface.empty())
        row.Cells[ColHeight] = FormatQuantity(kLengthCode, material.SurfaceWeight / material.VolumeWeight);
    if (FixedWidth != FreeWidth)
        row.Cells[ColWidth] = FormatQuantity(kLengthCode, FixedWidth);
    if (SurfaceOnly(material)) {
        row.Cells[ColHeight].clear();
        row.HeightLocked = true;
    }
    FRows.push_back(std::move(row));
    Recalculate();
}

void TLoadDescentComposition::RemoveRow(int row)
{
    if (row < 0 || row >= RowCount())
        return;
    FRows.erase(FRows.begin() + row);
    Recalculate();
}

void TLoadDescentComposition::SetDistributionLengthText(const std::string& text)
{
    FDistributionLength = HoldsNumber(text) ? text : std::string("0");
    Recalculate();
}

double TLoadDescentComposition::DistributionLength() const
{
    return TextToQuantity(kLengthCode, FDistributionLength);
}

void TLoadDescentComposition::LoadFromEntry(const TLastendaling& entry)
{
    FRows.clear();
    for (int32_t i = 1; i <= entry.Count(); ++i) {
        TBelastingLastendaling r;
        entry.GetRecord(i, r);
        if (r.Name == LoadDescentSentinelName || r.Height() == LoadDescentSentinelHeight)
            continue;
        TRow row;
        row.Material = {r.Name, r.VolumeWeight(), r.SurfaceWeight()};
        row.Cells[ColMaterial] = r.Name;
        row.Cells[ColVolumeWeight] = ShownWeightText(kVolumeWeightCode, r.VolumeWeight());
        row.Cells[ColSurfaceWeight] = ShownWeightText(kSurfaceWeightCode, r.SurfaceWeight());
        row.Cells[ColLength] = FormatQuantity(kLengthCode, r.Length());
        row.Cells[ColWidth] = FormatQuantity(kLengthCode, r.Width());
        row.Cells[ColHeight] = FormatQuantity(kLengthCode, r.Height());
        row.HeightLocked = SurfaceOnly(row.Material);
        FDistributionLength = FormatQuantity(kLengthCode, r.DistributionLength());
        FRows.push_back(std::move(row));
    }
    Recalculate();
}

void TLoadDescentComposition::WriteEntry(TLastendaling& entry) const
{
    if (FRows.empty()) {
        TBelastingLastendaling sentinel;
        sentinel.Name = LoadDescentSentinelName;
        sentinel.SetHeight(LoadDescentSentinelHeight);
        entry.SetCount(1);
        entry.SetRecord(sentinel, 1);
        return;
    }
    entry.SetCount(RowCount());
    const double spread = PointMode ? 0.0 : DistributionLength();
    for (int i = 0; i < RowCount(); ++i) {
        const TRow& row = FRows[static_cast<size_t>(i)];
        TBelastingLastendaling r;
        r.Name = row.Material.Name;
        r.SetVolumeWeight(row.Material.VolumeWeight);
        r.SetSurfaceWeight(row.Material.SurfaceWeight);
        r.SetWidth(TextToQuantity(kLengthCode, row.Cells[ColWidth]));
        r.SetLength(TextToQuantity(kLengthCode, row.Cells[ColLength]));
        r.SetHeight(TextToQuantity(kLengthCode, row.Cells[ColHeight]));
        r.SetDistributionLength(spread);
        entry.SetRecord(r, i + 1);
    }
}

void TLoadDescentComposition::Recalculate()
{
    FTotalWeight = 0;
    for (TRow& row : FRows) {
        row.Cells[ColWeight] = "0";
        if (row.Cells[ColLength].empty() || row.Cells[ColWidth].empty())
            continue;
        for (int col : {ColLength, ColWidth, ColHeight})
            if (!HoldsNumber(row.Cells[col]))
                row.Cells[col] = "0";
        const double l = TextToQuantity(kLengthCode, row.Cells[ColLength]);
        const double w = TextToQuantity(kLengthCode, row.Cells[ColWidth]);
        const double h = TextToQuantity(kLengthCode, row.Cells[ColHeight]);
        const bool volumeGiven = row.Cells[ColVolumeWeight] != "0";
        const bool surfaceGiven = row.Cells[ColSurfaceWeight] != "0";
        double weight = 0;
        if (volumeGiven && !surfaceGiven)
            weight = l * w * h * row.Material.VolumeWeight;
        else if (surfaceGiven && !volumeGiven)
            weight = l * w * row.Material.SurfaceWeight;
        else if (volumeGiven && surfaceGiven)
            weight = h < kNoLength ? l * w * row.Material.SurfaceWeight : l * w * h * row.Material.VolumeWeight;
        row.Cells[ColWeight] = FormatQuantity(kPartWeightCode, weight);
        FTotalWeight += weight;
    }
    const double spread = DistributionLength();
    FDistributedLoad = spread > kNoLength ? FTotalWeight / spread : 0.0;
}

std::string TLoadDescentComposition::TotalWeightText() const
{
    return ResultText(kForceCode, FTotalWeight);
}

std::string TLoadDescentComposition::DistributedLoadText() const
{
    return ResultText(kLineLoadCode, FDistributedLoad);
}

std::string TLoadDescentComposition::ResultText(QuantityCode code, double value)
{
    // The load takes the computed value; its text shows it closely enough that 1.962 kN/m does not read
    // 2.0 and a small load does not read 0.
    constexpr long double kShownWithin = 0.005L;
    return CutToChars(FormatQuantityWithin(code, value, kShownWithin));
}

double DefaultDistributionLength()
{
    if (BarCount < 1)
        return 0;
    for (int32_t b = BarCount; b >= 1; --b)
        if (BarTable[b]->Selected[1])
            return BarLength(b);
    return BarLength(1);
}

} // namespace veltrik
