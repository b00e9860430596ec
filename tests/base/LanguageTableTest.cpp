#include "base/LanguageTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "TestEnvironment.h"
#include "base/StandardButtonTexts.h"
#include "platform/Messages.h"
#include "platform/StandardButtonCaptions.h"

namespace veltrik {
namespace {

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

class LanguageTableTest : public ::testing::Test {
protected:
    void SetUp() override { ResetLanguageTable(); }
    void TearDown() override { ResetLanguageTable(); }

    void Load(const std::string& bytes)
    {
        LanguageTableFileName = FDir.File("strings.txt");
        WriteFile(LanguageTableFileName, bytes);
        ASSERT_TRUE(LoadLanguageTable());
    }

    test::TTempFolder FDir;
};

// Groups 0 and 5 and 9, the three line ends the file may use, a line with fewer columns, and a last line
// that is the only line of its group.
const std::string kSample = "0\t1\tEerste\tPremier\tErster\tFirst\r\n"
                            "0\t145\tLimiet\tLimite\tGrenze\tLimit\r"
                            "0\t13051\tVerhuisd\t\t\tMoved\n"
                            "0\t13053\tOok verhuisd\t\t\tMoved too\r\n"
                            "5\t0\tKop\tTitre\n"
                            "5\t7\t\t\t\tOnly English\n"
                            "9\t1\tLaatste\tDernier\tLetzter\tLast";

TEST_F(LanguageTableTest, FindsTextsByGroupNumberAndLanguage)
{
    Load(kSample);
    ASSERT_EQ(LanguageTable.size(), 7u);
    struct TCase {
        const char* Name;
        int Group, Number, Language;
        const char* Expected;
    };
    const TCase cases[] = {
        {"first line, Dutch", 0, 1, lngDutch, "Eerste"},
        {"first line, English", 0, 1, lngEnglish, "First"},
        {"after a CR LF, ending in a lone CR", 0, 145, lngGerman, "Grenze"},
        {"after a lone CR", 0, 13051, lngEnglish, "Moved"},
        {"last line, only of its group", 9, 1, lngFrench, "Dernier"},
        {"last line, English", 9, 1, lngEnglish, "Last"},
        {"line with two columns, French", 5, 0, lngFrench, "Titre"},
        {"line with two columns, German and English missing", 5, 0, lngGerman, ""},
        {"line with two columns, English missing", 5, 0, lngEnglish, ""},
        {"empty Dutch column: the English text", 5, 7, lngDutch, "Only English"},
        {"empty French column: the English text, never the Dutch one", 0, 13051, lngFrench, "Moved"},
        {"empty German column: the English text", 0, 13053, lngGerman, "Moved too"},
        {"Spanish beyond the line's columns: the English text", 0, 1, lngSpanish, "First"},
        {"Polish beyond the line's columns: the English text", 9, 1, lngPolish, "Last"},
        {"English behind three empty columns", 5, 7, lngEnglish, "Only English"},
        {"column beyond the six languages", 9, 1, 7, ""},
        {"language 0", 9, 1, 0, ""},
        {"group between existing groups", 3, 1, lngEnglish, ""},
        {"number missing within a group", 0, 2, lngEnglish, ""},
        {"group behind the last", 10, 1, lngEnglish, ""},
        {"group before the first", -1, 1, lngEnglish, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GetLanguageText(c.Group, c.Number, c.Language), c.Expected);
    }
    EXPECT_EQ(FindLanguageLine(5, 0), "Kop\tTitre");
    EXPECT_EQ(FindLanguageLine(9, 2), "");
}

TEST_F(LanguageTableTest, EveryLineOfASortedTableIsFound)
{
    // Sizes around powers of two probe every path of the binary search.
    for (int size : {1, 2, 3, 4, 7, 8, 9, 33}) {
        SCOPED_TRACE(size);
        std::string file;
        for (int i = 0; i < size; ++i)
            file += std::to_string(i / 3) + "\t" + std::to_string(10 * i) + "\ttext " + std::to_string(i) + "\n";
        Load(file);
        for (int i = 0; i < size; ++i)
            EXPECT_EQ(GetLanguageText(i / 3, 10 * i, lngDutch), "text " + std::to_string(i));
        EXPECT_EQ(GetLanguageText(0, 5, lngDutch), "");
    }
}

TEST_F(LanguageTableTest, MissingFileKeepsTheTableAndEmptyFileEmptiesIt)
{
    Load(kSample);
    LanguageTableFileName = FDir.File("absent.txt");
    EXPECT_FALSE(LoadLanguageTable());
    EXPECT_EQ(LanguageTable.size(), 7u);
    EXPECT_EQ(GetLanguageText(0, 1, lngEnglish), "First");

    Load("");
    EXPECT_TRUE(LanguageTable.empty());
    EXPECT_EQ(GetLanguageText(0, 1, lngEnglish), "");
    EXPECT_EQ(FindLanguageLine(0, 0), "");
}

TEST_F(LanguageTableTest, ReadsUtf8WithOrWithoutMarkAndOlderCodePageLines)
{
    // A byte-order mark before the first line; the second line holds Windows-1252 bytes (0xE9 'é',
    // 0x80 the euro sign), the third UTF-8.
    Load("\xEF\xBB\xBF"
         "0\t1\tEerste\n"
         "0\t2\tcaf\xE9 \x80\n"
         "0\t3\tna\xC3\xAF"
         "ef\n");
    EXPECT_EQ(GetLanguageText(0, 1, lngDutch), "Eerste");
    EXPECT_EQ(GetLanguageText(0, 2, lngDutch), "caf\xC3\xA9 \xE2\x82\xAC");
    EXPECT_EQ(GetLanguageText(0, 3, lngDutch), "na\xC3\xAF"
                                               "ef");
}

// A message may run past 255 characters: it is read, and shown by ShowErrorNr, to its last character.
TEST_F(LanguageTableTest, LongTextsAreReadAndShownWhole)
{
    std::string longText;
    for (int i = 0; i < 300; ++i)
        longText += "\xC3\xA9"; // é: two bytes, one character
    longText += " the end.";
    Load("0\t1\t" + longText + "\n");
    EXPECT_EQ(GetLanguageText(0, 1, lngDutch), longText);
    EXPECT_EQ(GetLanguageText(0, 1, lngFrench), "") << "no English text to stand in";
    CurrentLanguage = lngDutch;
    TRecordingMessageUi ui;
    ShowErrorNr(1);
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text, longText);
    ui.Clear();
    MessageBuffer = std::string(400, 'x');
    ShowErrorNr(0);
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text.size(), 400u);
}

// Every text of the shipped table reads whole in every column that has it, however long (the message on
// dynamic load groups without values runs to 300 characters); a column without it reads the English text.
TEST_F(LanguageTableTest, EveryShippedTextReadsWholeAndAMissingOneInEnglish)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable()) << LanguageTableFileName;
    size_t longest = 0;
    int fallbacks = 0;
    for (std::string line : LanguageTable) {
        int group = 0, number = 0;
        SplitLanguageLine(line, group, number);
        const std::string english = GetTabField(line, lngEnglish);
        for (int language = lngDutch; language <= lngPolish; ++language) {
            const std::string own = GetTabField(line, language);
            const std::string read = GetLanguageText(group, number, language);
            longest = std::max(longest, read.size());
            if (own.empty())
                ++fallbacks;
            if (read != (own.empty() ? english : own))
                ADD_FAILURE() << group << "/" << number << " in language " << language << " reads \"" << read << "\"";
        }
    }
    EXPECT_GT(longest, 255u);
    EXPECT_GT(fallbacks, 0);
    EXPECT_TRUE(GetLanguageText(0, 1198, lngEnglish).ends_with("the static one included, waits for that."));
    EXPECT_TRUE(GetLanguageText(0, 1198, lngFrench).ends_with("attend cela."));
}

// The standard buttons of the message boxes read in the language chosen, at the moment a box asks: the
// source installed once follows a later change of the language.
TEST_F(LanguageTableTest, TheStandardButtonsReadInTheLanguageChosen)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable()) << LanguageTableFileName;
    const struct {
        TMsgDlgBtn Button;
        const char *Dutch, *French, *English;
    } cases[] = {
        {TMsgDlgBtn::mbYes, "&Ja", "&Oui", "&Yes"},
        {TMsgDlgBtn::mbNo, "&Nee", "&Non", "&No"},
        {TMsgDlgBtn::mbOK, "OK", "OK", "OK"},
        {TMsgDlgBtn::mbCancel, "Annuleren", "Annuler", "Cancel"},
        {TMsgDlgBtn::mbAbort, "Afbreken", "Abandonner", "Abort"},
        {TMsgDlgBtn::mbRetry, "Opnieuw", "Réessayer", "Retry"},
        {TMsgDlgBtn::mbIgnore, "Negeren", "Ignorer", "Ignore"},
        {TMsgDlgBtn::mbAll, "Alle", "Tous", "All"},
        {TMsgDlgBtn::mbNoToAll, "Nee op alles", "Non à tout", "No to all"},
        {TMsgDlgBtn::mbYesToAll, "Ja op alles", "Oui à tout", "Yes to all"},
        {TMsgDlgBtn::mbHelp, "Help", "Aide", "Help"},
    };
    InstallStandardButtonTexts();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.English);
        EXPECT_EQ(StandardButtonText(c.Button, lngDutch), c.Dutch);
        EXPECT_EQ(StandardButtonText(c.Button, lngFrench), c.French);
        EXPECT_EQ(StandardButtonText(c.Button, lngEnglish), c.English);
        CurrentLanguage = lngFrench;
        EXPECT_EQ(StandardButtonCaption(c.Button), c.French);
        CurrentLanguage = lngDutch;
        EXPECT_EQ(StandardButtonCaption(c.Button), c.Dutch);
    }
    SetStandardButtonCaptions({});
    EXPECT_EQ(StandardButtonCaption(TMsgDlgBtn::mbYes), "");
}

TEST(LanguageLineFields, SplitReadsGroupAndNumberAndKeepsTheRest)
{
    struct TCase {
        const char* Line;
        int Group, Number;
        const char* Rest;
    };
    const TCase cases[] = {
        {"12\t34\ta\tb", 12, 34, "a\tb"},
        {"+5\t-3\ttext", 5, -3, "text"},
        {"x\t7\ttext", 0, 7, "text"},
        {"\t\ttext", 0, 0, "text"},
        {"5a\t1\t", 0, 1, ""},
        {"-\t+\tt", 0, 0, "t"},
        {"1 \t 2\tt", 0, 0, "t"},
        {"2147483647\t-2147483648\tt", 2147483647, -2147483648, "t"},
        {"2147483648\t99999999999\tt", 0, 0, "t"},
        {"7\t8", 7, 8, ""},
        {"7", 7, 0, ""},
        {"", 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Line);
        std::string line = c.Line;
        int group = -99, number = -99;
        SplitLanguageLine(line, group, number);
        EXPECT_EQ(group, c.Group);
        EXPECT_EQ(number, c.Number);
        EXPECT_EQ(line, c.Rest);
    }
}

TEST(LanguageLineFields, GetTabFieldCountsFromOne)
{
    struct TCase {
        const char* Line;
        int N;
        const char* Field;
    };
    const TCase cases[] = {
        {"a\tb\tc", 1, "a"}, {"a\tb\tc", 3, "c"}, {"a\tb\tc", 4, ""}, {"a\tb\tc", 0, ""},
        {"a\tb\tc", -1, ""}, {"a\t\tc", 2, ""},   {"", 1, ""},        {"a\t", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Line) + " #" + std::to_string(c.N));
        EXPECT_EQ(GetTabField(c.Line, c.N), c.Field);
    }
}

TEST_F(LanguageTableTest, IndexedTextsFollowTheirRenumbering)
{
    Load(kSample);
    CurrentLanguage = lngEnglish;
    EXPECT_EQ(GetIndexedText(151, 22), "Moved");     // 7572 became 13051
    EXPECT_EQ(GetIndexedText(164, 21), "Moved too"); // 8221 became 13053
    EXPECT_EQ(GetIndexedText(163, 17), "Moved too"); // 8167 as well
    EXPECT_EQ(GetIndexedText(2, 45), "Limit");       // 145 is not renumbered
    EXPECT_EQ(GetIndexedText(0, 1), "First");
    EXPECT_EQ(GetIndexedText(1 << 30, 1), ""); // beyond 32 bits: no text
    CurrentLanguage = lngDutch;
    EXPECT_EQ(GetIndexedText(151, 22), "Verhuisd");
}

TEST_F(LanguageTableTest, ShowErrorNrBeepsAndShowsTheNumberedTextAsAnError)
{
    Load(kSample);
    CurrentLanguage = lngDutch;
    TRecordingMessageUi ui;
    ui.Answer(mrOk);
    EXPECT_EQ(ShowErrorNr(145), mrOk);
    ASSERT_EQ(ui.Shown.size(), 1u);
    const TMessageRequest& shown = ui.Shown[0];
    EXPECT_EQ(shown.Number, 145);
    EXPECT_EQ(shown.Text, "Limiet");
    EXPECT_EQ(MessageBuffer, "Limiet");
    EXPECT_EQ(shown.Caption, "");
    EXPECT_EQ(shown.Type, TMsgDlgType::mtError);
    EXPECT_EQ(shown.Buttons, std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbOK});
    EXPECT_EQ(ui.Beeps, 1);
}

TEST_F(LanguageTableTest, ShowErrorNrWithoutNumberShowsWhatTheCallerWrote)
{
    Load(kSample);
    TRecordingMessageUi ui;
    for (int nr : {0, -40}) {
        SCOPED_TRACE(nr);
        ui.Clear();
        MessageBuffer = "Error " + std::to_string(nr);
        ShowErrorNr(nr);
        ASSERT_EQ(ui.Shown.size(), 1u);
        EXPECT_EQ(ui.Shown[0].Text, "Error " + std::to_string(nr));
        EXPECT_EQ(ui.Shown[0].Number, 0);
        EXPECT_EQ(ui.Beeps, 1);
    }
    // A number the table lacks: an empty box, still with its beep.
    ui.Clear();
    ShowErrorNr(999);
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text, "");
    EXPECT_EQ(ui.Shown[0].Number, 999);
    EXPECT_EQ(ui.Beeps, 1);
}

TEST(CompareShortText, ComparesBytes)
{
    EXPECT_LT(CompareShortText("abc", "abd"), 0);
    EXPECT_GT(CompareShortText("abd", "abc"), 0);
    EXPECT_EQ(CompareShortText("abc", "abc"), 0);
    EXPECT_LT(CompareShortText("ab", "abc"), 0);
    EXPECT_LT(CompareShortText("B", "a"), 0);        // no regard to letters' case
    EXPECT_LT(CompareShortText("z", "\xC3\xA9"), 0); // bytes above 127 sort last
}

TEST(IndexedResourceTexts, UnitListsAreAddressedByListAndIndex)
{
    EXPECT_EQ(LoadIndexedResText(511, 1), "5"); // length: five choices
    EXPECT_EQ(LoadIndexedResText(511, 2), "mm");
    EXPECT_EQ(LoadIndexedResText(511, 3), "0.001");
    EXPECT_EQ(LoadIndexedResText(511, 4), "cm");
    EXPECT_EQ(LoadIndexedResText(511, 12), ""); // behind the last choice
    EXPECT_EQ(LoadIndexedResText(515, 1), "");  // entry 5 has no list
    EXPECT_EQ(LoadIndexedResText(100, 1), "");
    EXPECT_EQ(LoadIndexedResText(1 << 30, 1), "");
}

// The table the program ships must be in order (the lookup is a binary search) and hold every text in
// Dutch and English at least.
TEST_F(LanguageTableTest, ShippedTableIsSortedAndComplete)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable()) << LanguageTableFileName;
    ASSERT_FALSE(LanguageTable.empty());
    int previousGroup = -1, previousNumber = -1;
    for (std::string line : LanguageTable) {
        const std::string whole = line;
        int group = 0, number = 0;
        SplitLanguageLine(line, group, number);
        SCOPED_TRACE(whole);
        EXPECT_TRUE(group > previousGroup || (group == previousGroup && number > previousNumber));
        EXPECT_NE(GetTabField(line, lngDutch), "");
        EXPECT_NE(GetTabField(line, lngEnglish), "");
        EXPECT_EQ(FindLanguageLine(group, number), line);
        previousGroup = group;
        previousNumber = number;
    }
    // Undo captions are followed by an action name: they end in a blank in every language.
    for (int number : {2, 3})
        for (int language = lngDutch; language <= lngEnglish; ++language)
            EXPECT_TRUE(GetLanguageText(0, 500 * 50 + number, language).ends_with(' ')) << number << "/" << language;
    CurrentLanguage = lngEnglish;
    TRecordingMessageUi ui;
    ShowErrorNr(703);
    EXPECT_EQ(ui.Shown.at(0).Text, "The file was not found.");
}

// Every text the member checks' notes and result dialogs ask for has its wording in Dutch and English; where
// the note's number is also a program message of another meaning, the note reads its own text.
TEST_F(LanguageTableTest, CheckNoteTextsAreTheirOwn)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable()) << LanguageTableFileName;
    const int kNoteNumbers[] = {
    47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
    80, 81, 82, 83, 92, 93, 94, 95, 96, 97, 98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110,
    111, 112, 113, 114, 115, 116, 117, 118, 132, 133, 134, 135, 136, 143, 144, 145, 146, 147, 148, 149, 150,
    151, 152, 153, 154, 155, 156, 157, 158, 262, 263, 266, 278, 279, 280, 281, 282, 304, 305, 396, 440, 490,
    491, 492, 493, 797, 798, 799, 803, 804, 805, 806, 864, 879, 898, 899, 900, 901, 902, 903, 910, 934, 935,
    943, 945, 972, 973, 974, 995, 996, 997, 998, 999, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
    1009, 1046, 1048, 1049, 1050, 1054, 1055, 1064, 1065, 1066, 1067, 1068, 1071, 1073, 1074, 1075, 1096,
    1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104};
    for (int number : kNoteNumbers)
        for (int language : {lngDutch, lngEnglish})
            EXPECT_NE(GetCheckNoteText(number, language), "") << number << "/" << language;
    // The same numbers as program messages: a node prompt's refusal, the displacement warning, the table
    // limit, a partial factor's refusal.
    EXPECT_EQ(GetCheckNoteText(136, lngEnglish), "Buckling with biaxial bending and axial force");
    EXPECT_EQ(GetLanguageText(0, 136, lngEnglish), "There is no node with this number.");
    for (int number : {134, 135, 145, 148, 149, 440})
        EXPECT_NE(GetCheckNoteText(number, lngEnglish), GetLanguageText(0, number, lngEnglish)) << number;
    // A note text that is the program message of that number reads it from there.
    EXPECT_EQ(GetCheckNoteText(797, lngEnglish), GetLanguageText(0, 797, lngEnglish));
    // The American note titles are rewritten for the later edition and NSR-10 by replacing this name.
    EXPECT_NE(GetCheckNoteText(266, lngEnglish).find("AISC-LRFD (1993)"), std::string::npos);
}

// The program's messages that name what a window shows: the result titles, the one entry of the print
// dialog's check quantities, the section paste item, and the window hint of the steel and timber design
// (one text serves both dialogs, so it names both). Each reads in the chosen language.
TEST_F(LanguageTableTest, TitleAndMenuTextsReadInTheChosenLanguage)
{
    LanguageTableFileName = DefaultLanguageTableFileName();
    ASSERT_TRUE(LoadLanguageTable()) << LanguageTableFileName;
    const struct {
        int Number;
        const char *English, *Dutch;
    } cases[] = {
        {178, "Deflected shape", "Vervormde structuur"},
        {251, "All load combinations", "Alle belastingscombinaties"},
        {253, "Minimum reactions", "Minimale reacties"},
        {254, "Maximum reactions", "Maximale reacties"},
        {277, "Paste section", "Plakken sectie"},
        {567, "All results", "Alle resultaten"},
        {649, "Reactions", "Reacties"},
        {737, "Steel or timber design: choose the settings and click Calculate.",
         "Berekening van de staal- of houtstructuur: kies de instellingen en klik op Bereken."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(GetLanguageText(0, c.Number, lngEnglish), c.English);
        EXPECT_EQ(GetLanguageText(0, c.Number, lngDutch), c.Dutch);
    }
    // The hint of the Dutch codes is the same text.
    for (int language : {lngDutch, lngEnglish})
        EXPECT_EQ(GetLanguageText(0, 869, language), GetLanguageText(0, 737, language));
}

} // namespace
} // namespace veltrik
