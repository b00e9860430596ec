#include "model/TSektieBibliotheek.h"

#include <algorithm>
#include <filesystem>

#include "base/BlockFile.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/Streams.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/RecordCarrier.h"
#include "model/TMateriaalBibliotheek.h"
#include "platform/AtomicFile.h"
#include "platform/IoError.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

constexpr int16_t kNewLayoutMarker = 500;
constexpr int64_t kHeaderSize = 64;
constexpr int64_t kGroupNameSize = 11;
constexpr int64_t kPackedSectionSize = 266;
constexpr int32_t kNewPartVersion = 2;
// A group of the new part: its name's length and its section count; a section stream: its version.
constexpr int64_t kMinNewGroupSize = 4 + 2;
constexpr int64_t kMinSectionStreamSize = 4;
constexpr size_t kMaxStoredCount = 32767;
// The library's messages: a section that cannot be read (text 1).
constexpr int kLibraryMessageGroup = 3147;
constexpr int kSectionRefusedText = 1;

// The file LoadFromFile reads, for the message of a section that cannot be read.
thread_local std::string ReadName;
class TReadName {
public:
    explicit TReadName(const std::string& Name) { ReadName = Name; }
    ~TReadName() { ReadName.clear(); }
    TReadName(const TReadName&) = delete;
    TReadName& operator=(const TReadName&) = delete;
};

bool LibraryFileIsWriteProtected(const std::string& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    return !ec && (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

} // namespace

void TSektieBibliotheek::LoadFromFile(bool clear, const std::string& fileName)
{
    if (clear)
        Clear();
    const std::string& name = fileName.empty() ? FFileName : fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec))
        return;
    {
        TSBibFileStream stream(name, TMyFileStream::fmOpenRead);
        const TReadName reading(name);
        ReadStream(stream);
    }
    FReadOnly = LibraryFileIsWriteProtected(FFileName);
}

bool TSektieBibliotheek::ReadStream(TStream& stream)
{
    // What the read adds is appended, so a damaged file is undone by cutting back to what was there.
    const size_t groupCount = FGroups.size();
    std::vector<size_t> sectionCounts;
    for (const auto& group : FGroups)
        sectionCounts.push_back(group.Sections.size());
    try {
        TStreamRecordReader r(stream);
        const int16_t marker = r.Int16();
        const bool oldLayout = marker < kNewLayoutMarker;
        ReadOldPart(stream, oldLayout);
        if (!oldLayout)
            ReadNewPart(stream);
        return oldLayout;
    } catch (...) {
        RollBack(groupCount, sectionCounts);
        throw;
    }
}

void TSektieBibliotheek::RollBack(size_t groupCount, const std::vector<size_t>& sectionCounts)
{
    FGroups.resize(groupCount);
    for (size_t g = 0; g < groupCount; ++g)
        FGroups[g].Sections.resize(sectionCounts[g]);
}

void TSektieBibliotheek::ReadOldPart(TStream& stream, bool add)
{
    TStreamRecordReader r(stream);
    uint8_t header[kHeaderSize];
    r.ReadBytes(header, kHeaderSize);
    const int16_t groups = r.Int16();
    if (groups <= 0)
        return;
    CheckReadCount(r.Remaining(), groups, kGroupNameSize + 2);
    for (int g = 0; g < groups; ++g) {
        uint8_t nameField[kGroupNameSize];
        r.ReadBytes(nameField, kGroupNameSize);
        const std::string groupName = byteimage::ShortStringText(nameField, kGroupNameSize - 1);
        const int16_t count = r.Int16();
        if (count > 0)
            CheckReadCount(r.Remaining(), count, kPackedSectionSize);
        if (add)
            AddGroup(groupName, -1, true);
        for (int s = 0; s < count; ++s) {
            auto section = std::make_unique<TSectie>();
            section->ReadPackedFixedRecord(r);
            if (add)
                AddSection(FindGroup(groupName), std::move(section));
        }
    }
}

void TSektieBibliotheek::ReadNewPart(TStream& stream)
{
    TStreamRecordReader r(stream);
    std::unique_ptr<TMateriaalBibliotheek> materials;
    if (r.Int32() > 1) {
        materials = std::make_unique<TMateriaalBibliotheek>(FLanguage);
        // The sections refer to the block's materials by their place in the file, which is the writer's
        // name order; sorting again under this user's collation could point them at other materials.
        materials->SetAutoSort(false);
        materials->ReadStream(stream);
    }
    const int16_t groups = r.Int16();
    if (groups <= 0)
        return;
    CheckReadCount(r.Remaining(), groups, kMinNewGroupSize);
    for (int g = 0; g < groups; ++g) {
        const std::string groupName = r.String();
        const int16_t count = r.Int16();
        if (count > 0)
            CheckReadCount(r.Remaining(), count, kMinSectionStreamSize);
        AddGroup(groupName, -1, true);
        for (int s = 0; s < count; ++s) {
            auto section = std::make_unique<TSectie>();
            const bool ok = section->ReadFromStream(stream, materials.get());
            section->SetGroupName(groupName);
            AddSection(FindGroup(groupName), std::move(section));
            // Past a refused section the stream is out of step: what follows is not read as sections. The
            // engineer is told, since the library then looks whole but lacks the sections after it.
            if (!ok) {
                ShowMessage(FormatCheckedArguments(GetLanguageText(kLibraryMessageGroup, kSectionRefusedText, FLanguage),
                                                   {ReadName.empty() ? FFileName : ReadName, groupName,
                                                    std::to_string(s + 1)}));
                return;
            }
        }
    }
}

void TSektieBibliotheek::Save(const std::string& fileName)
{
    const std::string& name = fileName.empty() ? FFileName : fileName;
    TMemoryStream image;
    WriteStream(image);
    TAtomicFileWriter writer(name);
    writer.Write(image.Data().data(), image.Data().size());
    writer.Commit();
}

void TSektieBibliotheek::WriteStream(TStream& stream) const
{
    // The counts are int16 in the file: more would make it unreadable.
    if (FGroups.size() > kMaxStoredCount)
        throw EInOutError(kDiskFull, "A section library cannot hold more than 32767 groups.");
    for (const auto& group : FGroups)
        if (group.Sections.size() > kMaxStoredCount)
            throw EInOutError(kDiskFull, "A group of a section library cannot hold more than 32767 sections.");

    // The block of the materials the sections use. Registering may rename a section's material to the
    // name of an equal one in the block; it comes first, so that both parts of the file carry the names
    // as stored and the file reads back and writes again byte for byte.
    TMateriaalBibliotheek materials(FLanguage);
    for (const auto& group : FGroups)
        for (const auto& section : group.Sections)
            section->MergeMaterialsWithLibrary(&materials);

    TStreamRecordWriter w(stream);
    w.Int16(kNewLayoutMarker);
    const uint8_t header[kHeaderSize] = {};
    w.WriteBytes(header, kHeaderSize);
    w.Int16(static_cast<int16_t>(FGroups.size()));
    for (const auto& group : FGroups) {
        uint8_t nameField[kGroupNameSize] = {};
        const size_t length = std::min<size_t>(group.Name.size(), kGroupNameSize - 1);
        nameField[0] = static_cast<uint8_t>(length);
        std::copy_n(group.Name.begin(), length, nameField + 1);
        w.WriteBytes(nameField, kGroupNameSize);
        w.Int16(static_cast<int16_t>(group.Sections.size()));
        for (const auto& section : group.Sections)
            section->WritePackedFixedRecord(w);
    }
    w.Int32(kNewPartVersion);
    materials.WriteStream(stream);

    w.Int16(static_cast<int16_t>(FGroups.size()));
    for (const auto& group : FGroups) {
        w.String(group.Name);
        w.Int16(static_cast<int16_t>(group.Sections.size()));
        for (const auto& section : group.Sections)
            section->WriteToStream(stream, &materials);
    }
}

const TSectieGroep* TSektieBibliotheek::GetGroup(int g) const
{
    return g >= 1 && g <= GetGroupCount() ? &FGroups[static_cast<size_t>(g - 1)] : nullptr;
}

const std::string& TSektieBibliotheek::GetGroupName(int g) const
{
    static const std::string none;
    const TSectieGroep* group = GetGroup(g);
    return group ? group->Name : none;
}

std::vector<std::string> TSektieBibliotheek::GetGroupNames() const
{
    std::vector<std::string> names;
    for (const auto& group : FGroups)
        names.push_back(group.Name);
    return names;
}

int TSektieBibliotheek::FindGroup(const std::string& name) const
{
    int index = -1;
    return FindGroupIndex(name, index, true) ? index : -1;
}

bool TSektieBibliotheek::FindGroupIndex(const std::string& name, int& index, bool ignoreCase) const
{
    for (size_t i = 0; i < FGroups.size(); ++i) {
        if (ignoreCase ? SameTextAscii(FGroups[i].Name, name) : FGroups[i].Name == name) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

void TSektieBibliotheek::AddGroup(const std::string& name, int position, bool ignoreCase)
{
    int existing = 0;
    if (name.empty() || FindGroupIndex(name, existing, ignoreCase))
        return;
    const int newCount = GetGroupCount() + 1;
    if (position < 1 || position > newCount)
        position = newCount;
    FGroups.insert(FGroups.begin() + (position - 1), TSectieGroep{name, {}});
}

void TSektieBibliotheek::RenameGroup(int g, const std::string& name, bool alsoSections)
{
    if (!GetGroup(g))
        return;
    TSectieGroep& group = FGroups[static_cast<size_t>(g - 1)];
    group.Name = name;
    if (alsoSections)
        for (auto& section : group.Sections)
            section->SetGroupName(name);
}

void TSektieBibliotheek::DeleteGroup(int g)
{
    if (GetGroup(g))
        FGroups.erase(FGroups.begin() + (g - 1));
}

void TSektieBibliotheek::ClearGroup(int g)
{
    if (GetGroup(g))
        FGroups[static_cast<size_t>(g - 1)].Sections.clear();
}

int TSektieBibliotheek::GetSectionCount(int g) const
{
    const TSectieGroep* group = GetGroup(g);
    return group ? static_cast<int>(group->Sections.size()) : 0;
}

TSectie* TSektieBibliotheek::GetSection(int g, int s) const
{
    const TSectieGroep* group = GetGroup(g);
    if (!group || s < 1 || s > static_cast<int>(group->Sections.size()))
        return nullptr;
    return group->Sections[static_cast<size_t>(s - 1)].get();
}

int TSektieBibliotheek::IndexOfSection(int g, const std::string& name) const
{
    const TSectieGroep* group = GetGroup(g);
    if (!group)
        return -1;
    for (size_t i = 0; i < group->Sections.size(); ++i)
        if (SameTextAscii(group->Sections[i]->GetName(), name))
            return static_cast<int>(i) + 1;
    return -1;
}

TSectie* TSektieBibliotheek::FindSection(int g, const std::string& name) const
{
    const int s = IndexOfSection(g, name);
    return s > 0 ? GetSection(g, s) : nullptr;
}

std::vector<std::string> TSektieBibliotheek::GetSectionNames(int g) const
{
    std::vector<std::string> names;
    if (const TSectieGroep* group = GetGroup(g))
        for (const auto& section : group->Sections)
            names.push_back(section->GetName());
    return names;
}

void TSektieBibliotheek::AddSection(int g, std::unique_ptr<TSectie> section)
{
    if (!GetGroup(g))
        return;
    FGroups[static_cast<size_t>(g - 1)].Sections.push_back(std::move(section));
}

void TSektieBibliotheek::AddFixedSection(int g, const TFixedSectionRecord& record)
{
    if (!GetGroup(g))
        return;
    auto section = std::make_unique<TSectie>();
    section->FromFixedRecord(record);
    AddSection(g, std::move(section));
}

void TSektieBibliotheek::InsertSectionCopy(int g, const TSectie& section, int position)
{
    if (!GetGroup(g))
        return;
    auto& sections = FGroups[static_cast<size_t>(g - 1)].Sections;
    auto copy = std::make_unique<TSectie>();
    copy->Assign(&section);
    const int newCount = static_cast<int>(sections.size()) + 1;
    if (position < 1 || position > newCount)
        position = newCount;
    sections.insert(sections.begin() + (position - 1), std::move(copy));
}

bool TSektieBibliotheek::FindEquivalentSection(int g, const TSectie& section, int& index, bool nameMatch) const
{
    const TSectieGroep* group = GetGroup(g);
    if (!group)
        return false;
    for (size_t i = 0; i < group->Sections.size(); ++i) {
        if (group->Sections[i]->IsEqualTo(&section, false)) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    if (!nameMatch)
        return false;
    for (size_t i = 0; i < group->Sections.size(); ++i) {
        const TSectie& listed = *group->Sections[i];
        if (listed.HasSameGeometry(&section) && SameTextAscii(listed.GetName(), section.GetName())) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

bool TSektieBibliotheek::FindSameNameSection(int g, const TSectie& section, int& index) const
{
    const TSectieGroep* group = GetGroup(g);
    if (!group)
        return false;
    for (size_t i = 0; i < group->Sections.size(); ++i) {
        const TSectie& listed = *group->Sections[i];
        if (!listed.HasSameGeometry(&section) && SameTextAscii(listed.GetName(), section.GetName())) {
            index = static_cast<int>(i) + 1;
            return true;
        }
    }
    return false;
}

void TSektieBibliotheek::MergeSection(int g, TSectie& section, int position, bool nameMatch)
{
    const auto unnamed = [](const std::string& name) { return name.empty() || name == "?"; };
    if (unnamed(section.GetName()) || unnamed(section.GetGroupName()) || !GetGroup(g))
        return;
    section.SetGroupName(GetGroupName(g));
    int index = 0;
    if (FindEquivalentSection(g, section, index, nameMatch) || FindSameNameSection(g, section, index))
        return;
    InsertSectionCopy(g, section, position);
}

void TSektieBibliotheek::DeleteSection(int g, int s)
{
    if (!GetSection(g, s))
        return;
    auto& sections = FGroups[static_cast<size_t>(g - 1)].Sections;
    sections.erase(sections.begin() + (s - 1));
}

} // namespace veltrik
