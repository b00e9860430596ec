#include "files/SaveCommands.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "analysis/ResultsState.h"
#include "analysis/TDynamischeResultatenReeksen.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/TNetwerkSaveOpenObject.h"
#include "base/WrappedArchive.h"
#include "files/FileCommandSettings.h"
#include "files/OpenCommands.h"
#include "files/PreferenceCommands.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileGuard.h"
#include "files/StructureCaptions.h"
#include "files/StructureChecks.h"
#include "model/FileState.h"
#include "model/TInstellingen.h"
#include "platform/FileDialogs.h"
#include "platform/FilePlacement.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/RunMonitor.h"
#include "platform/WmfWriter.h"
#include "platform/ZipArchive.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

constexpr int kTitleList = 300;
constexpr int kSaveAsTitleEntry = 4;
constexpr int kSaveFilterText = 622;
constexpr int kDialogGroup = 10000;
// Where the save question's text wants the file name.
constexpr std::string_view kSaveQuestionName = "%s";
constexpr int kSaveFailedText = 1108;
constexpr int kFileGoneText = 1109;
constexpr int kButtonImageWithResults = 27;
constexpr int kHistoriesNotSavedText = 32703;
constexpr int kButtonImageWithoutResults = 2;
// Text 416 ("Read-only"): list 8, entry 16.
constexpr int kReadOnlyList = 8, kReadOnlyCaption = 16;
// The picture written when the main window draws none: the smallest placeable metafile.
constexpr int32_t kEmptyPictureSize = 1;
constexpr int32_t kEmptyPictureInch = 96;

TSaveChangesDialog& SaveChangesDialog()
{
    static TSaveChangesDialog dialog;
    return dialog;
}

std::string TextOr(int group, int number, const std::string& fallback)
{
    std::string text = GetLanguageText(group, number, CurrentLanguage);
    return text.empty() ? fallback : text;
}

std::string WithFileName(int number, const std::string& fallback, const std::string& FileName)
{
    std::string text = TextOr(0, number, fallback);
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, FileName);
    return text;
}

[[noreturn]] void RaiseSystemError(int err)
{
    throw EInOutError(SystemIoErrorCode(err ? err : EIO));
}

void RenameFile(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        RaiseSystemError(errno);
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// Renames a private name over a file. Where both already name one file (a save killed after it made the
// backup leaves the backup and the project as one file), the rename does nothing and the private name
// goes instead.
void RenameOver(const std::string& from, const std::string& to)
{
    RenameFile(from, to);
    std::error_code ec;
    if (Exists(from))
        fs::remove(from, ec);
}

std::string FolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// The backup of a save. The project keeps its name throughout: the backup is a second name for the file
// that the save replaces (the results-free copy when there is one, else the project file), made as a hard
// link (or a copy) under a private name and then renamed over the older backup in one step. The older
// backup is kept under a private name too until the save is known to have succeeded, so that a failed
// save leaves every file as it was. A save killed at any moment leaves a complete file under every name;
// what it left under private names goes at a later save.
class TProjectBackup {
public:
    explicit TProjectBackup(const std::string& FileName)
        : FProject(FileName), FBackup(Stem(FileName) + "!"), FCopy0(Stem(FileName) + "0"), FFolder(FolderOf(FileName))
    {
    }
    ~TProjectBackup()
    {
        if (!FSettled)
            Rollback();
    }
    TProjectBackup(const TProjectBackup&) = delete;
    TProjectBackup& operator=(const TProjectBackup&) = delete;

    void Make()
    {
        try {
            const std::string source = Exists(FCopy0) ? FCopy0 : Exists(FProject) ? FProject : std::string();
            if (source.empty())
                return; // no backup; an older one goes once the save succeeded
            FCopy0MadeBackup = source == FCopy0 && FCopy0 != FProject;
            Check(SecondName(SaveTargetOf(source), FFolder, TWithoutLinks::Copy, FFresh));
            if (Exists(FBackup)) {
                std::string held;
                Check(SecondName(FBackup, FFolder, TWithoutLinks::Move, held));
                FHeldBackup = held;
                FHeldMoved = !Exists(FBackup);
            }
            RenameOver(FFresh, FBackup);
            FFresh.clear();
            FBackupReplaced = true;
        } catch (...) {
            Rollback();
            throw;
        }
    }
    // The save succeeded: the older backup goes, and a results-free copy that became the backup and was
    // not written anew goes too (it lives on as the backup).
    void Commit(bool Copy0Rewritten)
    {
        std::error_code ec;
        if (!FHeldBackup.empty())
            fs::remove(FHeldBackup, ec);
        else if (!FBackupReplaced)
            fs::remove(FBackup, ec);
        if (FCopy0MadeBackup && !Copy0Rewritten)
            fs::remove(FCopy0, ec);
        FSettled = true;
    }
    // No new project file: the project file was never touched; what the backup changed is taken back.
    void Rollback()
    {
        FSettled = true;
        std::error_code ec;
        if (!FHeldBackup.empty()) {
            if (FBackupReplaced || FHeldMoved) {
                try {
                    RenameOver(FHeldBackup, FBackup);
                } catch (const EInOutError&) {
                    // The older backup stays under its private name; nothing else is lost.
                }
            } else {
                fs::remove(FHeldBackup, ec);
            }
        } else if (FBackupReplaced) {
            fs::remove(FBackup, ec);
        }
        if (!FFresh.empty())
            fs::remove(FFresh, ec);
    }

private:
    static std::string Stem(const std::string& name) { return name.empty() ? name : name.substr(0, name.size() - 1); }
    static void Check(int err)
    {
        if (err != 0)
            RaiseSystemError(err);
    }

    std::string FProject, FBackup, FCopy0, FFolder;
    std::string FFresh;      // the new backup under its private name, until it takes the backup's name
    std::string FHeldBackup; // the older backup under its private name
    bool FHeldMoved = false; // ... renamed there (no hard links): the backup's name was free meanwhile
    bool FBackupReplaced = false;
    bool FCopy0MadeBackup = false;
    bool FSettled = false;
};

// A private folder for the files a pass builds, removed with the object.
class TSaveWorkFolder : public TWorkFolder {
public:
    TSaveWorkFolder() : TWorkFolder(kWorkFolderPrefix) {}
    static constexpr char kWorkFolderPrefix[] = "save-";
};

// The picture of the structure; an empty but valid placeable metafile when the main window draws none.
void WritePicture(const std::string& name)
{
    FileMenuLink().SaveStructurePicture(name);
    std::error_code ec;
    if (fs::is_regular_file(name, ec) && fs::file_size(name, ec) > 0 && !ec)
        return;
    TWmfWriter empty(kEmptyPictureSize, kEmptyPictureSize, kEmptyPictureInch);
    const std::vector<uint8_t> bytes = empty.PlaceableBytes();
    BlockFile F;
    F.OpenWrite(name);
    F.WriteExact(bytes.data(), static_cast<int64_t>(bytes.size()));
    F.Close();
}

// The wrapped archive: the container under the project's file name and the picture beside it.
void WritePackedProject(const std::string& archive, const std::string& Target, bool WithResults)
{
    const TSaveWorkFolder work;
    const fs::path target(Target);
    const std::string entry = target.filename().string();
    const std::string pictureEntry = target.stem().string() + ".wmf";
    const std::string container = work.Path + entry;
    const std::string picture = work.Path + pictureEntry;
    WriteProjectContainerFile(container, WithResults);
    WritePicture(picture);
    CreateZipArchive(archive, {{entry, container}, {pictureEntry, picture}});
    WrapArchiveFile(archive);
}

void ShowSaveFailure(const std::string& FileName, const std::exception& e)
{
    std::string text = WithFileName(kSaveFailedText, "The project could not be saved as %s.", FileName);
    if (*e.what())
        text = std::string(e.what()) + "\n" + text;
    ShowMessageBox(text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, kSaveFailedText);
}

// Whether the file the project would be written over is one the user made read-only (its owner may not
// write it; for a link, the file the link names). The new file takes the old one's place by a rename,
// which the folder allows: the protection would be gone with the old file.
bool WriteProtected(const std::string& FileName)
{
    std::error_code ec;
    const fs::file_status status = fs::status(FileName, ec);
    return !ec && fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

// The passes of a save of the live project as CurrentFileName, with its backup. True when the project
// file was written. A failed pass is shown; StopAtFailure ends the save there (Save As), otherwise the
// next pass still runs (Save).
bool RunSavePasses(bool WithResults, bool StopAtFailure)
{
    const std::string project = CurrentFileName;
    if (WriteProtected(project)) {
        const std::string readOnly = GetIndexedText(kReadOnlyList, kReadOnlyCaption);
        ShowSaveFailure(project, std::runtime_error(readOnly.empty() ? "Read-only" : readOnly));
        return false;
    }
    RemoveSaveLeftovers(project);
    TProjectBackup backup(project);
    try {
        backup.Make();
    } catch (const std::exception& e) {
        ShowSaveFailure(project, e);
        return false;
    }
    const bool firstPassCopy = BackupWithoutResults() && WithResults && ResultsAvailable;
    bool written = false;
    bool landed = false;
    bool copyWritten = false;
    for (int pass = firstPassCopy ? 1 : 2; pass <= 2; ++pass) {
        const std::string target = pass == 1 ? project.substr(0, project.size() - 1) + "0" : project;
        try {
            TBusyCursor busy;
            const std::string where = WriteProjectFile(target, pass == 1 ? false : WithResults);
            if (pass == 1) {
                copyWritten = where == target;
            } else {
                written = true;
                landed = where == target;
            }
        } catch (const std::exception& e) {
            ShowSaveFailure(target, e);
            if (StopAtFailure)
                break;
        }
    }
    // The project file may lie in the local working folder (a network location that did not take it):
    // the previous version then keeps the project's name and its backup stays as it was.
    if (written && landed)
        backup.Commit(copyWritten);
    else
        backup.Rollback();
    // The file keeps the modes but not the time histories computed from them: saved with the results, the
    // project would otherwise come back without them and without a word.
    bool histories = false;
    if (written && WithResults && ResultsAvailable && ModelResults) {
        const TDynamischeResultatenReeksen& kept = ModelResults->DynamicResults().TimeHistoryResults();
        for (int32_t i = 1; i <= kept.HistoryCount() && !histories; ++i)
            histories = kept.GetHistory(i) != nullptr;
    }
    if (histories)
        ShowMessageBox(GetLanguageText(0, kHistoriesNotSavedText, CurrentLanguage), "Veltrik",
                       TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, kHistoriesNotSavedText);
    return written;
}

} // namespace

std::string WriteProjectFile(const std::string& Target, bool WithResults)
{
    const bool packed = ZipProjectFiles && (!WithResults || !ResultsAvailable);
    std::string name = Target;
    // The backup has kept the former file: the new one replaces it on a share too.
    TNetwerkSaveOpenObject save(name, TSaveRoute::NetworkSafeReplace);
    if (packed)
        WritePackedProject(name, Target, WithResults);
    else
        WriteProjectContainerFile(name, WithResults);
    save.Finish(name);
    UpdateStructureCaptions();
    return name;
}

void RemoveSaveLeftovers(const std::string& ProjectFileName)
{
    if (!ProjectFileName.empty()) {
        const std::string folder = FolderOf(ProjectFileName);
        RemoveLeftoverSaveFiles(folder);
        // A project that is a link of the user's own is written beside the file the link names.
        const std::string targetFolder = FolderOf(SaveTargetOf(ProjectFileName));
        if (targetFolder != folder)
            RemoveLeftoverSaveFiles(targetFolder);
    }
    RemoveLeftoverWorkFolders(TSaveWorkFolder::kWorkFolderPrefix);
}

void SaveProjectAs(bool& Saved, bool WithResults)
{
    Saved = false;
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::Save;
    request.Title = GetIndexedText(kTitleList, kSaveAsTitleEntry);
    request.DefaultExt = "hqx";
    request.Filter = GetLanguageText(0, kSaveFilterText, CurrentLanguage);
    request.FilterIndex = WithResults ? 1 : 2;
    request.InitialDir = StoredDialogFolder();
    request.FileName = CurrentFileName;
    if (!FileDialogs().Execute(request))
        return;

    WithResults = request.FilterIndex == 1;
    const std::string previousName = CurrentFileName;
    CurrentFileName = request.FileName;
    if (FileMessagesDebug)
        ShowMessage("Settingsfile = " + ProgramIniFileName());
    StoreDialogFolder(CurrentFileName);
    if (FileMessagesDebug)
        ShowMessage("Projnaam = " + CurrentFileName);
    if (!RunSavePasses(WithResults, true)) {
        // Nothing lies under the new name: the project keeps the name it had.
        CurrentFileName = previousName;
        return;
    }
    Saved = true;
    HasFileName = true;
    ModelChanged = false;
    ViewChangedSinceSave = false;
    HoldProjectFile(CurrentFileName, true);
    FileMenuLink().SetSaveItemEnabled(false);
    FileMenuLink().SetSaveButtonImage(WithResults ? kButtonImageWithResults : kButtonImageWithoutResults);
    if (Instellingen)
        Instellingen->SaveResults = WithResults ? 1 : 0;
    UpdateStructureCaptions();
}

bool SaveProject(bool WithResults)
{
    std::error_code ec;
    if (!fs::exists(CurrentFileName, ec)) {
        ShowMessageBox(WithFileName(kFileGoneText, "The file %s no longer exists. Use Save As to save the project.",
                                    CurrentFileName),
                       "Veltrik", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, kFileGoneText);
        return false;
    }
    // Another copy of the program saved over the file since this one read or wrote it: writing now would
    // throw that work away unseen.
    if (ProjectFileChangedOnDisk(CurrentFileName)) {
        const int answer = AskOverwriteChangedFile(CurrentFileName);
        if (answer == mrNo) {
            bool saved = false;
            SaveProjectAs(saved, WithResults);
            return saved;
        }
        if (answer != mrYes)
            return false;
    }
    if (!RunSavePasses(WithResults, false))
        return false;
    HoldProjectFile(CurrentFileName, false);
    ModelChanged = false;
    ViewChangedSinceSave = false;
    FileMenuLink().SetSaveItemEnabled(false);
    return true;
}

std::string QuotedSaveQuestion(const std::string& FileName, const std::string& Question)
{
    const std::string quoted = "\"" + FileName + "\"";
    std::string question = Question;
    // Only the first "%s" is replaced, and the name is put in as it stands: a file name may hold "%s" too.
    if (const size_t at = question.find(kSaveQuestionName); at != std::string::npos)
        return question.replace(at, kSaveQuestionName.size(), quoted);
    return quoted + " " + question;
}

TSaveChangesTexts SaveChangesTexts()
{
    TSaveChangesTexts t;
    t.Ok = TextOr(kDialogGroup, 1, t.Ok);
    t.No = TextOr(kDialogGroup, 2, t.No);
    t.Back = TextOr(kDialogGroup, 3, t.Back);
    t.Question = QuotedSaveQuestion(CurrentFileName, TextOr(kDialogGroup, 4, t.Question));
    t.Title = TextOr(kDialogGroup, 5, t.Title);
    t.Caption = t.Title;
    return t;
}

void SetSaveChangesDialog(TSaveChangesDialog Dialog)
{
    SaveChangesDialog() = std::move(Dialog);
}

int ShowSaveChangesDialog()
{
    if (SaveChangesDialog())
        return SaveChangesDialog()();
    const TSaveChangesTexts t = SaveChangesTexts();
    TMessageRequest request;
    request.Number = kDialogGroup;
    request.Text = t.Title + "\n" + t.Question;
    request.Caption = t.Caption;
    request.Type = TMsgDlgType::mtConfirmation;
    request.Buttons = {TMsgDlgBtn::mbOK, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbRetry};
    request.ButtonCaptions = {t.Ok, t.No, t.Back};
    // "No" throws the changes away: Escape and the close box go back, never answer it.
    request.EscapeButton = TMsgDlgBtn::mbRetry;
    request.HelpContext = 1000;
    return MessageUi().Show(request);
}

void AskSaveChanges(bool& CanContinue)
{
    CanContinue = true;
    const int answer = ShowSaveChangesDialog();
    if (answer == mrNo)
        return;
    if (answer != mrOk) {
        CanContinue = false;
        return;
    }
    const bool withResults = Instellingen ? Instellingen->SaveResults != 0 : true;
    // Whatever keeps the save from happening keeps the caller from going on: the changes would be lost.
    if (!CheckAllStructures()) {
        CanContinue = false;
        return;
    }
    if (HasFileName)
        CanContinue = SaveProject(withResults);
    else
        SaveProjectAs(CanContinue, withResults);
}

void ConnectPreferenceCommandHost(TPreferenceCommandHost& Host)
{
    Host.AskSaveChanges = [] {
        if (!ModelChanged)
            return true;
        bool canContinue = true;
        AskSaveChanges(canContinue);
        return canContinue;
    };
    Host.SaveProjectForRestart = [] { return SaveProjectForRestart(); };
}

} // namespace veltrik
