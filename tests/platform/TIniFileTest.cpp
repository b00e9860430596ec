#include "platform/TIniFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"

namespace veltrik {
namespace {

using test::ReadAll;
using test::WriteAll;

TEST(TIniFile, ValuesRoundTripAndSurviveLaterWrites)
{
    test::TTempFolder dir;
    const std::string path = dir.File("settings.ini");
    {
        TIniFile ini(path);
        ini.WriteString("Settings", "Name", "Hal bek");
        ini.WriteInteger("Settings", "Language", 4);
        ini.WriteBool("Settings", "Grid", true);
        ini.WriteFloat("Settings", "Scale", 0.125);
        ini.WriteFloat("Settings", "Tiny", 1.5e-7);
        ini.WriteString("Normering", "NormIndex", "3");
    }
    // A fresh object, as every caller makes one per call, sees everything written before.
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("settings", "NAME", "?"), "Hal bek");
    EXPECT_EQ(ini.ReadInteger("Settings", "Language", 0), 4);
    EXPECT_TRUE(ini.ReadBool("Settings", "Grid", false));
    EXPECT_EQ(ini.ReadFloat("Settings", "Scale", 0), 0.125);
    EXPECT_EQ(ini.ReadFloat("Settings", "Tiny", 0), 1.5e-7);
    EXPECT_EQ(ini.ReadInteger("Normering", "NormIndex", 0), 3);
    EXPECT_EQ(ini.ReadString("Settings", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.ReadString("Missing", "Name", "dflt"), "dflt");
    EXPECT_EQ(ReadAll(path), "[Settings]\nName=Hal bek\nLanguage=4\nGrid=1\nScale=0.125\nTiny=1.5E-7\n\n"
                             "[Normering]\nNormIndex=3\n");
}

TEST(TIniFile, WritesKeepEveryOtherLineAsItStood)
{
    test::TTempFolder dir;
    const std::string path = dir.File("a.ini");
    WriteAll(path, "; made by hand\r\n[Path pref]\r\nDir = %WINDIR%\r\n\r\n[Position of dialogs]\r\n"
                   "  Form1_Top=10\r\n; comment\r\nForm1_Left=20\r\n\r\n[Tail]\r\nx=1\r\n");
    TIniFile ini(path);
    ini.WriteInteger("position OF dialogs", "FORM1_TOP", 11);    // replaced where it stands
    ini.WriteInteger("Position of dialogs", "Form1_Width", 300); // after the last key, before the blank
    ini.WriteString("New", "k", "v");                            // a new section at the end
    EXPECT_EQ(ReadAll(path), "; made by hand\r\n[Path pref]\r\nDir = %WINDIR%\r\n\r\n[Position of dialogs]\r\n"
                             "FORM1_TOP=11\r\n; comment\r\nForm1_Left=20\r\nForm1_Width=300\r\n\r\n[Tail]\r\nx=1\r\n"
                             "\r\n[New]\r\nk=v\r\n");
    ini.DeleteKey("Position of dialogs", "form1_left");
    ini.EraseSection("tail");
    EXPECT_EQ(ReadAll(path), "; made by hand\r\n[Path pref]\r\nDir = %WINDIR%\r\n\r\n[Position of dialogs]\r\n"
                             "FORM1_TOP=11\r\n; comment\r\nForm1_Width=300\r\n\r\n[New]\r\nk=v\r\n");
}

TEST(TIniFile, ReadsLinesTheWayWindowsDoes)
{
    test::TTempFolder dir;
    const std::string path = dir.File("b.ini");
    WriteAll(path, "orphan=before any section\n"
                   "[ Lines ]\n"
                   "  spaced  =  value with blanks  \n"
                   "dq=\"  quoted  \"\n"
                   "sq='x'\n"
                   "half=\"open\n"
                   ";commented=1\n"
                   "bare\n"
                   "eq=a=b\n"
                   "\n"
                   "[Empty]\n"
                   "[Lines]\n"
                   "dup=second section of the same name\n");
    const TIniFile ini(path);
    struct Case {
        const char* key;
        const char* expected;
    } cases[] = {
        {"spaced", "value with blanks"},
        {"dq", "  quoted  "},
        {"sq", "x"},
        {"half", "\"open"},
        {";commented", "-"},
        {"commented", "-"},
        {"bare", ""},
        {"eq", "a=b"},
        {"orphan", "-"},
        {"dup", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ini.ReadString("lines", c.key, "-"), c.expected);
    }
    EXPECT_EQ(ini.ReadSection("Lines"), (std::vector<std::string>{"spaced", "dq", "sq", "half", "bare", "eq"}));
    EXPECT_EQ(ini.ReadSectionValues("Lines"), (std::vector<std::string>{"spaced=value with blanks", "dq=  quoted  ",
                                                                        "sq=x", "half=\"open", "bare=", "eq=a=b"}));
    EXPECT_TRUE(ini.SectionExists("LINES"));
    EXPECT_FALSE(ini.SectionExists("Empty")); // a section without keys counts as missing
    EXPECT_FALSE(ini.SectionExists("Nowhere"));
    EXPECT_TRUE(ini.ValueExists("Lines", "BARE"));
    EXPECT_FALSE(ini.ValueExists("Lines", "commented"));
}

TEST(TIniFile, NumbersFollowTheIniRules)
{
    test::TTempFolder dir;
    TIniFile ini(dir.File("n.ini"));
    struct Case {
        const char* text;
        int32_t integer;
        double real;
    } cases[] = {
        {"0x1F", 31, -1},
        {"$1F", 31, -1},
        {"1F", -1, -1},
        {"", -1, -1},
        {"  12", 12, 12},
        {"-7", -7, -7},
        {"2147483648", -1, 2147483648.0},
        {"0x", -1, -1},
        {"2.5", -1, 2.5},
        {"-1.5E3", -1, -1500},
        {"1,5", -1, -1},
        {"abc", -1, -1},
        {".5", -1, 0.5},
        {"1e", -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ini.WriteString("N", "v", c.text);
        EXPECT_EQ(ini.ReadInteger("N", "v", -1), c.integer);
        EXPECT_EQ(ini.ReadFloat("N", "v", -1), c.real);
        EXPECT_EQ(ini.ReadBool("N", "v", true), c.integer != 0);
    }
}

TEST(TIniFile, SeesChangesMadeThroughAnotherObject)
{
    test::TTempFolder dir;
    const std::string path = dir.File("c.ini");
    TIniFile reader(path);
    EXPECT_EQ(reader.ReadInteger("S", "k", 0), 0);
    TIniFile(path).WriteInteger("S", "k", 5);
    EXPECT_EQ(reader.ReadInteger("S", "k", 0), 5);
    WriteAll(path, "[S]\nk=6\n");
    EXPECT_EQ(reader.ReadInteger("S", "k", 0), 6);
}

TEST(TIniFile, ReadsOldEightBitTextAndWritesUtf8)
{
    test::TTempFolder dir;
    const std::string path = dir.File("d.ini");
    WriteAll(path, "[S]\nName=Stra\xDF"
                   "e\n"); // Windows-1252 sharp s
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("S", "Name", ""), "Stra\xC3\x9F"
                                               "e");
    ini.WriteString("S", "Other", "\xC3\xA9");
    EXPECT_EQ(ReadAll(path), "[S]\nName=Stra\xC3\x9F"
                             "e\nOther=\xC3\xA9\n");
}

TEST(TIniFile, LineBreaksInAValueCannotStartSectionsOfTheirOwn)
{
    test::TTempFolder dir;
    TIniFile ini(dir.File("e.ini"));
    ini.WriteString("S", "k", "a\n[Path pref]\nDir=/elsewhere");
    EXPECT_FALSE(ini.SectionExists("Path pref"));
    EXPECT_EQ(ini.ReadString("S", "k", ""), "a [Path pref] Dir=/elsewhere");
}

TEST(TIniFile, AFailedWriteLeavesTheFileAsItWas)
{
    test::TTempFolder dir;
    const std::string path = dir.File("f.ini");
    const std::string before = "[S]\nkeep=1\n";
    WriteAll(path, before);
    TIniFile ini(path);
    {
        test::TFileSizeLimit limit(before.size() + 4); // the new file cannot be written in full
        EXPECT_THROW(ini.WriteString("S", "long", std::string(200, 'x')), EIniFileException);
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(test::FilesIn(dir.Path), std::set<std::string>{"f.ini"}); // no temporary file left
    EXPECT_EQ(ini.ReadString("S", "long", "none"), "none");             // the object holds what the file holds
    EXPECT_EQ(ini.ReadInteger("S", "keep", 0), 1);
}

TEST(TIniFile, AWriteThatCannotStoreAByteFailsAndChangesNothing)
{
    test::TTempFolder dir;
    const std::string path = dir.File("g.ini");
    const std::string before = "[S]\nkeep=1\n";
    WriteAll(path, before);
    TIniFile ini(path);
    {
        // Not one byte can be written (as a full disk, or a folder the user may not write, would do): a file
        // size limit binds the super-user too, where folder permissions do not.
        test::TFileSizeLimit limit(0);
        EXPECT_THROW(ini.WriteInteger("S", "keep", 2), EIniFileException);
    }
    EXPECT_EQ(ReadAll(path), before);
    EXPECT_EQ(test::FilesIn(dir.Path), std::set<std::string>{"g.ini"});
    EXPECT_EQ(ini.ReadInteger("S", "keep", 0), 1);
}

// A key that stands twice, in any letter case, answers with its first value in every reading; the
// values of a section of thousands of keys come in one reading of the section.
TEST(TIniFile, SectionValuesTakeTheFirstValueOfAKey)
{
    test::TTempFolder dir;
    const std::string path = dir.File("dup.ini");
    std::string text = "[S]\nA=1\nb='2'\na=3\nB=4\n[T]\n";
    for (int k = 0; k < 5000; ++k)
        text += "k" + std::to_string(k) + "=" + std::to_string(k) + "\n";
    WriteAll(path, text);
    const TIniFile ini(path);
    EXPECT_EQ(ini.ReadSectionValues("s"), (std::vector<std::string>{"A=1", "b=2", "a=1", "B=2"}));
    EXPECT_EQ(ini.ReadString("S", "a", ""), "1");
    const std::vector<std::string> t = ini.ReadSectionValues("T");
    ASSERT_EQ(t.size(), 5000u);
    EXPECT_EQ(t[4999], "k4999=4999");
}

// A name that opens but cannot be read (a folder stands there) reads like a missing file, and a write
// to it is refused with the ini layer's own error, not the stream's.
TEST(TIniFile, ANameThatCannotBeReadGivesDefaultsAndRefusesWrites)
{
    test::TTempFolder dir;
    const std::string path = dir.File("Halbek.ini");
    std::filesystem::create_directories(path);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Options calculation engine", "Number of eigenvectors", 4), 4);
    EXPECT_TRUE(ini.ReadSection("Options calculation engine").empty());
    EXPECT_THROW(ini.WriteInteger("Options calculation engine", "Number of eigenvectors", 3), EIniFileException);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

} // namespace
} // namespace veltrik
