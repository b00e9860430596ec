#include "codes/CheckFixtures.h"

#include <algorithm>

#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "codes/CheckReportRtf.h"
#include "codes/SteelCheckTextsEC3Env.h"
#include "mainwindow/CheckDetailPrint.h"
#include "mainwindow/ReportPage.h"
#include "model/SelectionCounts.h"
#include "platform/RecordingCanvas.h"

namespace veltrik::test {
namespace {

class CheckDetailPrint : public CheckFixture {
protected:
    void SetUp() override
    {
        CheckFixture::SetUp();
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        SteelCheckCode = scEC3;
        SteelCheckTexts = TSteelCheckTextState{};
        StartDrawingDevice();
        DevSetCanvas(&canvas);
        ReportPageWidth = 1000;
        ReportPageHeight = 1400;
        ReportTextHeight = 4;
        ReportPreviewBox = nullptr;
        ReportPageCounter = 0;
        VisibilityMode = 1;
        AddModelNode(0, 0, 0);
        AddModelNode(5, 0, 0);
        TFixedSectionRecord r = IpeSection();
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kGroupName, TFixedSectionRecord::kGroupNameLength,
                                  "@P@");
        byteimage::PutShortString(r.Bytes, TFixedSectionRecord::kName, TFixedSectionRecord::kNameLength, "IPE 300");
        Bar(1, 2, r);
        SteelDesign.SteelResultTable = std::make_unique<TSteelResultTable>();
        (*SteelDesign.SteelResultTable)[1] = std::make_unique<TSteelResultBlock>();
        auto& g = (*SteelDesign.SteelResultTable)[1]->CompressionGroup;
        g.Ratio = 0.4;
        g.Station = 1;
        g.Combination = 1;
        g.Class = 1;
        AddCombination("LC 1");
    }
    void TearDown() override
    {
        SteelCheckTexts = TSteelCheckTextState{};
        VisibilityMode = 1;
        ResetDrawingDevice();
        CheckFixture::TearDown();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> t;
        for (const TCanvasCall& c : canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut)
                t.push_back(c.Text);
        return t;
    }
    size_t CountText(const std::string& s) const
    {
        const auto t = Texts();
        return static_cast<size_t>(std::count(t.begin(), t.end(), s));
    }
    static std::string Title(bool strength)
    {
        // Text 7505, the page title of a steel bar (its "EC3" named after the code) and the bar.
        std::string t = GetIndexedText(7505 / 50, 7505 % 50) + " - " +
                        GetIndexedText((strength ? 7571 : 7572) / 50, (strength ? 7571 : 7572) % 50);
        for (size_t at = t.find("EC3"); at != std::string::npos; at = t.find("EC3", at))
            t.replace(at, 3, "ENV 1993-1-1");
        return t + " 1";
    }
    int32_t Run(bool strength, int32_t lineNo, int32_t capacity, int32_t lineHeight, int32_t halfTitle,
                int32_t barNo = 1, bool single = true)
    {
        const TPrintAlgemeneGegevens options{};
        if (strength)
            PrintStrengthCheckPages(lineNo, capacity, 50, 60, lineHeight, halfTitle, options, barNo, single);
        else
            PrintStabilityCheckPages(lineNo, capacity, 50, 60, lineHeight, halfTitle, options, barNo, single);
        return lineNo;
    }
    TRecordingCanvas canvas;
};

TEST_F(CheckDetailPrint, OneBarPrintsTheSameLinesAsItsRtfPage)
{
    for (const bool strength : {true, false}) {
        canvas.Calls.clear();
        const int32_t end = Run(strength, 0, 1000, 20, 20);
        const TCheckPage page = BuildCheckPage(1, strength, true, true);
        EXPECT_EQ(CountText(Title(strength)), 1u);
        for (const std::string& part : page.DataParts)
            EXPECT_EQ(CountText(part), 1u) << part;
        ASSERT_EQ(page.Blocks.size(), strength ? 7u : 5u);
        for (const TCheckPageBlock& b : page.Blocks)
            EXPECT_GE(CountText(b.Heading), 1u) << b.Heading;
        if (!strength) {
            // On paper the restraint spacing carries its unit.
            EXPECT_EQ(CountText(page.RestraintParts[0] + " " + CheckPageLengthUnit()), 1u);
            // Where the buckling lengths come from: this bar's were entered.
            EXPECT_EQ(page.BucklingSource, GetLanguageText(0, 32503, CurrentLanguage));
            EXPECT_EQ(CountText("(" + page.BucklingSource + ")"), 1u);
        }
        // Lines: 1 to open the block, the data line (and 3 more on the stability page), one per list row,
        // 2 + its lines per detail block, and the title box (2 lines) + 1 at the end.
        int32_t lines = 1 + 1 + (strength ? 0 : 3) + static_cast<int32_t>(page.Rows.size()) + 2 + 1;
        for (const TCheckPageBlock& b : page.Blocks)
            lines += 2 + static_cast<int32_t>(b.Lines.size());
        EXPECT_EQ(end, lines) << strength;
    }
}

TEST_F(CheckDetailPrint, PageBreaksRepeatTheTitleAndASmallLineHeightLeavesARowFree)
{
    // A block that would start on the last line but one starts on a new page.
    ReportPageCounter = 0;
    Run(true, 99, 100, 20, 20);
    EXPECT_EQ(ReportPageCounter, 1);

    // A page of 12 lines: the strength page needs several; every continuation page repeats the title.
    canvas.Calls.clear();
    ReportPageCounter = 0;
    const int32_t end = Run(true, 0, 12, 20, 20);
    EXPECT_GE(ReportPageCounter, 2) << end;
    EXPECT_EQ(CountText(Title(true)), static_cast<size_t>(ReportPageCounter) + 1);

    // A line height below 20 units costs one line more per bar (same title box of two lines).
    EXPECT_EQ(Run(true, 0, 1000, 19, 19) - Run(true, 0, 1000, 20, 19), 1);
}

TEST_F(CheckDetailPrint, TheReportPrintsEveryBarsGoverningDetailOnly)
{
    const TCheckPage page = BuildCheckPage(1, true, false, true);
    ASSERT_EQ(page.Blocks.size(), 1u);
    canvas.Calls.clear();
    Run(true, 0, 1000, 20, 20, -1, false);
    EXPECT_EQ(CountText(page.Blocks[0].Heading), 1u);
    // A single bar without the single flag prints as in the report too.
    canvas.Calls.clear();
    Run(true, 0, 1000, 20, 20, 1, false);
    EXPECT_EQ(CountText(page.Blocks[0].Heading), 1u);
}

} // namespace
} // namespace veltrik::test
