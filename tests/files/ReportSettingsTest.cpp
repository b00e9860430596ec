#include "files/ReportSettings.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
#include "TestFiles.h"
#include "base/BlockFile.h"

namespace veltrik {
namespace {

TPrintAlgemeneGegevens SampleOptions()
{
    TPrintAlgemeneGegevens o;
    o.PrintGeometry = 1;
    o.PrintSteel = 1;
    o.PrintDesignParameters = 1;
    o.PrintLoadGroups[3] = 1;
    o.FurtherLoadEntries = {1, 0, 1};
    o.Value23 = 23;
    o.Value27 = -27;
    o.OptionBlock[87] = 88;
    o.Options29To34[5] = 1;
    o.Option35 = 35;
    o.Option36 = 36;
    return o;
}

// The size of rows 1 to 34: 5 bytes, 51 bytes, the row-7 count and bytes, 9 + 6 bytes, 4 int32 and a
// byte, 88 bytes and 6 bytes.
int64_t Rows1To34(size_t furtherEntries)
{
    return 5 + 51 + 4 + furtherEntries + 9 + 6 + 4 + 4 + 1 + 4 + 4 + 88 + 6;
}

TEST(ReportSettings, GeneralOptionsCarryRows35And36OnlyInAModelBlockOfTheirVersions)
{
    test::TTempFolder dir;
    const TPrintAlgemeneGegevens written = SampleOptions();
    struct Case {
        const char* name;
        bool inModelBlock;
        int32_t version;
        int64_t size;
        uint8_t option35, option36;
    } cases[] = {
        {"project file", false, 523, Rows1To34(3), 0, 0},
        {"model block 506", true, 506, Rows1To34(3), 0, 0},
        {"model block 508", true, 508, Rows1To34(3) + 1, 35, 0},
        {"model block 509", true, 509, Rows1To34(3) + 2, 35, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            // The writer always writes the current form; an older block ends its record after its rows.
            BlockFile f;
            f.OpenWrite(dir.File("o.bin"));
            const bool current = c.inModelBlock && c.version >= 509;
            WriteGeneralReportOptions(f, written, current);
            if (!current && c.inModelBlock && c.version >= 507)
                WriteByteToFile(f, written.Option35);
        }
        BlockFile f;
        f.OpenRead(dir.File("o.bin"));
        EXPECT_EQ(f.Size(), c.size);
        TPrintAlgemeneGegevens read;
        ASSERT_TRUE(ReadGeneralReportOptions(f, read, c.inModelBlock, c.version));
        EXPECT_EQ(f.Remaining(), 0);
        EXPECT_EQ(read.Option35, c.option35);
        EXPECT_EQ(read.Option36, c.option36);
        TPrintAlgemeneGegevens expected = written;
        expected.Option35 = c.option35;
        expected.Option36 = c.option36;
        EXPECT_EQ(read, expected);
    }
}

// The stored form written out byte by byte, every field a value of its own: two rows swapped, a row of the
// wrong width or a version gate moved by one fails.
std::string HandBuiltGeneralOptions(bool withRow35, bool withRow36)
{
    std::string b;
    const auto byte = [&](int v) { b.push_back(static_cast<char>(v)); };
    const auto int32 = [&](int32_t v) {
        for (int i = 0; i < 4; ++i)
            byte((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
    };
    for (int row = 1; row <= 5; ++row)
        byte(row); // rows 1 to 5
    for (int g = 0; g <= 50; ++g)
        byte(100 + g); // row 6: load groups 0..50
    int32(2);          // row 7: two further entries
    byte(201);
    byte(202);
    for (int row = 8; row <= 16; ++row)
        byte(row);
    for (int row = 17; row <= 22; ++row)
        byte(row);
    int32(0x01020304); // row 23
    int32(-24);        // row 24
    byte(25);          // row 25
    int32(26000);      // row 26
    int32(-27000);     // row 27
    for (int i = 0; i < 88; ++i)
        byte(i ^ 0x55); // row 28
    for (int row = 29; row <= 34; ++row)
        byte(row);
    if (withRow35)
        byte(35);
    if (withRow36)
        byte(36);
    return b;
}

TPrintAlgemeneGegevens HandBuiltGeneralValues()
{
    TPrintAlgemeneGegevens o;
    o.PrintGeometry = 1;
    o.PrintLoads = 2;
    o.PrintPlots = 3;
    o.PrintDesignParameters = 4;
    o.Option5 = 5;
    for (int g = 0; g <= 50; ++g)
        o.PrintLoadGroups[static_cast<size_t>(g)] = static_cast<uint8_t>(100 + g);
    o.FurtherLoadEntries = {201, 202};
    for (int row = 8; row <= 16; ++row)
        o.Options8To16[static_cast<size_t>(row - 8)] = static_cast<uint8_t>(row);
    o.PrintCombinations = 17;
    o.PrintConcrete = 18;
    o.PrintSteel = 19;
    o.PrintTimber = 20;
    o.Option21 = 21;
    o.PrintCriticalCombinations = 22;
    o.Value23 = 0x01020304;
    o.Value24 = -24;
    o.Option25 = 25;
    o.Value26 = 26000;
    o.Value27 = -27000;
    for (int i = 0; i < 88; ++i)
        o.OptionBlock[static_cast<size_t>(i)] = static_cast<uint8_t>(i ^ 0x55);
    for (int row = 29; row <= 34; ++row)
        o.Options29To34[static_cast<size_t>(row - 29)] = static_cast<uint8_t>(row);
    o.Option35 = 35;
    o.Option36 = 36;
    return o;
}

TEST(ReportSettings, GeneralOptionsSitAtTheirByteOffsets)
{
    test::TTempFolder dir;
    const TPrintAlgemeneGegevens values = HandBuiltGeneralValues();
    for (const bool inModelBlock : {false, true}) {
        SCOPED_TRACE(inModelBlock);
        {
            BlockFile f;
            f.OpenWrite(dir.File("w.bin"));
            WriteGeneralReportOptions(f, values, inModelBlock);
        }
        EXPECT_EQ(test::ReadFileBytes(dir.File("w.bin")), HandBuiltGeneralOptions(inModelBlock, inModelBlock));
    }
    struct TGate {
        bool inModelBlock;
        int32_t version;
        bool row35, row36;
    };
    for (const TGate& g : {TGate{false, 523, false, false},
                           {true, 506, false, false},
                           {true, 507, true, false},
                           {true, 508, true, false},
                           {true, 509, true, true}}) {
        SCOPED_TRACE(g.version);
        test::WriteFileBytes(dir.File("r.bin"), HandBuiltGeneralOptions(g.row35, g.row36) + "X");
        BlockFile f;
        f.OpenRead(dir.File("r.bin"));
        TPrintAlgemeneGegevens read;
        read.NotStored1 = 77; // kept in memory only
        read.NotStored4 = {7, 8, 9, 10};
        ASSERT_TRUE(ReadGeneralReportOptions(f, read, g.inModelBlock, g.version));
        EXPECT_EQ(f.Remaining(), 1) << "the record ends where its last row ends";
        TPrintAlgemeneGegevens expected = values;
        expected.Option35 = g.row35 ? 35 : 0;
        expected.Option36 = g.row36 ? 36 : 0;
        expected.NotStored1 = 77;
        expected.NotStored4 = {7, 8, 9, 10};
        EXPECT_EQ(read, expected);
    }
}

TEST(ReportSettings, ProjectOptionsSitAtTheirByteOffsets)
{
    test::TTempFolder dir;
    TPrintAlgemeneGegevens_Halbek values;
    values.PrintLoadDescent = 1;
    values.PrintDimensions = 2;
    values.Option3 = 3;
    values.PrintQuantities = 4;
    values.PrintAllStructures = 5;
    values.StructureSelection = {61, 62, 63};
    values.PrintReinforcementSketch = 7;
    // Rows 1 to 5, the count and the selection of row 6, row 7 last.
    const std::string bytes("\x01\x02\x03\x04\x05\x03\x00\x00\x00\x3d\x3e\x3f\x07", 13);
    {
        BlockFile f;
        f.OpenWrite(dir.File("w.bin"));
        WriteProjectReportOptions(f, values);
    }
    EXPECT_EQ(test::ReadFileBytes(dir.File("w.bin")), bytes);
    test::WriteFileBytes(dir.File("r.bin"), bytes);
    BlockFile f;
    f.OpenRead(dir.File("r.bin"));
    TPrintAlgemeneGegevens_Halbek read;
    ReadProjectReportOptions(f, read, 105);
    EXPECT_EQ(read, values);
}

TEST(ReportSettings, ProjectOptionsOfAnOlderContainerKeepTheSketchOption)
{
    test::TTempFolder dir;
    TPrintAlgemeneGegevens_Halbek written;
    written.PrintQuantities = 1;
    written.PrintReinforcementSketch = 1;
    written.StructureSelection = {1, 0};
    {
        BlockFile f;
        f.OpenWrite(dir.File("p.bin"));
        WriteProjectReportOptions(f, written);
    }
    for (int32_t container : {104, 105}) {
        SCOPED_TRACE(container);
        BlockFile f;
        f.OpenRead(dir.File("p.bin"));
        TPrintAlgemeneGegevens_Halbek read;
        read.PrintReinforcementSketch = 7;
        ReadProjectReportOptions(f, read, container);
        EXPECT_EQ(read.PrintReinforcementSketch, container == 104 ? 7 : 1);
        EXPECT_EQ(read.StructureSelection, written.StructureSelection);
        EXPECT_EQ(f.Remaining(), container == 104 ? 1 : 0);
    }
}

TEST(ReportSettings, EmptyArraysAreABareCountAndHugeCountsAreRefused)
{
    test::TTempFolder dir;
    {
        BlockFile f;
        f.OpenWrite(dir.File("e.bin"));
        WriteProjectReportOptions(f, TPrintAlgemeneGegevens_Halbek{});
    }
    BlockFile f;
    f.OpenRead(dir.File("e.bin"));
    EXPECT_EQ(f.Size(), 5 + 4 + 1);

    // A list or array count larger than the file is refused before anything is allocated.
    {
        BlockFile w;
        w.OpenWrite(dir.File("h.bin"));
        WriteIntegerToFile(w, 0x7FFFFFFF);
    }
    for (int what = 0; what < 2; ++what) {
        BlockFile r;
        r.OpenRead(dir.File("h.bin"));
        std::vector<std::string> lines{"kept"};
        std::vector<uint8_t> arrays[2] = {{1}, {2}};
        if (what == 0)
            EXPECT_THROW(ReadStringList(r, lines), EInOutError);
        else
            EXPECT_THROW(ReadByteArrays(r, arrays, 2), EInOutError);
        EXPECT_EQ(lines, std::vector<std::string>{"kept"});
        EXPECT_EQ(arrays[0], std::vector<uint8_t>{1});
    }
}

} // namespace
} // namespace veltrik
