#include "files/ModelMaterials.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <optional>

#include "base/BlockFile.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/Real48.h"
#include "base/SaveFailureText.h"
#include "base/UnitTable.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "library/LibraryFiles.h"
#include "library/MaterialLibraryEditing.h"
#include "model/AsciiText.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {

namespace fs = std::filesystem;

std::vector<TMaterialAnswer> MaterialAnswerCache;
bool MaterialValuesTakenOnRead = false;
std::string MaterialNameTable[MaterialNameRows][MaterialNameColumns];

namespace {

using R = TFixedMaterialRecord;

// The name that marks a bar without material.
constexpr char kNoMaterial[] = "?";
// MatchLibraryMaterial: one bound for every value, in the units of the fixed record.
constexpr double kFixedRecordTolerance = 0.1;
// MatchLibraryMaterialIn: modulus of elasticity, Poisson's ratio, unit weight, thermal expansion.
constexpr double kMaterialTolerance[4] = {0.1, 0.01, 1e-8, 1e-7};

// "%s: %s on the bars, %s in the library"; the name of the material's kind.
constexpr int kMsgDifferingValue = 568;
constexpr int kShearModulusText = 35600; // "Shear modulus G"
constexpr int16_t kTimberKind = 3;
constexpr int kMaterialText = 20311;

const char* const kBasicMaterialNames[MaterialNameRows][5] = {
    {"beton", "Béton", "Beton", "concrete", "hormigón"},
    {"beton2", "Béton2", "Beton2", "concrete2", "hormigón2"},
    {"staal", "Acier", "Stahl", "steel", "acero"},
    {"hout", "Bois", "Holz", "timber", "madera"},
};

std::string MessageText(int number)
{
    return GetLanguageText(0, number, CurrentLanguage);
}

// "%s" in Format replaced by the arguments in turn.
std::string FormatNames(const std::string& format, const std::vector<std::string>& args)
{
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size() && format[i + 1] == 's') {
            out += next < args.size() ? args[next++] : std::string();
            ++i;
            continue;
        }
        out += format[i];
    }
    return out;
}

// One line per value the bars and the library give differently: the property, the bars' value and the
// library's, so that the engineer sees what the question is about.
std::string DifferingValuesText(const R& bars, const R& library)
{
    static constexpr int kPropertyTexts[4] = {20307, 20308, 20309, 20310};
    // In the units the material library dialog shows them in.
    static constexpr QuantityCode kCodes[4] = {10031, 10000, 10023, 10024};
    const auto shown = [](double v, QuantityCode code) {
        const std::string& label = UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Label;
        return FormatQuantityExact(code, v) + (label.empty() ? "" : " " + label);
    };
    const int16_t kindHere = byteimage::Get<int16_t>(bars.Bytes, R::kKind);
    const int16_t kindThere = byteimage::Get<int16_t>(library.Bytes, R::kKind);
    const auto value = [](const R& record, int k) {
        return Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kValues + 6 * static_cast<size_t>(k)));
    };
    std::string lines;
    for (int k = 0; k < 4; ++k) {
        // Two timber records hold nu = E / 2G - 1 for the analysis: what differs is their shear modulus G.
        const bool shearModulus = k == 1 && kindHere == kTimberKind && kindThere == kTimberKind;
        const auto of = [&](const R& record) {
            return shearModulus ? value(record, 0) / (2 * (1 + value(record, 1))) : value(record, k);
        };
        const double here = of(bars), there = of(library);
        const QuantityCode code = shearModulus ? kCodes[0] : kCodes[k];
        if (here != there)
            lines += "\n" + FormatNames(MessageText(kMsgDifferingValue),
                                        {MessageText(shearModulus ? kShearModulusText : kPropertyTexts[k]),
                                         shown(here, code), shown(there, code)});
    }
    if (kindHere != kindThere) {
        // The kinds by the basic names of the language in force: 1 steel, 2 concrete, 3 timber.
        const auto kindName = [](int16_t kind) -> std::string {
            static constexpr int kRows[4] = {-1, 2, 0, 3};
            const int column = CurrentLanguage >= 1 && CurrentLanguage <= 5 ? CurrentLanguage - 1 : 3;
            return kind >= 1 && kind <= 3 ? kBasicMaterialNames[kRows[kind]][column] : std::to_string(kind);
        };
        lines += "\n" + FormatNames(MessageText(kMsgDifferingValue),
                                    {MessageText(kMaterialText), kindName(kindHere), kindName(kindThere)});
    }
    return lines;
}

// The name field as it is stored (length byte and characters): an exact comparison of two names.
std::string RawName(const R& record)
{
    const size_t length = std::min<size_t>(record.Bytes[R::kName], R::kNameLength);
    return std::string(reinterpret_cast<const char*>(record.Bytes.data() + R::kName + 1), length);
}

double StoredValue(const R& record, int k)
{
    return Real48ToDouble(byteimage::GetReal48(record.Bytes, R::kValues + 6 * static_cast<size_t>(k)));
}

int16_t Kind(const R& record)
{
    return byteimage::Get<int16_t>(record.Bytes, R::kKind);
}

R BarMaterial(int32_t bar)
{
    R record;
    std::copy_n(BarTable[bar]->Section.Bytes.begin() + TFixedSectionRecord::kMaterial, R::kSize, record.Bytes.begin());
    return record;
}

void SetBarMaterialName(int32_t bar, const R& named)
{
    std::copy_n(named.Bytes.begin() + R::kName, R::kNameLength + 1,
                BarTable[bar]->Section.Bytes.begin() + TFixedSectionRecord::kMaterial + R::kName);
}

// Candidate is the model name followed by " (" digits ")", compared ignoring the case of a to z.
bool IsNumberedVariant(const std::string& candidate, const std::string& name)
{
    if (candidate.size() < name.size() + 4 || candidate.back() != ')')
        return false;
    if (!SameTextAscii(candidate.substr(0, name.size() + 2), name + " ("))
        return false;
    const std::string middle = candidate.substr(name.size() + 2, candidate.size() - name.size() - 3);
    size_t i = middle[0] == '+' || middle[0] == '-' ? 1 : 0;
    if (i == middle.size() || middle.size() - i > 10)
        return false;
    for (; i < middle.size(); ++i)
        if (middle[i] < '0' || middle[i] > '9')
            return false;
    const long long value = std::stoll(middle);
    return value >= INT32_MIN && value <= INT32_MAX;
}

bool AskTakeLibraryName(const std::string& name, const std::string& libraryName)
{
    TMessageRequest request;
    request.Number = kMsgTakeLibraryName;
    request.Text = FormatNames(MessageText(kMsgTakeLibraryName), {name, libraryName, libraryName});
    request.Caption = MessageText(kMsgTakeLibraryNameCaption);
    request.Type = TMsgDlgType::mtInformation;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    request.ButtonCaptions = {MessageText(kMsgTakeLibraryNameYes), MessageText(kMsgTakeLibraryNameNo)};
    return MessageUi().Show(request) == mrYes;
}

void ShowLibraryReadOnly()
{
    TMessageRequest request;
    request.Number = kMsgLibraryReadOnly;
    request.Text = MessageText(kMsgLibraryReadOnly);
    request.Caption = MessageText(kMsgLibraryReadOnlyCaption);
    request.Type = TMsgDlgType::mtError;
    request.Buttons = {TMsgDlgBtn::mbOK};
    request.ButtonCaptions = {"&OK"};
    MessageUi().Show(request);
}

// Before the first record whose upper-cased name sorts after the new one, or at the end.
void InsertInNameOrder(const R& record)
{
    const std::string key = AsciiUpperCase(RawName(record));
    const auto at = std::find_if(MaterialRecordList.begin(), MaterialRecordList.end(),
                                 [&](const R& listed) { return AsciiUpperCase(RawName(listed)) > key; });
    MaterialRecordList.insert(at, record);
}

// The material goes in under its own name: the callers add only a name the library does not hold.
bool AddToLibrary(const R& material)
{
    InsertInNameOrder(material);
    ++MaterialRecordCount;
    return true;
}

// Set when bars took the library's values during one run.
bool BarsTookLibraryValues = false;

// The library holds Listed under the name of the bar's material M, with other values. The engineer decides
// whether the bars of that name take the library's values; asked once per name and run. Nothing else
// changes: neither the name of the model's material nor the library.
void OfferLibraryValues(const R& material, const R& listed)
{
    const std::string name = FixedMaterialName(material);
    const std::string listedName = FixedMaterialName(listed);
    // The pair (name, same name in any case) is never one of the rename question, which is asked only for
    // two different names: the two answers cannot mix.
    if (HasMaterialAnswer(name, listedName))
        return;
    TMessageRequest request;
    request.Number = kMsgTakeLibraryValues;
    request.Text = FormatNames(MessageText(kMsgTakeLibraryValues), {name}) + DifferingValuesText(material, listed);
    request.Caption = MessageText(kMsgTakeLibraryValuesCaption);
    request.Type = TMsgDlgType::mtWarning;
    request.Buttons = {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo};
    request.ButtonCaptions = {MessageText(kMsgTakeLibraryNameYes), MessageText(kMsgTakeLibraryNameNo)};
    const bool yes = MessageUi().Show(request) == mrYes;
    RememberMaterialAnswer(name, listedName, yes);
    if (!yes)
        return;
    // Every bar that carries the name, as the material library dialog brings them in line.
    R values = listed;
    std::copy_n(material.Bytes.begin() + R::kName, R::kNameLength + 1, values.Bytes.begin() + R::kName);
    ApplyMaterialToBars(values);
    BarsTookLibraryValues = true;
}

const R* ListedUnderName(const std::string& name)
{
    for (const R& listed : MaterialRecordList)
        if (SameTextAscii(FixedMaterialName(listed), name))
            return &listed;
    return nullptr;
}

// Empties the record list and the answers whatever way a run ends.
struct TRunScope {
    ~TRunScope()
    {
        MaterialAnswerCache.clear();
        FreeMaterialRecords();
    }
};

} // namespace

std::string FixedMaterialName(const TFixedMaterialRecord& record)
{
    return byteimage::GetShortString(record.Bytes, R::kName, R::kNameLength);
}

void FillMaterialNameTable()
{
    for (int row = 0; row < MaterialNameRows; ++row)
        for (int column = 0; column < MaterialNameColumns; ++column)
            MaterialNameTable[row][column] = column < 5 ? kBasicMaterialNames[row][column] : "";
}

bool SameMaterialValues(const TFixedMaterialRecord& a, const TFixedMaterialRecord& b)
{
    for (int k = 0; k < 4; ++k)
        if (StoredValue(a, k) != StoredValue(b, k))
            return false;
    return Kind(a) == Kind(b);
}

bool SameBasicMaterialName(const std::string& a, const std::string& b)
{
    int rowA = -1;
    int rowB = -1;
    for (int row = 0; row < MaterialNameRows; ++row) {
        for (int column = 0; column < MaterialNameColumns; ++column) {
            const std::string& cell = MaterialNameTable[row][column];
            if (cell.empty())
                continue;
            if (SameTextAscii(cell, a))
                rowA = row;
            if (SameTextAscii(cell, b))
                rowB = row;
        }
    }
    return rowA >= 0 && rowA == rowB;
}

void RememberMaterialAnswer(const std::string& modelName, const std::string& libraryName, bool answer)
{
    MaterialAnswerCache.push_back({modelName, libraryName, answer});
}

bool HasMaterialAnswer(const std::string& modelName, const std::string& libraryName)
{
    return std::any_of(MaterialAnswerCache.begin(), MaterialAnswerCache.end(), [&](const TMaterialAnswer& a) {
        return a.ModelName == modelName && a.LibraryName == libraryName;
    });
}

bool GetMaterialAnswer(const std::string& modelName, const std::string& libraryName)
{
    for (auto it = MaterialAnswerCache.rbegin(); it != MaterialAnswerCache.rend(); ++it)
        if (it->ModelName == modelName && it->LibraryName == libraryName)
            return it->Answer;
    return false;
}

bool ReconcileBarMaterial(TFixedMaterialRecord Material, int32_t Bar)
{
    if (RawName(Material) == kNoMaterial)
        return false;
    const std::string name = FixedMaterialName(Material);
    bool matchExists = false;
    bool inLibrary = false;
    const R* candidate = nullptr;
    for (const R& listed : MaterialRecordList) {
        if (!SameMaterialValues(listed, Material))
            continue;
        matchExists = true;
        if (!candidate || FixedMaterialName(*candidate).empty())
            candidate = &listed;
        if (SameTextAscii(FixedMaterialName(listed), name))
            inLibrary = true;
    }
    if (inLibrary)
        return false;
    // No other material is made of it: a name the library holds with other values is the engineer's to
    // settle, never a numbered copy in the library and on the bars.
    const auto addOrOffer = [&] {
        if (const R* listed = ListedUnderName(name)) {
            OfferLibraryValues(Material, *listed);
            return false;
        }
        return AddToLibrary(Material);
    };
    if (!matchExists)
        return addOrOffer();

    const std::string candidateName = FixedMaterialName(*candidate);
    bool accepted = false;
    if (IsNumberedVariant(candidateName, name)) {
        accepted = true;
    } else if (HasMaterialAnswer(name, candidateName)) {
        accepted = GetMaterialAnswer(name, candidateName);
    } else if (SameBasicMaterialName(name, candidateName)) {
        accepted = true;
        RememberMaterialAnswer(name, candidateName, true);
    } else {
        accepted = AskTakeLibraryName(name, candidateName);
        RememberMaterialAnswer(name, candidateName, accepted);
    }
    if (!accepted)
        return addOrOffer();
    SetBarMaterialName(Bar, *candidate);
    return false;
}

void ShowLibraryReadOnlyMessage()
{
    ShowLibraryReadOnly();
}

void ChooseMaterialLibraryCommand()
{
    if (ChooseMaterialLibrary())
        WritePreferencesFile();
}

bool EnsureMaterialLibraryFile()
{
    std::error_code ec;
    if (!MaterialLibraryFileName.empty() && fs::is_regular_file(MaterialLibraryFileName, ec))
        return true;
    ChooseMaterialLibraryCommand();
    return fs::is_regular_file(MaterialLibraryFileName, ec);
}

namespace {

bool PreviewReading = false;
bool MaterialLibraryAsked = false;

// The user's library file as a copy of the shipped one; false when there is none or it cannot be copied.
bool AdoptShippedMaterialLibrary()
{
    std::error_code ec;
    const fs::path shipped = fs::path(ProgramFolder()) / DefaultMaterialLibraryFileName;
    if (!fs::is_regular_file(shipped, ec))
        return false;
    fs::path target = MaterialLibraryFileName;
    if (target.empty() || !target.has_parent_path())
        target = fs::path(PreferencesFileName).parent_path() / DefaultMaterialLibraryFileName;
    try {
        // The program folder's file stays as shipped: what a model adds goes into the user's copy.
        fs::create_directories(target.parent_path(), ec);
        CopyFileContents(shipped.string(), target.string());
    } catch (const std::exception&) {
        return false;
    }
    MaterialLibraryFileName = target.string();
    MaterialLibraryName = LibraryNameOf(MaterialLibraryFileName);
    return fs::is_regular_file(target, ec);
}

} // namespace

TPreviewReadScope::TPreviewReadScope() : FWas(PreviewReading) { PreviewReading = true; }
TPreviewReadScope::~TPreviewReadScope() { PreviewReading = FWas; }

void ResetMaterialLibraryQuestion() { MaterialLibraryAsked = false; }

bool EnsureMaterialLibraryForRead()
{
    std::error_code ec;
    if (!MaterialLibraryFileName.empty() && fs::is_regular_file(MaterialLibraryFileName, ec))
        return true;
    if (PreviewReading)
        return false;
    // Only a library the user had (a file in a folder of theirs) is replaced by a copy of the shipped one; a
    // bare name is the default of tables never set up, and the shipped catalogue must not change what such a
    // model reads as.
    if (fs::path(MaterialLibraryFileName).has_parent_path() && AdoptShippedMaterialLibrary())
        return true;
    const TLibraryCommandHost* host = LibraryCommandHost();
    if (MaterialLibraryAsked || !host || !host->ChooseMaterialLibraryFile)
        return false; // asked before, or no one to ask
    MaterialLibraryAsked = true;
    ShowMessageBox(GetLanguageText(0, kMsgNoMaterialLibrary, CurrentLanguage), "Veltrik",
                   TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, kMsgNoMaterialLibrary);
    return EnsureMaterialLibraryFile();
}

bool ReconcileModelMaterials()
{
    // A preview only shows the structure; the library is neither asked for nor written.
    if (PreviewReading || !EnsureMaterialLibraryForRead())
        return false;
    BarsTookLibraryValues = false;
    const std::string path = MaterialLibraryFileName;
    TRunScope scope;
    TFixedMaterialPart part;
    try {
        part = ReadMaterialRecords(path);
    } catch (const EInOutError& e) {
        // A library that cannot be read is left alone, and so are the model's materials.
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return false;
    }
    FillMaterialNameTable();
    MaterialAnswerCache.clear();
    bool grown = false;
    for (int32_t b = 1; b <= BarCount; ++b)
        grown = ReconcileBarMaterial(BarMaterial(b), b) || grown;
    MaterialAnswerCache.clear();
    if (!grown)
        return BarsTookLibraryValues;
    if (LibraryFileIsReadOnly(path)) {
        ShowLibraryReadOnly();
        return BarsTookLibraryValues;
    }
    try {
        WriteMaterialRecords(path, part);
    } catch (const std::exception& e) {
        ShowFileNotSaved(path, e);
    }
    return BarsTookLibraryValues;
}

void MatchLibraryMaterial(TFixedMaterialRecord& rec, bool matchE, bool matchPoisson, bool matchWeight,
                          bool matchExpansion, const TMateriaal* /*material*/)
{
    if (!EnsureMaterialLibraryFile())
        return;
    TRunScope scope;
    try {
        ReadMaterialRecords(MaterialLibraryFileName);
    } catch (const EInOutError& e) {
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return;
    }
    const bool selected[4] = {matchE, matchPoisson, matchWeight, matchExpansion};
    for (const R& listed : MaterialRecordList) {
        bool matches = true;
        for (int k = 0; k < 4 && matches; ++k)
            matches = !selected[k] || std::fabs(StoredValue(listed, k) - StoredValue(rec, k)) <= kFixedRecordTolerance;
        if (!matches)
            continue;
        std::copy_n(listed.Bytes.begin() + R::kValues, 4 * 6, rec.Bytes.begin() + R::kValues);
        return;
    }
}

void MatchLibraryMaterialIn(TFixedMaterialRecord& rec, bool matchE, bool matchPoisson, bool matchWeight,
                            bool matchExpansion, TMateriaal* material, const TMateriaalBibliotheek& library)
{
    TMateriaal working;
    if (material)
        working.Assign(*material);
    else
        working.FromFixedRecord(rec, true);
    const bool selected[4] = {matchE, matchPoisson, matchWeight, matchExpansion};
    for (int i = 1; i <= library.GetCount(); ++i) {
        const TMateriaal& listed = *library.GetMaterial(i);
        bool matches = true;
        for (int k = 0; k < 4 && matches; ++k)
            matches =
                !selected[k] || std::fabs(listed.GetValue(k + 1) - working.GetValue(k + 1)) <= kMaterialTolerance[k];
        if (!matches)
            continue;
        // The walk goes on: a later match wins, compared with the values already taken.
        for (int k = 1; k <= 4; ++k)
            working.SetValue(k, listed.GetValue(k));
    }
    if (material)
        material->Assign(working);
    const R result = working.ToFixedRecord();
    std::copy_n(result.Bytes.begin() + R::kName, R::kNameLength + 1, rec.Bytes.begin() + R::kName);
    std::copy_n(result.Bytes.begin() + R::kValues, 4 * 6 + 2, rec.Bytes.begin() + R::kValues);
}

} // namespace veltrik
