#pragma once
// What the section library editor does to the bars of the live structure. The editor changes the library
// at once, but the bars only when the user confirms: section renames are kept per bar until then, group
// renames per group position, and on confirmation the bars take both and are offered the library's data
// for every library section they use with other data.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/TFixedSectionRecord.h"

namespace veltrik {

class TSektieBibliotheek;
class TSectie;

class TSectionLibraryBarUpdate {
public:
    // Takes the section names of the bars as they stand.
    TSectionLibraryBarUpdate();

    // A library section was changed in the section dialog: every bar whose pending section name is
    // OldName (exact, whatever its group) takes NewName.
    void RenameSection(const std::string& oldName, const std::string& newName);
    // The pending section name of bar B (1-based), as the bars will take it.
    const std::string& PendingSectionName(int32_t b) const;

    // The rename dialog opened on group position G with the group's name, and closed with the group's
    // name at that moment. A position keeps the first name it had; every rename that changed a name is
    // kept in the order it was made.
    void GroupRenameOpened(int g, const std::string& name);
    void GroupRenameClosed(int g, const std::string& name);

    // The question "may the bars of group, section take the library's data?"; true for Yes.
    using TAskUpdate = std::function<bool(const std::string& group, const std::string& section)>;
    // The confirmed close: the bars take their pending section names, then the group renames in the order
    // they were made each rename the group of every bar that has the old name (so renames chain: A to B
    // and then B to C take a bar from A to C, while B to X and then A to B leave A's bars in B), then for each library section the first
    // bar that carries its group and name is compared with it and, when they differ and Ask says yes,
    // every bar of that group and name takes the library's data. True when any bar took library data.
    bool Confirm(const TSektieBibliotheek& library, const TAskUpdate& ask);

private:
    void SizeGroupLists(int groups);

    std::vector<std::string> FPendingNames;  // [0] unused
    std::vector<std::string> FOldGroupNames; // [0] unused
    std::vector<std::string> FNewGroupNames;
    std::string FOpenedName;
    std::vector<std::pair<std::string, std::string>> FGroupRenames; // old, new
};

// A section made from a fixed record (the section dialog's) carries only its material's name, kind and four
// values. When a section of Library has a material of that name (ignoring the case of a to z), kind and
// values (each within 0.1 per cent), the section takes that material whole: it is the one the engineer
// chose, and saving the library would otherwise file it under a numbered name of its own.
void TakeLibraryMaterial(const TSektieBibliotheek& Library, TSectie& Section);

// Every bar whose group and section name equal those of Record (exact) takes the whole record; such a bar
// keeps no section object, except a user polygon (shape 12), which gets a copy of Section registered with
// the analysis model.
void UpdateBarsFromLibrarySection(const TSectie& section, const TFixedSectionRecord& record);

} // namespace veltrik
