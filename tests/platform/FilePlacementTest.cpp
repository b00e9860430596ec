#include "platform/FilePlacement.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "platform/Folders.h"

namespace veltrik {
namespace {

using test::FolderEntries;
using test::ReadFileBytes;
using test::WriteFileBytes;

mode_t ModeOf(const std::string& path)
{
    struct stat st {};
    EXPECT_EQ(stat(path.c_str(), &st), 0);
    return st.st_mode & 07777;
}

class UmaskGuard {
public:
    explicit UmaskGuard(mode_t mask) : FOld(umask(mask)) {}
    ~UmaskGuard() { umask(FOld); }

private:
    mode_t FOld;
};

TEST(FilePlacement, ReplaceKeepsTheAccessRightsOfTheReplacedFile)
{
    test::TTempFolder folder;
    const std::string target = folder.File("model.tv3");
    const std::string work = folder.File(".work");
    WriteFileBytes(target, "old");
    chmod(target.c_str(), 0640);
    WriteFileBytes(work, "new");
    chmod(work.c_str(), 0600); // as a private temporary file is made

    ASSERT_EQ(ReplaceFileWith(work, target), 0);
    EXPECT_EQ(ReadFileBytes(target), "new");
    EXPECT_EQ(ModeOf(target), 0640u);
    EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"model.tv3"}));
}

TEST(FilePlacement, NewFileGetsTheRightsOfAnyNewFile)
{
    UmaskGuard mask(027);
    test::TTempFolder folder;
    const std::string work = folder.File(".work");
    WriteFileBytes(work, "new");
    chmod(work.c_str(), 0600);

    ASSERT_EQ(ReplaceFileWith(work, folder.File("new.dxf")), 0);
    EXPECT_EQ(ModeOf(folder.File("new.dxf")), 0640u); // 0666 less the umask
}

TEST(FilePlacement, SaveTargetFollowsOwnLinks)
{
    test::TTempFolder folder;
    WriteFileBytes(folder.File("real.dxf"), "x");
    std::filesystem::create_symlink(folder.File("real.dxf"), folder.File("link.dxf"));
    EXPECT_EQ(SaveTargetOf(folder.File("link.dxf")), folder.File("real.dxf"));
    EXPECT_EQ(SaveTargetOf(folder.File("real.dxf")), folder.File("real.dxf"));
    EXPECT_EQ(SaveTargetOf(folder.File("absent.dxf")), folder.File("absent.dxf"));
}

TEST(FilePlacement, MoveWithinOneFileSystem)
{
    test::TTempFolder folder;
    WriteFileBytes(folder.File("from"), "new");
    ASSERT_EQ(MoveFileNoReplace(folder.File("from"), folder.File("to")), 0);
    EXPECT_EQ(ReadFileBytes(folder.File("to")), "new");
    EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"to"}));

    WriteFileBytes(folder.File("from"), "newer");
    EXPECT_EQ(MoveFileNoReplace(folder.File("from"), folder.File("to")), EEXIST);
    EXPECT_EQ(ReadFileBytes(folder.File("to")), "new");
    EXPECT_EQ(ReadFileBytes(folder.File("from")), "newer");
}

// A working copy in the local temporary folder moved to another file system, as to a share.
TEST(FilePlacement, MoveAcrossFileSystemsNeverReplacesAndLeavesNoPartialFile)
{
    test::TTempFolder local;
    char other[] = "/dev/shm/veltrik-test-XXXXXX";
    if (!mkdtemp(other))
        GTEST_SKIP() << "no second file system to move to";
    const std::string share = std::string(other) + "/";
    struct stat a {
    }, b{};
    stat(local.Path.c_str(), &a);
    stat(share.c_str(), &b);
    if (a.st_dev == b.st_dev) {
        std::filesystem::remove_all(share);
        GTEST_SKIP() << "/dev/shm lies on the temporary folder's file system";
    }

    WriteFileBytes(local.File("x.dxf"), "drawing");
    EXPECT_EQ(MoveFileNoReplace(local.File("x.dxf"), share + "x.dxf"), 0);
    EXPECT_EQ(ReadFileBytes(share + "x.dxf"), "drawing");
    EXPECT_FALSE(std::filesystem::exists(local.File("x.dxf")));

    WriteFileBytes(local.File("x.dxf"), "second");
    EXPECT_EQ(MoveFileNoReplace(local.File("x.dxf"), share + "x.dxf"), EEXIST);
    EXPECT_EQ(ReadFileBytes(share + "x.dxf"), "drawing");
    EXPECT_EQ(ReadFileBytes(local.File("x.dxf")), "second");
    EXPECT_EQ(FolderEntries(share), (std::set<std::string>{"x.dxf"}));
    std::filesystem::remove_all(share);
}

// Moving the finished local copy of a project to a share replaces the file there (its backup is made).
TEST(FilePlacement, ReplacingMoveWithinAndAcrossFileSystems)
{
    test::TTempFolder local;
    WriteFileBytes(local.File("to"), "old");
    chmod(local.File("to").c_str(), 0640);
    WriteFileBytes(local.File("from"), "new");
    ASSERT_EQ(MoveFileReplacing(local.File("from"), local.File("to")), 0);
    EXPECT_EQ(ReadFileBytes(local.File("to")), "new");
    EXPECT_EQ(ModeOf(local.File("to")), 0640u);
    EXPECT_EQ(FolderEntries(local.Path), (std::set<std::string>{"to"}));

    char other[] = "/dev/shm/veltrik-test-XXXXXX";
    if (!mkdtemp(other))
        GTEST_SKIP() << "no second file system to move to";
    const std::string share = std::string(other) + "/";
    struct stat a {
    }, b{};
    stat(local.Path.c_str(), &a);
    stat(share.c_str(), &b);
    if (a.st_dev == b.st_dev) {
        std::filesystem::remove_all(share);
        GTEST_SKIP() << "/dev/shm lies on the temporary folder's file system";
    }
    WriteFileBytes(share + "x.hqx", "old");
    WriteFileBytes(local.File("x.hqx"), "new");
    EXPECT_EQ(MoveFileReplacing(local.File("x.hqx"), share + "x.hqx"), 0);
    EXPECT_EQ(ReadFileBytes(share + "x.hqx"), "new");
    EXPECT_FALSE(std::filesystem::exists(local.File("x.hqx")));
    EXPECT_EQ(FolderEntries(share), (std::set<std::string>{"x.hqx"}));
    // A copy that cannot be made leaves both files as they were.
    EXPECT_NE(MoveFileReplacing(local.File("missing"), share + "x.hqx"), 0);
    EXPECT_EQ(ReadFileBytes(share + "x.hqx"), "new");
    EXPECT_EQ(FolderEntries(share), (std::set<std::string>{"x.hqx"}));
    std::filesystem::remove_all(share);
}

// The second name keeps the contents when a new file is renamed over the first; a link is not followed.
TEST(FilePlacement, SecondNameKeepsTheContentsThroughARenameOverTheFirst)
{
    test::TTempFolder folder;
    WriteFileBytes(folder.File("x.hqx"), "version 1");
    std::string second;
    ASSERT_EQ(SecondName(folder.File("x.hqx"), folder.Path, TWithoutLinks::Copy, second), 0);
    EXPECT_TRUE(IsSaveTempName(std::filesystem::path(second).filename().string())) << second;
    EXPECT_EQ(std::filesystem::path(second).parent_path(), std::filesystem::path(folder.File("x.hqx")).parent_path());
    WriteFileBytes(folder.File("new"), "version 2");
    ASSERT_EQ(std::rename(folder.File("new").c_str(), folder.File("x.hqx").c_str()), 0);
    EXPECT_EQ(ReadFileBytes(second), "version 1");
    EXPECT_EQ(ReadFileBytes(folder.File("x.hqx")), "version 2");

    std::filesystem::create_symlink(folder.File("x.hqx"), folder.File("link.hqx"));
    std::string linked;
    ASSERT_EQ(SecondName(folder.File("link.hqx"), folder.Path, TWithoutLinks::Copy, linked), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(linked));

    // Nothing to name: no private name is left behind.
    const std::set<std::string> before = FolderEntries(folder.Path);
    std::string none;
    EXPECT_EQ(SecondName(folder.File("missing"), folder.Path, TWithoutLinks::Copy, none), ENOENT);
    EXPECT_EQ(FolderEntries(folder.Path), before);
}

} // namespace
} // namespace veltrik
