#pragma once
// The section library: named groups of sections, kept in a section-library file (".tvs", ".mvl").
//
// The file holds the library twice: an old part of fixed 266-byte section records (all that files with a
// marker below 500 hold) and a new part of full section streams behind a block of the materials they use.
//     int16 marker (500)
//     old part: 64 header bytes, int16 group count, per group: shortstring(10) name, int16 section count,
//               that many fixed records
//     int32 new-part version (2), the material block (version above 1), int16 group count, per group:
//               int32-length name, int16 section count, that many section streams
// Readers of a file with the new part skip the old one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/TSectie.h"

namespace veltrik {

class TStream;

struct TSectieGroep {
    std::string Name;
    std::vector<std::unique_ptr<TSectie>> Sections;
};

class TSektieBibliotheek {
public:
    explicit TSektieBibliotheek(int language) : FLanguage(language) {}

    void SetFileName(const std::string& name) { FFileName = name; }
    const std::string& GetFileName() const { return FFileName; }
    // The library's own file had no write permission when it was loaded.
    bool IsReadOnly() const { return FReadOnly; }
    // Clears first when asked; reads the file (the library's own when FileName is empty) when it exists.
    // Raises EInOutError on a damaged file; the library is then as it was before the read (after clearing).
    void LoadFromFile(bool clear, const std::string& fileName = "");
    // A whole section-library file; true when it holds only the old part (marker below 500). Raises
    // EInOutError on a count beyond what the stream holds or a short stream, dropping what it had added.
    bool ReadStream(TStream& stream);
    // Writes the file (the own one when FileName is empty), replacing it in one step: a failed write leaves
    // the old file as it was. Raises EInOutError, also for more than 32767 groups or sections in a group.
    void Save(const std::string& fileName = "");
    void WriteStream(TStream& stream) const;
    void Clear() { FGroups.clear(); }

    // Groups, numbered from 1.
    int GetGroupCount() const { return static_cast<int>(FGroups.size()); }
    // Group G, nullptr out of range.
    const TSectieGroep* GetGroup(int g) const;
    const std::string& GetGroupName(int g) const;
    std::vector<std::string> GetGroupNames() const;
    // The first group of that name ignoring the case of a to z; -1 when none.
    int FindGroup(const std::string& name) const;
    // The first group of that name, exactly or ignoring the case of a to z.
    bool FindGroupIndex(const std::string& name, int& index, bool ignoreCase) const;
    // Inserts an empty group at Position (appended when out of range) unless the name is empty or
    // FindGroupIndex finds one.
    void AddGroup(const std::string& name, int position = -1, bool ignoreCase = true);
    void RenameGroup(int g, const std::string& name, bool alsoSections);
    void DeleteGroup(int g);
    void ClearGroup(int g);

    // Sections, numbered from 1 within their group.
    int GetSectionCount(int g) const;
    // The library's own section (it keeps ownership), nullptr out of range.
    TSectie* GetSection(int g, int s) const;
    // The first section of group G of that name ignoring the case of a to z; -1 / nullptr when none.
    int IndexOfSection(int g, const std::string& name) const;
    TSectie* FindSection(int g, const std::string& name) const;
    std::vector<std::string> GetSectionNames(int g) const;
    void AddSection(int g, std::unique_ptr<TSectie> section);
    void AddFixedSection(int g, const TFixedSectionRecord& record);
    void InsertSectionCopy(int g, const TSectie& section, int position);
    // Adds a copy of Section to group G unless the group holds it already; Section takes the group's name.
    void MergeSection(int g, TSectie& section, int position, bool nameMatch);
    bool FindEquivalentSection(int g, const TSectie& section, int& index, bool nameMatch) const;
    bool FindSameNameSection(int g, const TSectie& section, int& index) const;
    void DeleteSection(int g, int s);

    // The tab-separated text form: a header line, then per group a line with its name and a line of 73
    // fields per section. Numbers are written with "." whatever the user's settings. Raises EInOutError.
    void ExportText(const std::string& fileName) const;
    // Fills a section from one section line; CheckOnly: answers true with a text to report in the section's
    // group name (empty: nothing to report). Otherwise answers true when the section may be added.
    using TRowReader = std::function<bool(const std::string& line, TSectie& section, bool checkOnly)>;
    // Adds the groups and sections of a text file, unless the checking pass reports anything: then
    // MessageFormat, formatted with the reported texts joined by " && ", is shown and nothing is added.
    // A line holding a value too large for a section record (EOverflow from the row reader) is named with
    // that value in a message and nothing is added. Raises EInOutError when the file cannot be read; the
    // row reader's other errors reach the caller. A file refused in any way leaves the library as it was.
    void ImportText(const std::string& fileName, const TRowReader& rowReader, const std::string& messageFormat);

private:
    void ReadOldPart(TStream& stream, bool add);
    void ReadNewPart(TStream& stream);
    void RollBack(size_t groupCount, const std::vector<size_t>& sectionCounts);

    int FLanguage;
    std::string FFileName;
    bool FReadOnly = false;
    std::vector<TSectieGroep> FGroups;
};

} // namespace veltrik
