#include "base/TDialogItemHost.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>

#include "TestEnvironment.h"
#include "base/DialogTestState.h"
#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"

namespace veltrik {
namespace {

// A dialog of plain texts: the items it has, which of them the program set, and its caption.
class TTextDialog : public TDialogItemHost {
public:
    void SetATItem(int itemNr, const std::string& text) override
    {
        auto it = Items.find(itemNr);
        if (it == Items.end())
            return;
        it->second = text;
        ProgramSet.insert(itemNr);
    }
    void GetATItem(int itemNr, std::string& text) const override
    {
        if (auto it = Items.find(itemNr); it != Items.end())
            text = it->second;
    }

    std::map<int, std::string> Items;
    std::set<int> ProgramSet;
    std::string Caption;
    bool CaptionMarked = false;

protected:
    std::string DialogCaption() const override { return Caption; }
    void SetDialogCaption(const std::string& caption) override { Caption = caption; }
    void MarkDialogTextSet() override { CaptionMarked = true; }
};

class DialogItemHostTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::ResetDialogState();
    }
    void TearDown() override { test::ResetDialogState(); }
    void LoadTable(const std::string& lines)
    {
        LanguageTableFileName = FDir.File("strings.txt");
        std::ofstream(LanguageTableFileName, std::ios::binary) << lines;
        ASSERT_TRUE(LoadLanguageTable());
    }

    TTextDialog Dlg;
    test::TTempFolder FDir;
};

using TCheck = bool (TDialogItemHost::*)(int, int, int&) const;

TEST_F(DialogItemHostTest, RangeChecksJudgeTheTextAsTyped)
{
    struct TCase {
        const char* Name;
        TCheck Check;
        const char* Text;
        bool Passes;
    };
    const TCase cases[] = {
        {"empty integer", &TDialogItemHost::checkInteger, "", true},
        {"lone minus integer", &TDialogItemHost::checkInteger, "-", true},
        {"signed integer", &TDialogItemHost::checkInteger, "+12", true},
        {"integer with a point", &TDialogItemHost::checkInteger, "1.0", false},
        {"integer with a blank", &TDialogItemHost::checkInteger, " 1", false},
        {"empty positive integer reads 0", &TDialogItemHost::checkPosInteger, "", false},
        {"positive integer 0", &TDialogItemHost::checkPosInteger, "0", false},
        {"positive integer 1", &TDialogItemHost::checkPosInteger, "1", true},
        {"positive integer -3", &TDialogItemHost::checkPosInteger, "-3", false},
        {"empty real", &TDialogItemHost::checkReal, "", true},
        {"real with a comma", &TDialogItemHost::checkReal, "2,5", true},
        {"lone point real", &TDialogItemHost::checkReal, ".", true},
        {"real with two separators", &TDialogItemHost::checkReal, "1.2,3", false},
        {"real with an exponent", &TDialogItemHost::checkReal, "1e3", false},
        {"real with a trailing sign", &TDialogItemHost::checkReal, "3-", false},
        {"empty positive real reads 0", &TDialogItemHost::checkPosReal, "", false},
        {"positive real 0.001", &TDialogItemHost::checkPosReal, "0.001", true},
        {"positive real 0,001", &TDialogItemHost::checkPosReal, "0,001", true},
        {"positive real 0.00099", &TDialogItemHost::checkPosReal, "0.00099", false},
        {"positive real not a number", &TDialogItemHost::checkPosReal, "abc", false},
        {"empty positive or zero", &TDialogItemHost::checkPosorZeroReal, "", true},
        {"positive or zero 0", &TDialogItemHost::checkPosorZeroReal, "0", true},
        {"positive or zero -0", &TDialogItemHost::checkPosorZeroReal, "-0", true},
        {"positive or zero -0.5", &TDialogItemHost::checkPosorZeroReal, "-0.5", false},
        {"positive or zero -0.000001", &TDialogItemHost::checkPosorZeroReal, "-0.000001", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dlg.Items = {{1, c.Text}};
        int bad = 99;
        EXPECT_EQ((Dlg.*c.Check)(1, 1, bad), c.Passes);
        EXPECT_EQ(bad, c.Passes ? 0 : 1);
    }
}

TEST_F(DialogItemHostTest, RangeChecksReportTheLowestBadItem)
{
    Dlg.Items = {{3, "x"}, {4, "12"}, {5, "1.5"}, {6, "7"}};
    int bad = 0;
    EXPECT_FALSE(Dlg.checkInteger(3, 5, bad));
    EXPECT_EQ(bad, 3);
    EXPECT_FALSE(Dlg.checkInteger(4, 6, bad));
    EXPECT_EQ(bad, 5);
    bad = 42;
    EXPECT_TRUE(Dlg.checkInteger(6, 5, bad)) << "an empty range passes";
    EXPECT_EQ(bad, 0);
    EXPECT_TRUE(Dlg.checkReal(4, 6, bad));
    EXPECT_EQ(bad, 0);
}

TEST_F(DialogItemHostTest, IntegersRoundTrip)
{
    Dlg.Items = {{7, ""}};
    Dlg.SetAnIItem(7, -42);
    EXPECT_EQ(Dlg.Items[7], "-42");
    int value = 0;
    Dlg.GetAnIItem(7, value);
    EXPECT_EQ(value, -42);
    Dlg.Items[7] = "12a";
    Dlg.GetAnIItem(7, value);
    EXPECT_EQ(value, 0) << "text that is no integer reads as 0";
}

// Shown texts worked out by hand from the unit factors and decimals.
TEST_F(DialogItemHostTest, QuantitiesAreShownAndReadInTheUsersUnits)
{
    Dlg.Items = {{8, ""}};
    struct TCase {
        const char* Name;
        QuantityCode Code;
        double Internal;
        const char* Shown;
    };
    const TCase shown[] = {
        {"1.25 m in cm, no decimals", 10001, 1.25, "125"},       {"deflection 0.0123 m in mm", 10002, 0.0123, "12"},
        {"force 12.34 kN, 1 decimal", 10011, 12.34, "12.3"},     {"angle 0.5 rad in degrees", 10003, 0.5, "28.65"},
        {"stress -0.5 N/mm2, 2 decimals", 10041, -0.5, "-0.50"},
    };
    for (const TCase& c : shown) {
        SCOPED_TRACE(c.Name);
        Dlg.SetARItemE(8, c.Code, c.Internal);
        EXPECT_EQ(Dlg.Items[8], c.Shown);
    }

    struct TReadCase {
        const char* Name;
        QuantityCode Code;
        const char* Typed;
        double Internal;
    };
    const TReadCase read[] = {
        {"1,5 cm", 10001, "1,5", 0.015},
        {"1.5 cm", 10001, "1.5", 0.015},
        {"empty", 10001, "", 0.0},
        {"2 kN", 10011, "2", 2.0},
        {"45 degrees", 10003, "45", 45 * 0.017453292519943},
    };
    for (const TReadCase& c : read) {
        SCOPED_TRACE(c.Name);
        Dlg.Items[8] = c.Typed;
        double value = -1;
        Dlg.GetARItemE(8, c.Code, value);
        EXPECT_DOUBLE_EQ(value, c.Internal);
    }
}

TEST_F(DialogItemHostTest, QuantityRoundTripFollowsAChangeOfUnits)
{
    Dlg.Items = {{8, ""}};
    UnitTable[1].Choice = 1;   // length in mm ...
    UnitTable[1].Decimals = 1; // ... with one decimal
    LoadUnitLabels();
    Dlg.SetARItemE(8, 10001, 1.2345);
    EXPECT_EQ(Dlg.Items[8], "1234.5");
    double value = 0;
    Dlg.GetARItemE(8, 10001, value);
    EXPECT_DOUBLE_EQ(value, 1.2345);

    UnitTable[14].Choice = 2; // °F
    LoadUnitLabels();
    Dlg.SetARItemE(8, kAbsoluteTemperature, 20);
    EXPECT_EQ(Dlg.Items[8], "68.0");
    Dlg.Items[8] = "68";
    Dlg.GetARItemE(8, kAbsoluteTemperature, value);
    EXPECT_DOUBLE_EQ(value, 20);
}

TEST_F(DialogItemHostTest, ParamTextReplacesMarkersOfTheItemText)
{
    struct TCase {
        const char* Name;
        const char* Text;
        const char *P0, *P1, *P2, *P3;
        std::string Expected;
    };
    const TCase cases[] = {
        {"bar message", "Staaf nr. ^0 is korter dan 0.01 m.", "12", "", "", "", "Staaf nr. 12 is korter dan 0.01 m."},
        {"all four, out of order", "^3^2^1^0", "a", "b", "c", "d", "dcba"},
        {"markers 4 to 9 vanish", "^7abc^4", "x", "", "", "", "abc"},
        {"caret at the end reads as 0", "100^", "%", "", "", "", "100%"},
        {"a non-digit reads as 0", "^x!", "P", "", "", "", "P!"},
        {"a whole character after the caret", "^\xC3\xA9!", "P", "", "", "", "P!"},
        {"carets in parameters are not expanded", "^0 en ^1", "^1", "^0", "", "", "^1 en ^0"},
        {"no markers", "gewoon", "x", "", "", "", "gewoon"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dlg.Items = {{2, c.Text}};
        Dlg.ParamText(2, c.P0, c.P1, c.P2, c.P3);
        EXPECT_EQ(Dlg.Items[2], c.Expected);
    }

    Dlg.Items = {{2, "^0"}};
    Dlg.ParamText(2, std::string(300, 'x'));
    EXPECT_EQ(Dlg.Items[2].size(), 300u) << "a long message in an item is kept whole";

    Dlg.Caption = "Staaf ^0";
    Dlg.ParamText(0, "7");
    EXPECT_EQ(Dlg.Caption, "Staaf 7");
    EXPECT_FALSE(Dlg.CaptionMarked) << "only the text hook marks the dialog";
}

TEST_F(DialogItemHostTest, ReplaceTextEndsForEveryReplacement)
{
    struct TCase {
        const char* Name;
        const char *Text, *Find, *Replacement;
        const char* Expected;
    };
    const TCase cases[] = {
        {"design code names", "fyk en fck", "fck", "f'ck", "fyk en f'ck"},
        {"every occurrence", "fyk, fyk", "fyk", "fsrep", "fsrep, fsrep"},
        {"an occurrence formed by a replacement", "aabb", "ab", "", ""},
        {"replacement holds the searched text", "a-b-a", "a", "aa", "aa-b-aa"},
        {"empty find changes nothing", "abc", "", "x", "abc"},
        {"not found", "abc", "d", "x", "abc"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dlg.Items = {{5, c.Text}};
        Dlg.ReplaceText(5, c.Find, c.Replacement);
        EXPECT_EQ(Dlg.Items[5], c.Expected);
    }
    Dlg.Caption = "Wapening fyk";
    Dlg.ReplaceText(0, "fyk", "fsrep");
    EXPECT_EQ(Dlg.Caption, "Wapening fsrep");
}

TEST_F(DialogItemHostTest, TextHookFillsTheItemsOfTheSetFromTheGroup)
{
    LoadTable("0\t129\tGeen getal.\t\t\tNot a number.\n"
              "291\t0\tKnoop\tNoeud\tKnoten\tNode\n"
              "291\t1\tOK\tOK\tOK\tOK\n"
              "291\t2\tAnnuleer\tAnnuler\tAbbrechen\tCancel\n"
              "291\t3\tX-coordinaat\n"
              "292\t1\tAnder\n");
    Dlg.Items = {{1, "ok"}, {2, "cancel"}, {3, "x"}, {4, "layout"}, {5, "keeps"}};
    CurrentLanguage = lngEnglish;
    DialogTextItems = MakeDialogItemSet({0, 1, 2, 3, 4});
    Dlg.SetTaalStrings(291);
    EXPECT_EQ(Dlg.Caption, "Node");
    EXPECT_TRUE(Dlg.CaptionMarked);
    EXPECT_EQ(Dlg.Items[1], "OK");
    EXPECT_EQ(Dlg.Items[2], "Cancel");
    EXPECT_EQ(Dlg.Items[3], "") << "a language the line lacks gives an empty text";
    EXPECT_EQ(Dlg.Items[4], "") << "a number the group lacks gives an empty text";
    EXPECT_EQ(Dlg.Items[5], "keeps");
    EXPECT_EQ(Dlg.ProgramSet, (std::set<int>{1, 2, 3, 4}));

    TTextDialog other;
    other.Caption = "Layout";
    other.Items = {{1, "x"}};
    CurrentLanguage = lngDutch;
    DialogTextItems = MakeDialogItemSet({1});
    other.SetTaalStrings(291);
    EXPECT_EQ(other.Caption, "Layout") << "without 0 in the set the caption stays";
    EXPECT_FALSE(other.CaptionMarked);
    EXPECT_EQ(other.Items[1], "OK");

    DialogTextItems = MakeDialogItemSet({0});
    other.SetTaalStrings(292);
    EXPECT_EQ(other.Caption, "") << "a group without a caption text empties the caption";
}

TEST_F(DialogItemHostTest, UnitHookShowsTheCurrentLabels)
{
    Dlg.Items = {{4, "@10001"}, {5, "@10011"}, {6, "@10041"}, {7, "@10001"}, {8, "@99999"}, {9, ""}};
    DialogUnitItems = MakeDialogItemSet({4, 5, 6, 8, 9});
    Dlg.SetEenhedenItems();
    EXPECT_EQ(Dlg.Items[4], "cm");
    EXPECT_EQ(Dlg.Items[5], "kN");
    EXPECT_EQ(Dlg.Items[6], "N/mm²");
    EXPECT_EQ(Dlg.Items[7], "@10001") << "not in the set";
    EXPECT_EQ(Dlg.Items[8], "@99999") << "no quantity code: the item keeps its text";
    EXPECT_EQ(Dlg.Items[9], "");

    UnitTable[1].Choice = 3; // m
    LoadUnitLabels();
    Dlg.SetEenhedenItems();
    EXPECT_EQ(Dlg.Items[4], "cm") << "the code is gone after the first run";
}

} // namespace
} // namespace veltrik
