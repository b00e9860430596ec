#include "base/TLogBestand.h"

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "platform/Folders.h"

namespace veltrik {
namespace {

using test::ReadAll;

TEST(TLogBestand, SavesNamedValuesInLinesEndingInCrLf)
{
    test::TTempFolder dir;
    TLogBestand log;
    log.AddReal("Lk", 0.5);
    log.AddReal("Ncr", 1234567.891234567891);
    log.AddInteger("Bar", -12);
    log.AddLine("end");
    test::WriteAll(dir.File("LogDebug.txt"), "an older, longer report\r\n");
    log.SaveList(dir.File("LogDebug.txt"));
    EXPECT_EQ(ReadAll(dir.File("LogDebug.txt")), "Lk = 0.5\r\nNcr = 1234567.89123457\r\nBar = -12\r\nend\r\n");
}

TEST(TLogBestand, AppendsOrLeavesAMissingFileMissing)
{
    test::TTempFolder dir;
    const std::string path = dir.File("trace.log");
    TLogBestand::AppendToFile(path, "first", true);
    EXPECT_TRUE(test::FilesIn(dir.Path).empty());
    TLogBestand::AppendToFile(path, "first", false);
    TLogBestand::AppendToFile(path, "second", true);
    EXPECT_EQ(ReadAll(path), "first\r\nsecond\r\n");
}

TEST(WriteDebugLog, WritesOnlyWhileDebugLogExistsBesideTheProgram)
{
    test::TTempFolder program;
    SetProgramFolder(program.Path);
    WriteDebugLog("not kept");
    const auto before = test::FilesIn(program.Path);
    test::WriteAll(program.File("Debug.Log"), "");
    WriteDebugLog("step 1");
    WriteDebugLog("step 2");
    const std::string log = ReadAll(program.File("Debug.Log"));
    SetProgramFolder(VELTRIK_DATA);
    EXPECT_TRUE(before.empty());
    EXPECT_EQ(log, "step 1\r\nstep 2\r\n");
}

} // namespace
} // namespace veltrik
