#pragma once
// The program's current section and material library files, remembered in the preferences, and the fixed
// material records of the material library file: the list of records that the material library dialog,
// the model's material reconciliation and the default materials work on.
//
// The material library file begins in every layout with its fixed-record part:
//     int16 marker, 64 header bytes, int16 record count, record count x 47-byte material records.
// A marker of 550 or more announces a second part of full material records behind it.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/UsedNames.h"
#include "model/TFixedMaterialRecord.h"

namespace veltrik {

class TStream;

// Full paths of the current library files and their names as the captions show them.
extern std::string SectionLibraryFileName;
extern std::string SectionLibraryName;
extern std::string MaterialLibraryFileName;
extern std::string MaterialLibraryName;

// The library whose sections the section optimiser walks while a design dialog runs on sections it chose
// from another library than the current one; empty: the current library. A design run never makes its
// library the current one: that stays the library the engineer chose and edits.
extern std::string SectionLibraryPath;
std::string OptimiserSectionLibrary();

// The folder (with a closing separator) whose section libraries are offered where a section is chosen:
// the folder of the current section library, so that what the engineer added to it is offered, or the
// program folder while there is no current library file.
std::string SectionChoiceFolder();

// The fixed material records of the current material library, in file order; empty outside the
// operations that read them. The count is the list's length.
extern std::vector<TFixedMaterialRecord> MaterialRecordList;
extern int32_t MaterialRecordCount;

// The filters of the library file dialogs.
inline constexpr char SectionLibraryFilter[] = "Tarnova (*.tvs)|*.TVS";
inline constexpr char MaterialLibraryFilter[] = "Tarnova (*.tvm)|*.TVM";

// The material library file name taken when the user first chooses one without one being set.
inline constexpr char DefaultMaterialLibraryFileName[] = "MatBib.tvm";
constexpr int32_t MaterialLibraryHeaderSize = 64;
// A stored material record: name (21), four six-byte reals, kind.
constexpr int64_t StoredFixedMaterialSize = 21 + 4 * 6 + 2;
// The first marker of library files with a second part of full material records.
constexpr int16_t NewMaterialLibraryMarker = 550;

class TSektieBibliotheek;

// What the library commands need of the program around them; the main window installs its menu link and
// the library dialogs.
struct TLibraryCommandHost {
    // The material library file the user picks (preset to Current), or nothing when cancelled; the program
    // installs ChooseMaterialLibraryFileByDialog. Not set: every choice is cancelled.
    std::function<std::optional<std::string>(const std::string& current)> ChooseMaterialLibraryFile;
    // Shows Caption on the main-menu item of that number.
    std::function<void(int item, const std::string& caption)> SetMenuCaption;
    // The section library editor, modal, on Library; true when it closed with OK.
    std::function<bool(TSektieBibliotheek& library, bool readOnly)> EditSectionLibrary;
    // The material library dialog, modal, on MaterialRecordList; true when it closed with OK.
    std::function<bool(bool readOnly)> EditMaterialRecords;
    // The active structure window ignores the click that closes a file dialog.
    std::function<void()> IgnoreNextClick;
};
const TLibraryCommandHost* LibraryCommandHost();
// Installs the host (not owned); nullptr: no dialogs, every choice is cancelled.
void SetLibraryCommandHost(const TLibraryCommandHost* host);

// One stored 47-byte material record (name, the four values, kind) into or out of a fixed record. The
// reader raises EInOutError on a short stream; the fixed record's reserved bytes stay as they were.
void ReadFixedMaterialRecord(TStream& stream, TFixedMaterialRecord& record);
void WriteFixedMaterialRecord(TStream& stream, const TFixedMaterialRecord& record);

// The name without folder and without its last four characters (the extension with its dot).
std::string LibraryNameOf(const std::string& path);
// "text (-1, 13703) "name"..." for the main-menu item of the material library.
std::string MaterialLibraryCaption();

// The open dialog of the file dialogs layer for a material library file, preset to Current.
std::optional<std::string> ChooseMaterialLibraryFileByDialog(const std::string& current);

// Lets the user choose another material library file; the file is not read. On a choice the name and
// the menu caption follow and the answer is true.
bool ChooseMaterialLibrary();
// True when the file may not be written (no write permission for its owner).
bool LibraryFileIsReadOnly(const std::string& path);

// The fixed-record part of a material library file as read: the header kept for writing back, and
// where the part ends (whatever follows is kept as it stands when the part is rewritten).
struct TFixedMaterialPart {
    int16_t Marker = 0;
    std::array<uint8_t, MaterialLibraryHeaderSize> Header{};
    int64_t End = 0;
};

// Reads the fixed-record part of Path into MaterialRecordList and MaterialRecordCount. Raises EInOutError
// when the file cannot be opened or is shorter than its count says (the list is then left empty).
TFixedMaterialPart ReadMaterialRecords(const std::string& path);
// Rewrites the fixed-record part of Path from MaterialRecordList: FileVersion as marker (a marker of the
// newer layout is kept when KeepNewMarker), the header as read, the count, the records; whatever followed
// the part as read follows the new part unchanged. The file is replaced in one step, so that a failure
// leaves it as it was. Raises EInOutError.
void WriteMaterialRecords(const std::string& path, const TFixedMaterialPart& part, bool keepNewMarker = true);
// Empties the list.
void FreeMaterialRecords();

// The names of the materials the bars use, without repeats, in ordinal order of their characters (letter
// case counts), as the used-materials menu lists them.
std::vector<std::string> CollectUsedMaterialNames();
// The used-sections menu's entry of bar B: the section name for sections without a library group ("@P@",
// "@S@"), else group, "-" and section name; at most 30 characters.
std::string UsedSectionEntry(int32_t bar);
// The entries of all bars, without repeats, in ordinal order of their characters.
std::vector<std::string> CollectUsedSectionNames();
// Fill UsedSectionNames / UsedMaterialNames from the bars and have the main window rebuild the menu.
void RebuildUsedSectionsMenu();
void RebuildUsedMaterialsMenu();

// Back to the start-up state (tests): no file names, no records, no host.
void ResetLibraryFiles();

} // namespace veltrik
