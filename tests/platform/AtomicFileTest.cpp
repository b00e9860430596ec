#include "platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::WriteAll;

TEST(AtomicFile, ReplacesTheFileKeepingItsPermissions)
{
    test::TTempFolder dir;
    const std::string path = dir.File("model.dat");
    AtomicWriteFile(path, std::string("one\0two", 7));
    EXPECT_EQ(ReadAll(path), std::string("one\0two", 7));

    chmod(path.c_str(), 0640);
    AtomicWriteFile(path, "three");
    EXPECT_EQ(ReadAll(path), "three");
    struct stat st {};
    stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(test::FilesIn(dir.Path), std::set<std::string>{"model.dat"});
}

TEST(AtomicFile, SavingThroughALinkReplacesTheFileItNames)
{
    test::TTempFolder dir;
    WriteAll(dir.File("real.ini"), "old");
    std::filesystem::create_symlink(dir.File("real.ini"), dir.File("link.ini"));
    AtomicWriteFile(dir.File("link.ini"), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("link.ini")));
    EXPECT_EQ(ReadAll(dir.File("real.ini")), "new");
}

TEST(AtomicFile, AnUnfinishedOrFailedSaveLeavesTheOldFile)
{
    test::TTempFolder dir;
    const std::string path = dir.File("keep.dat");
    WriteAll(path, "old contents");
    {
        TAtomicFileWriter writer(path);
        writer.Write("partial", 7);
        // destroyed without Commit
    }
    EXPECT_EQ(ReadAll(path), "old contents");
    {
        test::TFileSizeLimit limit(16);
        EXPECT_THROW(AtomicWriteFile(path, std::string(1000, 'n')), EInOutError);
    }
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_EQ(test::FilesIn(dir.Path), std::set<std::string>{"keep.dat"});

    try {
        AtomicWriteFile(dir.File("no/such/folder/x"), "x");
        FAIL() << "wrote into a missing folder";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 2);
    }
}

} // namespace
} // namespace veltrik
