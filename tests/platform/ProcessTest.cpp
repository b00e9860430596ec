#include "platform/Process.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>

#include <fcntl.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "platform/RunMonitor.h"

namespace veltrik {
namespace {

using test::ReadAll;

// Writes each of its arguments on a line of its own into the file named first.
const std::string kWriteArgs = "out=$1; shift; printf '%s\\n' \"$@\" > \"$out\"";

TEST(RunAndWait, ReturnsTheExitCode)
{
    struct Case {
        const char* script;
        int32_t code;
    } cases[] = {{"exit 0", 0}, {"exit 3", 3}, {"exit 255", 255}, {"kill -TERM $$", 128 + 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(RunAndWait("/bin/sh", {"-c", c.script}), c.code);
    }
}

TEST(RunAndWait, HandsEveryArgumentOverAsItStands)
{
    test::TTempFolder dir;
    const std::string out = dir.File("args.txt");
    const std::vector<std::string> args = {
        "two words", "it's \"quoted\"", "$(touch " + dir.File("x") + ")", "a;b|c", "", "*"};
    std::vector<std::string> all = {"-c", kWriteArgs, "sh", out};
    all.insert(all.end(), args.begin(), args.end());
    ASSERT_EQ(RunAndWait("/bin/sh", all), 0);
    std::string expected;
    for (const std::string& a : args)
        expected += a + "\n";
    EXPECT_EQ(ReadAll(out), expected);
    EXPECT_EQ(test::FilesIn(dir.Path), std::set<std::string>{"args.txt"}); // nothing was run from the text
}

TEST(RunAndWait, AFailedStartReturnsTheSystemCode)
{
    test::TTempFolder dir;
    EXPECT_EQ(RunAndWait(dir.File("no-such-program"), {}), ENOENT);
    test::WriteAll(dir.File("plain.txt"), "#!/bin/sh\nexit 0\n"); // not executable
    EXPECT_EQ(RunAndWait(dir.File("plain.txt"), {}), EACCES);
    // A program name is a path: it is not looked up along PATH.
    EXPECT_EQ(RunAndWait("sh", {"-c", "exit 0"}), ENOENT);
}

// An exit code of 139 and a crash by signal 11 look alike through RunAndWait; the outcome keeps them apart,
// and a program that never ran is neither.
TEST(RunProgramAndWait, TellsAStartFailureASignalAndAnExitCodeApart)
{
    test::TTempFolder dir;
    struct Case {
        std::string program;
        std::vector<std::string> args;
        TProcessOutcome::TKind kind;
        int32_t code;
    } cases[] = {
        {"/bin/sh", {"-c", "exit 139"}, TProcessOutcome::Exited, 139},
        {"/bin/sh", {"-c", "kill -SEGV $$"}, TProcessOutcome::Signalled, 11},
        {"/bin/sh", {"-c", "exit 0"}, TProcessOutcome::Exited, 0},
        {dir.File("absent"), {}, TProcessOutcome::NotStarted, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program + " " + (c.args.empty() ? "" : c.args.back()));
        const TProcessOutcome o = RunProgramAndWait(c.program, c.args);
        EXPECT_EQ(o.Kind, c.kind);
        EXPECT_EQ(o.Code, c.code);
    }
}

TEST(RunAndWait, LetsEventsThroughWhileItWaits)
{
    struct TCountingMonitor : TRecordingRunMonitor {
        void ProcessEvents() override { ++Calls; }
        int Calls = 0;
    } monitor;
    EXPECT_EQ(RunAndWait("/bin/sh", {"-c", "sleep 0.2"}), 0);
    EXPECT_GT(monitor.Calls, 3);
}

TEST(RunAndWait, TheProgramInheritsNoOpenFilesButTheStandardOnes)
{
    test::TTempFolder dir;
    const int fd = open(dir.File("held").c_str(), O_CREAT | O_WRONLY, 0600); // inheritable
    ASSERT_GE(fd, 3);
    const std::string probe = "[ -e /proc/self/fd/" + std::to_string(fd) + " ] && exit 1; [ -e /proc/self/fd/1 ]";
    EXPECT_EQ(RunAndWait("/bin/sh", {"-c", probe}), 0);
    close(fd);
}

TEST(StartDetached, StartsWithoutWaitingAndReportsAFailedStart)
{
    test::TTempFolder dir;
    const std::string out = dir.File("detached.txt");
    ASSERT_EQ(StartDetached("/bin/sh", {"-c", kWriteArgs, "sh", out, "one arg"}), 0);
    for (int i = 0; i < 200 && ReadAll(out) != "one arg\n"; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadAll(out), "one arg\n");
    EXPECT_EQ(StartDetached(dir.File("no-such-program"), {}), ENOENT);
}

} // namespace
} // namespace veltrik
