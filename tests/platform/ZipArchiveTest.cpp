#include "platform/ZipArchive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"
#include "base/WrappedArchive.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::WriteAll;

class ZipArchive : public ::testing::Test {
protected:
    test::TTempFolder Dir;
};

TEST_F(ZipArchive, EntriesComeBackInOrderUnderTheirNamesWithTheirBytes)
{
    std::string binary(70000, '\0');
    for (size_t i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 251);
    WriteAll(Dir.File("a.bin"), binary);
    WriteAll(Dir.File("b.txt"), "picture");
    WriteAll(Dir.File("empty"), "");
    CreateZipArchive(
        Dir.File("x.zip"),
        {{"Project 1.hqx", Dir.File("a.bin")}, {"Project 1.wmf", Dir.File("b.txt")}, {"e", Dir.File("empty")}});
    EXPECT_EQ(ReadAll(Dir.File("x.zip")).substr(0, 2), "PK");

    TZipReader zip(Dir.File("x.zip"));
    ASSERT_EQ(zip.EntryNames(), (std::vector<std::string>{"Project 1.hqx", "Project 1.wmf", "e"}));
    const std::vector<std::string> expected{binary, "picture", ""};
    for (int32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        zip.Extract(i, Dir.File("out"));
        EXPECT_EQ(ReadAll(Dir.File("out")), expected[static_cast<size_t>(i)]);
    }
}

TEST_F(ZipArchive, WrappedArchiveIsReadBehindItsHeader)
{
    WriteAll(Dir.File("a"), "container bytes");
    CreateZipArchive(Dir.File("w.hqx"), {{"w.hqx", Dir.File("a")}});
    WrapArchiveFile(Dir.File("w.hqx"));
    ASSERT_TRUE(IsZipOrWrappedFile(Dir.File("w.hqx")));
    ASSERT_FALSE(IsZipFile(Dir.File("w.hqx")));

    TZipReader zip(Dir.File("w.hqx"), kWrappedArchiveHeaderSize);
    ASSERT_EQ(zip.EntryNames().size(), 1u);
    zip.Extract(0, Dir.File("out"));
    EXPECT_EQ(ReadAll(Dir.File("out")), "container bytes");
}

TEST_F(ZipArchive, DamagedOrMissingArchivesRaiseAndLeaveNothingBehind)
{
    WriteAll(Dir.File("a"), std::string(5000, 'x'));
    CreateZipArchive(Dir.File("x.zip"), {{"a", Dir.File("a")}});
    const std::string whole = ReadAll(Dir.File("x.zip"));

    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    const TCase cases[] = {
        {"not an archive", "this is not a zip archive at all, only some text"},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"empty", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        WriteAll(Dir.File("bad.zip"), c.Bytes);
        EXPECT_THROW(TZipReader zip(Dir.File("bad.zip")), EInOutError);
    }
    EXPECT_THROW(TZipReader zip(Dir.File("missing.zip")), EInOutError);

    // Compressed data damaged behind an intact directory: the copy fails and is removed.
    std::string damaged = whole;
    for (size_t i = 40; i < 60; ++i)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5A);
    WriteAll(Dir.File("damaged.zip"), damaged);
    bool raised = false;
    try {
        TZipReader zip(Dir.File("damaged.zip"));
        zip.Extract(0, Dir.File("out"));
    } catch (const EInOutError&) {
        raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("out")));
}

TEST_F(ZipArchive, AMissingSourceFileLeavesNoArchive)
{
    EXPECT_THROW(CreateZipArchive(Dir.File("x.zip"), {{"a", Dir.File("missing")}}), EInOutError);
    EXPECT_FALSE(std::filesystem::exists(Dir.File("x.zip")));
    TZipReader empty([&] {
        CreateZipArchive(Dir.File("e.zip"), {});
        return Dir.File("e.zip");
    }());
    EXPECT_TRUE(empty.EntryNames().empty());
    EXPECT_THROW(empty.Extract(0, Dir.File("out")), EInOutError);
}

} // namespace
} // namespace veltrik
