#include "base/RtfDocument.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>

namespace veltrik {
namespace {

// Every group closed, no brace left over (escaped braces do not count), and every control word one of
// those the writer is meant to use.
bool WellFormed(const std::string& rtf, std::string& unknown)
{
    static const std::set<std::string> known{
        "rtf",    "ansi",   "ansicpg", "deff",    "fonttbl", "f",       "fswiss", "ftech",   "paperw", "paperh",
        "margt",  "margb",  "margl",   "margr",   "pgnstart", "pard",   "plain",  "fs",      "par",    "b",
        "ul",     "sub",    "super",   "qc",      "qr",      "box",     "brdrs",  "brdrw",   "brsp",   "tab",
        "line",   "tx",     "tqr",     "tqc",     "tqdec",   "tldot",   "trowd",  "trgaph",  "clbrdrt", "clbrdrl",
        "clbrdrb", "clbrdrr", "cellx", "intbl",   "cell",    "row",     "keepn",  "pict",    "wmetafile", "picw",
        "pich",   "picwgoal", "pichgoal", "ql", "clvmgf", "clvmrg", "clvertalc", "brdrt", "brdrb", "brdrl", "brdrr"};
    int depth = 0;
    for (size_t i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            const char n = i + 1 < rtf.size() ? rtf[i + 1] : '\0';
            if (n == '\\' || n == '{' || n == '}') {
                ++i;
                continue;
            }
            if (n == '\'') {
                i += 3;
                continue;
            }
            size_t j = i + 1;
            while (j < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[j])))
                ++j;
            const std::string word = rtf.substr(i + 1, j - i - 1);
            if (!known.count(word)) {
                unknown = word;
                return false;
            }
            i = j - 1;
        } else if (c == '{') {
            ++depth;
        } else if (c == '}' && --depth < 0) {
            return false;
        }
    }
    return depth == 0;
}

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
    doc.WriteTable({{"Name", "kN"}, {"a{b}\\par c", "2.50"}, {"Total", "2.50"}}, {2.0, 4.5}, 0.19, 2);
    const std::string rtf = doc.Bytes();
    std::string unknown;
    EXPECT_TRUE(WellFormed(rtf, unknown)) << unknown;
    EXPECT_EQ(Count(rtf, "\\trowd"), 3u);
    EXPECT_EQ(Count(rtf, "\\cell\n"), 6u);
    EXPECT_EQ(Count(rtf, "\\row"), 3u);
    // 2 cm and 4.5 cm in twips (1440 per inch, 2.54 cm per inch); half the gap on each side of a cell.
    EXPECT_NE(rtf.find("\\cellx1134"), std::string::npos);
    EXPECT_NE(rtf.find("\\cellx2551"), std::string::npos);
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
    EXPECT_NE(rtf.find("\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\n010009ab}"), std::string::npos) << rtf;
    EXPECT_GE(Count(rtf, "\\keepn"), 1u);
}

} // namespace
} // namespace veltrik
