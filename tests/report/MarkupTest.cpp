#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/Errors.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "report/TScreensettings.h"

namespace veltrik {
namespace {

class Markup : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = DefaultLanguageTableFileName();
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        ResetUnitTable();
        SetDefaultUnits();
        LoadUnitLabels();
    }
    void TearDown() override
    {
        ResetLanguageTable();
        ResetUnitTable();
    }
    static std::string Text(int n) { return GetLanguageText(0, n, CurrentLanguage); }
};

TEST_F(Markup, ValueTextIsTheDoubleInHexadecimalLowWordFirst)
{
    EXPECT_EQ(EncodeMarkupValue(1.0), "$000000003FF00000");
    EXPECT_EQ(EncodeMarkupValue(-2.5), "$00000000C0040000");
    for (double v : {0.0, 1.0, -2.5, 0.1, 1e-300, 123456.789, -0.0}) {
        const std::string t = EncodeMarkupValue(v);
        EXPECT_EQ(t.size(), 17u);
        const double back = DecodeMarkupValue(t);
        EXPECT_EQ(std::memcmp(&back, &v, sizeof v), 0) << t;
    }
    EXPECT_EQ(DecodeMarkupValue("$000000003ff00000"), 1.0);
    EXPECT_THROW(DecodeMarkupValue("$00000000"), EConvertError);
    EXPECT_THROW(DecodeMarkupValue("$0000000G3FF00000"), EConvertError);
}

TEST_F(Markup, TextTags)
{
    ASSERT_FALSE(Text(145).empty());
    EXPECT_EQ(TScreensettings::ExpandMarkup("[STR]145[\\STR]"), Text(145));
    EXPECT_EQ(TScreensettings::ExpandMarkup("a [STR]145[\\STR] b [STR]394[\\STR] c"),
              "a " + Text(145) + " b " + Text(394) + " c");
    EXPECT_EQ(TScreensettings::ExpandMarkup("plain"), "plain");
    // A line that cannot be expanded is shown as it is stored.
    EXPECT_EQ(TScreensettings::ExpandMarkup("[STR]x1[\\STR]"), "[STR]x1[\\STR]");
}

TEST_F(Markup, UnitTags)
{
    const std::string value = EncodeMarkupValue(12.345);
    const std::string number = FormatQuantity(10002, 12.345);
    EXPECT_EQ(TScreensettings::ExpandMarkup("[EENH02]" + value + "[\\EENH]"), number);
    EXPECT_EQ(TScreensettings::ExpandMarkup("x=[EENH02A]" + value + "[\\EENH]!"),
              "x=" + number + " " + UnitTable[2].Label + "!");
    EXPECT_FALSE(UnitTable[2].Label.empty());
}

TEST_F(Markup, FormatTags)
{
    // Text 573 is a format with one string specifier.
    const std::string value = EncodeMarkupValue(2.0);
    const std::string line = "[FRM1][STR]573[\\STR]\t[EENH02A]" + value + "[\\EENH][\\FRM]";
    EXPECT_EQ(TScreensettings::ExpandMarkup(line),
              FormatOneString(Text(573), FormatQuantity(10002, 2.0) + " " + UnitTable[2].Label));
    // Two arguments: the second specifier is written with a doubled percent sign; the last argument
    // keeps its TABs.
    EXPECT_EQ(TScreensettings::ExpandMarkup("<[FRM2]%s and %%s\tone\ttwo\tthree[\\FRM]>"), "<one and two\tthree>");
    EXPECT_EQ(TScreensettings::ExpandMarkup("[FRM1]%s[\\FRM]-[FRM1]%s![\\FRM]"), "-!");
}

TEST_F(Markup, PercentSignsInArgumentsStayAsWritten)
{
    struct Case {
        const char* line;
        const char* expected;
    };
    const Case cases[] = {
        {"[FRM2]%s and %%s\t50%\tx[\\FRM]", "50% and x"},
        {"[FRM2]%s and %%s\tx\t50%[\\FRM]", "x and 50%"},
        {"[FRM3]%s/%%s/%%%%s\t1%\t2%%\t3%[\\FRM]", "1%/2%%/3%"},
        {"[FRM1]%s!\t100%[\\FRM]", "100%!"},
        // An argument that looks like a specifier is not read as one.
        {"[FRM2]%s %%s\t%d\ty[\\FRM]", "%d y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TScreensettings::ExpandMarkup(c.line), c.expected) << c.line;
}

TEST_F(Markup, LinesThatCannotBeExpandedShowAsStored)
{
    for (const char* line : {"[FRM1]%d\ta[\\FRM]", "[FRMx]%s\tx[\\FRM]", "[FRM0]%s\tx[\\FRM]",
                             "[FRM1]%s %s\tx[\\FRM]", "a [EENH0x]$000000003FF00000[\\EENH]",
                             "[EENH02]$00[\\EENH]"})
        EXPECT_EQ(TScreensettings::ExpandMarkup(line), line);
}

TEST_F(Markup, MemoShowsEveryLineAndGoesOnPastOneThatCannotBeExpanded)
{
    struct Memo : IMessageMemo {
        std::vector<std::string> lines;
        void ClearLines() override { lines.clear(); }
        void AddLine(const std::string& text) override { lines.push_back(text); }
        void SetCaretToStart() override {}
    } memo;
    TScreensettings s;
    s.SetLineCount(3);
    s.SetLine(1, "[FRM1]%d\ta[\\FRM]");
    s.SetLine(2, "[STR]145[\\STR]");
    s.SetLine(3, "[FRM1]%s%%\t7[\\FRM]");
    s.FillMemo(memo);
    EXPECT_EQ(memo.lines, (std::vector<std::string>{"[FRM1]%d\ta[\\FRM]", Text(145), "7%"}));
}

TEST(FormatOneString, Specifiers)
{
    struct Case {
        const char* fmt;
        const char* expected;
    };
    const Case cases[] = {
        {"Structure %s", "Structure ab"}, {"%5s|", "   ab|"}, {"%-5s|", "ab   |"}, {"%.1s", "a"},
        {"%0:s %0:s", "ab ab"},           {"100%%", "100%"},  {"%S", "ab"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatOneString(c.fmt, "ab"), c.expected) << c.fmt;
    for (const char* bad : {"%s %s", "%d", "%1:s", "%", "%5"})
        EXPECT_THROW(FormatOneString(bad, "ab"), EConvertError) << bad;
}

} // namespace
} // namespace veltrik
