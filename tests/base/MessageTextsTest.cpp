// The program's own messages in the chosen language: every one has its Dutch and its English text, the Dutch
// text is the one the program always showed, names are put in where the text holds "%s", and a language
// without its own text shows the English one, and a message without any text still names what it is about.

#include "base/MessageTexts.h"

#include <gtest/gtest.h>

#include <string>

#include "EnglishTexts.h"
#include "base/LanguageTable.h"

namespace veltrik {
namespace {

constexpr int kFirstMessageText = mtxConnectionCheckFailed;
constexpr int kLastMessageText = mtxDxfSectionScaleCaption;

TEST(MessageTextsTest, EveryMessageHasItsDutchAndItsEnglishText)
{
    test::TEnglishTexts english;
    for (int n = kFirstMessageText; n <= kLastMessageText; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(GetLanguageText(-1, n, lngDutch).empty());
        EXPECT_FALSE(GetLanguageText(-1, n, lngEnglish).empty());
    }
}

TEST(MessageTextsTest, TheTextsReadInTheChosenLanguageWithTheirNamesPutIn)
{
    test::TEnglishTexts english;
    const struct {
        int Language;
        int Number;
        std::vector<std::string> Arguments;
        const char* Expected;
    } cases[] = {
        // Dutch as the program showed it before its messages had an English text.
        {lngDutch, mtxFileNotSaved, {"C:\\rapport.rtf"}, "Het bestand \"C:\\rapport.rtf\" kon niet worden opgeslagen."},
        {lngDutch, mtxSnowBarsNotInOnePlane, {}, "De geselecteerde staven liggen niet in één vlak."},
        {lngDutch,
         mtxLoadGroupWithoutCases,
         {"3"},
         "Lastengroep 3 heeft geen belastingsgevallen: de belasting is nul."},
        {lngDutch, mtxCheckNoteFailed, {"h2", "bad"}, "fout h2 : bad"},
        {lngEnglish, mtxFileExistsReplace, {"a.rtf"}, "The file \"a.rtf\" already exists. Replace it?"},
        {lngEnglish,
         mtxDxfNumberAboveZero,
         {"the scale of the sections"},
         "Enter a number greater than 0 for the scale of the sections."},
        {lngEnglish,
         mtxWindFrameTooManyBars,
         {},
         "The frame has more than 80 bars; the wind load cannot be generated."},
        // A name that itself holds "%s" is put in as it stands.
        {lngEnglish, mtxFileNotSaved, {"100%s.dxf"}, "The file \"100%s.dxf\" could not be saved."},
        {lngFrench, mtxSnowOnlyVerticalFrames, {}, "Seuls les portiques verticaux peuvent être examinés."},
        {lngFrench,
         mtxPreferencesNotCopied,
         {"a.ini", "b.ini", "refusé"},
         "Le fichier de préférences a.ini n'a pas pu être copié vers b.ini : refusé"},
        // No German text: the English one rather than an empty message box.
        {lngGerman, mtxSnowOnlyVerticalFrames, {}, "Only vertical frames can be examined."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        CurrentLanguage = c.Language;
        EXPECT_EQ(MessageText(c.Number, c.Arguments), c.Expected);
    }
}

// Without a language file read, a message still names what it is about, and its number says which it is.
TEST(MessageTextsTest, WithoutTheTextTheMessageShowsItsNumberAndItsNames)
{
    ResetLanguageTable();
    EXPECT_EQ(MessageText(mtxFileNotSaved, {"a.rtf"}), "[31401] a.rtf");
    EXPECT_EQ(MessageText(mtxSnowOnlyVerticalFrames), "[31413]");
}

// The messages whose English wording stands in the code read in the chosen language where the language file
// has them, and in that English wording, with the names put in, where no file was read.
TEST(MessageTextsTest, AMessageWithItsWordingInTheCodeReadsInTheChosenLanguageOrInEnglish)
{
    const struct {
        bool WithTable;
        int Language;
        const char* Expected;
    } cases[] = {
        {true, lngFrench, "'12a' n'est pas un nombre entier valide"},
        {true, lngDutch, "'12a' is geen geldig geheel getal"},
        {true, lngEnglish, "'12a' is not a valid integer value"},
        {false, lngFrench, "'12a' is not a valid integer value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Expected);
        if (c.WithTable) {
            test::TEnglishTexts english;
            CurrentLanguage = c.Language;
            EXPECT_EQ(MessageTextOr(mtxNotAnIntegerValue, "'%s' is not a valid integer value", {"12a"}), c.Expected);
        } else {
            ResetLanguageTable();
            CurrentLanguage = c.Language;
            EXPECT_EQ(MessageTextOr(mtxNotAnIntegerValue, "'%s' is not a valid integer value", {"12a"}), c.Expected);
            CurrentLanguage = lngEnglish;
        }
    }
}

} // namespace
} // namespace veltrik
