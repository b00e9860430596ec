#include "base/RtfDocument.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>
#include <stdexcept>

#include "EnglishTexts.h"
#include "RtfWellFormed.h"
#include "TestEnvironment.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

size_t Count(const std::string& text, const std::string& part)
{
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++n;
    return n;
}

TEST(RtfDocumentTest, TablesHoldEscapedCellsAndBoldTotalRows)
{
    TRtfDocument doc;
    doc.WriteText("x");
    doc.NewParagraph();
    doc.WriteTable({{"Name", "kN"}, {"a{b}\\par c", "2.50"}, {"Total", "2.50"}}, {2.0, 4.5}, 0.19, 2, 0);
    const std::string rtf = doc.Bytes();
    std::string unknown;
    EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
    EXPECT_EQ(Count(rtf, "\\trowd"), 3u);
    EXPECT_EQ(Count(rtf, "\\cell\n"), 6u);
    EXPECT_EQ(Count(rtf, "\\row"), 3u);
    // 2 cm and 4.5 cm at 567 twips to the cm, a half to the even neighbour (2551.5 gives 2552); half
    // the gap on each side of a cell.
    EXPECT_NE(rtf.find("\\cellx1134"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx2552"), std::string::npos);
    EXPECT_NE(rtf.find("\\trgaph54"), std::string::npos);
    EXPECT_NE(rtf.find("a\\{b\\}\\\\par c"), std::string::npos);
    EXPECT_EQ(Count(rtf, "\\b Total"), 1u);
    EXPECT_EQ(Count(rtf, "\\b "), 2u); // the two cells of the total row
}

TEST(RtfDocumentTest, PicturesAndKeepWithNext)
{
    TRtfDocument doc;
    doc.KeepWithNext(2);
    doc.WriteHeading("Title", 2, 1);
    doc.WriteMetafile({0x01, 0x00, 0x09, 0xab}, 1440, 720, 1440); // 1 × 0.5 inch
    doc.WriteMetafile({}, 10, 10, 96);                            // nothing to show: nothing written
    const std::string rtf = doc.Bytes();
    std::string unknown;
    EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
    EXPECT_EQ(Count(rtf, "\\pict"), 1u);
    EXPECT_NE(rtf.find("\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\n010009ab\n}"), std::string::npos) << rtf;
    EXPECT_GE(Count(rtf, "\\keepn"), 1u);
}

// A heading of every style is kept with what follows it, by a mark of its own paragraph (which every word
// processor reads) and by the marks of its paragraph ends; a table's heading rows repeat on every page and
// stay with the row below them, and the mark ends with the heading.
TEST(RtfDocumentTest, HeadingsAndTableHeadingsStayWithWhatFollows)
{
    for (const int style : {0, 1, 2, 3}) {
        SCOPED_TRACE(style);
        TRtfDocument doc;
        doc.WriteHeading("Load combinations", style, 1);
        doc.WriteTable({{"Combination", "G"}, {"ULS 1", "1.35"}, {"ULS 2", "1.00"}}, {2.0, 4.0}, 0.19, 0, 1);
        doc.WriteLine("after");
        doc.WriteTable({{"a", "b"}, {"c", "d"}}, {2.0, 4.0}, 0.19, 0, 0);
        const std::string rtf = doc.Bytes();
        std::string unknown;
        EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
        const size_t heading = rtf.find("Load combinations");
        ASSERT_NE(heading, std::string::npos);
        // The heading's own paragraph carries the mark before its text.
        const size_t pard = rtf.rfind("\\pard", heading);
        EXPECT_NE(rtf.substr(pard, heading - pard).find("\\keepn"), std::string::npos) << rtf.substr(pard);
        // Style 2 ends two paragraphs (the heading and the empty one under it), the others one: all kept.
        const size_t table = rtf.find("\\trowd");
        const std::string between = rtf.substr(heading, table - heading);
        EXPECT_EQ(Count(between, "{\\keepn\\par}"), style == 2 ? 2u : 1u);
        EXPECT_EQ(Count(between, "\\par\n"), 0u);
        // One heading row: marked to repeat, its two cells kept with the next row. Of the body rows only the
        // one above the last is kept with it, so that the last row never starts a page alone; the second
        // table, without heading, keeps its first (and second-last) row with its last.
        EXPECT_EQ(Count(rtf, "\\trhdr"), 1u);
        EXPECT_EQ(rtf.find("\\trhdr"), rtf.find("\\trowd") + std::string("\\trowd\\trgaph54").size());
        const size_t second = rtf.find("\\trowd", rtf.find("\\row", rtf.find("ULS 2")));
        const std::string first = rtf.substr(table, second - table);
        EXPECT_EQ(Count(first, "\\pard\\intbl\\keepn"), 4u);
        EXPECT_EQ(first.find("\\keepn", first.find("1.35")), std::string::npos) << "the last row kept";
        const std::string next = rtf.substr(second);
        EXPECT_EQ(Count(next, "\\pard\\intbl\\keepn"), 2u);
        EXPECT_EQ(next.find("\\keepn", next.find(" b\\cell")), std::string::npos) << "the last row kept";
    }
}

TEST(RtfDocumentTest, TheDocumentLanguageFollowsTheProgramLanguage)
{
    // Program languages 1 Dutch, 2 French, 3 German, 4 English, 5 Spanish, 6 Polish.
    const struct {
        int Language;
        const char* Tag;
    } cases[] = {{1, "\\deflang1043"}, {2, "\\deflang1036"}, {3, "\\deflang1031"}, {4, "\\deflang2057"},
                 {5, "\\deflang1034"}, {6, "\\deflang1045"}, {0, nullptr},          {7, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Language);
        TRtfDocument doc;
        doc.SetLanguage(RtfLanguageCode(c.Language));
        doc.WriteLine("x");
        const std::string rtf = doc.Bytes();
        std::string unknown;
        EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
        EXPECT_EQ(Count(rtf, "\\deflang"), c.Tag ? 1u : 0u);
        if (c.Tag) {
            // In the document's head, before its first paragraph.
            EXPECT_NE(rtf.find(c.Tag), std::string::npos);
            EXPECT_LT(rtf.find(c.Tag), rtf.find("\\pard"));
        }
    }
    // German and English change places between the two numberings.
    EXPECT_EQ(RtfLanguageCode(3), 4);
    EXPECT_EQ(RtfLanguageCode(4), 3);
}

// A report that cannot be made leaves the old file as it was and says why in words the user reads.
TEST(RtfDocumentTest, AFailedSaveKeepsTheOldFileAndNamesTheCause)
{
    test::TEnglishTexts english;
    struct TCase {
        const char* Name;
        std::function<std::string()> Make;
        const char* Said;
        const char* NotSaid;
    } cases[] = {
        {"memory", [] () -> std::string { throw std::bad_alloc(); }, "not enough memory", "std::bad_alloc"},
        {"other", [] () -> std::string { throw std::runtime_error("disk full"); }, "disk full", "memory"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        test::TTempFolder dir;
        const std::string file = dir.File("report.rtf");
        std::ofstream(file, std::ios::binary) << "an older report";
        TRecordingMessageUi ui;
        ui.Answer(mrYes); // replace it
        EXPECT_EQ(SaveRtfFile(file, c.Make), TRtfSave::Failed);
        ASSERT_EQ(ui.Shown.size(), 2u);
        EXPECT_NE(ui.Shown[1].Text.find(c.Said), std::string::npos) << ui.Shown[1].Text;
        EXPECT_EQ(ui.Shown[1].Text.find(c.NotSaid), std::string::npos) << ui.Shown[1].Text;
        std::ifstream in(file, std::ios::binary);
        std::ostringstream kept;
        kept << in.rdbuf();
        EXPECT_EQ(kept.str(), "an older report");
    }
}

} // namespace
} // namespace veltrik
