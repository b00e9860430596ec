#include "library/LibraryFiles.h"

#include <algorithm>
#include <filesystem>

#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/Streams.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/RecordCarrier.h"
#include "model/StructureTables.h"
#include "model/TMateriaal.h"
#include "platform/AtomicFile.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"

namespace veltrik {

namespace fs = std::filesystem;

std::string SectionLibraryFileName;
std::string SectionLibraryName;
std::string MaterialLibraryFileName;
std::string MaterialLibraryName;
std::string SectionLibraryPath;
std::vector<TFixedMaterialRecord> MaterialRecordList;
int32_t MaterialRecordCount = 0;

namespace {

const TLibraryCommandHost* InstalledHost = nullptr;

constexpr int kMaterialLibraryEditItem = 13703;
constexpr int kChooseMaterialLibraryTitle = 15006;
constexpr size_t kSectionEntryLength = 30;
constexpr size_t kMaxCaptionLength = 255;

} // namespace

std::string OptimiserSectionLibrary()
{
    return SectionLibraryPath.empty() ? SectionLibraryFileName : SectionLibraryPath;
}

std::string SectionChoiceFolder()
{
    std::error_code ec;
    if (SectionLibraryFileName.empty() || !fs::is_regular_file(SectionLibraryFileName, ec))
        return ProgramFolder();
    const std::string folder = fs::path(SectionLibraryFileName).parent_path().string();
    return folder.empty() ? "./" : folder + "/";
}

void SetLibraryCommandHost(const TLibraryCommandHost* host)
{
    InstalledHost = host;
}

const TLibraryCommandHost* LibraryCommandHost()
{
    return InstalledHost;
}

void ReadFixedMaterialRecord(TStream& stream, TFixedMaterialRecord& record)
{
    TStreamRecordReader reader(stream);
    const TFixedMaterialRecord read = ReadPackedMaterialImage(reader);
    using R = TFixedMaterialRecord;
    std::copy(read.Bytes.begin() + R::kName, read.Bytes.begin() + R::kName + R::kNameLength + 1,
              record.Bytes.begin() + R::kName);
    std::copy(read.Bytes.begin() + R::kValues, read.Bytes.begin() + R::kKind + 2, record.Bytes.begin() + R::kValues);
}

void WriteFixedMaterialRecord(TStream& stream, const TFixedMaterialRecord& record)
{
    TStreamRecordWriter writer(stream);
    WritePackedMaterialImage(writer, record);
}

std::string LibraryNameOf(const std::string& path)
{
    const std::string name = fs::path(path).filename().string();
    return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

std::string MaterialLibraryCaption()
{
    std::string caption =
        GetLanguageText(-1, kMaterialLibraryEditItem, CurrentLanguage) + " \"" + MaterialLibraryName + "\"...";
    if (caption.size() > kMaxCaptionLength)
        caption.resize(kMaxCaptionLength);
    return caption;
}

bool ChooseMaterialLibrary()
{
    if (MaterialLibraryFileName.empty())
        MaterialLibraryFileName = DefaultMaterialLibraryFileName;
    if (!InstalledHost || !InstalledHost->ChooseMaterialLibraryFile)
        return false;
    const std::optional<std::string> chosen = InstalledHost->ChooseMaterialLibraryFile(MaterialLibraryFileName);
    if (!chosen)
        return false;
    MaterialLibraryFileName = *chosen;
    MaterialLibraryName = LibraryNameOf(MaterialLibraryFileName);
    if (InstalledHost->SetMenuCaption)
        InstalledHost->SetMenuCaption(kMaterialLibraryEditItem, MaterialLibraryCaption());
    return true;
}

std::optional<std::string> ChooseMaterialLibraryFileByDialog(const std::string& current)
{
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Open;
    request.Title = GetLanguageText(0, kChooseMaterialLibraryTitle, CurrentLanguage);
    request.Filter = MaterialLibraryFilter;
    request.DefaultExt = "tvm";
    request.InitialDir = fs::path(current).parent_path().string();
    request.FileName = current;
    if (!FileDialogs().Execute(request))
        return std::nullopt;
    return request.FileName;
}

bool LibraryFileIsReadOnly(const std::string& path)
{
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec)
        return false;
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

TFixedMaterialPart ReadMaterialRecords(const std::string& path)
{
    FreeMaterialRecords();
    TMBibFileStream stream(path, TMyFileStream::fmOpenRead);
    TStreamRecordReader reader(stream);
    TFixedMaterialPart part;
    part.Marker = reader.Int16();
    reader.ReadBytes(part.Header.data(), MaterialLibraryHeaderSize);
    const int16_t count = reader.Int16();
    std::vector<TFixedMaterialRecord> records;
    if (count > 0) {
        CheckReadCount(reader.Remaining(), count, StoredFixedMaterialSize);
        records.resize(static_cast<size_t>(count));
        for (auto& record : records)
            ReadFixedMaterialRecord(stream, record);
    }
    part.End = stream.Position();
    MaterialRecordList = std::move(records);
    MaterialRecordCount = static_cast<int32_t>(MaterialRecordList.size());
    return part;
}

void WriteMaterialRecords(const std::string& path, const TFixedMaterialPart& part, bool keepNewMarker)
{
    // The count is stored as int16: more records than it can hold would make the file unreadable.
    if (MaterialRecordList.size() > static_cast<size_t>(INT16_MAX))
        throw EInOutError(kDiskFull, "The material library cannot hold more than 32767 materials.");
    TMemoryStream image;
    {
        TStreamRecordWriter writer(image);
        // A library of the newer layout keeps its marker: its full material records behind the fixed part
        // stay the library that readers of that layout take, instead of being hidden behind a marker that
        // makes them read the fixed records only.
        const int16_t marker = keepNewMarker && part.Marker >= NewMaterialLibraryMarker
                                   ? part.Marker
                                   : static_cast<int16_t>(FileVersion);
        writer.Int16(marker);
        writer.WriteBytes(part.Header.data(), MaterialLibraryHeaderSize);
        writer.Int16(static_cast<int16_t>(MaterialRecordList.size()));
    }
    for (const auto& record : MaterialRecordList)
        WriteFixedMaterialRecord(image, record);
    // What follows the fixed part (the full material records of the newer layout) stays as it stands.
    TMBibFileStream old(path, TMyFileStream::fmOpenRead);
    const int64_t tailSize = std::max<int64_t>(0, old.Size() - part.End);
    std::vector<uint8_t> tail(static_cast<size_t>(tailSize));
    if (tailSize > 0) {
        old.Seek(old.Size() - tailSize);
        if (old.Read(tail.data(), tailSize) != tailSize)
            throw EInOutError(kReadBeyondEndOfFile);
    }
    TAtomicFileWriter writer(path);
    writer.Write(image.Data().data(), image.Data().size());
    writer.Write(tail.data(), tail.size());
    writer.Commit();
}

void FreeMaterialRecords()
{
    MaterialRecordList.clear();
    MaterialRecordCount = 0;
}

std::vector<std::string> CollectUsedMaterialNames()
{
    std::vector<std::string> names;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const auto& section = BarTable[b]->Section;
        std::string name = byteimage::ShortStringText(section.Bytes.data() + TFixedSectionRecord::kMaterial +
                                                          TFixedMaterialRecord::kName,
                                                      TFixedMaterialRecord::kNameLength);
        // Byte-wise, so that capitals come before small letters.
        const auto at = std::lower_bound(names.begin(), names.end(), name);
        if (at != names.end() && *at == name)
            continue;
        names.insert(at, std::move(name));
    }
    return names;
}

std::string UsedSectionEntry(int32_t bar)
{
    using S = TFixedSectionRecord;
    const auto& section = BarTable[bar]->Section;
    const std::string group = byteimage::GetShortString(section.Bytes, S::kGroupName, S::kGroupNameLength);
    const std::string name = byteimage::GetShortString(section.Bytes, S::kName, S::kNameLength);
    std::string entry = group == "@P@" || group == "@S@" ? name : group + "-" + name;
    if (entry.size() > kSectionEntryLength)
        entry.resize(kSectionEntryLength);
    return entry;
}

std::vector<std::string> CollectUsedSectionNames()
{
    std::vector<std::string> names;
    for (int32_t b = 1; b <= BarCount; ++b) {
        std::string entry = UsedSectionEntry(b);
        const auto at = std::lower_bound(names.begin(), names.end(), entry);
        if (at == names.end() || *at != entry)
            names.insert(at, std::move(entry));
    }
    return names;
}

void RebuildUsedSectionsMenu()
{
    UsedSectionNames = CollectUsedSectionNames();
    MainWindowLink().RebuildUsedSectionsMenu();
}

void RebuildUsedMaterialsMenu()
{
    UsedMaterialNames = CollectUsedMaterialNames();
    MainWindowLink().RebuildUsedMaterialsMenu();
}

void ResetLibraryFiles()
{
    SectionLibraryFileName.clear();
    SectionLibraryName.clear();
    SectionLibraryPath.clear();
    MaterialLibraryFileName.clear();
    MaterialLibraryName.clear();
    FreeMaterialRecords();
    InstalledHost = nullptr;
}

} // namespace veltrik
