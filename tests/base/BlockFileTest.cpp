#include "base/BlockFile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "TestEnvironment.h"

namespace veltrik {
namespace {

std::vector<uint8_t> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(BlockFile, ElementsAreLittleEndianWithoutPadding)
{
    test::TTempFolder dir;
    const std::string path = dir.File("e.bin");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteIntegerToFile(f, 0x01020304);
        WriteDoubleToFile(f, 1.0);
        WriteReal48ToFile(f, DoubleToReal48(2.5));
        WriteByteToFile(f, 0xAB);
        WriteBooleanToFile(f, true);
        WriteStringToFile(f, "ab");
        WriteStringToFile(f, "");
        f.Close();
    }
    const std::vector<uint8_t> expected = {0x04, 0x03, 0x02, 0x01, 0, 0, 0, 0, 0, 0, 0xF0, 0x3F, 0x82, 0, 0, 0,
                                           0,    0x20, 0xAB, 0x01, 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0};
    EXPECT_EQ(FileBytes(path), expected);

    BlockFile f;
    f.OpenRead(path);
    int32_t i = 0;
    double d = 0;
    Real48 r;
    uint8_t b = 0;
    bool flag = false;
    std::string s1 = "x", s2 = "x";
    ReadIntegerFromFile(f, i);
    ReadDoubleFromFile(f, d);
    ReadReal48FromFile(f, r);
    ReadByteFromFile(f, b);
    ReadBooleanFromFile(f, flag);
    ReadStringFromFile(f, s1);
    ReadStringFromFile(f, s2);
    EXPECT_EQ(i, 0x01020304);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(Real48ToDouble(r), 2.5);
    EXPECT_EQ(b, 0xAB);
    EXPECT_TRUE(flag);
    EXPECT_EQ(s1, "ab");
    EXPECT_EQ(s2, "");
    EXPECT_EQ(f.Remaining(), 0);
}

TEST(BlockFile, OddStoredValuesReadAsTheFormatSays)
{
    test::TTempFolder dir;
    const std::string path = dir.File("odd.bin");
    // boolean byte 2, string length -1, then an int32 7.
    WriteBytes(path, {0x02, 0xFF, 0xFF, 0xFF, 0xFF, 0x07, 0, 0, 0});
    BlockFile f;
    f.OpenRead(path);
    bool flag = false;
    std::string s = "unchanged";
    int32_t i = 0;
    ReadBooleanFromFile(f, flag);
    ReadStringFromFile(f, s);
    ReadIntegerFromFile(f, i);
    EXPECT_TRUE(flag);
    EXPECT_EQ(s, "");
    EXPECT_EQ(i, 7);  // only the four length bytes were consumed
}

TEST(BlockFile, TruncatedFileRaisesCode100AndStaysUsable)
{
    test::TTempFolder dir;
    const std::string path = dir.File("cut.bin");
    // A string of 5 characters of which only 3 are there.
    WriteBytes(path, {5, 0, 0, 0, 'a', 'b', 'c'});
    BlockFile f;
    f.OpenRead(path);
    std::string s = "old";
    try {
        ReadStringFromFile(f, s);
        FAIL() << "no error";
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 100);
        EXPECT_STREQ(e.what(), "Read beyond end of file");
    }
    EXPECT_EQ(s, "abc");  // the characters read so far
    // The file stays open and usable: seek back and read the length again.
    f.Seek(0);
    int32_t n = 0;
    ReadIntegerFromFile(f, n);
    EXPECT_EQ(n, 5);
    // A short element read: code 100 again, then still usable.
    f.Seek(5);
    double d;
    EXPECT_THROW(ReadDoubleFromFile(f, d), EInOutError);
    f.Seek(4);
    uint8_t b = 0;
    ReadByteFromFile(f, b);
    EXPECT_EQ(b, 'a');
}

TEST(BlockFile, FailedLengthReadLeavesStringUnchanged)
{
    test::TTempFolder dir;
    const std::string path = dir.File("short.bin");
    WriteBytes(path, {1, 0});
    BlockFile f;
    f.OpenRead(path);
    std::string s = "keep";
    EXPECT_THROW(ReadStringFromFile(f, s), EInOutError);
    EXPECT_EQ(s, "keep");
}

TEST(BlockFile, HugeStringLengthFailsWithoutAllocating)
{
    test::TTempFolder dir;
    const std::string path = dir.File("huge.bin");
    WriteBytes(path, {0xFF, 0xFF, 0xFF, 0x7F, 'a'});
    BlockFile f;
    f.OpenRead(path);
    std::string s;
    try {
        ReadStringFromFile(f, s);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 100);
    }
}

TEST(BlockFile, CountGuardBoundsByBytesLeft)
{
    struct TCase {
        const char* Name;
        int64_t Left, Count, ElementSize;
        bool Ok;
    };
    const TCase cases[] = {
        {"fits exactly", 40, 10, 4, true},  {"one too many", 40, 11, 4, false},
        {"negative", 40, -1, 4, false},     {"zero", 0, 0, 4, true},
        {"huge", 100, 0x7FFFFFFF, 1, false}, {"size 0 treated as 1", 3, 3, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Ok)
            EXPECT_NO_THROW(CheckReadCount(c.Left, c.Count, c.ElementSize));
        else
            EXPECT_THROW(CheckReadCount(c.Left, c.Count, c.ElementSize), EInOutError);
    }
}

TEST(BlockFile, ErrorsOfTheSystemAndOfAClosedFile)
{
    BlockFile f;
    try {
        f.OpenRead("/nonexistent-folder/none.bin");
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 2);
        EXPECT_STREQ(e.what(), "File not found");
    }
    int32_t i;
    try {
        ReadIntegerFromFile(f, i);
        FAIL();
    } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode, 103);
        EXPECT_STREQ(e.what(), "I/O error 103");
    }
}

TEST(BlockFile, RawRecordTransfer)
{
    test::TTempFolder dir;
    const std::string path = dir.File("rec.bin");
    const uint8_t record[7] = {1, 2, 3, 4, 5, 6, 7};
    {
        BlockFile f;
        f.OpenWrite(path);
        EXPECT_EQ(WriteBlockChecked(f, sizeof(record), record), 0);
    }
    BlockFile f;
    f.OpenRead(path);
    uint8_t back[7] = {};
    EXPECT_EQ(ReadBlockChecked(f, sizeof(back), back), 0);
    EXPECT_EQ(std::memcmp(record, back, 7), 0);
    f.Seek(3);
    EXPECT_THROW(ReadBlockChecked(f, 7, back), EInOutError);
}

TEST(BlockFile, WindowsTextInOldFilesBecomesUtf8)
{
    test::TTempFolder dir;
    const std::string path = dir.File("cp.bin");
    WriteBytes(path, {3, 0, 0, 0, 'm', 0xB2, 0x80});  // "m²€" in Windows-1252
    BlockFile f;
    f.OpenRead(path);
    std::string s;
    ReadStringFromFile(f, s);
    EXPECT_EQ(s, "m\xC2\xB2\xE2\x82\xAC");
}

}  // namespace
}  // namespace veltrik
