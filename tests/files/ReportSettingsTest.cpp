#include "files/ReportSettings.h"

#include <gtest/gtest.h>

#include "TestEnvironment.h"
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
