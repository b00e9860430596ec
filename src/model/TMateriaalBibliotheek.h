#pragma once
// The material library: a list of materials read from a material-library stream, with the matching rules
// by which a section's material is stored as a reference to a library entry or reconciled with it.
// The list is kept in name order (the user's collation, letter case ignored) after every addition.

#include <memory>
#include <string>
#include <vector>

#include "model/TMateriaal.h"

namespace veltrik {

class TStream;

// The answers given to "take the listed name?" questions while one library object lives.
class TNaamWijzigingen {
public:
    bool Contains(const std::string& oldName, const std::string& newName) const;
    bool GetAnswer(const std::string& oldName, const std::string& newName) const;
    void Add(const std::string& oldName, const std::string& newName, bool answer);

private:
    struct TEntry {
        std::string OldName;
        std::string NewName;
        bool Answer;
    };
    std::vector<TEntry> FEntries;
};

class TMateriaalBibliotheek {
public:
    explicit TMateriaalBibliotheek(int language) : FLanguage(language) {}

    void SetFileName(const std::string& name) { FFileName = name; }
    const std::string& GetFileName() const { return FFileName; }
    // Reads the own file when it exists; a missing file leaves the list unchanged. Raises EInOutError on a
    // damaged file, the list then being as it was before.
    void Load();
    // Writes the own file with marker 550. A library read in the old layout first leaves a copy of the file
    // with ".ofm" in place of its last four characters. The file is replaced in one step: a failed write
    // leaves it as it was. Raises EInOutError (also for more than 32767 materials).
    void Save();
    // The whole file (marker 550, the fixed records, the full material records).
    void WriteStream(TStream& stream) const;
    // The last file read had only the old layout (marker below 550).
    bool GetOldFormat() const { return FOldFormat; }
    // On by default. Off, additions keep their order (a material block whose references count in file order).
    void SetAutoSort(bool on) { FAutoSort = on; }
    // Stable sort by name, the user's collation, letter case ignored.
    void Sort();
    int GetCount() const { return static_cast<int>(FMaterials.size()); }
    // The library's own material number I (1-based), nullptr out of range.
    TMateriaal* GetMaterial(int i);
    const TMateriaal* GetMaterial(int i) const;
    // First material of that name ignoring the case of a to z; -1 when none.
    int IndexOfName(const std::string& name) const;
    void AddMaterial(std::unique_ptr<TMateriaal> material);
    void AddCopy(const TMateriaal& material);
    void Clear() { FMaterials.clear(); }

    // A material-library stream: marker (550 and above: a new part follows the old one), the old part of
    // fixed records, the new part of material records. Returns true for the old layout. Raises EInOutError
    // on a count beyond what the stream holds or a short stream; the list is then as it was before.
    bool ReadStream(TStream& stream);

    // The entry a material is stored as a reference to; 0 when none (always 0 for a material named "?").
    int IndexOfMaterial(const TMateriaal& material) const;
    bool FindEquivalentMaterial(const TMateriaal& material, int& index, bool exactName, bool baseName) const;
    bool FindSimilarMaterial(const TMateriaal& material, std::string& newName, int& index) const;
    bool FindConflictingMaterial(const TMateriaal& material, int& index) const;
    // Reconciles a material with the list: takes over an equivalent entry, renames to a free name, asks
    // whether to take a similar entry's name, or adds a copy.
    void MergeMaterial(TMateriaal& material, bool exactName, bool baseName, bool askRename, bool takeLibraryEntry);

    // The name without its copy number: "S235 (2)" gives "S235", "S235(12)x" gives "S235x".
    static std::string StripCopySuffix(const std::string& name);
    // Both names are words of one row of the material word table (concrete, concrete2, steel, timber).
    static bool IsSameMaterialWord(const std::string& nameA, const std::string& nameB);
    // The five words (Dutch, French, German, English, Spanish) of the word-table row holding Name, ignoring
    // the case of a to z; empty when no row holds it.
    static std::vector<std::string> MaterialWordRow(const std::string& name);

private:
    bool WithinTolerance(const TMateriaal& listed, const TMateriaal& material) const;
    std::string FreeName(const std::string& name) const;
    // Asks whether Material may take the name of a similar listed material.
    bool AskTakeName(const std::string& name, const std::string& listedName);

    void ReadStreamInto(TStream& stream, bool& oldLayout);
    // Appends in one go and sorts once (a file's thousands of materials in any order).
    void AppendAll(std::vector<std::unique_ptr<TMateriaal>> materials);

    int FLanguage;
    std::string FFileName;
    bool FAutoSort = true;
    bool FOldFormat = false;
    std::vector<std::unique_ptr<TMateriaal>> FMaterials;
    TNaamWijzigingen FRenameLog;
};

} // namespace veltrik
