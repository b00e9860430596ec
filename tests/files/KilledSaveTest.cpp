// A save that is killed (a crash, a closed laptop) at any moment leaves the project where the user left
// it: under the project's name the old version or the whole new one, under the backup's name a complete
// earlier version, and nothing that a later save does not clear away.

#include "files/OpenCommands.h"
#include "files/SaveCommands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ProjectTestSupport.h"
#include "base/TNetwerkSaveOpenObject.h"
#include "base/WrappedArchive.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/NetworkPath.h"
#include "platform/TIniFile.h"
#include "platform/ZipArchive.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using test::FilesIn;
using test::ReadAll;
using test::TStructureShape;
using test::WriteAll;

// Runs Work in a child process and returns its exit code (-1 when it did not exit normally).
template <class TWork>
int RunInChild(TWork work)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The whole file in one read (the project files here run to megabytes).
std::string ReadFile(const std::string& file)
{
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    std::string bytes(static_cast<size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

using TContents = std::vector<std::pair<std::string, std::string>>;

// The entries of a wrapped archive with their contents, or the plain file as its only "entry".
TContents Contents(const std::string& file, const std::string& scratch)
{
    const std::string bytes = ReadFile(file);
    if (bytes.size() < kWrappedArchiveHeaderSize || bytes.substr(0, 256) != std::string(256, '\0') ||
        bytes.substr(256, 2) != std::string("\x30\x75", 2))
        return {{"", bytes}};
    std::vector<std::pair<std::string, std::string>> entries;
    try {
        TZipReader zip(file, kWrappedArchiveHeaderSize);
        for (size_t i = 0; i < zip.EntryNames().size(); ++i) {
            zip.Extract(static_cast<int32_t>(i), scratch);
            entries.emplace_back(zip.EntryNames()[i], ReadFile(scratch));
        }
    } catch (const EInOutError& e) {
        entries.emplace_back("damaged archive", e.what());
    }
    return entries;
}

// The change that the child of the kill test makes to the project it opened before it saves it.
void ChangeOpenedProject(bool withResults)
{
    test::AddRowToLiveModel(40, 9000.0);
    ModelChanged = true;
    ResultsAvailable = withResults;
}

// The child of the kill test is this test program started anew (a forked copy would spend its time
// copying the parent's memory page by page): with the variables below set, before any test runs, it
// opens the project, changes it, tells the parent on a pipe that the save begins, saves and exits (in the
// set-up of the test environments, before any test).
constexpr char kChildProject[] = "VELTRIK_KILLED_SAVE_PROJECT";
constexpr char kChildResults[] = "VELTRIK_KILLED_SAVE_WITH_RESULTS";
constexpr char kChildPreferences[] = "VELTRIK_KILLED_SAVE_PREFERENCES";
constexpr int kChildReadyFd = 100;

struct TChildProject : test::TProjectFixture {
    using TProjectFixture::ResetAll;
    void TestBody() override {}
};

class TSaveChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const char* project = std::getenv(kChildProject);
        if (!project)
            return;
        _exit(Run(project, std::getenv(kChildResults) != nullptr, std::getenv(kChildPreferences)));
    }

private:
    static int Run(const std::string& project, bool withResults, const char* preferences)
    {
        SetProgramFolder(VELTRIK_DATA);
        PreferenceFolder = preferences ? preferences : "";
        LanguageTableFileName = DefaultLanguageTableFileName();
        if (!LoadLanguageTable())
            return 10;
        CurrentLanguage = lngEnglish;
        TRecordingMessageUi ui;
        TChildProject::ResetAll();
        if (!LoadProjectFile(project))
            return 11;
        ChangeOpenedProject(withResults);
        if (write(kChildReadyFd, "s", 1) != 1)
            return 12;
        return SaveProject(withResults) ? 0 : 1;
    }
};

::testing::Environment* const SaveChildEnvironment = ::testing::AddGlobalTestEnvironment(new TSaveChildEnvironment);

// One child that saves Project; killed or waited for.
class TSaveChild {
public:
    TSaveChild(const std::string& project, bool withResults, const std::string& preferences)
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return;
        FReady = fds[0];
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], kChildReadyFd);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        setenv(kChildProject, project.c_str(), 1);
        if (withResults)
            setenv(kChildResults, "1", 1);
        setenv(kChildPreferences, preferences.c_str(), 1);
        const std::string program = ProgramFilePath();
        // The environments run only when a test is chosen; the child leaves before it runs.
        std::string filter = "--gtest_filter=KilledSave.EveryKill*";
        char* argv[] = {const_cast<char*>(program.c_str()), filter.data(), nullptr};
        if (posix_spawn(&FPid, program.c_str(), &actions, nullptr, argv, environ) != 0)
            FPid = -1;
        unsetenv(kChildProject);
        unsetenv(kChildResults);
        unsetenv(kChildPreferences);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
    }
    ~TSaveChild()
    {
        if (FPid > 0)
            Kill();
        if (FReady >= 0)
            close(FReady);
    }
    TSaveChild(const TSaveChild&) = delete;
    TSaveChild& operator=(const TSaveChild&) = delete;

    // True once the child has opened and changed the project and begins to save.
    bool WaitUntilSaving()
    {
        char c = 0;
        return FPid > 0 && read(FReady, &c, 1) == 1;
    }
    // The child's exit code (-1 when it did not exit normally).
    int Wait()
    {
        int status = 0;
        waitpid(FPid, &status, 0);
        FPid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill()
    {
        kill(FPid, SIGKILL);
        Wait();
    }

private:
    pid_t FPid = -1;
    int FReady = -1;
};

class KilledSave : public test::TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        // The work folders of the saves go to a private temporary folder of this test alone, so that the
        // check for leftovers sees no other test's.
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        FOldRuntime = runtime ? std::optional<std::string>(runtime) : std::nullopt;
        fs::create_directories(Dir.File("runtime"));
        setenv("XDG_RUNTIME_DIR", Dir.File("runtime").c_str(), 1);
        fs::create_directories(Dir.File("work"));
        fs::create_directories(Dir.File("keep"));
    }
    void TearDown() override
    {
        if (FOldRuntime)
            setenv("XDG_RUNTIME_DIR", FOldRuntime->c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        SetSaveCommitHookForTests(nullptr);
        SetFileSystemTypeProbeForTests(nullptr);
        TProjectFixture::TearDown();
    }
    std::string Work(const std::string& name) const { return Dir.File("work/" + name); }
    std::string Keep(const std::string& name) const { return Dir.File("keep/" + name); }
    std::string Scratch() const { return Dir.File("scratch"); }

    // Three structures of rows of Length nodes: some thousands of bars in all.
    static void BuildLargeProject(int32_t length)
    {
        TGeometryCollection& project = GetGeometryCollection();
        for (int32_t k = 1; k <= 3; ++k) {
            if (k > 1)
                project.AddStructure("Structure " + std::to_string(k));
            test::AddRowToLiveModel(length, 0.0);
            project.ActiveGeometry()->SetName("Structure " + std::to_string(k));
        }
        project.SwitchTo(2, false);
    }
    bool SaveAs(const std::string& name, bool withResults)
    {
        Dialogs.Choose(name, withResults ? 1 : 2);
        bool saved = false;
        SaveProjectAs(saved, withResults);
        return saved;
    }
    // True when File holds one of the kept versions (a packed one compared by its entries).
    bool HoldsOneOf(const std::string& file, const std::vector<std::string>& versions)
    {
        if (!fs::exists(file))
            return false;
        const TContents contents = Contents(file, Scratch());
        for (const std::string& version : versions) {
            auto kept = FKept.find(version);
            if (kept == FKept.end())
                kept = FKept.emplace(version, Contents(version, Scratch())).first;
            if (kept->second == contents)
                return true;
        }
        return false;
    }
    // Names in the project's folder other than the given ones: only temporaries of ours may be there.
    std::vector<std::string> ForeignNames(const std::set<std::string>& expected) const
    {
        std::vector<std::string> foreign;
        for (const std::string& name : FilesIn(Dir.File("work"))) {
            if (!expected.count(name) && !IsSaveTempName(name))
                foreign.push_back(name);
        }
        return foreign;
    }
    std::set<std::string> WorkFoldersLeft() const
    {
        std::set<std::string> left;
        const std::string temp = UserTempFolder();
        for (const std::string& name : FilesIn(temp)) {
            if (name.rfind("save-", 0) == 0)
                left.insert(name);
        }
        return left;
    }
    std::set<std::string> SaveTempsIn(const std::string& folder) const
    {
        std::set<std::string> temps;
        for (const std::string& name : FilesIn(folder)) {
            if (IsSaveTempName(name))
                temps.insert(name);
        }
        return temps;
    }
    // Puts a kept version under a name as a file of its own (never written into a file that a hard link
    // may share with the backup).
    void Restore(const std::string& kept, const std::string& name)
    {
        fs::remove(Work(name));
        fs::copy_file(Keep(kept), Work(name));
    }

    TScriptedFileDialogs Dialogs;
    std::optional<std::string> FOldRuntime;
    std::map<std::string, TContents> FKept; // the contents of the kept versions, read once
};

// How a project is saved: plain (with results), packed (without), or plain with the packed results-free
// copy written first.
struct TSaveKind {
    const char* Name;
    bool WithResults;
    bool ResultsFreeCopy;
};

TEST_F(KilledSave, EveryKillLeavesTheOldOrTheWholeNewProjectAndTheNextSaveClearsWhatItLeft)
{
    const TSaveKind kinds[] = {
        {"plain", true, false},
        {"packed", false, false},
        {"plain with a results-free copy", true, true},
    };
    constexpr int kKills = 10;
    std::mt19937 random(20261213);
    for (const TSaveKind& kind : kinds) {
        SCOPED_TRACE(kind.Name);
        ResetAll();
        fs::remove_all(Dir.File("work"));
        fs::remove_all(Dir.File("keep"));
        fs::create_directories(Dir.File("work"));
        fs::create_directories(Dir.File("keep"));
        FKept.clear();
        TIniFile(ProgramIniFileName()).WriteBool("Save_File_Options", "Backup_Without_Results", kind.ResultsFreeCopy);

        // Three versions: an earlier one (the backup), the one under the project's name, and the new one
        // that the child makes by adding a row of nodes to what it opened.
        BuildLargeProject(700);
        ASSERT_GE(BarCount, 699);
        ResultsAvailable = kind.WithResults;
        ASSERT_TRUE(SaveAs(Work("x.hqx"), kind.WithResults));
        fs::rename(Work("x.hqx"), Keep("earlier"));
        test::AddRowToLiveModel(40, 5000.0);
        ResultsAvailable = kind.WithResults;
        ASSERT_TRUE(SaveAs(Work("x.hqx"), kind.WithResults));
        ASSERT_EQ(IsZipOrWrappedFile(Work("x.hqx")), !kind.WithResults);
        fs::copy_file(Work("x.hqx"), Keep("old"));
        if (kind.ResultsFreeCopy)
            fs::copy_file(Work("x.hq0"), Keep("old copy"));
        ResetAll();
        ASSERT_TRUE(LoadProjectFile(Work("x.hqx")));
        const std::vector<TStructureShape> oldShapes = Shapes();
        ChangeOpenedProject(kind.WithResults);
        const std::vector<TStructureShape> newShapes = Shapes();
        fs::create_directories(Dir.File("ref"));
        WriteProjectFile(Dir.File("ref/x.hqx"), kind.WithResults);
        fs::rename(Dir.File("ref/x.hqx"), Keep("new"));
        if (kind.ResultsFreeCopy) {
            WriteProjectFile(Dir.File("ref/x.hq0"), false);
            fs::rename(Dir.File("ref/x.hq0"), Keep("new copy"));
        }
        const std::string replaced = Keep(kind.ResultsFreeCopy ? "old copy" : "old");
        const auto restore = [&] {
            Restore("old", "x.hqx");
            Restore("earlier", "x.hq!");
            if (kind.ResultsFreeCopy)
                Restore("old copy", "x.hq0");
        };

        // One save to its end tells how long a save takes; the kills fall anywhere in that time.
        restore();
        TSaveChild measured(Work("x.hqx"), kind.WithResults, Dir.File("pref/"));
        ASSERT_TRUE(measured.WaitUntilSaving());
        const Clock::time_point started = Clock::now();
        ASSERT_EQ(measured.Wait(), 0);
        const auto saveTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started);
        ASSERT_TRUE(HoldsOneOf(Work("x.hqx"), {Keep("new")}));
        ASSERT_TRUE(HoldsOneOf(Work("x.hq!"), {replaced}));
        std::uniform_int_distribution<int64_t> moment(0, saveTime.count() * 11 / 10);

        int leftOld = 0;
        std::set<bool> opened;
        for (int k = 0; k < kKills; ++k) {
            SCOPED_TRACE("kill " + std::to_string(k));
            restore();
            TSaveChild child(Work("x.hqx"), kind.WithResults, Dir.File("pref/"));
            ASSERT_TRUE(child.WaitUntilSaving());
            std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
            child.Kill();

            const bool isNew = HoldsOneOf(Work("x.hqx"), {Keep("new")});
            EXPECT_TRUE(isNew || HoldsOneOf(Work("x.hqx"), {Keep("old")}));
            leftOld += isNew ? 0 : 1;
            // The backup's name never goes empty: the earlier backup or the version this save replaced.
            EXPECT_TRUE(HoldsOneOf(Work("x.hq!"), {Keep("earlier"), replaced}));
            if (kind.ResultsFreeCopy) {
                EXPECT_TRUE(HoldsOneOf(Work("x.hq0"), {Keep("old copy"), Keep("new copy")}));
            }
            EXPECT_EQ(ForeignNames({"x.hqx", "x.hq!", "x.hq0"}), std::vector<std::string>{});
            // The program's reader opens what lies under the project's name: it is byte for byte (entry
            // for entry) a version that the reader opened after an earlier kill, or it is read now.
            if (!opened.count(isNew)) {
                ResetAll();
                ASSERT_TRUE(LoadProjectFile(Work("x.hqx")));
                EXPECT_EQ(Shapes(), isNew ? newShapes : oldShapes);
                opened.insert(isNew);
            }
        }
        RecordProperty(std::string(kind.Name) + ": kills that left the old version", leftOld);

        // One save to its end, in a program started after the kills, clears every temporary they left.
        restore();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        TSaveChild last(Work("x.hqx"), kind.WithResults, Dir.File("pref/"));
        ASSERT_TRUE(last.WaitUntilSaving());
        ASSERT_EQ(last.Wait(), 0);
        EXPECT_TRUE(HoldsOneOf(Work("x.hqx"), {Keep("new")}));
        std::set<std::string> expected = {"x.hqx", "x.hq!"};
        if (kind.ResultsFreeCopy)
            expected.insert("x.hq0");
        EXPECT_EQ(FilesIn(Dir.File("work")), expected);
        EXPECT_EQ(WorkFoldersLeft(), std::set<std::string>{});
    }
}

TEST_F(KilledSave, TheProjectKeepsItsNameAndTheBackupIsMadeBeforeTheNewFileIsComplete)
{
    BuildProject(2, 1);
    ASSERT_TRUE(SaveAs(Work("x.hqx"), false));
    const std::string current = ReadAll(Work("x.hqx"));
    WriteAll(Work("x.hq!"), "an earlier backup");
    test::AddRowToLiveModel(3, 70);
    ModelChanged = true;
    int commits = 0;
    SetSaveCommitHookForTests([&](const std::string& workName, const std::string& target) {
        if (target != Work("x.hqx"))
            return;
        ++commits;
        // The new file is written under a private name of ours; both names still hold complete versions.
        EXPECT_TRUE(IsSaveTempName(fs::path(workName).filename().string()));
        EXPECT_EQ(ReadAll(Work("x.hqx")), current);
        EXPECT_EQ(ReadAll(Work("x.hq!")), current);
    });
    ASSERT_TRUE(SaveProject(false));
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(ReadAll(Work("x.hq!")), current);
    EXPECT_NE(ReadAll(Work("x.hqx")), current);
    EXPECT_EQ(FilesIn(Dir.File("work")), (std::set<std::string>{"x.hqx", "x.hq!"}));
}

TEST_F(KilledSave, ASaveClearsOnlyTheLeftoversOfEarlierRunsAndNeverAFileOfTheUser)
{
    BuildProject(1, 1);
    ASSERT_TRUE(SaveAs(Work("x.hqx"), false));
    const std::vector<std::string> ours = {".veltrik-Ab3dE9.tmp", ".veltrik-x1Y2z3.hold", ".veltrik-Qq7Rr8.tmp.K9l0Mn"};
    const std::vector<std::string> users = {".veltrik-notes.tmp", "veltrik-Ab3dE9.tmp", ".veltrik-Ab3dE9.txt",
                                            "x.hqx.veltrik-Ab3dE9.tmp", ".veltrik-Ab3dE9.hold.bak", "notes.tmp"};
    for (const std::string& name : ours)
        WriteAll(Work(name), "left by a killed save");
    for (const std::string& name : users)
        WriteAll(Work(name), "the user's");
    fs::create_directory(Work(".veltrik-Folder.tmp"));
    fs::create_symlink(Work("notes.tmp"), Work(".veltrik-Linked.tmp"));
    fs::create_directories(UserTempFolder() + "save-Ab3dE9/inner");
    fs::create_directories(UserTempFolder() + "save-notes");
    fs::create_directories(UserTempFolder() + "project-Ab3dE9");
    // A save of this program that still runs holds its work folder.
    TWorkFolder running("save-");
    const std::string runningName = fs::path(running.Path).parent_path().filename().string();

    // In this program the files are not older than the program: a save leaves them.
    test::AddRowToLiveModel(2, 40);
    ASSERT_TRUE(SaveProject(false));
    for (const std::string& name : ours)
        EXPECT_TRUE(fs::exists(Work(name))) << name;
    EXPECT_TRUE(fs::exists(UserTempFolder() + "save-Ab3dE9"));

    // A program started later clears what is ours, at a save and at its start.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(RunInChild([] { return SaveProject(false) ? 0 : 1; }), 0);
    for (const std::string& name : ours)
        EXPECT_FALSE(fs::exists(Work(name))) << name;
    for (const std::string& name : users)
        EXPECT_EQ(ReadAll(Work(name)), "the user's") << name;
    EXPECT_TRUE(fs::is_directory(Work(".veltrik-Folder.tmp")));
    EXPECT_TRUE(fs::is_symlink(Work(".veltrik-Linked.tmp")));
    EXPECT_EQ(ReadAll(Work("notes.tmp")), "the user's");
    EXPECT_FALSE(fs::exists(UserTempFolder() + "save-Ab3dE9"));
    EXPECT_TRUE(fs::exists(UserTempFolder() + "save-notes"));
    EXPECT_TRUE(fs::exists(UserTempFolder() + "project-Ab3dE9"));
    EXPECT_TRUE(fs::exists(running.Path)) << runningName;

    fs::create_directories(UserTempFolder() + "save-Zz9Yy8");
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_EQ(RunInChild([] {
                  RemoveSaveLeftovers("");
                  return 0;
              }),
              0);
    EXPECT_FALSE(fs::exists(UserTempFolder() + "save-Zz9Yy8"));
    EXPECT_TRUE(fs::exists(running.Path));
}

TEST_F(KilledSave, AProjectOnAShareIsReplacedThroughTheLocalWorkingCopyWithItsBackup)
{
    const std::string share = Dir.File("share/");
    fs::create_directories(share);
    SetFileSystemTypeProbeForTests(
        [share](const std::string& path) -> int64_t { return (path + "/").rfind(share, 0) == 0 ? 0x6969 : 0xEF53; });
    // The working copies meet in the temporary folder under the project's name: a name of this test alone.
    const std::string project = share + fs::path(Dir.Path).parent_path().filename().string() + ".hqx";
    const std::string backup = project.substr(0, project.size() - 1) + "!";
    BuildProject(2, 2);
    ASSERT_TRUE(SaveAs(project, false));
    const std::string first = ReadAll(project);
    test::AddRowToLiveModel(4, 60);
    ModelChanged = true;
    Ui.Clear();
    ASSERT_TRUE(SaveProject(false));
    EXPECT_TRUE(Ui.Shown.empty());
    EXPECT_EQ(ReadAll(backup), first);
    EXPECT_NE(ReadAll(project), first);
    EXPECT_FALSE(ModelChanged);
    EXPECT_EQ(FilesIn(share), (std::set<std::string>{fs::path(project).filename().string(),
                                                      fs::path(backup).filename().string()}));
    EXPECT_FALSE(fs::exists(UserTempFolder() + fs::path(project).filename().string()));
}

} // namespace
} // namespace veltrik

