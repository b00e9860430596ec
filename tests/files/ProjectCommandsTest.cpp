#include "files/OpenCommands.h"
#include "files/SaveCommands.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>

#include "ProjectTestSupport.h"
#include "base/WrappedArchive.h"
#include "files/NewModel.h"
#include "files/PreferenceCommands.h"
#include "files/ProjectFileGuard.h"
#include "model/TInstellingen.h"
#include "platform/FileDialogs.h"
#include "platform/FileInUse.h"
#include "platform/RunMonitor.h"
#include "platform/TIniFile.h"
#include "platform/ZipArchive.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;
using test::FilesIn;
using test::ReadAll;
using test::TStructureShape;
using test::WriteAll;

constexpr int kSaveFailed = 1108;
constexpr int kFileGone = 1109;
constexpr int kReadFailed = 1110;
constexpr int kOpenElsewhere = 34710;
constexpr int kChangedOnDisk = 34711;

class ProjectCommands : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        fs::create_directories(Dir.File("work"));
    }
    std::string Work(const std::string& name) const { return Dir.File("work/" + name); }

    // Saves the live project as Name through Save As (filter entry 1 with results, 2 without).
    bool SaveAs(const std::string& name, int filter = 2)
    {
        Dialogs.Choose(name, filter);
        bool saved = false;
        SaveProjectAs(saved, filter == 1);
        return saved;
    }
    // The structures, name and flags of the open project.
    struct TState {
        std::vector<TStructureShape> Shapes;
        std::string Name;
        bool HasName;
        bool Changed;
        bool operator==(const TState&) const = default;
    };
    static TState State() { return {Shapes(), CurrentFileName, HasFileName, ModelChanged}; }

    TScriptedFileDialogs Dialogs;
};

TEST_F(ProjectCommands, APackedProjectSavesAsAWrappedArchiveAndOpensAgain)
{
    BuildProject(3, 3);
    ModelChanged = true;
    ASSERT_TRUE(SaveAs(Work("x.hqx")));
    EXPECT_EQ(CurrentFileName, Work("x.hqx"));
    EXPECT_TRUE(HasFileName);
    EXPECT_FALSE(ModelChanged);
    EXPECT_EQ(Instellingen->SaveResults, 0);
    EXPECT_EQ(Dialogs.Requests.back().FilterIndex, 2); // the entry of the results flag passed in
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx"}));

    const std::string bytes = ReadAll(Work("x.hqx"));
    ASSERT_GT(bytes.size(), 258u);
    EXPECT_EQ(bytes.substr(0, 256), std::string(256, '\0'));
    EXPECT_EQ(bytes.substr(256, 2), std::string("\x30\x75", 2));
    {
        TZipReader zip(Work("x.hqx"), kWrappedArchiveHeaderSize);
        EXPECT_EQ(zip.EntryNames(), (std::vector<std::string>{"x.hqx", "x.wmf"}));
        zip.Extract(1, Dir.File("picture"));
        EXPECT_EQ(ReadAll(Dir.File("picture")).substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
    }

    const std::vector<TStructureShape> saved = Shapes();
    ResetAll();
    ASSERT_TRUE(LoadProjectFile(Work("x.hqx")));
    EXPECT_EQ(Shapes(), saved);
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 3);
    EXPECT_EQ(CurrentFileName, Work("x.hqx"));
    EXPECT_TRUE(HasFileName);
    EXPECT_FALSE(ModelChanged);
    // Nothing unpacked is left behind, and the project file is untouched.
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx"}));
    EXPECT_EQ(ReadAll(Work("x.hqx")), bytes);
}

TEST_F(ProjectCommands, SaveMakesTheBackupFromTheProjectFileAndReplacesAnOldBackup)
{
    BuildProject(1, 1);
    ASSERT_TRUE(SaveAs(Work("x.hqx")));
    const std::string first = ReadAll(Work("x.hqx"));
    WriteAll(Work("x.hq!"), "an old backup");
    test::AddRowToLiveModel(2, 50);
    ModelChanged = true;
    ASSERT_TRUE(SaveProject(false));
    EXPECT_EQ(ReadAll(Work("x.hq!")), first);
    EXPECT_NE(ReadAll(Work("x.hqx")), first);
    EXPECT_FALSE(ModelChanged);
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx", "x.hq!"}));
}

TEST_F(ProjectCommands, AResultsFreeCopyBecomesTheNextBackup)
{
    BuildProject(1, 1);
    TIniFile(ProgramIniFileName()).WriteBool("Save_File_Options", "Backup_Without_Results", true);
    ResultsAvailable = true;
    ASSERT_TRUE(SaveAs(Work("x.hqx"), 1));
    // With results present: a packed results-free copy, then the plain project file.
    EXPECT_TRUE(IsZipOrWrappedFile(Work("x.hq0")));
    EXPECT_FALSE(IsZipOrWrappedFile(Work("x.hqx")));
    const std::string copy = ReadAll(Work("x.hq0"));
    ResultsAvailable = false;
    ASSERT_TRUE(SaveProject(false));
    EXPECT_EQ(ReadAll(Work("x.hq!")), copy);
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx", "x.hq!"}));
}

TEST_F(ProjectCommands, AFailedSaveIsShownAndKeepsThePreviousVersionUnderItsName)
{
    BuildProject(2, 1);
    ASSERT_TRUE(SaveAs(Work("x.hqx")));
    WriteAll(Work("x.hq!"), "previous backup");
    const std::string before = ReadAll(Work("x.hqx"));
    test::AddRowToLiveModel(3, 80);
    ModelChanged = true;
    Ui.Clear();
    TRecordingRunMonitor monitor;
    {
        test::TFileSizeLimit limit(4096);
        EXPECT_FALSE(SaveProject(false));
    }
    EXPECT_TRUE(Ui.WasShown(kSaveFailed));
    // The busy cursor was shown while writing and is gone again after the failure.
    EXPECT_GT(monitor.BusyRequests, 0);
    EXPECT_EQ(monitor.BusyDepth, 0);
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(ReadAll(Work("x.hqx")), before);
    EXPECT_EQ(ReadAll(Work("x.hq!")), "previous backup");
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx", "x.hq!"}));
    EXPECT_EQ(GetGeometryCollection().ActiveIndex(), 1);

    // Save As to a new name that fails keeps the project's name and flags.
    Ui.Clear();
    bool saved = true;
    {
        test::TFileSizeLimit limit(4096);
        Dialogs.Choose(Work("y.hqx"), 2);
        SaveProjectAs(saved, false);
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(Ui.WasShown(kSaveFailed));
    EXPECT_EQ(CurrentFileName, Work("x.hqx"));
    EXPECT_TRUE(ModelChanged);
    EXPECT_FALSE(fs::exists(Work("y.hqx")));
}

// A project file the engineer made read-only opens, but no save writes over it: Save, Save As onto it
// and OK in the save question each show the failure with "Read-only", leave the file, its protection
// and its backup as they were, and keep the project changed. Save As under another name still saves.
TEST_F(ProjectCommands, AReadOnlyProjectFileIsNotWrittenOver)
{
    struct TCase {
        const char* Name;
        std::function<bool()> Save; // true when it reported the project saved
    };
    const TCase cases[] = {
        {"Save", [] { return SaveProject(false); }},
        {"Save As onto it",
         [this] {
             Dialogs.Choose(Work("x.hqx"), 2);
             bool saved = true;
             SaveProjectAs(saved, false);
             return saved;
         }},
        {"OK in the save question",
         [this] {
             Ui.Answer(mrOk);
             bool canContinue = true;
             AskSaveChanges(canContinue);
             return canContinue;
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        fs::remove_all(Dir.File("work"));
        fs::create_directories(Dir.File("work"));
        BuildProject(2, 1);
        ASSERT_TRUE(SaveAs(Work("x.hqx")));
        WriteAll(Work("x.hq!"), "previous backup");
        const std::string before = ReadAll(Work("x.hqx"));
        fs::permissions(Work("x.hqx"), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        const fs::perms protection = fs::status(Work("x.hqx")).permissions();

        ResetAll();
        Dialogs.Choose(Work("x.hqx"), 1);
        OpenProjectCommand();
        ASSERT_EQ(CurrentFileName, Work("x.hqx")) << "a read-only project opens";
        test::AddRowToLiveModel(3, 80);
        ModelChanged = true;
        Ui.Clear();

        EXPECT_FALSE(c.Save());
        ASSERT_TRUE(Ui.WasShown(kSaveFailed));
        bool named = false;
        for (const auto& shown : Ui.Shown)
            named = named || (shown.Number == kSaveFailed && shown.Text.find("Read-only") != std::string::npos);
        EXPECT_TRUE(named) << "the message says why";
        EXPECT_EQ(ReadAll(Work("x.hqx")), before);
        EXPECT_EQ(fs::status(Work("x.hqx")).permissions(), protection);
        EXPECT_EQ(ReadAll(Work("x.hq!")), "previous backup");
        EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx", "x.hq!"}));
        EXPECT_TRUE(ModelChanged);
        EXPECT_EQ(CurrentFileName, Work("x.hqx"));

        // The way out: another name.
        EXPECT_TRUE(SaveAs(Work("y.hqx")));
        EXPECT_FALSE(ModelChanged);
        EXPECT_EQ(ReadAll(Work("x.hqx")), before);
        fs::permissions(Work("x.hqx"), fs::perms::owner_write, fs::perm_options::add);
    }
}

TEST_F(ProjectCommands, SavingAProjectWhoseFileIsGoneWritesNothingAndSaysSo)
{
    BuildProject(1, 1);
    ASSERT_TRUE(SaveAs(Work("x.hqx")));
    fs::remove(Work("x.hqx"));
    ModelChanged = true;
    Ui.Clear();
    EXPECT_FALSE(SaveProject(false));
    EXPECT_TRUE(Ui.WasShown(kFileGone));
    EXPECT_TRUE(ModelChanged);
    EXPECT_TRUE(FilesIn(Dir.File("work")).empty());
}

TEST_F(ProjectCommands, AskSaveChangesGoesOnOnlyWhenNothingIsLost)
{
    struct TCase {
        const char* Name;
        int Answer;
        bool FileGone;
        bool CanContinue;
        bool Saved;
    };
    const TCase cases[] = {
        {"OK saves", mrOk, false, true, true},
        {"No goes on without saving", mrNo, false, true, false},
        {"Back", mrRetry, false, false, false},
        {"window closed", mrCancel, false, false, false},
        {"OK but the save did not happen", mrOk, true, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        fs::remove_all(Dir.File("work"));
        fs::create_directories(Dir.File("work"));
        BuildProject(1, 1);
        ASSERT_TRUE(SaveAs(Work("x.hqx")));
        test::AddRowToLiveModel(1, 99);
        ModelChanged = true;
        if (c.FileGone)
            fs::remove(Work("x.hqx"));
        Ui.Clear();
        Ui.Answer(c.Answer);
        bool canContinue = !c.CanContinue;
        AskSaveChanges(canContinue);
        EXPECT_EQ(canContinue, c.CanContinue);
        EXPECT_EQ(ModelChanged, !c.Saved);
        ASSERT_FALSE(Ui.Shown.empty());
        EXPECT_EQ(Ui.Shown[0].Number, 10000);
        EXPECT_NE(Ui.Shown[0].Text.find("Save \"" + Work("x.hqx") + "\"?"), std::string::npos);
    }
}

TEST_F(ProjectCommands, ATruncatedOrDamagedProjectLeavesTheOpenProjectAsItWas)
{
    BuildProject(2, 2);
    ASSERT_TRUE(SaveAs(Work("good.hqx")));
    BlockFile F;
    F.OpenWrite(Work("plain.hqx"));
    WriteProjectContainer(F, false);
    F.Close();
    const std::string plain = ReadAll(Work("plain.hqx"));
    const std::string packed = ReadAll(Work("good.hqx"));

    ResetAll();
    BuildProject(3, 1);
    CurrentFileName = Work("open.hqx");
    HasFileName = true;
    ModelChanged = true;
    const TState before = State();

    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    std::string badEntry = packed;
    badEntry[kWrappedArchiveHeaderSize + 40] = static_cast<char>(badEntry[kWrappedArchiveHeaderSize + 40] ^ 0x55);
    std::string newer = plain;
    const int16_t version = FileVersion + 1;
    std::memcpy(newer.data() + 12 + 256, &version, 2);
    const TCase cases[] = {
        {"cut in the second structure", plain.substr(0, plain.size() * 3 / 4)},
        {"cut in the container header", plain.substr(0, 6)},
        {"archive cut short", packed.substr(0, packed.size() / 2)},
        {"archive entry damaged", badEntry},
        {"model block of a newer program", newer},
        {"empty file", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(Work("bad.hqx"), c.Bytes);
        Ui.Clear();
        EXPECT_FALSE(LoadProjectFile(Work("bad.hqx")));
        EXPECT_TRUE(Ui.WasShown(kReadFailed));
        EXPECT_EQ(State(), before);
        // Through the Open command, whose preview swap file keeps the project.
        Ui.Clear();
        Dialogs.Choose(Work("bad.hqx"));
        OpenProjectCommand();
        EXPECT_TRUE(Ui.WasShown(kReadFailed));
        EXPECT_EQ(State(), before);
    }
    EXPECT_FALSE(LoadProjectFile(Work("missing.hqx")));
    EXPECT_EQ(State(), before);
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"good.hqx", "plain.hqx", "bad.hqx"}));
}

TEST_F(ProjectCommands, CancellingTheOpenDialogBringsTheProjectBackExactly)
{
    BuildProject(2, 2);
    CurrentFileName = "/somewhere/p.hqx";
    HasFileName = true;
    ModelChanged = true;
    const TState before = State();
    Dialogs.Cancel();
    OpenProjectCommand();
    EXPECT_EQ(State(), before);
    EXPECT_FALSE(fs::exists(SwapFileName()));
    EXPECT_EQ(Dialogs.Requests.back().Kind, TFileDialogKind::OpenWithPreview);
    EXPECT_EQ(Dialogs.Requests.back().Filter, "Halbek (*.hqx)|*.hqx|Halbek Backup (*.hq!)|*.hq!");
}

TEST_F(ProjectCommands, AnOpenedBackupBecomesAnUnnamedChangedCopy)
{
    BuildProject(1, 1);
    BlockFile F;
    F.OpenWrite(Work("x.hq!"));
    WriteProjectContainer(F, false);
    F.Close();
    ResetAll();
    Dialogs.Choose(Work("x.hq!"));
    OpenProjectCommand();
    EXPECT_EQ(CurrentFileName, Work("x (Backup).hqx"));
    EXPECT_FALSE(HasFileName);
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(NodeCount, 2);
    EXPECT_TRUE(fs::exists(Work("x.hq!")));
    EXPECT_EQ(BackupDisplayName("x.hqx"), "");
    EXPECT_EQ(BackupDisplayName("/a/b.HQ!"), "");
}

TEST_F(ProjectCommands, ABareArchiveIsReadFromItsProjectEntryAndWrappedAfterwards)
{
    BuildProject(2, 1);
    BlockFile F;
    F.OpenWrite(Dir.File("container"));
    WriteProjectContainer(F, false);
    F.Close();
    WriteAll(Dir.File("pic"), "picture");
    // The project entry carries a name that would lead out of any folder it was extracted into.
    CreateZipArchive(Work("z.hqx"), {{"a.wmf", Dir.File("pic")}, {"../../escape.hqx", Dir.File("container")}});
    ResetAll();
    ASSERT_TRUE(LoadProjectFile(Work("z.hqx")));
    EXPECT_EQ(GetGeometryCollection().Count(), 2);
    EXPECT_FALSE(IsZipFile(Work("z.hqx")));
    EXPECT_TRUE(IsZipOrWrappedFile(Work("z.hqx")));
    EXPECT_FALSE(fs::exists(Dir.File("escape.hqx")));
    EXPECT_FALSE(fs::exists(Dir.Path + "../escape.hqx"));

    // Only pictures: there is no project to read, and the message says so (not that no file was found).
    CreateZipArchive(Work("p.hqx"), {{"a.wmf", Dir.File("pic")}, {"b.wmf", Dir.File("pic")}});
    Ui.Clear();
    EXPECT_FALSE(LoadProjectFile(Work("p.hqx")));
    EXPECT_TRUE(Ui.WasShown(kReadFailed));
    ASSERT_EQ(Ui.Shown.size(), 1u);
    EXPECT_EQ(Ui.Shown[0].Text.find("File not found"), std::string::npos) << Ui.Shown[0].Text;
    EXPECT_NE(Ui.Shown[0].Text.find("holds no project"), std::string::npos) << Ui.Shown[0].Text;
    // A bare archive refused is left on disk as it was: wrapped only once its project was read.
    EXPECT_TRUE(IsZipFile(Work("p.hqx")));
    WriteAll(Dir.File("junk"), "no project container");
    CreateZipArchive(Work("j.hqx"), {{"x.hqx", Dir.File("junk")}});
    const std::string bytes = ReadAll(Work("j.hqx"));
    Ui.Clear();
    EXPECT_FALSE(LoadProjectFile(Work("j.hqx")));
    EXPECT_TRUE(Ui.WasShown(kReadFailed));
    EXPECT_EQ(ReadAll(Work("j.hqx")), bytes);
}

TEST_F(ProjectCommands, ProjectEntryIsTheFirstThatIsNoPicture)
{
    struct TCase {
        std::vector<std::string> Names;
        int32_t Index;
    };
    const TCase cases[] = {
        {{"x.wmf", "x.hqx"}, 1},
        {{"x.WMF", "x.hqx"}, 0}, // the test of the extension is exact
        {{"dir/", "dir/x.wmf", "dir/x.hqx"}, 2},
        {{"x.wmf"}, -1},
        {{}, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FindProjectEntryInArchive(c.Names), c.Index);
}

TEST_F(ProjectCommands, AProjectComesBackFromARestartUnderItsOldNameAsChanged)
{
    BuildProject(2, 2);
    CurrentFileName = Work("before restart.hqx");
    const std::string restart = SaveProjectForRestart();
    EXPECT_TRUE(IsRestartFileName(restart));
    EXPECT_FALSE(IsRestartFileName(Work("Veltrik-restart-x")));
    const std::vector<TStructureShape> shapes = Shapes();

    ResetAll();
    CurrentFileName = restart;
    ASSERT_TRUE(LoadCurrentProjectFile());
    EXPECT_EQ(CurrentFileName, Work("before restart.hqx"));
    EXPECT_FALSE(HasFileName);
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(Shapes(), shapes);
    fs::remove(restart);

    // The preference commands save the project for the restart and ask before they go on.
    TPreferenceCommandHost host;
    ConnectPreferenceCommandHost(host);
    ModelChanged = false;
    EXPECT_TRUE(host.AskSaveChanges());
    ModelChanged = true;
    Ui.Answer(mrRetry);
    EXPECT_FALSE(host.AskSaveChanges());
    const std::string again = host.SaveProjectForRestart();
    EXPECT_TRUE(IsRestartFileName(again));
    fs::remove(again);
}

// Two copies on one file: this one saved x.hqx, the other then saved its own version over it (a node row
// more, its file put in place by a rename as every save does). This copy, with its own change, saving
// under the same name asks first, on File > Save and on the save that closing asks for; the answer decides
// whose work the file keeps. Without the other copy's save nothing is asked.
TEST_F(ProjectCommands, ASaveOntoAFileAnotherCopySavedSinceAsksFirst)
{
    struct TCase {
        const char* Name;
        bool OtherCopySaved;
        bool ThroughClose;
        int Answer;
        bool Saved;
        bool FileIsOurs;     // x.hqx holds this copy's project afterwards
        bool SavedElsewhere; // this copy's project went to mine.hqx
    };
    const TCase cases[] = {
        {"cancel keeps the other copy's file", true, false, mrCancel, false, false, false},
        {"overwrite writes ours", true, false, mrYes, true, true, false},
        {"save as keeps both", true, false, mrNo, true, false, true},
        {"closing, cancel keeps the other copy's file", true, true, mrCancel, false, false, false},
        {"no other copy, no question", false, false, mrCancel, true, true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        ForgetProjectFile();
        fs::remove_all(Dir.File("work"));
        fs::create_directories(Dir.File("work"));
        BuildProject(1, 1);
        ASSERT_TRUE(SaveAs(Work("x.hqx")));
        std::string theirs = ReadAll(Work("x.hqx"));
        if (c.OtherCopySaved) {
            test::AddRowToLiveModel(2, 99);
            WriteProjectFile(Work("theirs.hqx"), false);
            fs::rename(Work("theirs.hqx"), Work("x.hqx"));
            theirs = ReadAll(Work("x.hqx"));
        }
        test::AddRowToLiveModel(3, 200);
        const std::vector<TStructureShape> ours = Shapes();
        ModelChanged = true;
        Ui.Clear();
        Ui.Answers.clear();
        bool saved = false;
        if (c.ThroughClose) {
            Ui.Answer(mrOk); // "save the changes?"
            Ui.Answer(c.Answer);
            bool canContinue = true;
            AskSaveChanges(canContinue);
            saved = canContinue;
        } else {
            Ui.Answer(c.Answer);
            if (c.Answer == mrNo)
                Dialogs.Choose(Work("mine.hqx"), 2);
            saved = SaveProject(false);
        }
        EXPECT_EQ(saved, c.Saved);
        EXPECT_EQ(Ui.WasShown(kChangedOnDisk), c.OtherCopySaved);
        EXPECT_EQ(ReadAll(Work("x.hqx")) == theirs, !c.FileIsOurs);
        EXPECT_EQ(fs::exists(Work("mine.hqx")), c.SavedElsewhere);
        EXPECT_EQ(ModelChanged, !c.Saved);
        EXPECT_EQ(Shapes(), ours);
        // What was written under either name is this copy's project.
        if (c.FileIsOurs || c.SavedElsewhere) {
            const std::string written = c.FileIsOurs ? Work("x.hqx") : Work("mine.hqx");
            EXPECT_EQ(CurrentFileName, written);
            ResetAll();
            ASSERT_TRUE(LoadProjectFile(written));
            EXPECT_EQ(Shapes(), ours);
            // Saved again right away: the file is the one this copy wrote, nothing is asked.
            Ui.Clear();
            ModelChanged = true;
            EXPECT_TRUE(SaveProject(false));
            EXPECT_FALSE(Ui.WasShown(kChangedOnDisk));
        }
    }
    ForgetProjectFile();
}

// A second copy that opens, or saves as, a file that another copy has open is told so and goes on: the
// project is read (or written) all the same. Once the other copy has let the file go, nothing is said.
TEST_F(ProjectCommands, OpeningAFileAnotherCopyHasOpenSaysSo)
{
    BuildProject(2, 1);
    ASSERT_TRUE(SaveAs(Work("x.hqx")));
    const std::vector<TStructureShape> shapes = Shapes();
    ForgetProjectFile();
    TFileInUseMark otherCopy;
    ASSERT_TRUE(otherCopy.Take(Work("x.hqx")));

    ResetAll();
    Ui.Clear();
    ASSERT_TRUE(LoadProjectFile(Work("x.hqx")));
    EXPECT_TRUE(Ui.WasShown(kOpenElsewhere));
    EXPECT_TRUE(Ui.TextWasShown(Work("x.hqx")));
    EXPECT_EQ(Shapes(), shapes);
    EXPECT_FALSE(ModelChanged);

    // Through File > Open, and by another name of the same file.
    ResetAll();
    Ui.Clear();
    Dialogs.Choose(Dir.File("work/../work/x.hqx"));
    OpenProjectCommand();
    EXPECT_TRUE(Ui.WasShown(kOpenElsewhere));
    EXPECT_EQ(Shapes(), shapes);

    // Save As onto the file the other copy has open.
    ASSERT_TRUE(SaveAs(Work("y.hqx")));
    Ui.Clear();
    ASSERT_TRUE(SaveAs(Work("x.hqx")));
    EXPECT_TRUE(Ui.WasShown(kOpenElsewhere));

    otherCopy.Release();
    ResetAll();
    Ui.Clear();
    ASSERT_TRUE(LoadProjectFile(Work("x.hqx")));
    EXPECT_FALSE(Ui.WasShown(kOpenElsewhere));
    ForgetProjectFile();
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The mark that tells a second copy of the program that x.hqx is open here lives as long as the project
// read from x.hqx stays open: File > New and File > Close let it go at once, so does a project read in its
// place, while a read that fails and keeps the open project keeps its mark.
TEST_F(ProjectCommands, TheMarkOfAnOpenFileGoesWithItsProjectAndStaysWithAProjectThatStays)
{
    struct TCase {
        const char* Name;
        std::function<void()> Path;
        bool XStillMarked;
        bool YMarked;
    };
    const auto open = [this](const std::string& Name) {
        Dialogs.Choose(Name);
        OpenProjectCommand();
    };
    const std::vector<TCase> cases = {
        {"File > New", [] { LeaveProjectForNew(); }, false, false},
        {"File > Open of another project", [&] { open(Work("y.hqx")); }, false, true},
        {"File > Open of a file that is no project", [&] { open(Work("garbage.hqx")); }, true, false},
        {"File > Open of an empty file", [&] { open(Work("empty.hqx")); }, true, false},
        {"a recent file that fails", [this] { LoadProjectFile(Work("garbage.hqx")); }, true, false},
        {"File > Open, cancelled",
         [this] {
             Dialogs.Cancel();
             OpenProjectCommand();
         },
         true, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        ForgetProjectFile();
        BuildProject(1, 1);
        ASSERT_TRUE(SaveAs(Work("y.hqx")));
        BuildProject(2, 1);
        ASSERT_TRUE(SaveAs(Work("x.hqx")));
        WriteAll(Work("garbage.hqx"), "this is no project file at all");
        WriteAll(Work("empty.hqx"), "");
        ModelChanged = false;
        Ui.Clear();
        c.Path();
        // A second copy takes the mark exactly where this copy let it go.
        TFileInUseMark secondCopy;
        EXPECT_EQ(secondCopy.Take(Work("x.hqx")), !c.XStillMarked) << "x.hqx";
        secondCopy.Release();
        EXPECT_EQ(secondCopy.Take(Work("y.hqx")), !c.YMarked) << "y.hqx";
        secondCopy.Release();
        if (c.XStillMarked)
            EXPECT_EQ(CurrentFileName, Work("x.hqx"));
    }
    ForgetProjectFile();
}

} // namespace
} // namespace veltrik
