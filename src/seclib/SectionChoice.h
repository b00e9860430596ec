#pragma once
// What the section-choice dialog holds besides its controls: copies of every section of the libraries in
// use, sorted by material kind (1 steel, 2 concrete, 3 timber, 4 other), and per kind the groups that its
// group list shows, each with the (section name, section) pairs of its name list.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace veltrik {

class TSectie;

inline constexpr int kSectionChoiceKinds = 4;

// The entries of a choice list: every text that a '|' follows; a last text without one is not offered, and a
// text without any '|' gives one empty entry. An empty list has none.
std::vector<std::string> SplitChoiceList(const std::string& List);

// Equal when the texts differ at most in the case of a to z.
bool SameTextIgnoringCase(const std::string& A, const std::string& B);

struct TSectionChoiceGroup {
    std::string Name;
    // The sections are the copies that the material lists own.
    std::vector<std::pair<std::string, TSectie*>> Sections;
};

class TSectionChoiceLists {
public:
    TSectionChoiceLists();
    ~TSectionChoiceLists();
    TSectionChoiceLists(const TSectionChoiceLists&) = delete;
    TSectionChoiceLists& operator=(const TSectionChoiceLists&) = delete;

    // Per material kind K at [K - 1]: the copies in the order they were loaded, and the groups of BuildGroups.
    std::array<std::vector<std::unique_ptr<TSectie>>, kSectionChoiceKinds> Sections;
    std::array<std::vector<TSectionChoiceGroup>, kSectionChoiceKinds> Groups;

    void Clear();
    // Appends a copy of every section of the library file FileName, group by group (with FixedMaterialKind
    // other than 0 only the sections of that kind), each carrying FileName as its library name. A file that
    // does not exist adds nothing. Throws what reading the library throws, and std::runtime_error with
    // BadKindText() at a section whose material kind is not 1 to 4 (the sections before it stay).
    void LoadLibraryFile(const std::string& FileName, int Language, int FixedMaterialKind, const std::function<std::string()>& BadKindText);
    // Fills Groups from Sections: a group per group name (without regard to case) in the order of its first
    // section, its sections in list order; equal section names are kept side by side.
    void BuildGroups();
    bool SectionsFound() const;

    // The place of Name in the list, without regard to case; -1 when absent.
    static int FindGroup(const std::vector<TSectionChoiceGroup>& Groups, const std::string& Name);
    static int FindSection(const TSectionChoiceGroup& Group, const std::string& Name);
};

} // namespace veltrik
