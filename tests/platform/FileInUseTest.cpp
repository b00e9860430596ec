#include "platform/FileInUse.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;

void Write(const std::string& Path, const std::string& Bytes)
{
    std::ofstream(Path, std::ios::binary | std::ios::trunc) << Bytes;
}

// Two marks stand for two copies of the program: one file is marked by one of them at a time, whatever
// name each uses for it; a mark moved on to another file lets the first go.
TEST(FileInUse, OneFileIsMarkedByOneCopyAtATime)
{
    test::TTempFolder dir;
    Write(dir.File("x.hqx"), "x");
    Write(dir.File("y.hqx"), "y");
    fs::create_directory(dir.File("sub"));
    fs::create_symlink(dir.File("x.hqx"), dir.File("link.hqx"));

    TFileInUseMark first, second;
    ASSERT_TRUE(first.Take(dir.File("x.hqx")));
    EXPECT_TRUE(first.Take(dir.File("x.hqx"))); // taken again by its own holder
    for (const std::string& name : {dir.File("x.hqx"), dir.File("sub/../x.hqx"), dir.File("link.hqx")}) {
        EXPECT_FALSE(second.Take(name)) << name;
        EXPECT_TRUE(second.Path().empty()) << name;
    }
    EXPECT_TRUE(second.Take(dir.File("y.hqx")));
    EXPECT_FALSE(first.Take(dir.File("y.hqx")));
    EXPECT_TRUE(first.Path().empty()); // it let x.hqx go on the way
    EXPECT_TRUE(second.Take(dir.File("x.hqx")));
    first.Release();
    EXPECT_TRUE(first.Take(dir.File("y.hqx")));

    // A file not yet written (Save As to a new name) is marked by its name.
    EXPECT_TRUE(first.Take(dir.File("new.hqx")));
    EXPECT_FALSE(second.Take(dir.File("new.hqx")));
}

// A copy that ends without letting go, killed, leaves no mark behind.
TEST(FileInUse, AKilledCopyLeavesNoMark)
{
    test::TTempFolder dir;
    Write(dir.File("x.hqx"), "x");
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TFileInUseMark mark;
        const char taken = mark.Take(dir.File("x.hqx")) ? 'y' : 'n';
        (void)!write(ready[1], &taken, 1);
        for (;;)
            pause();
    }
    close(ready[1]);
    char taken = 0;
    ASSERT_EQ(read(ready[0], &taken, 1), 1);
    close(ready[0]);
    EXPECT_EQ(taken, 'y');
    TFileInUseMark mark;
    EXPECT_FALSE(mark.Take(dir.File("x.hqx")));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(mark.Take(dir.File("x.hqx")));
}

// A save by another copy replaces the file by a rename: a new file, even of the same size and time. One
// that writes in place changes the size or the time. Either is a change; reading is none.
TEST(FileInUse, TheStampSeesEveryKindOfSave)
{
    test::TTempFolder dir;
    const std::string file = dir.File("x.hqx");
    EXPECT_FALSE(ReadFileStamp(file).Exists);
    Write(file, "first");
    const TFileStamp read = ReadFileStamp(file);
    EXPECT_TRUE(read.Exists);
    std::ifstream(file).get();
    EXPECT_EQ(ReadFileStamp(file), read);

    // Replaced by a file of the same size and the same modification time.
    Write(dir.File("other"), "FIRST");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, dir.File("other").c_str(), times, 0), 0);
    fs::rename(dir.File("other"), file);
    const TFileStamp replaced = ReadFileStamp(file);
    EXPECT_NE(replaced, read);

    // Written in place, longer.
    std::ofstream(file, std::ios::app) << "more";
    EXPECT_NE(ReadFileStamp(file), replaced);
}

} // namespace
} // namespace veltrik
