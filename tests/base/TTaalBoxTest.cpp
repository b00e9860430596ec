#include "base/TTaalBox.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EnglishTexts.h"
#include "FakeWindow.h"
#include "TestEnvironment.h"
#include "platform/DevelopmentEnvironment.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

std::string ReadAll(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const std::string& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary) << text;
}

class TTaalBoxTest : public ::testing::Test {
protected:
    TTaalBoxTest()
    {
        for (const char* f : {"TaalStr.Txt", "TaalStr.ind"})
            std::filesystem::copy_file(std::filesystem::path(VELTRIK_FIXTURES) / "lang" / f, Folder.File(f));
        test::FillTestDialog(Window);
    }
    test::TTempFolder Folder;
    test::TFakeWindow Window;
    TRecordingMessageUi Messages;
};

// A text without its German wording is shown in English, never in a lower language (the French or the
// Dutch of the layouts).
TEST_F(TTaalBoxTest, TranslatesToGermanFallingBackToEnglish)
{
    TTaalBox box(&Window);
    box.Translate(3, Folder.Path);
    EXPECT_EQ(Window.WindowCaption, "Testfenster");
    EXPECT_EQ(Window.Control("Label1").Caption, "Länge");
    EXPECT_EQ(Window.Control("Label1").Hint, "Length of the bar"); // no German: English, not French
    EXPECT_EQ(Window.Control("CheckBox1").Caption, "Nodes only");  // neither German nor French: English
    EXPECT_EQ(Window.Control("Button1").Caption, "&Abbrechen");
    EXPECT_EQ(Window.Control("TabSheet1").Caption, "Allgemein");
    EXPECT_EQ(Window.Control("MenuItem1").Caption, "&Datei");
    EXPECT_EQ(Window.Control("RadioGroup1").Caption, "Seite");
    EXPECT_EQ(Window.Control("RadioGroup1").Items, (std::vector<std::string>{"Links", "Rechts"}));
    // The list keeps its order and selection; "Beton" is the same word in Dutch and German.
    EXPECT_EQ(Window.Control("ComboBox1").Items, (std::vector<std::string>{"Stahl", "Holz", "Beton"}));
    EXPECT_EQ(Window.Control("ComboBox1").ItemIndex, 1);
    EXPECT_TRUE(box.Translated);
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(TTaalBoxTest, BackToDutchRestoresTheFirstColumn)
{
    TTaalBox box(&Window);
    box.Translate(4, Folder.Path);
    EXPECT_EQ(Window.Control("ComboBox1").Items, (std::vector<std::string>{"Steel", "Timber", "Concrete"}));
    box.Translate(1, Folder.Path);
    EXPECT_EQ(Window.WindowCaption, "Testvenster");
    EXPECT_EQ(Window.Control("Label1").Hint, "Lengte van de staaf");
    EXPECT_EQ(Window.Control("ComboBox1").Items, (std::vector<std::string>{"Staal", "Hout", "Beton"}));
    EXPECT_FALSE(box.Translated);
}

TEST_F(TTaalBoxTest, TranslatesAgainOnlyWhenNeeded)
{
    TTaalBox box(&Window);
    box.Translate(1, Folder.Path); // a new window in language 1 is rewritten from column 1
    Window.Control("Label1").Caption = "set by the program";
    box.Translate(1, Folder.Path);
    EXPECT_EQ(Window.Control("Label1").Caption, "set by the program");
    box.Translate(2, Folder.Path);
    EXPECT_EQ(Window.Control("Label1").Caption, "Longueur");
    Window.Control("Label1").Caption = "again";
    box.Translate(2, Folder.Path);
    EXPECT_EQ(Window.Control("Label1").Caption, "again");
    box.Translate(11, Folder.Path); // out of range: language 1, always a change
    EXPECT_EQ(box.Language, 1);
    EXPECT_EQ(Window.Control("Label1").Caption, "Lengte");
}

TEST_F(TTaalBoxTest, EntryWithoutAnyTextEmptiesTheControl)
{
    const std::string stars = "\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n";
    WriteAll(Folder.File("TaalStr.Txt"),
             "DlgTest|\t" + stars + "DlgTest|Label1\tCaption" + stars + "DlgTest|ComboBox1\tItem" + stars);
    std::filesystem::remove(Folder.File("TaalStr.ind"));
    TTaalBox box(&Window);
    box.Translate(3, Folder.Path);
    EXPECT_EQ(Window.Control("Label1").Caption, "");
    EXPECT_EQ(Window.Control("ComboBox1").Items, (std::vector<std::string>{"Staal", "Hout", "Beton", ""}));
}

TEST_F(TTaalBoxTest, WrongIndexLineStillFindsTheSection)
{
    Window.WindowName = "OtherDlg"; // the index points at line 3, the section starts at line 16
    Window.Controls = {{"Label1", TComponentClass::Label, 0, "Ander", "", {}, -1}};
    TTaalBox box(&Window);
    box.Translate(4, Folder.Path);
    EXPECT_EQ(Window.Control("Label1").Caption, "Other");
}

TEST_F(TTaalBoxTest, MissingFileOrSection)
{
    TTaalBox box(&Window);
    box.SetTranslationFile("Nothing.Txt");
    box.Translate(3, Folder.Path);
    // The hint is for the developers: logged, never shown to the user.
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(Window.Control("Label1").Caption, "Lengte");

    Messages.Clear();
    Window.WindowName = "UnknownDlg";
    TTaalBox other(&Window);
    other.Translate(3, Folder.Path);
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_FALSE(other.Translated);
}

TEST_F(TTaalBoxTest, NumberedTextsWithAndWithoutCache)
{
    for (bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached" : "from the file");
        TTaalBox box(nullptr);
        box.ContainStrings = cached;
        box.Translate(4, Folder.Path);
        std::string text;
        box.GetString(0, text);
        EXPECT_EQ(text, "Zero");
        box.GetString(1, text);
        EXPECT_EQ(text, cached ? "Say \"hi\" now" : "\"Say \"\"hi\"\" now\"");
        box.GetStringIn(1, 1, text);
        EXPECT_EQ(text, "\"Hallo\""); // never unquoted
        box.GetStringIn(2, 3, text);
        EXPECT_EQ(text, "Keine Hilfe in dieser Sprache");
        // A text without its French wording reads in English, not in Dutch.
        TTaalBox french(nullptr);
        french.ContainStrings = cached;
        french.Translate(2, Folder.Path);
        french.GetString(1, text);
        EXPECT_EQ(text, cached ? "Say \"hi\" now" : "\"Say \"\"hi\"\" now\"");
        french.GetString(0, text);
        EXPECT_EQ(text, "Zéro");
        EXPECT_TRUE(Messages.Shown.empty());
    }
}

TEST_F(TTaalBoxTest, NumberBeyondTheTexts)
{
    TTaalBox plain(nullptr);
    plain.Translate(4, Folder.Path);
    std::string text = "old";
    plain.GetString(3, text);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Messages.Shown.empty());

    TTaalBox cached(nullptr);
    cached.ContainStrings = true;
    cached.Translate(4, Folder.Path);
    text = "old";
    cached.GetString(3, text);
    EXPECT_EQ(text, "");
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, "Invalid language file. You probably need an update.\n\r"
                                      "String number 3 is required, but only 3 strings available.");
}

TEST_F(TTaalBoxTest, CachedLookupBeforeALanguageIsSet)
{
    TTaalBox box(nullptr);
    box.ContainStrings = true;
    box.Folder = Folder.Path;
    std::string text = "old";
    box.GetString(0, text);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Messages.TextWasShown("Language number is invalid : 0 (1 - 10)"));
}

TEST_F(TTaalBoxTest, MissingStringsSection)
{
    WriteAll(Folder.File("TaalStr.Txt"), "DlgTest|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*\r\n");
    TTaalBox plain(nullptr);
    plain.Translate(1, Folder.Path);
    std::string text = "kept";
    plain.GetString(0, text);
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(Messages.TextWasShown("Problem while trying to acces the translationfile.\n\r"));

    Messages.Clear();
    TTaalBox cached(nullptr);
    cached.ContainStrings = true;
    cached.Translate(1, Folder.Path);
    cached.GetString(0, text);
    cached.GetString(0, text);
    EXPECT_EQ(Messages.Shown.size(), 3u); // not found once, then the missing number each time
    EXPECT_EQ(Messages.Shown[0].Text, "Problem while trying to acces the translation file");
}

// ---- maintenance mode ----

class TaalBoxMaintenanceTest : public TTaalBoxTest {
protected:
    TaalBoxMaintenanceTest() { SetDevelopmentEnvironmentRunning(1); }
    ~TaalBoxMaintenanceTest() override { SetDevelopmentEnvironmentRunning(-1); }
    std::vector<std::string> Lines()
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadAll(Folder.File("TaalStr.Txt")));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.size() - 1)); // without the CR
        return lines;
    }
};

TEST_F(TaalBoxMaintenanceTest, RebuildsTheSectionAtTheEndKeepingTranslations)
{
    test::TEnglishTexts english;
    const auto before = Lines();
    Window.Control("Label1").Hint = "Nieuwe hint";  // no line has it: no translations
    Window.Control("CheckBox1").Caption = "Lengte"; // another line has this Dutch text
    Window.Control("Button1").Caption = "X";        // shorter than MinLength
    Window.Controls.push_back({"Edit1", TComponentClass::Label, -1, "Runtime", "", {}, -1});
    Window.Controls.push_back({"LabelSkip", TComponentClass::Label, 0, "Overgeslagen", "", {}, -1});
    TTaalBox box(&Window);
    box.Design = true;
    box.ExclusionChars = "Skip";
    box.Translate(3, Folder.Path);
    EXPECT_TRUE(Messages.TextWasShown("The language file was updated for DlgTest"));
    EXPECT_EQ(Window.Control("Label1").Caption, "Lengte"); // not translated

    const auto after = Lines();
    // The other sections keep their lines and order; the rebuilt one follows them.
    const std::vector<std::string> others(before.begin() + 15, before.end());
    ASSERT_GE(after.size(), others.size());
    EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 7), others);
    const std::vector<std::string> section(after.begin() + 7, after.end());
    const std::string stars7 = "\t*\t*\t*\t*\t*\t*\t*";
    const std::vector<std::string> expected{
        "DlgTest|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*",
        "DlgTest|DlgTest\tCaption\tTestvenster\tFenêtre de test\tTestfenster\tTest window\t*\t*\t*\t*\t*\t*",
        "DlgTest|Label1\tCaption\tLengte\tLongueur\tLänge\tLength\t*\t*\t*\t*\t*\t*",
        "DlgTest|Label1\tHint\tNieuwe hint\tLongueur de la barre\t*\tLength of the bar\t*\t*\t*\t*\t*\t*",
        "DlgTest|CheckBox1\tCaption\tLengte\tLongueur\tLänge\tLength\t*\t*\t*\t*\t*\t*",
        "DlgTest|ComboBox1\tItem\tStaal\tAcier\tStahl\tSteel\t*\t*\t*\t*\t*\t*",
        "DlgTest|ComboBox1\tItem\tHout\tBois\tHolz\tTimber\t*\t*\t*\t*\t*\t*",
        "DlgTest|ComboBox1\tItem\tBeton\tBéton\tBeton\tConcrete\t*\t*\t*\t*\t*\t*",
        "DlgTest|RadioGroup1\tCaption\tZijde\tCôté\tSeite\tSide\t*\t*\t*\t*\t*\t*",
        "DlgTest|RadioGroup1\tItem\tLinks\tGauche\tLinks\tLeft\t*\t*\t*\t*\t*\t*",
        "DlgTest|RadioGroup1\tItem\tRechts\tDroite\tRechts\tRight\t*\t*\t*\t*\t*\t*",
        "DlgTest|TabSheet1\tCaption\tAlgemeen\tGénéral\tAllgemein\tGeneral\t*\t*\t*\t*\t*\t*",
        "DlgTest|MenuItem1\tCaption\t&Bestand\t&Fichier\t&Datei\t&File\t*\t*\t*\t*\t*\t*",
    };
    EXPECT_EQ(section, expected);
}

TEST_F(TaalBoxMaintenanceTest, RenamedComponentKeepsTranslationsOnlyThroughItsDutchText)
{
    Window.Controls = {{"LabelNew", TComponentClass::Label, 0, "Lengte", "Onbekend", {}, -1}};
    TTaalBox box(&Window);
    box.Design = true;
    box.Translate(1, Folder.Path);
    const auto lines = Lines();
    EXPECT_EQ(lines[lines.size() - 2], "DlgTest|LabelNew\tCaption\tLengte\tLongueur\tLänge\tLength\t*\t*\t*\t*\t*\t*");
    EXPECT_EQ(lines.back(), "DlgTest|LabelNew\tHint\tOnbekend\t*\t*\t*\t*\t*\t*\t*\t*\t*");
}

TEST_F(TaalBoxMaintenanceTest, TranslatedWindowIsNeverWrittenBack)
{
    test::TEnglishTexts english;
    TTaalBox box(&Window);
    box.Translate(2, Folder.Path);
    const std::string before = ReadAll(Folder.File("TaalStr.Txt"));
    box.Design = true;
    box.Translate(2, Folder.Path);
    EXPECT_TRUE(Messages.TextWasShown("A translation file cannot be made from a translated window"));
    EXPECT_EQ(ReadAll(Folder.File("TaalStr.Txt")), before);
}

TEST_F(TaalBoxMaintenanceTest, MissingFileGetsOnlyTheSection)
{
    std::filesystem::remove(Folder.File("TaalStr.Txt"));
    WriteAll(Folder.File("TaalStr.Tmp"), "stale\r\n");
    Window.Controls = {{"Label1", TComponentClass::Label, 0, "Lengte", "", {}, -1}};
    TTaalBox box(&Window);
    box.Design = true;
    box.Translate(1, Folder.Path);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"DlgTest|\t\t*\t*\t*\t*\t*\t*\t*\t*\t*\t*",
                                                 "DlgTest|DlgTest\tCaption\tTestvenster\t*\t*\t*\t*\t*\t*\t*\t*\t*",
                                                 "DlgTest|Label1\tCaption\tLengte\t*\t*\t*\t*\t*\t*\t*\t*\t*"}));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("TaalStr.Tmp")));
}

TEST_F(TaalBoxMaintenanceTest, WithoutTheDevelopmentEnvironmentTheModeSwitchesOff)
{
    SetDevelopmentEnvironmentRunning(0);
    TTaalBox box(&Window);
    box.Design = true;
    box.Translate(4, Folder.Path);
    EXPECT_FALSE(box.Design);
    EXPECT_EQ(Window.Control("Label1").Caption, "Length");
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

// The program's windows find the language file the program ships when the preference folder has none.
TEST_F(TTaalBoxTest, TakesTheShippedFileWhenThePreferenceFolderHasNone)
{
    test::TTempFolder program;
    std::filesystem::create_directories(program.File("lang"));
    std::filesystem::copy_file(Folder.File("TaalStr.Txt"), program.File("lang/TaalStr.Txt"));
    const std::string kept = ProgramFolder();
    SetProgramFolder(program.Path);
    test::TTempFolder empty;
    TTaalBox box(&Window);
    box.Translate(4, empty.Path);
    SetProgramFolder(kept);
    EXPECT_EQ(Window.Control("Label1").Caption, "Length");
    EXPECT_TRUE(Messages.Shown.empty());
}

} // namespace
} // namespace veltrik

