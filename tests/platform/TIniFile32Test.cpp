#include "platform/TIniFile32.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "platform/IoError.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::WriteAll;

TEST(TIniFile32, ReadsKeysWithCaseAndSectionsWithout)
{
    test::TTempFolder dir;
    const std::string path = dir.File("print.ini");
    WriteAll(path, "; kept\r\n[Margins]\r\nMargeLM = 25\r\nEmpty=\r\nHex=0x1F\r\nBare=0x\r\nneg=-3\r\n"
                   "Real=29.7\r\nBad=1,5\r\n[ Padded ]\r\nA=1\r\n");
    TIniFile32 ini(path);
    const struct {
        const char* name;
        const char* section;
        const char* key;
        int32_t expected;
    } integers[] = {
        {"blanks around key and value", "Margins", "MargeLM", 25},
        {"section in other case", "MARGINS", "MargeLM", 25},
        {"key in other case does not answer", "Margins", "margelm", -1},
        {"empty value gives the default", "Margins", "Empty", -1},
        {"0x1F is hexadecimal", "Margins", "Hex", 31},
        {"0x alone is no number", "Margins", "Bare", -1},
        {"sign", "Margins", "neg", -3},
        {"header with blanks is not found", "Padded", "A", -1},
        {"missing section", "Other", "MargeLM", -1},
    };
    for (const auto& c : integers) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ini.ReadInteger(c.section, c.key, -1), c.expected);
    }
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Margins", "Real", 0), 29.7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Margins", "Bad", 7.5), 7.5);
    EXPECT_TRUE(ini.ReadBool("Margins", "Hex", false));
    EXPECT_EQ(ini.ReadString("Margins", "Empty", "dflt"), "dflt");
    EXPECT_FALSE(ini.Modified());
}

TEST(TIniFile32, WritesInPlaceAndKeepsUntouchedLinesByteForByte)
{
    test::TTempFolder dir;
    const std::string path = dir.File("print.ini");
    const std::string before = "; comment\r\n[HeadAndFoot]\r\nHeadL Kind = 1\r\n\r\n[Margins]\r\nMargeLM=25\r\n";
    WriteAll(path, before);
    TIniFile32 ini(path);
    ini.WriteInteger("HeadAndFoot", "HeadL Kind", 4);    // replaced in its line
    ini.WriteString("headandfoot", "HeadL String", "a"); // new key: before the next header
    ini.WriteString("PrintFont", "Name", "Arial");       // new section at the end
    ini.WriteString("PrintFont", "Name", "Courier");     // the second write replaces the line
    ini.WriteFloat("PrintFont", "Width", 21);
    ini.WriteBool("PrintFont", "Bold", true);
    EXPECT_TRUE(ini.Modified());
    EXPECT_EQ(ReadAll(path), before) << "nothing is written before Save";
    ini.Save();
    EXPECT_EQ(ReadAll(path), "; comment\r\n[HeadAndFoot]\r\nHeadL Kind=4\r\n\r\nHeadL String=a\r\n[Margins]\r\n"
                             "MargeLM=25\r\n\r\n[PrintFont]\r\nName=Courier\r\nWidth=21\r\nBold=1\r\n");

    // A file saved and loaded again reads back what was written, and a Save without changes writes the
    // same bytes.
    TIniFile32 again(path);
    EXPECT_EQ(again.ReadString("PrintFont", "Name", ""), "Courier");
    EXPECT_DOUBLE_EQ(again.ReadFloat("PrintFont", "Width", 0), 21.0);
    const std::string saved = ReadAll(path);
    again.Save();
    EXPECT_EQ(ReadAll(path), saved);
}

TEST(TIniFile32, ReadingNeverWritesAndAMissingFileStaysMissing)
{
    test::TTempFolder dir;
    const std::string missing = dir.File("none.ini");
    {
        TIniFile32 ini(missing);
        EXPECT_EQ(ini.ReadInteger("Plot MaxUitw", "Value", 40), 40);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A read-only template loads, and the object's end leaves it as it was even after a write.
    const std::string templ = dir.File("template.ini");
    WriteAll(templ, "[Margins]\nMargeLM=30\n");
    ASSERT_EQ(chmod(templ.c_str(), 0444), 0);
    {
        TIniFile32 ini(templ);
        EXPECT_EQ(ini.ReadInteger("Margins", "MargeLM", 0), 30);
        ini.WriteInteger("Margins", "MargeLM", 10);
    }
    EXPECT_EQ(ReadAll(templ), "[Margins]\nMargeLM=30\n");
    if (geteuid() != 0) {
        // An explicit Save into a folder we may not write raises to the caller and keeps the file.
        ASSERT_EQ(chmod(dir.Path.c_str(), 0555), 0);
        TIniFile32 ini(templ);
        ini.WriteInteger("Margins", "MargeLM", 10);
        EXPECT_THROW(ini.Save(), EInOutError);
        ASSERT_EQ(chmod(dir.Path.c_str(), 0755), 0);
        EXPECT_EQ(ReadAll(templ), "[Margins]\nMargeLM=30\n");
    }
}

} // namespace
} // namespace veltrik
