#include "base/LanguageFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestEnvironment.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

std::string Fixture()
{
    return (std::filesystem::path(VELTRIK_FIXTURES) / "lang" / "TaalStr.Txt").string();
}

TLanguageFileReader ReaderOn(const std::string& text, test::TTempFolder& folder)
{
    std::ofstream(folder.File("f.txt"), std::ios::binary) << text;
    TLanguageFileReader f;
    EXPECT_TRUE(f.Open(folder.File("f.txt")));
    return f;
}

TEST(LanguageFileTest, ReadsLinesOfEveryShape)
{
    test::TTempFolder folder;
    auto f = ReaderOn("K|N\tCaption\ta\t*\tc\t4\t5\t6\t7\t8\t9\tten\twith tab\r\n" // text 10 keeps its TAB
                      "K|N\tHint\tonly\r\n"                                        // stops after text 1
                      "K\tN\tItem\tx\n"                                            // TAB after the key, LF end
                      "\r\n"                                                       // an empty line
                      "K|last\tCaption\tend",                                      // no line end at all
                      folder);
    struct TCase {
        std::string Key, Name, Kind, Text1, Text3, Text10;
        bool Complete;
    };
    const TCase cases[] = {
        {"K", "N", "Caption", "a", "c", "ten\twith tab", true},
        {"K", "N", "Hint", "only", "", "", false},
        {"K", "N", "Item", "x", "", "", false},
        {"", "", "", "", "", "", false},
        {"K", "last", "Caption", "end", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key + "|" + c.Name + " " + c.Kind);
        bool complete = !c.Complete;
        const TVertaling e = ReadLanguageFileLine(f, complete);
        EXPECT_EQ(e.Key, c.Key);
        EXPECT_EQ(e.Name, c.Name);
        EXPECT_EQ(e.Kind, c.Kind);
        EXPECT_EQ(e.Text(1), c.Text1);
        EXPECT_EQ(e.Text(2), "");
        EXPECT_EQ(e.Text(3), c.Text3);
        EXPECT_EQ(e.Text(10), c.Text10);
        EXPECT_EQ(complete, c.Complete);
    }
    EXPECT_TRUE(f.Eof());
    EXPECT_EQ(ReadLanguageEntry(f).Key, "");
}

TEST(LanguageFileTest, OldWindowsBytesAreReadAsText)
{
    test::TTempFolder folder;
    auto f = ReaderOn("K|N\tCaption\tL\xe4nge\r\n", folder);
    EXPECT_EQ(ReadLanguageEntry(f).Text(1), "Länge");
}

TEST(LanguageFileTest, SeekByIndexOrByScanning)
{
    TRecordingMessageUi messages;
    TLanguageFileReader f;
    for (int lineNr : {-1, 16, 1, 3, 999}) { // unknown, right, another section's, wrong, past the end
        SCOPED_TRACE(lineNr);
        ASSERT_TRUE(SeekLanguageSection(f, Fixture(), lineNr, "OtherDlg"));
        const TVertaling e = ReadLanguageEntry(f);
        EXPECT_EQ(e.Key, "OtherDlg");
        EXPECT_EQ(e.Name, "Label1");
    }
    EXPECT_FALSE(SeekLanguageSection(f, Fixture(), -1, "otherdlg")); // keys match exactly
    EXPECT_TRUE(messages.Shown.empty());
    EXPECT_FALSE(SeekLanguageSection(f, Fixture() + ".none", -1, "OtherDlg"));
    EXPECT_TRUE(messages.TextWasShown("Problem while trying to acces translationfile"));
}

TEST(LanguageFileTest, IndexFile)
{
    EXPECT_EQ(LanguageIndexFileName("/a/b/TaalStr.Txt"), "/a/b/TaalStr.ind");
    EXPECT_EQ(ReadLanguageIndex(Fixture(), "DlgTest"), 1);
    EXPECT_EQ(ReadLanguageIndex(Fixture(), "OtherDlg"), 3);
    EXPECT_EQ(ReadLanguageIndex(Fixture(), "Strings"), -1);
}

TEST(LanguageFileTest, NumberedTextOfAnyFile)
{
    TRecordingMessageUi messages;
    std::string s = "old";
    ReadLanguageFileString(Fixture(), 2, 4, s);
    EXPECT_EQ(s, "No help in this language");
    ReadLanguageFileString(Fixture(), 9, 4, s);
    EXPECT_EQ(s, "");
    EXPECT_TRUE(messages.Shown.empty());
    ReadLanguageFileString(Fixture() + ".none", 2, 4, s);
    EXPECT_TRUE(messages.TextWasShown("Language file does not exist."));

    test::TTempFolder folder;
    std::ofstream(folder.File("bad.txt"), std::ios::binary) << "Strings|\t\r\nStrings|x\tCaption\ta\r\n";
    ReadLanguageFileString(folder.File("bad.txt"), 2, 1, s);
    EXPECT_TRUE(messages.TextWasShown("Language file is invalid."));
}

TEST(LanguageFileTest, WritesCompleteAndCopiedLines)
{
    TVertaling e;
    e.Key = "K";
    e.Name = "N";
    e.Kind = "Hint";
    e.Text(1) = "a";
    e.Text(4) = "d";
    std::ostringstream complete, copied;
    WriteLanguageFileLine(complete, e, true);
    WriteLanguageFileLine(copied, e, false);
    EXPECT_EQ(complete.str(), "K|N\tHint\ta\t*\t*\td\t*\t*\t*\t*\t*\t*\r\n");
    EXPECT_EQ(copied.str(), "K\tN\tHint\ta\td\t\r\n");
}

TEST(LanguageFileTest, RemoveSectionKeepsTheRestAndCollectsItsLines)
{
    test::TTempFolder folder;
    const std::string file = folder.File("TaalStr.Txt");
    std::ofstream(file, std::ios::binary) << "A|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
                                             "A|L\tCaption\ta\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
                                             "B|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
                                             "B|L\tCaption\tb\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
                                             "B\tM\tHint\tshort\r\n";
    std::vector<TVertaling> list;
    RemoveLanguageSection(file, list, "A");
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Text(1), "a");
    std::ifstream in(LanguageTempFileName(file), std::ios::binary);
    std::stringstream copy;
    copy << in.rdbuf();
    EXPECT_EQ(copy.str(), "B|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
                          "B|L\tCaption\tb\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n"
                          "B\tM\tHint\tshort\t\r\n");
}

} // namespace
} // namespace veltrik
