#include "library/SectionLibraryEditing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "library/SectionDialogRules.h"
#include "model/BarSectionRecord.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"

namespace veltrik {

namespace {

using R = TFixedSectionRecord;

constexpr size_t kKeptGroupNameLength = 20;

// The stored bytes of a short string, exactly as given (cut to the field).
void PutRawShortString(R& rec, size_t offset, size_t maxLength, const std::string& raw)
{
    const size_t length = std::min(raw.size(), maxLength);
    rec.Bytes[offset] = static_cast<uint8_t>(length);
    std::memset(rec.Bytes.data() + offset + 1, 0, maxLength);
    std::memcpy(rec.Bytes.data() + offset + 1, raw.data(), length);
}

std::string KeptName(const std::string& name)
{
    return byteimage::ShortStringBytes(name, kKeptGroupNameLength);
}

// The bar as the library section's data would leave it, for the comparison before asking: a polygon
// by its section object, any other shape by its fixed record, as the update would write it.
std::unique_ptr<TSectie> BarSectionForComparison(const TBarRecord& bar)
{
    auto s = std::make_unique<TSectie>();
    if (RecordShape(bar.Section) == shape::kUserPolygon && bar.SectionObject)
        s->Assign(bar.SectionObject);
    else
        s->FromFixedRecord(bar.Section);
    return s;
}

std::unique_ptr<TSectie> LibrarySectionForComparison(const TSectie& section, const R& record)
{
    auto s = std::make_unique<TSectie>();
    if (section.GetShape() == shape::kUserPolygon)
        s->Assign(&section);
    else
        s->FromFixedRecord(record);
    return s;
}

} // namespace

TSectionLibraryBarUpdate::TSectionLibraryBarUpdate()
{
    FPendingNames.assign(static_cast<size_t>(std::max(BarCount, 0)) + 1, std::string());
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b])
            FPendingNames[static_cast<size_t>(b)] = RawRecordSectionName(BarTable[b]->Section);
}

void TSectionLibraryBarUpdate::RenameSection(const std::string& oldName, const std::string& newName)
{
    for (size_t b = 1; b < FPendingNames.size(); ++b)
        if (FPendingNames[b] == oldName)
            FPendingNames[b] = newName;
}

const std::string& TSectionLibraryBarUpdate::PendingSectionName(int32_t b) const
{
    static const std::string none;
    if (b < 1 || static_cast<size_t>(b) >= FPendingNames.size())
        return none;
    return FPendingNames[static_cast<size_t>(b)];
}

void TSectionLibraryBarUpdate::SizeGroupLists(int groups)
{
    const size_t size = static_cast<size_t>(std::max(groups, 0)) + 1;
    if (FOldGroupNames.size() < size) {
        FOldGroupNames.resize(size);
        FNewGroupNames.resize(size);
    }
}

void TSectionLibraryBarUpdate::GroupRenameOpened(int g, const std::string& name)
{
    if (g < 1)
        return;
    SizeGroupLists(g);
    // Renaming a group twice: its bars still carry the first name.
    std::string& old = FOldGroupNames[static_cast<size_t>(g)];
    if (old.empty())
        old = KeptName(name);
    FOpenedName = KeptName(name);
}

void TSectionLibraryBarUpdate::GroupRenameClosed(int g, const std::string& name)
{
    if (g < 1)
        return;
    SizeGroupLists(g);
    FNewGroupNames[static_cast<size_t>(g)] = KeptName(name);
    if (KeptName(name) != FOpenedName)
        FGroupRenames.emplace_back(FOpenedName, KeptName(name));
}

bool TSectionLibraryBarUpdate::Confirm(const TSektieBibliotheek& library, const TAskUpdate& ask)
{
    SizeGroupLists(library.GetGroupCount());
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord* bar = BarTable[b];
        if (!bar || static_cast<size_t>(b) >= FPendingNames.size())
            continue;
        R rec = bar->Section;
        PutRawShortString(rec, R::kName, R::kNameLength, FPendingNames[static_cast<size_t>(b)]);
        bar->Section = rec;
    }
    // The group renames in the order they were made, each over every bar before the next: renames chain,
    // so that a group renamed A to B and then B to C takes its bars from A to C, and a name freed by one
    // rename and given to another group by a later one leads the bars of each to their own group.
    for (const auto& [from, to] : FGroupRenames)
        for (int32_t b = 1; b <= BarCount; ++b) {
            TBarRecord* bar = BarTable[b];
            if (!bar || RawRecordGroupName(bar->Section) != from)
                continue;
            R rec = bar->Section;
            PutRawShortString(rec, R::kGroupName, R::kGroupNameLength,
                              byteimage::ShortStringBytes(to, R::kGroupNameLength));
            bar->Section = rec;
        }

    bool updated = false;
    for (int g = 1; g <= library.GetGroupCount(); ++g) {
        for (int s = 1; s <= library.GetSectionCount(g); ++s) {
            const TSectie* section = library.GetSection(g, s);
            if (!section)
                continue;
            const R rec = section->ToFixedRecord();
            const std::string group = RawRecordGroupName(rec);
            const std::string name = RawRecordSectionName(rec);
            for (int32_t b = 1; b <= BarCount; ++b) {
                const TBarRecord* bar = BarTable[b];
                if (!bar || RawRecordGroupName(bar->Section) != group || RawRecordSectionName(bar->Section) != name)
                    continue;
                // Only the first bar of that group and name is compared.
                const auto barSection = BarSectionForComparison(*bar);
                const auto librarySection = LibrarySectionForComparison(*section, rec);
                if (!librarySection->IsEqualTo(barSection.get(), false) &&
                    ask(RecordGroupName(bar->Section), RecordSectionName(bar->Section))) {
                    UpdateBarsFromLibrarySection(*section, rec);
                    updated = true;
                }
                break;
            }
        }
    }
    return updated;
}

void UpdateBarsFromLibrarySection(const TSectie& section, const TFixedSectionRecord& record)
{
    const std::string group = RawRecordGroupName(record);
    const std::string name = RawRecordSectionName(record);
    bool released = false;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord* bar = BarTable[b];
        if (!bar || RawRecordGroupName(bar->Section) != group || RawRecordSectionName(bar->Section) != name)
            continue;
        bar->Section = record;
        std::fill(bar->Section.Bytes.begin() + R::kObjectSlot, bar->Section.Bytes.end(), uint8_t{0});
        bar->SectionObject = nullptr;
        released = true;
        if (RecordShape(record) != shape::kUserPolygon || !AnalyseModel)
            continue;
        auto* copy = new TSectie();
        copy->Assign(&section);
        AnalyseModel->AddSection(copy, b, true);
    }
    // The sections the bars left are dropped from the analysis model's lists; a bar without a section
    // object has it made from its fixed record when the model needs it.
    if (released && AnalyseModel)
        AnalyseModel->RebuildSectionUsage(true);
}

void TakeLibraryMaterial(const TSektieBibliotheek& Library, TSectie& Section)
{
    constexpr double kTolerance = 0.001; // 0.1 per cent, the material library's tolerance
    TMateriaal& own = Section.GetMaterial();
    const auto sameValue = [](double a, double b) {
        return a == b || std::fabs(a - b) <= kTolerance * std::max(std::fabs(a), std::fabs(b));
    };
    for (int g = 1; g <= Library.GetGroupCount(); ++g)
        for (int s = 1; s <= Library.GetSectionCount(g); ++s) {
            const TSectie* listed = Library.GetSection(g, s);
            if (!listed || listed == &Section)
                continue;
            const TMateriaal& m = listed->GetMaterial();
            if (!SameTextAscii(m.GetName(), own.GetName()) || m.GetKind() != own.GetKind())
                continue;
            bool same = true;
            for (int k = 1; k <= 4 && same; ++k)
                same = sameValue(m.GetValue(k), own.GetValue(k));
            if (!same)
                continue;
            own.Assign(m);
            return;
        }
}

} // namespace veltrik
