#include "base/TMyIniFile.h"

#include <gtest/gtest.h>

#include "FileTestHelpers.h"
#include "TestEnvironment.h"
#include "base/BlockFile.h"

namespace veltrik {
namespace {

class TMyIniFileTest : public ::testing::Test {
protected:
    TMyIniFile& Open(const std::string& text)
    {
        test::WriteAll(FDir.File("sections.txt"), text);
        FIni = std::make_unique<TMyIniFile>(FDir.File("sections.txt"));
        return *FIni;
    }
    std::string Read(const std::string& section, const std::string& key)
    {
        std::string v;
        FIni->ReadString(section, key, v, "<default>");
        return v;
    }

    test::TTempFolder FDir;
    std::unique_ptr<TMyIniFile> FIni;
};

// Two sections that share their keys, as the section definitions do.
const char* const kTwoSections =
    "[HEA 100]\r\nh=96\r\nb=100\r\ntw=5\r\n[HEA 120]\r\nh=114\r\nb=120\r\ntw=5\r\nr=12\r\n";

TEST_F(TMyIniFileTest, FindsKeysInAnyOrderAndInAnySection)
{
    Open(kTwoSections);
    struct Step {
        const char* section;
        const char* key;
        const char* expected;
    } steps[] = {
        {"HEA 100", "h", "96"},        {"HEA 100", "b", "100"}, {"HEA 100", "tw", "5"}, // in file order
        {"HEA 120", "h", "114"},       {"HEA 120", "r", "12"},                          // next section
        {"HEA 100", "b", "100"},                                                        // an earlier section
        {"HEA 120", "h", "114"},       {"HEA 120", "h", "114"},                         // the same key twice
        {"HEA 120", "b", "120"},       {"HEA 120", "tw", "5"},  {"HEA 120", "r", "12"},
        {"HEA 120", "x", "<default>"}, {"HEA 120", "h", "114"}, // after a miss
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.section) + "/" + s.key);
        EXPECT_EQ(Read(s.section, s.key), s.expected);
    }
}

TEST_F(TMyIniFileTest, AKeyMissingFromASectionIsNeverTakenFromTheNext)
{
    Open(kTwoSections);
    // Reading every key of the first section leaves its cursor at the next header.
    EXPECT_EQ(Read("HEA 100", "h"), "96");
    EXPECT_EQ(Read("HEA 100", "b"), "100");
    EXPECT_EQ(Read("HEA 100", "tw"), "5");
    EXPECT_EQ(Read("HEA 100", "r"), "<default>"); // only the next section holds r
    EXPECT_EQ(Read("HEA 100", "r"), "<default>");
    EXPECT_EQ(Read("HEA 100", "h"), "96");
    EXPECT_EQ(Read("HEA 100", "zz"), "<default>");
    EXPECT_EQ(Read("HEA 100", "b"), "100");
}

TEST_F(TMyIniFileTest, SectionsIgnoreCaseKeysDoNot)
{
    Open("[Section 1]\nSize 1=5\na=b=c\n k =blank\nnovalue\nafter=1\n");
    EXPECT_EQ(Read("section 1", "Size 1"), "5");
    EXPECT_EQ(Read("Section 1", "size 1"), "<default>");
    EXPECT_EQ(Read("Section 1", "a"), "b=c");
    EXPECT_EQ(Read("Section 1", " k "), "blank"); // keys are not trimmed
    EXPECT_EQ(Read("Section 1", "k"), "<default>");
    EXPECT_EQ(Read("Section 1", "after"), "1"); // a line without '=' after keys does not end the section
    EXPECT_EQ(Read("Section 2", "a"), "<default>");
}

TEST_F(TMyIniFileTest, NumbersAndFlags)
{
    TMyIniFile& ini = Open("[N]\nhex=0x1F\nbare=1F\ndollar=$1F\nreal=2.5\ntext=abc\nempty=\nflag=0\n");
    EXPECT_EQ(ini.ReadInteger("N", "hex", -1), 31);
    EXPECT_EQ(ini.ReadInteger("N", "bare", -1), -1);
    EXPECT_EQ(ini.ReadInteger("N", "dollar", -1), 31);
    EXPECT_EQ(ini.ReadFloat("N", "real", -1), 2.5);
    EXPECT_EQ(ini.ReadFloat("N", "text", -1), -1);
    EXPECT_EQ(ini.ReadFloat("N", "empty", -1), -1);
    EXPECT_FALSE(ini.ReadBool("N", "flag", true));
    EXPECT_TRUE(ini.ReadBool("N", "missing", true));
    EXPECT_EQ(ini.ReadInteger("N", "real", 7), 7);
}

TEST_F(TMyIniFileTest, AnUnreadableFileFailsOnTheFirstRead)
{
    TMyIniFile ini(FDir.File("missing.txt"));
    std::string v;
    EXPECT_THROW(ini.ReadString("S", "k", v, ""), EInOutError);
}

} // namespace
} // namespace veltrik
