#include "base/TNetwerkSaveOpenObject.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "base/BlockFile.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/NetworkPath.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;
using test::FolderEntries;
using test::ReadFileBytes;
using test::WriteFileBytes;

struct THookGuard {
    ~THookGuard() { SetSaveCommitHookForTests(nullptr); }
};

// A save as every caller makes it: create, write under the name handed back, finish.
std::string Save(const std::string& target, const std::string& contents, TSaveRoute route = TSaveRoute::NetworkSafe)
{
    std::string name = target;
    TNetwerkSaveOpenObject save(name, route);
    WriteFileBytes(name, contents);
    save.Finish(name);
    return name;
}

TEST(NetworkSafeSave, LocalTargetIsWrittenBesideItselfAndRenamedOver)
{
    test::TTempFolder folder;
    const std::string target = folder.File("x.dxf");
    WriteFileBytes(target, "old");

    std::string name = target;
    TNetwerkSaveOpenObject save(name);
    EXPECT_FALSE(save.IsNetwork);
    EXPECT_EQ(save.OriginalName, target);
    EXPECT_NE(name, target);
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(target).parent_path());
    // Two saves of one target never share a working name.
    std::string other = target;
    TNetwerkSaveOpenObject second(other);
    EXPECT_NE(other, name);

    WriteFileBytes(name, "new");
    EXPECT_EQ(ReadFileBytes(target), "old"); // untouched until Finish
    save.Finish(name);
    EXPECT_EQ(name, target);
    EXPECT_EQ(ReadFileBytes(target), "new");
}

TEST(NetworkSafeSave, FailureBeforeTheRenameLeavesTheOldFile)
{
    THookGuard guard;
    struct Case {
        const char* name;
        bool oldFileExists;
        bool failInCommit; // else the caller's writer fails and Finish is never called
    };
    const Case cases[] = {
        {"writer fails, old file", true, false},
        {"writer fails, new file", false, false},
        {"failure between write and rename, old file", true, true},
        {"failure between write and rename, new file", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempFolder folder;
        const std::string target = folder.File("model.tv3");
        if (c.oldFileExists)
            WriteFileBytes(target, "old contents");
        SetSaveCommitHookForTests(c.failInCommit ? TSaveCommitHook([](const std::string&, const std::string&) {
            throw EInOutError(kDiskFull);
        })
                                                 : TSaveCommitHook());
        try {
            std::string name = target;
            TNetwerkSaveOpenObject save(name);
            WriteFileBytes(name, "half");
            if (!c.failInCommit)
                throw std::runtime_error("writer failed");
            save.Finish(name);
            ADD_FAILURE() << "Finish should have raised";
        } catch (const std::exception&) {
        }
        if (c.oldFileExists) {
            EXPECT_EQ(ReadFileBytes(target), "old contents");
            EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"model.tv3"}));
        } else {
            EXPECT_TRUE(FolderEntries(folder.Path).empty());
        }
    }
}

TEST(NetworkSafeSave, MissingFolderFailsAtOnce)
{
    test::TTempFolder folder;
    std::string name = folder.File("absent/x.dxf");
    try {
        TNetwerkSaveOpenObject save(name);
        FAIL() << "no file can be made there";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 2);
    }
}

TEST(NetworkSafeSave, SavingThroughOwnLinkUpdatesTheLinkedFile)
{
    test::TTempFolder folder;
    WriteFileBytes(folder.File("real.dxf"), "old");
    fs::create_symlink(folder.File("real.dxf"), folder.File("link.dxf"));
    Save(folder.File("link.dxf"), "new");
    EXPECT_TRUE(fs::is_symlink(folder.File("link.dxf")));
    EXPECT_EQ(ReadFileBytes(folder.File("real.dxf")), "new");
}

// Paths below Share count as lying on an NFS mount; the local temporary folder does not.
class NetworkSafeSaveOnShare : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(Share);
        SetFileSystemTypeProbeForTests(
            [this](const std::string& path) -> int64_t { return (path + "/").rfind(Share, 0) == 0 ? 0x6969 : 0xEF53; });
    }
    void TearDown() override { SetFileSystemTypeProbeForTests(nullptr); }

    // The working copies of all test runs meet in the one temporary folder: names must not collide.
    std::string Unique(const std::string& name) const
    {
        return fs::path(Folder.Path).parent_path().filename().string() + "-" + name;
    }

    test::TTempFolder Folder;
    std::string Share = Folder.Path + "share/";
    TRecordingMessageUi Messages;
};

TEST_F(NetworkSafeSaveOnShare, NewFileIsWrittenLocallyAndMovedToTheShare)
{
    const std::string target = Share + Unique("x.dxf");
    std::string name = target;
    TNetwerkSaveOpenObject save(name);
    EXPECT_TRUE(save.IsNetwork);
    EXPECT_EQ(name, UserTempFolder() + Unique("x.dxf"));
    WriteFileBytes(name, "drawing");
    EXPECT_TRUE(FolderEntries(Share).empty());
    save.Finish(name);

    EXPECT_EQ(name, target);
    EXPECT_EQ(ReadFileBytes(target), "drawing");
    EXPECT_FALSE(fs::exists(save.WorkName));
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(NetworkSafeSaveOnShare, ExistingFileOnTheShareIsKeptAndTheCopyStaysLocal)
{
    const std::string target = Share + Unique("x.dxf");
    WriteFileBytes(target, "old");
    std::string workName;
    {
        std::string name = target;
        TNetwerkSaveOpenObject save(name);
        WriteFileBytes(name, "new");
        save.Finish(name);
        workName = save.WorkName;
        EXPECT_EQ(name, workName);
    }
    EXPECT_TRUE(Messages.TextWasShown("The file could not be saved at the network location (" + target +
                                      "). It is saved in the temporary Windows directory: (" + workName + ")."));
    EXPECT_EQ(ReadFileBytes(target), "old");
    EXPECT_EQ(ReadFileBytes(workName), "new"); // the user's file is not thrown away
    fs::remove(workName);
}

TEST_F(NetworkSafeSaveOnShare, FailedWriteTouchesNeitherShareNorTemporaryFolder)
{
    std::string workName;
    {
        std::string name = Share + Unique("x.dxf");
        TNetwerkSaveOpenObject save(name);
        workName = name;
        WriteFileBytes(name, "half");
    }
    EXPECT_FALSE(fs::exists(workName));
    EXPECT_TRUE(FolderEntries(Share).empty());
}

TEST_F(NetworkSafeSaveOnShare, InPlaceRouteRewritesBesideTheFileOnTheShare)
{
    WriteFileBytes(Share + "p.tvz", "old");
    std::string name = Share + "p.tvz";
    TNetwerkSaveOpenObject save(name, TSaveRoute::InPlace);
    EXPECT_FALSE(save.IsNetwork);
    EXPECT_EQ(fs::path(name).parent_path(), fs::path(Share + "p.tvz").parent_path());
    WriteFileBytes(name, "new");
    save.Finish(name);
    EXPECT_EQ(ReadFileBytes(Share + "p.tvz"), "new");
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST(GetTempWorkName, WorkingCopyNames)
{
    test::TTempFolder folder;
    const std::string temp = UserTempFolder();
    struct Case {
        const char* name;
        std::string fileName;
        std::string workName;
    };
    const Case cases[] = {
        {"file elsewhere", folder.File("x.dxf"), temp + "x.dxf"},
        {"bare name", "Veltrik", temp + "Veltrik"},
        {"file in the temporary folder itself", temp + "x.dxf", temp + "TEMP/x.dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string workName;
        GetTempWorkName(c.fileName, workName);
        EXPECT_EQ(workName, c.workName);
    }
    EXPECT_TRUE(fs::is_directory(temp + "TEMP"));
    fs::remove(temp + "TEMP");
}

TEST(GetTempWorkName, NameThatWouldLeaveTheTemporaryFolderIsRefused)
{
    for (const std::string fileName : {"", "/data/..", "/data/.", "/data/"}) {
        SCOPED_TRACE(fileName);
        std::string workName = "unchanged";
        try {
            GetTempWorkName(fileName, workName);
            ADD_FAILURE() << "accepted";
        } catch (const EInOutError& e) {
            EXPECT_EQ(e.ErrorCode, 3);
        }
        EXPECT_EQ(workName, "unchanged");
    }
}

} // namespace
} // namespace veltrik
