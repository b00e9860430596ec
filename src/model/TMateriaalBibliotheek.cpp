#include "model/TMateriaalBibliotheek.h"

#include <algorithm>
#include <array>
#include <filesystem>

#include "base/BlockFile.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageFile.h"
#include "base/Streams.h"
#include "model/AsciiText.h"
#include "model/RecordCarrier.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/TextCollation.h"

namespace veltrik {

namespace {

constexpr int16_t kNewLayoutMarker = 550;
constexpr int64_t kHeaderSize = 64;
// Name (21), four six-byte reals, kind.
constexpr int64_t kStoredFixedMaterialSize = 21 + 24 + 2;
// The library's tolerance test, in per cent.
constexpr double kLibraryTolerancePercent = 0.1;
constexpr int32_t kNewPartVersion = 1;
// The fixed-record count is an int16 in the file.
constexpr size_t kMaxStoredMaterials = 32767;

// The language file of the rename question, beside the program, and its two texts.
constexpr char kQuestionFile[] = "TaalStrMatBib.Txt";
constexpr int kQuestionText = 8;
constexpr int kQuestionCaption = 9;
// Used when the language file is not installed.
constexpr char kDefaultQuestion[] =
    "The material \"%s\" has the same values as the library material \"%s\". Name it \"%s\"?";
constexpr char kDefaultCaption[] = "Material library";

// Fmt with each "%s" in turn replaced by the next argument.
std::string FormatStrings(const std::string& fmt, const std::array<std::string, 3>& args)
{
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        if (fmt[i] == '%' && i + 1 < fmt.size() && fmt[i + 1] == 's' && next < args.size()) {
            out += args[next++];
            ++i;
        } else {
            out += fmt[i];
        }
    }
    return out;
}

std::string QuestionText(int number, int language, const char* fallback)
{
    const std::string file = (std::filesystem::path(ProgramFolder()) / kQuestionFile).string();
    if (!FileExists(file))
        return fallback;
    std::string text;
    ReadLanguageFileString(file, number, language, text);
    return text.empty() ? std::string(fallback) : text;
}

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
    if (!FAutoSort) {
        FMaterials.push_back(std::move(material));
        return;
    }
    // Behind every name that does not come after it: the list stays sorted, and stably so.
    const auto at = std::upper_bound(FMaterials.begin(), FMaterials.end(), material,
                                     [](const auto& a, const auto& b) {
                                         return CompareTextIgnoringCase(a->GetName(), b->GetName()) < 0;
                                     });
    FMaterials.insert(at, std::move(material));
}

void TMateriaalBibliotheek::Sort()
{
    // Stable: equal names keep their order, as after sorting at every single addition.
    std::stable_sort(FMaterials.begin(), FMaterials.end(), [](const auto& a, const auto& b) {
        return CompareTextIgnoringCase(a->GetName(), b->GetName()) < 0;
    });
}

void TMateriaalBibliotheek::AppendAll(std::vector<std::unique_ptr<TMateriaal>> materials)
{
    for (auto& material : materials)
        FMaterials.push_back(std::move(material));
    if (FAutoSort)
        Sort();
}

void TMateriaalBibliotheek::Load()
{
    std::error_code ec;
    if (FFileName.empty() || !std::filesystem::is_regular_file(FFileName, ec))
        return;
    TMBibFileStream stream(FFileName, TMyFileStream::fmOpenRead);
    ReadStream(stream);
}

void TMateriaalBibliotheek::Save()
{
    if (FOldFormat && FFileName.size() >= 4)
        CopyFileContents(FFileName, FFileName.substr(0, FFileName.size() - 4) + ".ofm");
    TMemoryStream image;
    WriteStream(image);
    TAtomicFileWriter writer(FFileName);
    writer.Write(image.Data().data(), image.Data().size());
    writer.Commit();
}

void TMateriaalBibliotheek::WriteStream(TStream& stream) const
{
    // The fixed-record count is an int16: more would make the file unreadable.
    if (FMaterials.size() > kMaxStoredMaterials)
        throw EInOutError(kDiskFull, "The material library cannot hold more than 32767 materials.");
    TStreamRecordWriter w(stream);
    w.Int16(kNewLayoutMarker);
    const uint8_t header[kHeaderSize] = {};
    w.WriteBytes(header, kHeaderSize);
    w.Int16(static_cast<int16_t>(FMaterials.size()));
    for (const auto& material : FMaterials)
        WritePackedMaterialImage(w, material->ToFixedRecord());
    w.Int32(kNewPartVersion);
    w.Int32(static_cast<int32_t>(FMaterials.size()));
    for (const auto& material : FMaterials)
        material->WriteRecord(w, nullptr, TRecordBuild::Program);
}

void TMateriaalBibliotheek::AddCopy(const TMateriaal& material)
{
    auto copy = std::make_unique<TMateriaal>();
    copy->Assign(material);
    AddMaterial(std::move(copy));
}

bool TMateriaalBibliotheek::ReadStream(TStream& stream)
{
    // A damaged file leaves the list as it was: the read goes to copies of what the list holds.
    std::vector<std::unique_ptr<TMateriaal>> kept;
    kept.reserve(FMaterials.size());
    for (const auto& material : FMaterials) {
        auto copy = std::make_unique<TMateriaal>();
        copy->Assign(*material);
        kept.push_back(std::move(copy));
    }
    bool oldLayout = false;
    try {
        ReadStreamInto(stream, oldLayout);
    } catch (...) {
        FMaterials = std::move(kept);
        throw;
    }
    FOldFormat = oldLayout;
    return oldLayout;
}

void TMateriaalBibliotheek::ReadStreamInto(TStream& stream, bool& oldLayout)
{
    TStreamRecordReader r(stream);
    const int16_t marker = r.Int16();
    oldLayout = marker < kNewLayoutMarker;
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
        std::vector<std::unique_ptr<TMateriaal>> read;
        for (const auto& record : oldRecords) {
            read.push_back(std::make_unique<TMateriaal>());
            read.back()->FromFixedRecord(record, false);
        }
        AppendAll(std::move(read));
        return;
    }
    r.Int32(); // part version
    const int32_t count = r.Count(4);
    std::vector<std::unique_ptr<TMateriaal>> read;
    for (int32_t i = 0; i < count; ++i) {
        auto material = std::make_unique<TMateriaal>();
        material->ReadRecord(r, nullptr);
        read.push_back(std::move(material));
    }
    AppendAll(std::move(read));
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
        // A hole ("_" before the name) and a solid part never share a name: taking the other's name would
        // turn a hole solid or a part into a hole.
        if (WithinTolerance(listed, material) && !SameTextAscii(listed.GetName(), material.GetName()) &&
            listed.IsHole() == material.IsHole()) {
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

std::vector<std::string> TMateriaalBibliotheek::MaterialWordRow(const std::string& name)
{
    // Every word stands in one row only, so the first row holding it is also the last.
    const int row = RowOfMaterialWord(name);
    if (row < 0)
        return {};
    const auto& words = kMaterialWordTable[static_cast<size_t>(row)];
    return {words.begin(), words.end()};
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

bool TMateriaalBibliotheek::AskTakeName(const std::string& name, const std::string& listedName)
{
    const std::string text =
        FormatStrings(QuestionText(kQuestionText, FLanguage, kDefaultQuestion), {name, listedName, listedName});
    const std::string caption = QuestionText(kQuestionCaption, FLanguage, kDefaultCaption);
    return ShowMessageBox(text, caption, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) == mrYes;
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
