#include "model/TSektieBibliotheek.h"

#include <filesystem>

#include "base/BlockFile.h"
#include "base/Streams.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/RecordCarrier.h"
#include "model/TMateriaalBibliotheek.h"

namespace veltrik {

namespace {

constexpr int16_t kNewLayoutMarker = 500;
constexpr int64_t kHeaderSize = 64;
constexpr int64_t kGroupNameSize = 11;
constexpr int64_t kPackedSectionSize = 266;

} // namespace

void TSektieBibliotheek::LoadFromFile(bool clear, const std::string& fileName)
{
    if (clear)
        Clear();
    const std::string& name = fileName.empty() ? FFileName : fileName;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(name, ec))
        return;
    TSBibFileStream stream(name, TMyFileStream::fmOpenRead);
    ReadStream(stream);
}

bool TSektieBibliotheek::ReadStream(TStream& stream)
{
    TStreamRecordReader r(stream);
    const int16_t marker = r.Int16();
    const bool oldLayout = marker < kNewLayoutMarker;
    ReadOldPart(stream, oldLayout);
    if (!oldLayout)
        ReadNewPart(stream);
    return oldLayout;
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
            AddGroup(groupName);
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
        materials->ReadStream(stream);
    }
    const int16_t groups = r.Int16();
    if (groups <= 0)
        return;
    CheckReadCount(r.Remaining(), groups, 4 + 2);
    for (int g = 0; g < groups; ++g) {
        const std::string groupName = r.String();
        const int16_t count = r.Int16();
        AddGroup(groupName);
        for (int s = 0; s < count; ++s) {
            auto section = std::make_unique<TSectie>();
            const bool ok = section->ReadFromStream(stream, materials.get());
            section->SetGroupName(groupName);
            AddSection(FindGroup(groupName), std::move(section));
            // Past a refused section the stream is out of step: what follows is not read as sections.
            if (!ok)
                return;
        }
    }
}

const TSectieGroep* TSektieBibliotheek::GetGroup(int g) const
{
    return g >= 1 && g <= GetGroupCount() ? &FGroups[static_cast<size_t>(g - 1)] : nullptr;
}

int TSektieBibliotheek::FindGroup(const std::string& name) const
{
    for (size_t i = 0; i < FGroups.size(); ++i)
        if (SameTextAscii(FGroups[i].Name, name))
            return static_cast<int>(i) + 1;
    return -1;
}

void TSektieBibliotheek::AddGroup(const std::string& name)
{
    if (name.empty() || FindGroup(name) != -1)
        return;
    FGroups.push_back(TSectieGroep{name, {}});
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

TSectie* TSektieBibliotheek::FindSection(int g, const std::string& name) const
{
    const TSectieGroep* group = GetGroup(g);
    if (!group)
        return nullptr;
    for (const auto& section : group->Sections)
        if (SameTextAscii(section->GetName(), name))
            return section.get();
    return nullptr;
}

void TSektieBibliotheek::AddSection(int g, std::unique_ptr<TSectie> section)
{
    if (g < 1 || g > GetGroupCount())
        return;
    FGroups[static_cast<size_t>(g - 1)].Sections.push_back(std::move(section));
}

} // namespace veltrik
