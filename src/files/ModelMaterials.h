#pragma once
// Keeps the materials of the model's bars in step with the current material library file: after a model
// is read, a bar material the library lacks is added to the library, and a bar material the library
// holds with equal values under another name takes the library's name, silently or after asking.
// Also the matching of an incoming material against the library by tolerance.

#include <cstdint>
#include <string>
#include <vector>

#include "model/TFixedMaterialRecord.h"

namespace veltrik {

class TMateriaal;
class TMateriaalBibliotheek;

// One answer to "take the library's name?" for a pair of names, kept for one reconciliation run.
struct TMaterialAnswer {
    std::string ModelName;
    std::string LibraryName;
    bool Answer = false;
};
extern std::vector<TMaterialAnswer> MaterialAnswerCache;

// The basic materials (concrete, concrete2, steel, timber) by ten language columns; columns 6 to 10
// are empty. Filled by FillMaterialNameTable.
constexpr int MaterialNameRows = 4;
constexpr int MaterialNameColumns = 10;
extern std::string MaterialNameTable[MaterialNameRows][MaterialNameColumns];
void FillMaterialNameTable();

// Messages of the reconciliation: the rename question (a format of three names), its caption and its
// two buttons; and the error when the library file is read-only.
constexpr int kMsgTakeLibraryName = 340;
constexpr int kMsgTakeLibraryNameCaption = 341;
constexpr int kMsgTakeLibraryNameYes = 342;
constexpr int kMsgTakeLibraryNameNo = 343;
// The library holds the model's material name with other values: do the bars take the library's?
constexpr int kMsgTakeLibraryValues = 563;
constexpr int kMsgTakeLibraryValuesCaption = 564;
constexpr int kMsgLibraryReadOnly = 415;
constexpr int kMsgLibraryReadOnlyCaption = 416;

// The error box of texts 415 and 416: the library file is read-only, the edits were not saved.
void ShowLibraryReadOnlyMessage();

// Lets the user choose another material library file; the file is not read. On a choice the name,
// the menu caption and the preferences file follow.
void ChooseMaterialLibraryCommand();
// True when MaterialLibraryFileName names an existing file; otherwise the user may choose one first.
bool EnsureMaterialLibraryFile();

// The material library that reading a model works with. When MaterialLibraryFileName names no file, the
// user's library starts as a copy of the library shipped in the program folder ("MatBib.tvm"); without
// one the user is asked, with the reason, once in a program run. A preview never asks.
bool EnsureMaterialLibraryForRead();
constexpr int kMsgNoMaterialLibrary = 1182;
// Back to a program start: the next read without a library may ask again (tests).
void ResetMaterialLibraryQuestion();

// Held while a file is read for the Open dialog's preview, or while a kept project comes back as it was:
// the read asks nothing and writes no library.
class TPreviewReadScope {
public:
    TPreviewReadScope();
    ~TPreviewReadScope();
    TPreviewReadScope(const TPreviewReadScope&) = delete;
    TPreviewReadScope& operator=(const TPreviewReadScope&) = delete;

private:
    bool FWas;
};

// Runs over every bar after a model was read (and after tools that bring in sections). A material the
// library does not know is added under its own name; no material is renamed or given other values unless
// the engineer says so. True when bars took the library's values on the engineer's word: what was
// computed with the old values no longer belongs to the model.
bool ReconcileModelMaterials();
// Set by a model read whose bars took library values (see above); the open command clears it before it
// reads and, when it is set afterwards, leaves the project marked changed.
extern bool MaterialValuesTakenOnRead;
// Material is the material record of bar Bar (a copy); true when the library list has grown.
bool ReconcileBarMaterial(TFixedMaterialRecord Material, int32_t Bar);

// Values 1 to 4 and the kind exactly equal; the names are not compared.
bool SameMaterialValues(const TFixedMaterialRecord& a, const TFixedMaterialRecord& b);
// The two names are one basic material in two languages (or the same one), ignoring the case of a to z.
bool SameBasicMaterialName(const std::string& a, const std::string& b);
void RememberMaterialAnswer(const std::string& modelName, const std::string& libraryName, bool answer);
bool HasMaterialAnswer(const std::string& modelName, const std::string& libraryName);
bool GetMaterialAnswer(const std::string& modelName, const std::string& libraryName);

// Replaces the values of Rec by those of the first library record whose selected values lie within 0.1
// of Rec's (in the units of the record); name and kind stay. Material is not used.
void MatchLibraryMaterial(TFixedMaterialRecord& rec, bool matchE, bool matchPoisson, bool matchWeight,
                          bool matchExpansion, const TMateriaal* material);
// The same against a library the caller has loaded; the last matching material wins. Material (may be
// null) takes the matched values too.
void MatchLibraryMaterialIn(TFixedMaterialRecord& rec, bool matchE, bool matchPoisson, bool matchWeight,
                            bool matchExpansion, TMateriaal* material, const TMateriaalBibliotheek& library);

// The name of a fixed material record as text.
std::string FixedMaterialName(const TFixedMaterialRecord& record);

} // namespace veltrik
