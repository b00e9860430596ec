// The connection library in its two files: the block inside the model file (listed joints, project
// entries, bar-end assignments) and the user library file in the preference folder.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/BlockFile.h"
#include "base/BlockFileSave.h"
#include "base/SaveFailureText.h"
#include "base/ReaderTexts.h"
#include "connections/library/TJointLibrary.h"
#include "model/StructureTables.h"
#include "platform/AtomicFile.h"
#include "platform/IoError.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik {

namespace {

// Version gates of the model-file block: listed joints from 2, project entries from 3, assignments from 4.
constexpr int32_t kListedFrom = 2;
constexpr int32_t kProjectFrom = 3;
constexpr int32_t kAssignmentsFrom = 4;
// The user library file holds entries from version 3.
constexpr int32_t kUserEntriesFrom = 3;

constexpr int32_t kEndStart = 1; // the triple's end: 1 the start node, anything else the end node
constexpr int32_t kEndEnd = 2;

// The fewest bytes of a listed element (joint version, name length, row count) and of a row.
constexpr int64_t kSmallestListed = 4 + 4 + 4;
constexpr int64_t kRowBytes = 10 * 4;
constexpr int64_t kTripleBytes = 3 * 4;

const char* const kUserLibraryFailed = "Problem to read the library with the nodes";

void WriteEntries(BlockFile& F, const TEntryList& list)
{
    WriteIntegerToFile(F, static_cast<int32_t>(list.size()));
    for (const auto& entry : list)
        entry->WriteToStream(F);
}

// Count entries into List while OK holds; an entry that failed is still appended.
void ReadEntries(bool& OK, BlockFile& F, TEntryList& List)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, TNodeInList::kSmallestRecord);
    for (int32_t i = 0; i < count && OK; ++i) {
        auto entry = std::make_unique<TNodeInList>();
        bool entryOk = true;
        entry->ReadFromStream(entryOk, F);
        List.push_back(std::move(entry));
        OK = OK && entryOk;
    }
}

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

} // namespace

std::string TJointLibrary::UserLibraryPath()
{
    // Without a preference folder (a headless run that set none) there is no user library.
    return PreferenceFolder.empty() ? std::string() : PreferenceFolder + kUserFileName;
}

void TJointLibrary::WriteToModelFile(BlockFile& F)
{
    WriteIntegerToFile(F, FVersion);
    WriteIntegerToFile(F, ListedJointCount());
    for (const ElementListe& element : FListed) {
        element.Joint->WriteToStream(F);
        WriteStringToFile(F, element.Name);
        WriteIntegerToFile(F, static_cast<int32_t>(element.Rows.size()));
        for (const ElementListe::TRow& row : element.Rows)
            for (int32_t v : row)
                WriteIntegerToFile(F, v);
    }
    WriteEntries(F, FProjectList);

    // Start end first, then end end, bar by bar; a reference whose id no project entry carries is lost.
    std::vector<std::array<int32_t, 3>> triples;
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        const std::pair<uint32_t, int32_t> ends[] = {{+bar.StartConnection, kEndStart}, {+bar.EndConnection, kEndEnd}};
        for (const auto& [handle, end] : ends) {
            if (handle == 0)
                continue;
            const int32_t index = FindProjectEntry(ConnectionIdText(handle));
            if (index >= 0)
                triples.push_back({b, index, end});
        }
    }
    WriteIntegerToFile(F, static_cast<int32_t>(triples.size()));
    for (const auto& triple : triples)
        for (int32_t v : triple)
            WriteIntegerToFile(F, v);
    // The user's own joints lie in a file of the preference folder, not in the project: a failure to write
    // that file is said, and the project's save goes on.
    try {
        SaveUserLibrary();
    } catch (const std::exception& e) {
        ShowFileNotSaved(UserLibraryPath(), e);
    }
}

void TJointLibrary::ReadFromModelFile(bool& OK, BlockFile& F)
{
    // The block is read into lists of its own: the library takes them only once the whole block was read,
    // so that a cut or damaged block leaves it as it was.
    std::vector<ElementListe> listed;
    TEntryList project;
    std::vector<std::array<int32_t, 3>> triples;
    int32_t version = 0;
    try {
        ReadIntegerFromFile(F, version);
        if (version > CurrentVersion) {
            ShowMessage(ReaderText(rtNewerVersion, {F.FileName(), std::to_string(version)}));
            OK = false;
        }
        if (version >= kListedFrom && OK) {
            int32_t count = 0;
            ReadIntegerFromFile(F, count);
            CheckReadCount(F, count, kSmallestListed);
            for (int32_t i = 0; i < count && OK; ++i) {
                ElementListe element;
                element.Joint = std::make_unique<TNoeud>();
                element.Joint->ReadFromStream(OK, F);
                if (!OK)
                    break;
                ReadStringFromFile(F, element.Name);
                int32_t rows = 0;
                ReadIntegerFromFile(F, rows);
                CheckReadCount(F, rows, kRowBytes);
                element.Rows.resize(static_cast<size_t>(rows));
                for (ElementListe::TRow& row : element.Rows)
                    for (int32_t& v : row)
                        ReadIntegerFromFile(F, v);
                listed.push_back(std::move(element));
            }
        }
        if (version >= kProjectFrom && OK)
            ReadEntries(OK, F, project);
        if (version >= kAssignmentsFrom && OK) {
            int32_t count = 0;
            ReadIntegerFromFile(F, count);
            CheckReadCount(F, count, kTripleBytes);
            triples.resize(static_cast<size_t>(count));
            for (auto& triple : triples)
                for (int32_t& v : triple)
                    ReadIntegerFromFile(F, v);
        }
    } catch (const EInOutError& e) {
        ShowMessage(e.ErrorCode == kReadBeyondEndOfFile ? ReaderText(rtCutShort, {F.FileName()}) : std::string(e.what()));
        OK = false;
    }
    if (OK) {
        if (version >= kListedFrom)
            FListed = std::move(listed);
        if (version >= kProjectFrom)
            FProjectList = std::move(project);
        if (version >= kAssignmentsFrom) {
            // Only now that the whole block was read do the bars take the assignments.
            ApplyAssignments(triples);
            ConvertListedJoints();
        }
    }
    LoadUserLibrary();
}

void TJointLibrary::ApplyAssignments(const std::vector<std::array<int32_t, 3>>& triples)
{
    // References are never taken over from an older reading of the tables.
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->StartConnection = BarTable[b]->EndConnection = BarTable[b]->ConnectionLink = 0;
    for (const auto& [bar, index, end] : triples) {
        const TNodeInList* entry = ProjectEntry(index);
        if (bar < 1 || bar > BarCount || !entry)
            continue; // the writer never makes such a triple: a damaged one is passed over
        const uint32_t handle = ConnectionIdHandle(entry->GetId());
        if (end == kEndStart)
            BarTable[bar]->StartConnection = handle;
        else
            BarTable[bar]->EndConnection = handle;
    }
}

void TJointLibrary::SaveUserLibrary()
{
    const std::string path = UserLibraryPath();
    if (!FUserChanged || path.empty())
        return;
    SaveBlockFile(path, [this](BlockFile& F) {
        WriteIntegerToFile(F, FVersion);
        WriteEntries(F, FUserList);
    });
    FUserChanged = false;
}

bool TJointLibrary::LoadUserLibrary(bool ShowFailure)
{
    const std::string path = UserLibraryPath();
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec))
        return true;
    bool ok = true;
    TEntryList list;
    try {
        BlockFile F;
        F.OpenRead(path);
        int32_t version = 0;
        ReadIntegerFromFile(F, version);
        if (version >= kUserEntriesFrom)
            ReadEntries(ok, F, list);
    } catch (const std::exception&) {
        ok = false;
    }
    FUserChanged = false;
    if (ok) {
        FUserList = std::move(list);
        return true;
    }
    FUserList.clear();
    if (ShowFailure)
        ShowMessage(kUserLibraryFailed);
    // The user's joints are kept for a repair before any save can write over the file.
    try {
        AtomicWriteFile(path + kUserBackupSuffix, FileBytes(path));
    } catch (const std::exception&) {
    }
    return false;
}

} // namespace veltrik
