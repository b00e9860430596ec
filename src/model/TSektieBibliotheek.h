#pragma once
// The section library: named groups of sections read from a section-library file. This holds what the
// section object needs to fetch a section by group and name; editing, writing and the text forms come
// with the library subsystem.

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

    int GetLanguage() const { return FLanguage; }
    void SetFileName(const std::string& name) { FFileName = name; }
    const std::string& GetFileName() const { return FFileName; }
    // Clears first when asked; reads the file (the library's own when FileName is empty) when it exists.
    void LoadFromFile(bool clear, const std::string& fileName = "");
    // A whole section-library file; true when it holds only the old part (marker below 500).
    bool ReadStream(TStream& stream);
    void Clear() { FGroups.clear(); }

    int GetGroupCount() const { return static_cast<int>(FGroups.size()); }
    // Group G (1-based), nullptr out of range.
    const TSectieGroep* GetGroup(int g) const;
    // The first group of that name ignoring the case of a to z; -1 when none.
    int FindGroup(const std::string& name) const;
    // Appends an empty group unless the name is empty or a group of that name (any case) exists.
    void AddGroup(const std::string& name);
    int GetSectionCount(int g) const;
    // The library's own section (it keeps ownership), nullptr out of range.
    TSectie* GetSection(int g, int s) const;
    // The first section of group G of that name ignoring the case of a to z; nullptr when none.
    TSectie* FindSection(int g, const std::string& name) const;
    void AddSection(int g, std::unique_ptr<TSectie> section);

private:
    void ReadOldPart(TStream& stream, bool add);
    void ReadNewPart(TStream& stream);

    int FLanguage;
    std::string FFileName;
    std::vector<TSectieGroep> FGroups;
};

} // namespace veltrik
