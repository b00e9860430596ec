#include "mainwindow/ReportPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/RtfDocument.h"
#include "files/ReportSettings.h"
#include "mainwindow/RtfPageFrame.h"
#include "model/FileState.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

// A small RTF reader: groups balance, every control word is letters with an optional number, every
// control symbol is one of those RTF defines, \'hh has two hex digits and \uN a number.
bool RtfParses(const std::string& rtf)
{
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth < 0)
                return false;
        } else if (c == '\\') {
            if (++i >= rtf.size())
                return false;
            const char n = rtf[i];
            if (std::isalpha(static_cast<unsigned char>(n))) {
                while (i + 1 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[i + 1])))
                    ++i;
                if (i + 1 < rtf.size() && rtf[i + 1] == '-')
                    ++i;
                while (i + 1 < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[i + 1])))
                    ++i;
            } else if (n == '\'') {
                if (i + 2 >= rtf.size() || !std::isxdigit(static_cast<unsigned char>(rtf[i + 1])) ||
                    !std::isxdigit(static_cast<unsigned char>(rtf[i + 2])))
                    return false;
                i += 2;
            } else if (!std::strchr("\\{}*~-_\n", n)) {
                return false;
            }
        }
    }
    return depth == 0;
}

void SetField(THeaderField& f, uint8_t used, int32_t kind, int32_t page, const std::string& text)
{
    f.Used = used;
    f.Kind = kind;
    f.FirstPage = page;
    f.Text[0] = static_cast<uint8_t>(text.size());
    std::memcpy(f.Text + 1, text.data(), text.size());
}

class ReportPageFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        FLanguage = CurrentLanguage;
        CurrentLanguage = lngEnglish;
        ResetReportSettings();
        StartDrawingDevice();
        DevSetCanvas(&canvas);
        CurrentFontSize = 10;
        ReportLeftMargin = 50;
        ReportTopMargin = 100;
        ReportPageWidth = 800;
        ReportPageHeight = 1000;
        ReportLineHeight = 20;
        ReportTextHeight = 4;
        ReportToPreview = false;
        ReportPreviewBox = nullptr;
        ReportPageCounter = 0;
        FFileName = CurrentFileName;
        CurrentFileName = "/home/ir/hal{1}\\b.tv3";
    }
    void TearDown() override
    {
        CurrentFileName = FFileName;
        CurrentLanguage = FLanguage;
        ResetReportSettings();
        ResetDrawingDevice();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const TCanvasCall& call : canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut)
                texts.push_back(call.Text);
        return texts;
    }
    bool Drew(const std::string& call) const
    {
        return std::any_of(canvas.Calls.begin(), canvas.Calls.end(),
                           [&](const TCanvasCall& c) { return c.Describe() == call; });
    }
    TRecordingCanvas canvas;
    int FLanguage = 0;
    std::string FFileName;
};

TEST_F(ReportPageFrame, PageCodeCountsFromItsOffsetAndThePagesBegun)
{
    UseAdvancedHeader = true;
    AdvancedHeaderLines = {"&[FileN]&[->]&[->]&[Page0003]"};
    ReportPageCounter = 2; // the third page
    CurrentFileName = "/home/ir/hal.tv3";
    BeginReportPage(false);
    const auto texts = Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "5"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "hal.tv3"), texts.end()) << "the name without its folder";
    EXPECT_EQ(ReportPageCounter, 3);
    // An offset that is no number stands as text.
    EXPECT_EQ(ExpandPageFieldLine("&[PageABCD]", 1), "&[PageABCD]");
}

TEST_F(ReportPageFrame, RulesFollowTheFieldsShownNotTheirKinds)
{
    SetField(PageHeader.Fields[0], 1, 0, 1, ""); // shown, but of kind "none"
    BeginReportPage(false);
    EXPECT_TRUE(HasPageHeader());
    EXPECT_TRUE(Drew("MoveTo(50,98)") && Drew("LineTo(850,98)")) << "the header rule at T - 2";
    // No footer content: no footer rule, but the version line, centred one line below the area.
    const int32_t B = 100 + 1000 + 2 * 20;
    EXPECT_FALSE(Drew("LineTo(850," + std::to_string(B + 2) + ")"));
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u) << "a field of kind 0 prints nothing";
    EXPECT_NE(texts[0].find("2.0"), std::string::npos) << texts[0];
}

TEST_F(ReportPageFrame, RtfFrameCarriesThePageFieldAndEscapesEveryText)
{
    SetField(PageHeader.Fields[0], 1, 4, 1, "a{b}\\c");
    SetField(PageHeader.Fields[1], 1, 2, 1, "");
    SetField(PageHeader.Fields[2], 1, 3, 7, "");
    UseAdvancedFooter = true;
    AdvancedFooterLines = {"&[Page0001]&[->]caf\xc3\xa9", "only left"};
    TRtfDocument doc;
    WriteRtfPageFrame(doc);
    const std::string rtf = doc.Bytes();
    EXPECT_TRUE(RtfParses(rtf));
    EXPECT_NE(rtf.find("{\\header"), std::string::npos);
    EXPECT_NE(rtf.find("a\\{b\\}\\\\c\\tab "), std::string::npos) << "the free text literally";
    EXPECT_NE(rtf.find("/home/ir/hal\\{1\\}\\\\b.tv3"), std::string::npos) << "the file name escaped whole";
    EXPECT_NE(rtf.find("\\tab  \\chpgn "), std::string::npos);
    EXPECT_NE(rtf.find("{\\footer"), std::string::npos);
    // One separator: RTF puts the rest in the middle.
    EXPECT_NE(rtf.find(" \\chpgn \\tab caf\\u233?\\tab "), std::string::npos);
    EXPECT_NE(rtf.find("\\dpline"), std::string::npos);
    EXPECT_NE(rtf.find("version 2.0"), std::string::npos);
}

TEST_F(ReportPageFrame, RtfFooterWithoutContentHoldsOnlyTheVersionLine)
{
    TRtfDocument doc;
    WriteRtfPageFrame(doc);
    const std::string rtf = doc.Bytes();
    EXPECT_TRUE(RtfParses(rtf));
    EXPECT_EQ(rtf.find("{\\header"), std::string::npos) << "default settings: no field shown";
    const size_t footer = rtf.find("{\\footer");
    ASSERT_NE(footer, std::string::npos);
    EXPECT_EQ(rtf.find("\\dpline"), std::string::npos) << "no rule";
    EXPECT_NE(rtf.find("\\qc", footer), std::string::npos);
    EXPECT_NE(rtf.find("version 2.0", footer), std::string::npos);
}

TEST(RtfEscape, CharactersBeyondAsciiBecomeUnicodeEscapes)
{
    const struct {
        const char* text;
        const char* rtf;
    } cases[] = {
        {"\xc3\xa9", "\\u233?"},                       // é
        {"\xe2\x82\xac", "\\u8364?"},                  // €
        {"\xef\xbf\xbd", "\\u-3?"},                    // U+FFFD, above 32767
        {"\xf0\x9d\x84\x9e", "\\u-10188?\\u-8930?"},   // U+1D11E as a surrogate pair
        {"\xe9t\xc3", "\\'e9t\\'c3"},                  // no UTF-8: Windows-1252 bytes
    };
    for (const auto& c : cases)
        EXPECT_EQ(RtfEscape(c.text), c.rtf) << c.rtf;
}

} // namespace
} // namespace veltrik
