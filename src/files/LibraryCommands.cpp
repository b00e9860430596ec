#include "files/LibraryCommands.h"

#include <cctype>
#include <filesystem>
#include <optional>

#include "base/LanguageTable.h"
#include "base/ReaderTexts.h"
#include "base/ReportFileError.h"
#include "base/SaveFailureText.h"
#include "files/FileCommandSettings.h"
#include "files/ModelMaterials.h"
#include "files/PreferencesFile.h"
#include "library/LibraryFiles.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/TSektieBibliotheek.h"
#include "platform/AtomicFile.h"
#include "platform/FileDialogs.h"
#include "platform/IoError.h"
#include "platform/Messages.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

constexpr int kNewMaterialLibraryTitle = 15002;
constexpr int kNewSectionLibraryTitle = 15003;
constexpr int kChooseSectionLibraryTitle = 15007;
constexpr int kSectionLibraryEditItem = 13803;
constexpr int kMaterialLibraryEditItem = 13703;
constexpr size_t kMaxCaptionLength = 255;
// An empty material library in the old layout: marker, 64 header bytes, no records.
constexpr size_t kEmptyMaterialLibrarySize = 2 + MaterialLibraryHeaderSize + 2;

// The click that closes a file dialog does not act in the structure window, also when the command fails.
class TIgnoreClickScope {
public:
    TIgnoreClickScope() { Ignore(); }
    ~TIgnoreClickScope() { Ignore(); }
    TIgnoreClickScope(const TIgnoreClickScope&) = delete;
    TIgnoreClickScope& operator=(const TIgnoreClickScope&) = delete;

private:
    static void Ignore()
    {
        const TLibraryCommandHost* host = LibraryCommandHost();
        if (host && host->IgnoreNextClick)
            host->IgnoreNextClick();
    }
};

std::optional<std::string> RunDialog(TFileDialogKind kind, int title, const char* filter, const char* extension,
                                     const std::string& folder, const std::string& fileName)
{
    TFileDialogRequest request;
    request.Kind = kind;
    request.Title = GetLanguageText(0, title, CurrentLanguage);
    request.Filter = filter;
    request.DefaultExt = extension;
    request.InitialDir = folder;
    request.FileName = fileName;
    if (!FileDialogs().Execute(request))
        return std::nullopt;
    return request.FileName;
}

void SetCaption(int item, const std::string& name)
{
    const TLibraryCommandHost* host = LibraryCommandHost();
    if (!host || !host->SetMenuCaption)
        return;
    std::string caption = GetLanguageText(-1, item, CurrentLanguage) + " \"" + name + "\"...";
    if (caption.size() > kMaxCaptionLength)
        caption.resize(kMaxCaptionLength);
    host->SetMenuCaption(item, caption);
}

// A library that could not be read: why, in the program's language, with the file named.
void ShowReadError(const EInOutError& e, const std::string& FileName)
{
    ShowMessageBox(FileReadFailureText(FileName, e), "Veltrik", TMsgDlgType::mtError);
}

bool FileExistsNow(const std::string& path)
{
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

} // namespace

bool CheckFileResult(int32_t code)
{
    if (code == 0)
        return false;
    ReportFileError(code);
    return true;
}

void NewSectionLibraryCommand()
{
    const std::optional<std::string> chosen =
        RunDialog(TFileDialogKind::Save, kNewSectionLibraryTitle, SectionLibraryFilter, "tvs", StoredDialogFolder(), "");
    if (!chosen)
        return;
    // The new library becomes the current one only once it is on the disk.
    try {
        TSektieBibliotheek library(CurrentLanguage);
        library.SetFileName(*chosen);
        library.Save();
    } catch (const std::exception& e) {
        ShowFileNotSaved(*chosen, e);
        return;
    }
    SectionLibraryFileName = *chosen;
    SectionLibraryName = LibraryNameOf(*chosen);
    StoreDialogFolder(*chosen);
}

void ChooseSectionLibraryCommand()
{
    TIgnoreClickScope ignoreClick;
    const std::optional<std::string> chosen =
        RunDialog(TFileDialogKind::Open, kChooseSectionLibraryTitle, SectionLibraryFilter, "tvs",
                  fs::path(SectionLibraryFileName).parent_path().string(), SectionLibraryFileName);
    if (!chosen)
        return;
    SectionLibraryFileName = *chosen;
    SectionLibraryName = LibraryNameOf(*chosen);
    SetCaption(kSectionLibraryEditItem, SectionLibraryName);
    WritePreferencesFile();
}

bool EnsureSectionLibraryFile()
{
    if (FileExistsNow(SectionLibraryFileName))
        return true;
    ChooseSectionLibraryCommand();
    if (FileExistsNow(SectionLibraryFileName))
        return true;
    MessageUi().Beep();
    return false;
}

void EditSectionLibraryCommand()
{
    if (!EnsureSectionLibraryFile())
        return;
    const TLibraryCommandHost* host = LibraryCommandHost();
    // Without the editor (a headless run) the command counts as cancelled.
    if (!host || !host->EditSectionLibrary)
        return;
    TSektieBibliotheek library(CurrentLanguage);
    library.SetFileName(SectionLibraryFileName);
    try {
        library.LoadFromFile(true);
    } catch (const EInOutError& e) {
        ShowReadError(e, SectionLibraryFileName);
        return;
    }
    if (!host->EditSectionLibrary(library, library.IsReadOnly()))
        return;
    if (LibraryFileIsReadOnly(SectionLibraryFileName)) {
        ShowLibraryReadOnlyMessage();
        return;
    }
    try {
        library.Save();
    } catch (const std::exception& e) {
        ShowFileNotSaved(SectionLibraryFileName, e);
    }
}

void NewMaterialLibraryCommand()
{
    const std::optional<std::string> chosen = RunDialog(TFileDialogKind::Save, kNewMaterialLibraryTitle,
                                                         MaterialLibraryFilter, "tvm", StoredDialogFolder(), "");
    if (!chosen)
        return;
    // An empty library in the old layout, marked with the program's file version.
    std::string bytes(kEmptyMaterialLibrarySize, '\0');
    bytes[0] = static_cast<char>(FileVersion & 0xFF);
    bytes[1] = static_cast<char>((FileVersion >> 8) & 0xFF);
    try {
        AtomicWriteFile(*chosen, bytes);
    } catch (const std::exception& e) {
        // The previous library stays the current one.
        ShowFileNotSaved(*chosen, e);
        return;
    }
    FreeMaterialRecords();
    StoreDialogFolder(*chosen);
    MaterialLibraryFileName = *chosen;
    MaterialLibraryName = LibraryNameOf(*chosen);
    SetCaption(kMaterialLibraryEditItem, MaterialLibraryName);
    WritePreferencesFile();
}

void EditMaterialLibraryCommand()
{
    if (!EnsureMaterialLibraryFile())
        return;
    const TLibraryCommandHost* host = LibraryCommandHost();
    // Without the dialog (a headless run) the command counts as cancelled.
    if (!host || !host->EditMaterialRecords)
        return;
    const std::string path = MaterialLibraryFileName;
    TFixedMaterialPart part;
    try {
        part = ReadMaterialRecords(path);
    } catch (const EInOutError& e) {
        ShowReadError(e, path);
        return;
    }
    const bool confirmed = host->EditMaterialRecords(LibraryFileIsReadOnly(path));
    if (confirmed) {
        if (LibraryFileIsReadOnly(path)) {
            ShowLibraryReadOnlyMessage();
        } else {
            // Marker of the old layout, so that readers take the records just edited; what followed the old
            // part stays behind them.
            try {
                WriteMaterialRecords(path, part, false);
            } catch (const std::exception& e) {
                ShowFileNotSaved(path, e);
            }
        }
    }
    FreeMaterialRecords();
}

void FirstLibraryMaterialOfKind(int16_t kind, TFixedMaterialRecord& record)
{
    using R = TFixedMaterialRecord;
    bool copied = false;
    if (EnsureMaterialLibraryFile()) {
        try {
            ReadMaterialRecords(MaterialLibraryFileName);
        } catch (const EInOutError& e) {
            ShowReadError(e, MaterialLibraryFileName);
        }
        for (const auto& listed : MaterialRecordList) {
            if (byteimage::Get<int16_t>(listed.Bytes, R::kKind) != kind)
                continue;
            std::copy_n(listed.Bytes.begin() + R::kName, R::kNameLength + 1, record.Bytes.begin() + R::kName);
            std::copy_n(listed.Bytes.begin() + R::kValues, 4 * 6 + 2, record.Bytes.begin() + R::kValues);
            copied = true;
            break;
        }
        FreeMaterialRecords();
    }
    if (copied)
        return;
    byteimage::PutShortString(record.Bytes, R::kName, R::kNameLength, "?");
    byteimage::Put(record.Bytes, R::kKind, int16_t{0});
}

bool LibraryMaterialNamed(int16_t kind, const std::string& Name, TFixedMaterialRecord& record)
{
    using R = TFixedMaterialRecord;
    if (Name.empty() || !EnsureMaterialLibraryFile())
        return false;
    try {
        ReadMaterialRecords(MaterialLibraryFileName);
    } catch (const EInOutError& e) {
        ShowReadError(e, MaterialLibraryFileName);
        return false;
    }
    const auto upper = [](std::string s) {
        for (char& c : s)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return s;
    };
    bool found = false;
    for (const auto& listed : MaterialRecordList) {
        if (byteimage::Get<int16_t>(listed.Bytes, R::kKind) != kind ||
            upper(byteimage::GetShortString(listed.Bytes, R::kName, R::kNameLength)) != upper(Name))
            continue;
        std::copy_n(listed.Bytes.begin() + R::kName, R::kNameLength + 1, record.Bytes.begin() + R::kName);
        std::copy_n(listed.Bytes.begin() + R::kValues, 4 * 6 + 2, record.Bytes.begin() + R::kValues);
        found = true;
        break;
    }
    FreeMaterialRecords();
    return found;
}

} // namespace veltrik
