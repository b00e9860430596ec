#include "base/WrappedArchive.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>
#include <zip.h>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "base/BlockFile.h"
#include "base/TNetwerkSaveOpenObject.h"

namespace veltrik {
namespace {

namespace fs = std::filesystem;
using test::FolderEntries;
using test::ReadFileBytes;
using test::WriteFileBytes;

constexpr const char* kMember = "Project.tv3";

std::string MemberContents()
{
    std::string contents(300, '\0');
    contents += "nodes and bars\x01\x02\xFF";
    return contents;
}

// A real ZIP archive with one member, written by libzip.
std::string MakeZip(const std::string& path)
{
    int err = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    EXPECT_NE(zip, nullptr);
    const std::string contents = MemberContents();
    zip_source_t* source = zip_source_buffer(zip, contents.data(), contents.size(), 0);
    EXPECT_GE(zip_file_add(zip, kMember, source, ZIP_FL_ENC_UTF_8), 0);
    EXPECT_EQ(zip_close(zip), 0);
    return ReadFileBytes(path);
}

// The member of the archive in Path as libzip reads it back.
std::string ReadMember(const std::string& path)
{
    int err = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
    if (!zip)
        return "<not a ZIP archive>";
    std::string contents;
    if (zip_file_t* file = zip_fopen(zip, kMember, 0)) {
        char buffer[256];
        zip_int64_t got;
        while ((got = zip_fread(file, buffer, sizeof buffer)) > 0)
            contents.append(buffer, static_cast<size_t>(got));
        zip_fclose(file);
    }
    zip_discard(zip);
    return contents;
}

// 256 zero bytes and then Mark as a little-endian int16, written by hand.
std::string Header(uint8_t low, uint8_t high)
{
    std::string header(256, '\0');
    header.push_back(char(low));
    header.push_back(char(high));
    return header;
}

TEST(WrappedArchive, WrapThenUnwrapGivesTheArchiveBackExactly)
{
    test::TTempFolder folder;
    const std::string name = folder.File("p.tvz");
    const std::string zip = MakeZip(name);
    ASSERT_EQ(zip[0], 'P');

    WrapArchiveFile(name);
    const std::string wrapped = ReadFileBytes(name);
    EXPECT_EQ(wrapped, Header(0x30, 0x75) + zip); // 30000 = 0x7530
    EXPECT_FALSE(IsZipFile(name));
    EXPECT_TRUE(IsZipOrWrappedFile(name));

    std::string result;
    UnwrapArchiveFile(name, true, result);
    EXPECT_EQ(result, name + ".tmp");
    EXPECT_EQ(ReadFileBytes(result), zip);
    EXPECT_EQ(ReadFileBytes(name), wrapped); // left as it was
    EXPECT_EQ(ReadMember(result), MemberContents());

    UnwrapArchiveFile(name, false, result);
    EXPECT_EQ(result, name);
    EXPECT_EQ(ReadFileBytes(name), zip);
    EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"p.tvz", "p.tvz.tmp"}));
}

TEST(WrappedArchive, UnwrappingABareArchiveChangesNothing)
{
    test::TTempFolder folder;
    const std::string name = folder.File("p.tvz");
    const std::string zip = MakeZip(name);
    for (bool toTempFile : {true, false}) {
        SCOPED_TRACE(toTempFile);
        std::string result;
        UnwrapArchiveFile(name, toTempFile, result);
        EXPECT_EQ(result, name);
        EXPECT_EQ(ReadFileBytes(name), zip);
        EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"p.tvz"}));
    }
}

TEST(WrappedArchive, RecognisesArchivesAndModelFiles)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool zip;
        bool zipOrWrapped;
    };
    const std::string body(100, 'x');
    const Case cases[] = {
        {"model file of version 523", Header(0x0B, 0x02) + body, false, false},
        {"wrapped archive (30000)", Header(0x30, 0x75) + "PK\x03\x04", false, true},
        {"mark 25001 counts as wrapped", Header(0xA9, 0x61), false, true},
        {"mark 25000 does not", Header(0xA8, 0x61), false, false},
        {"mark read as signed: 0xFFFF is -1", Header(0xFF, 0xFF), false, false},
        {"first byte P, whatever follows", "P", true, true},
        {"first byte P before a wrapped header", "P" + Header(0x30, 0x75).substr(1), true, true},
        {"zero bytes behind the mark", Header(0x30, 0x75), false, true},
    };
    test::TTempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder.File("f");
        WriteFileBytes(name, c.bytes);
        EXPECT_EQ(IsZipFile(name), c.zip);
        EXPECT_EQ(IsZipOrWrappedFile(name), c.zipOrWrapped);
    }
}

TEST(WrappedArchive, ShortAndMissingFilesRaise)
{
    struct Case {
        const char* name;
        std::string bytes; // "<missing>" for no file at all
        int zipError;      // of IsZipFile; 0 for none
        int zipOrWrappedError;
        int unwrapError;
    };
    const Case cases[] = {
        {"empty file", "", 100, 100, 100},
        {"shorter than the header", std::string(257, '\0'), 0, 100, 100},
        {"missing file", "<missing>", 2, 2, 2},
    };
    auto errorOf = [](auto&& call) {
        try {
            call();
        } catch (const EInOutError& e) {
            return e.ErrorCode;
        }
        return 0;
    };
    test::TTempFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = folder.File("f");
        fs::remove(name);
        if (c.bytes != "<missing>")
            WriteFileBytes(name, c.bytes);
        EXPECT_EQ(errorOf([&] { IsZipFile(name); }), c.zipError);
        EXPECT_EQ(errorOf([&] { IsZipOrWrappedFile(name); }), c.zipOrWrappedError);
        std::string result;
        EXPECT_EQ(errorOf([&] { UnwrapArchiveFile(name, false, result); }), c.unwrapError);
        if (c.bytes != "<missing>") {
            EXPECT_EQ(ReadFileBytes(name), c.bytes);
        }
    }
}

TEST(WrappedArchive, FailureBetweenWriteAndRenameLeavesTheFileAsItWas)
{
    struct THookGuard {
        ~THookGuard() { SetSaveCommitHookForTests(nullptr); }
    } guard;
    SetSaveCommitHookForTests([](const std::string&, const std::string&) { throw EInOutError(kDiskFull); });

    test::TTempFolder folder;
    const std::string name = folder.File("p.tvz");
    const std::string zip = MakeZip(name);
    EXPECT_THROW(WrapArchiveFile(name), EInOutError);
    EXPECT_EQ(ReadFileBytes(name), zip);
    EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"p.tvz"}));

    const std::string wrapped = Header(0x30, 0x75) + zip;
    WriteFileBytes(name, wrapped);
    std::string result;
    for (bool toTempFile : {true, false}) {
        SCOPED_TRACE(toTempFile);
        EXPECT_THROW(UnwrapArchiveFile(name, toTempFile, result), EInOutError);
        EXPECT_EQ(ReadFileBytes(name), wrapped);
        EXPECT_EQ(FolderEntries(folder.Path), (std::set<std::string>{"p.tvz"}));
    }
}

// The ".tmp" name is made up by the program, beside a file that may lie in a shared folder: a link that
// someone else put there must not redirect the write to the file it names.
TEST(WrappedArchive, UnwrapToTempFileReplacesAForeignLinkInsteadOfFollowingIt)
{
    test::TTempFolder folder;
    const std::string name = folder.File("p.tvz");
    const std::string zip = MakeZip(name);
    WrapArchiveFile(name);
    WriteFileBytes(folder.File("victim"), "keep");
    fs::create_symlink(folder.File("victim"), name + ".tmp");
    if (lchown((name + ".tmp").c_str(), getuid() + 1, static_cast<gid_t>(-1)) != 0)
        GTEST_SKIP() << "only the super-user can give a link to another user";

    std::string result;
    UnwrapArchiveFile(name, true, result);
    EXPECT_FALSE(fs::is_symlink(result));
    EXPECT_EQ(ReadFileBytes(result), zip);
    EXPECT_EQ(ReadFileBytes(folder.File("victim")), "keep");
}

TEST(RenameProjectVariant, FirstExistingVariantTakesTheName)
{
    struct Case {
        const char* name;
        std::set<std::string> present;
        std::set<std::string> after;
    };
    const Case cases[] = {
        {"name exists: nothing happens", {"B.tvz", "B.tv3"}, {"B.tvz", "B.tv3"}},
        {".vqz comes before .tv0", {"B.tv0", "B.vqz"}, {"B.tvz", "B.tv0"}},
        {".tv3 comes first", {"B.tv!", "B.tv3", "B.tv0"}, {"B.tvz", "B.tv!", "B.tv0"}},
        {".tv! before .vqz", {"B.vqz", "B.tv!"}, {"B.tvz", "B.vqz"}},
        {"other extensions are not variants", {"B.txt", "C.tv3"}, {"B.txt", "C.tv3"}},
        {"no variant: nothing happens", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TTempFolder folder;
        for (const std::string& file : c.present)
            WriteFileBytes(folder.File(file), file);
        RenameProjectVariant(folder.File("B.tvz"));
        EXPECT_EQ(FolderEntries(folder.Path), c.after);
    }
    test::TTempFolder folder;
    WriteFileBytes(folder.File("B.vqz"), "vqz contents");
    RenameProjectVariant(folder.File("B.tvz"));
    EXPECT_EQ(ReadFileBytes(folder.File("B.tvz")), "vqz contents");
}

} // namespace
} // namespace veltrik
