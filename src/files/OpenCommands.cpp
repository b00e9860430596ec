#include "files/OpenCommands.h"

#include <filesystem>
#include <stdexcept>

#include "analysis/ResultsState.h"
#include "base/BlockFile.h"
#include "base/GeneralHelpers.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "base/WrappedArchive.h"
#include "files/FileCommandSettings.h"
#include "files/ImportExportCommands.h"
#include "files/ModelMaterials.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/ProjectFile.h"
#include "files/ProjectFileGuard.h"
#include "files/ReportSettings.h"
#include "files/StructureCaptions.h"
#include "files/TKeptProject.h"
#include "model/FileState.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "project/TGeometryCollection.h"
#include "project/TKeptStructureUndoSteps.h"
#include "platform/FileDialogs.h"
#include "platform/IoError.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/NetworkPath.h"
#include "platform/PreferenceFolder.h"
#include "platform/ZipArchive.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

constexpr char kSwapFileName[] = "vq.tmp";
// The project waits in the swap file while the open dialog shows.
bool ProjectSetAsideFlag = false;
constexpr char kRestartFilePrefix[] = "Veltrik-restart-";
constexpr char kOpenFilter[] = "Halbek (*.hqx)|*.hqx|Halbek Backup (*.hq!)|*.hq!";
constexpr int kTitleList = 300;
constexpr int kNewProjectNameEntry = 1;
constexpr int kOpenTitleEntry = 5;
constexpr int kSwapFileMissingText = 259;
constexpr int kReadFailedText = 1110;
// The result code of an archive that cannot be taken (the code of every unpacking failure).
constexpr int kNoProjectInArchive = 5;

std::string NameOf(const std::string& path)
{
    return fs::path(path).filename().string();
}

// Whether the file is a project archive to unpack first. A file too short to carry the archive's mark is
// none: the project's reader says what it is.
bool IsArchiveToUnpack(const std::string& FileName)
{
    try {
        return IsZipOrWrappedFile(FileName);
    } catch (const EInOutError& e) {
        if (e.ErrorCode != kReadBeyondEndOfFile)
            throw;
        return false;
    }
}

// How a read of the open commands differs: the Open command empties the structure selection of the
// report, and the read of the current file adopts a restart file and refreshes fewer windows.
enum class TOpenKind { Command, ByName, Current };

} // namespace

std::function<void()> AfterProjectReadHook;
std::function<void(TSetAsideStep)> ProjectSetAsideHook;

void RefreshAfterRead(bool DataWindows)
{
    if (DataWindows) {
        FileMenuLink().RefreshDataWindow();
        FileMenuLink().RefreshResultsTable();
    }
    FileMenuLink().RefreshMenuCheckMarks();
    FileMenuLink().UpdateMainFormControls();
    MainWindowLink().RebuildUsedSectionsMenu();
    MainWindowLink().RebuildUsedMaterialsMenu();
}

namespace {

// Reads CurrentFileName into the emptied model and runs the steps after reading. Raises on failure.
// Replacing, when given, runs once the file has been read whole, before the windows follow the project
// read: until then the project read over can still come back as it was shown.
void ReadNamedProject(TOpenKind Kind, const std::function<void()>& Replacing = {})
{
    // A folder named like a project is said to be one, not a file that is missing.
    std::error_code ec;
    if (fs::is_directory(CurrentFileName, ec))
        throw std::runtime_error(MessageText(mtxOpenedIsAFolder, {CurrentFileName}));
    // The model file that Export writes for other programs holds no project: say what it is, not that its
    // bytes make no sense.
    if (IsSingleStructureModelFile(CurrentFileName))
        throw std::runtime_error(ModelFileIsNoProjectText(CurrentFileName));
    TProjectWorkFile work(CurrentFileName);
    BlockFile F;
    F.OpenRead(work.WorkName);
    MaterialValuesTakenOnRead = false;
    const TProjectReadResult result = ReadProjectContainer(F, false, false);
    work.Keep();
    if (Replacing)
        Replacing();
    // Bars that took the library's material values, and combinations brought in line with their load
    // groups' kinds, are no longer what the file holds.
    ModelChanged = MaterialValuesTakenOnRead || CombinationsFollowedKindsOnRead;
    ViewChangedSinceSave = false;
    FileMenuLink().SetSaveItemEnabled(ModelChanged);
    HasFileName = true;
    if (Kind == TOpenKind::Current)
        AdoptRestartFile(F);
    RenameOpenedBackup();
    // A restart file and a backup are this copy's own: the project they carry has no file of its own open.
    if (HasFileName)
        HoldProjectFile(CurrentFileName, true);
    else
        ForgetProjectFile(); // the project read replaced the one whose file was open here
    UpdateStructureCaptions();
    RefreshAfterRead(Kind != TOpenKind::Current);
    if (AfterProjectReadHook)
        AfterProjectReadHook();
    UndoActionCode = 0;
    SaveUndoSnapshot();
    if (Kind == TOpenKind::Command)
        ProjectReportOptions.StructureSelection.clear();
    if (result == TProjectReadResult::Incomplete) {
        // Only part of the file could be read: saving under its name would cut the file down to that part.
        HasFileName = false;
        ModelChanged = true;
        FileMenuLink().SetSaveItemEnabled(true);
    }
    F.Close();
}

std::string ReadFailureReason(const std::string& FileName, const std::exception& e)
{
    return FileReadFailureText(FileName, e);
}

void ShowReadFailureText(const std::string& FileName, const std::string& reason)
{
    std::string text = GetLanguageText(0, kReadFailedText, CurrentLanguage);
    const size_t at = text.find("%s");
    if (at != std::string::npos)
        text.replace(at, 2, FileName);
    if (!reason.empty())
        text = reason + "\n" + text;
    ShowMessageBox(text, "Veltrik", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, kReadFailedText);
}

void ShowReadFailure(const std::string& FileName, const std::exception& e)
{
    ShowReadFailureText(FileName, ReadFailureReason(FileName, e));
}

// The open project held in the main window as it is shown (its step, series, drawing and zoom) while a file
// is read over it: Finish(Replaced) lets it go for the project read, Finish(Back) shows the project put back
// as it was shown. Ends as Back.
class TShownProjectHeld {
public:
    TShownProjectHeld()
    {
        if (ProjectSetAsideHook)
            ProjectSetAsideHook(TSetAsideStep::SetAside);
    }
    ~TShownProjectHeld() { Finish(TSetAsideStep::Back); }
    TShownProjectHeld(const TShownProjectHeld&) = delete;
    TShownProjectHeld& operator=(const TShownProjectHeld&) = delete;
    void Finish(TSetAsideStep Step)
    {
        if (FEnded)
            return;
        FEnded = true;
        if (ProjectSetAsideHook)
            ProjectSetAsideHook(Step);
    }

private:
    bool FEnded = false;
};

// Reads CurrentFileName over the open project, which is put back when the read fails.
bool ReadKeepingOpenProject(TOpenKind Kind, const std::string& FileName, const std::string& RestoreName, bool FreeFirst)
{
    std::unique_ptr<TKeptProject> kept;
    try {
        kept = std::make_unique<TKeptProject>();
    } catch (const std::exception& e) {
        // Without a copy of the open project nothing is read over it.
        ShowReadFailure(FileName, e);
        return false;
    }
    // The main window keeps showing the open project (its step, series, drawing and zoom) until the file
    // has been read whole; a refused file brings it back as it was shown before the message says why.
    TShownProjectHeld held;
    std::string failure;
    try {
        if (FreeFirst) {
            FreeModelTables(false);
            ResetModelState();
        }
        CurrentFileName = FileName;
        ReadNamedProject(Kind, [&held] { held.Finish(TSetAsideStep::Replaced); });
        return true;
    } catch (const std::exception& e) {
        failure = ReadFailureReason(FileName, e);
    }
    std::string notBack;
    try {
        kept->Restore(RestoreName.empty() ? kept->Name() : RestoreName);
    } catch (const std::exception& e) {
        notBack = e.what();
    }
    held.Finish(TSetAsideStep::Back);
    ShowReadFailureText(FileName, failure);
    if (!notBack.empty())
        ShowMessageBox(notBack, "Veltrik", TMsgDlgType::mtError);
    return false;
}

} // namespace

std::string SwapFileName()
{
    return PreferenceFolder + kSwapFileName;
}

bool IsRestartFileName(const std::string& FileName)
{
    if (FileName.empty())
        return false;
    std::error_code ec;
    const fs::path folder = fs::weakly_canonical(fs::path(FileName).parent_path(), ec);
    if (ec)
        return false;
    std::string temp;
    try {
        temp = UserTempFolder();
    } catch (const std::runtime_error&) {
        return false;
    }
    // The temporary folder ends in '/': its parent path is the folder itself.
    const fs::path tempFolder = fs::weakly_canonical(fs::path(temp).parent_path(), ec);
    return !ec && folder == tempFolder && NameOf(FileName).rfind(kRestartFilePrefix, 0) == 0;
}

int32_t FindProjectEntryInArchive(const std::vector<std::string>& EntryNames)
{
    for (size_t i = 0; i < EntryNames.size(); ++i) {
        const std::string& name = EntryNames[i];
        if (name.empty() || name.back() == '/')
            continue;
        const size_t slash = name.find_last_of('/');
        const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
        const size_t dot = base.rfind('.');
        const std::string extension = dot == std::string::npos ? std::string() : base.substr(dot);
        if (extension != ".wmf")
            return static_cast<int32_t>(i);
    }
    return -1;
}

std::string BackupDisplayName(const std::string& FileName)
{
    if (FileName.size() < 3 || FileName.compare(FileName.size() - 3, 3, "hq!") != 0)
        return std::string();
    return FileName.substr(0, FileName.size() >= 4 ? FileName.size() - 4 : 0) + " (Backup).hqx";
}

void RenameOpenedBackup()
{
    const std::string display = BackupDisplayName(CurrentFileName);
    if (display.empty())
        return;
    CurrentFileName = display;
    HasFileName = false;
    DiscardResults(-1, -1);
}

TProjectWorkFile::TProjectWorkFile(const std::string& FileName) : WorkName(FileName)
{
    try {
        if (NetworkOpenCopy && IsUncPath(FileName)) {
            FFolders.push_back(MakeTempFolder("network-"));
            WorkName = FFolders.back() + NameOf(FileName) + "Z";
            CopyFileContents(FileName, WorkName);
        }
        if (ZipProjectFiles && IsArchiveToUnpack(WorkName)) {
            const bool bare = IsZipFile(WorkName);
            FFolders.push_back(MakeTempFolder("project-"));
            // The project is extracted under a name of our own: an entry name never becomes a path.
            const std::string extracted = FFolders.back() + (NameOf(FileName).empty() ? "project" : NameOf(FileName));
            try {
                TZipReader archive(WorkName, bare ? 0 : kWrappedArchiveHeaderSize);
                const int32_t entry = FindProjectEntryInArchive(archive.EntryNames());
                if (entry < 0)
                    throw EInOutError(kNoProjectInArchive, ReaderText(rtNoProjectInArchive, {FileName}));
                archive.Extract(entry, extracted);
            } catch (const EInOutError& e) {
                if (e.ErrorCode != kArchiveFault)
                    throw;
                // A file that only begins with the letter of an archive (a text file) is no project; one
                // wrapped as this program wraps its archives is a damaged project.
                throw EInOutError(kNoProjectInArchive,
                                  MessageText(bare ? mtxNoProjectFile : mtxProjectArchiveDamaged, {FileName}));
            }
            if (bare)
                FBareArchive = WorkName;
            WorkName = extracted;
        }
    } catch (const std::runtime_error& e) {
        std::error_code ec;
        for (const std::string& folder : FFolders)
            fs::remove_all(folder, ec);
        if (dynamic_cast<const EInOutError*>(&e))
            throw;
        throw EInOutError(5, e.what());
    }
}

void TProjectWorkFile::Keep()
{
    if (FBareArchive.empty())
        return;
    WrapArchiveFile(FBareArchive);
    FBareArchive.clear();
}

TProjectWorkFile::~TProjectWorkFile()
{
    std::error_code ec;
    for (const std::string& folder : FFolders)
        fs::remove_all(folder, ec);
}

void SaveProjectToSwapFile(bool WithResults)
{
    // The project keeps its own name: the swap file is where it waits, not what it is called.
    WriteProjectContainerFile(SwapFileName(), WithResults);
}

bool ProjectSetAside()
{
    return ProjectSetAsideFlag;
}

void RestoreProjectFromSwapFile(const std::string& OldName)
{
    FreeModelTables(true);
    ResetModelState();
    // The project's name comes back however the read ends: a caption never names the swap file.
    struct TNameBack {
        const std::string& Name;
        ~TNameBack() { CurrentFileName = Name; }
    } nameBack{OldName};
    std::error_code ec;
    if (!fs::exists(SwapFileName(), ec)) {
        ShowMessageBox(GetLanguageText(0, kSwapFileMissingText, CurrentLanguage), "Veltrik", TMsgDlgType::mtWarning,
                       {TMsgDlgBtn::mbOK}, kSwapFileMissingText);
        return;
    }
    CurrentFileName = SwapFileName();
    BlockFile F;
    F.OpenRead(CurrentFileName);
    // The project comes back as it was: its materials were settled with the library when it was read.
    const TPreviewReadScope settled;
    const TKeptDesignReadScope asItWas;
    ReadProjectContainer(F, false, false);
    FileMenuLink().SetSaveItemEnabled(false);
    HasFileName = true;
    RefreshAfterRead(true);
    F.Close();
    fs::remove(SwapFileName(), ec);
    CurrentFileName = OldName;
}

std::string SaveProjectForRestart()
{
    const std::string name = MakeTempFile(kRestartFilePrefix);
    try {
        BlockFile F;
        F.OpenWrite(name);
        WriteProjectContainer(F, true);
        WriteStringToFile(F, CurrentFileName);
        F.Close();
    } catch (...) {
        std::error_code ec;
        fs::remove(name, ec);
        throw;
    }
    RestartParameters = name;
    return name;
}

void AdoptRestartFile(BlockFile& F)
{
    if (!IsRestartFileName(CurrentFileName))
        return;
    ModelChanged = true;
    FileMenuLink().SetSaveItemEnabled(false);
    HasFileName = false;
    CurrentFileName = GetIndexedText(kTitleList, kNewProjectNameEntry);
    if (F.Remaining() > 0) {
        std::string name;
        ReadStringFromFile(F, name);
        CurrentFileName = name;
    }
    UndoActionCode = 0;
}

void OpenProjectCommand()
{
    const std::string ini = ProgramIniFileName();
    if (FileMessagesDebug)
        ShowMessage("SettingsFile = " + ini);
    TFileDialogRequest request;
    request.Kind = TFileDialogKind::OpenWithPreview;
    request.Title = GetIndexedText(kTitleList, kOpenTitleEntry);
    request.Filter = kOpenFilter;
    request.DefaultExt = "hqx";
    request.InitialDir = StoredDialogFolder();

    const std::string oldName = CurrentFileName;
    const bool oldChanged = ModelChanged;
    const bool oldHasName = HasFileName;
    const auto putBack = [&] {
        RestoreProjectFromSwapFile(oldName);
        UpdateStructureCaptions();
        ModelChanged = oldChanged;
        HasFileName = oldHasName;
        FileMenuLink().SetSaveItemEnabled(oldChanged);
    };

    AddToRecentFiles(CurrentFileName);
    // While the dialog shows, the tables hold nothing or a previewed file: the main window keeps showing
    // the project (its step, series, drawings, captions and zooms) until it is back or another one is read.
    struct TSetAside {
        TSetAsideStep End = TSetAsideStep::Back;
        bool Ended = false;
        TSetAside()
        {
            if (ProjectSetAsideHook)
                ProjectSetAsideHook(TSetAsideStep::SetAside);
            ProjectSetAsideFlag = true;
        }
        void Back() { ProjectSetAsideFlag = false; }
        void Finish(TSetAsideStep Step)
        {
            ProjectSetAsideFlag = false;
            if (Ended)
                return;
            Ended = true;
            if (ProjectSetAsideHook)
                ProjectSetAsideHook(Step);
        }
        ~TSetAside() { Finish(End); }
    } aside;
    // The undo steps live beside the model, not in the swap file: they wait here, the live structure's and
    // those of the other structures, and come back with the project. The results go into the swap file
    // whatever the setting for saving says: they are the engineer's, and a cancelled dialog must not cost
    // them.
    TKeptUndoStep undo(0);
    TKeptStructureUndoSteps otherSteps;
    try {
        SaveProjectToSwapFile(true);
    } catch (const std::exception& e) {
        // The open project could not be set aside: it stays open and nothing else is read.
        CurrentFileName = oldName;
        undo.PutBack();
        otherSteps.PutBack();
        ShowMessageBox(e.what(), "Veltrik", TMsgDlgType::mtError);
        return;
    }
    FreeModelTables(true);

    const bool chosen = FileDialogs().Execute(request);
    aside.Back();
    if (!chosen) {
        putBack();
        undo.PutBack();
        otherSteps.PutBack();
        return;
    }
    // Another project is read: the main window keeps showing the one set aside until the file has been read
    // whole, then lets it go and follows the new one.
    ResetModelState();
    CurrentFileName = request.FileName;
    if (FileMessagesDebug)
        ShowMessage("Projnaam = " + CurrentFileName);
    try {
        ReadNamedProject(TOpenKind::Command, [&aside] { aside.Finish(TSetAsideStep::Replaced); });
    } catch (const std::exception& e) {
        // The project comes back as it was, with its undo steps, and the window shows it as it was (its
        // step, series, drawing and zoom) before the message says why the file was refused.
        std::string notBack;
        try {
            putBack();
            undo.PutBack();
            otherSteps.PutBack();
        } catch (const std::exception& again) {
            undo.Release();
            notBack = again.what();
        }
        aside.Finish(TSetAsideStep::Back);
        ShowReadFailure(request.FileName, e);
        if (!notBack.empty())
            ShowMessageBox(notBack, "Veltrik", TMsgDlgType::mtError);
        return;
    }
    undo.Release();
    otherSteps.Release();
    StoreDialogFolder(request.FileName);
}

bool LoadProjectFile(const std::string& FileName)
{
    return ReadKeepingOpenProject(TOpenKind::ByName, FileName, "", true);
}

bool LoadCurrentProjectFile(const std::string& PreviousName)
{
    const std::string fileName = CurrentFileName;
    const std::string restoreName =
        PreviousName.empty() ? GetIndexedText(kTitleList, kNewProjectNameEntry) : PreviousName;
    return ReadKeepingOpenProject(TOpenKind::Current, fileName, restoreName, false);
}

} // namespace veltrik
