#include <gtest/gtest.h>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "model/ResultCaptions.h"

namespace veltrik {
namespace {

// The main window's texts, each its number in brackets, so that a caption shows which texts it joins.
struct TNumberedTexts : IMainWindowLink {
    TNumberedTexts() { SetMainWindowLink(this); }
    ~TNumberedTexts() override { SetMainWindowLink(nullptr); }
    std::string GetMessageText(int number) override { return "[" + std::to_string(number) + "]"; }
};

TEST(ResultCaptions, LongAndShortCaptionsOfTheThreeFamilies)
{
    TNumberedTexts texts;
    struct TCase {
        int32_t Kind;
        bool Short;
        const char* E; // code id 10 (any other than 1, 5, 14)
        const char* N; // code id 1
        const char* A; // code ids 5 and 14; "=" keeps the text given
    };
    const TCase cases[] = {
        {1, false, "[444] [168]", "[444] [168]", "[1091] [1093]"},
        {2, false, "[459] [169]", "[459] [445]", "[1092] [1093]"},
        {3, false, "[459] [170]", "[459] [446]", "="},
        {4, false, "[444] [569]", "[444] [569]", "="},
        {5, false, "[459] [168]", "[459] [168]", "="},
        {6, false, "[444] [883]", "[444] [883]", "[1095] [1093]"},
        {11, false, "[168]", "[168]", "[1091]"},
        {12, false, "[169]", "[445]", "[1092]"},
        {13, false, "[170]", "[446]", "="},
        {14, false, "[569]", "[569]", "="},
        {15, false, "[168]", "[168]", "="},
        {16, false, "[883]", "[883]", "[1095]"},
        {1, true, "[447]", "[447]", "[1089]"},
        {2, true, "[448]", "[451]", "[1090]"},
        {3, true, "[449]", "[452]", "="},
        {4, true, "[450]", "[450]", "="},
        {5, true, "[782]", "[782]", "="},
        {6, true, "[882]", "[882]", "[1094]"},
        {7, false, "=", "=", "="},
        {0, true, "=", "=", "="},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Kind) + (c.Short ? " short" : " long"));
        for (auto [code, expected] : {std::pair{uint8_t{10}, c.E}, {uint8_t{0}, c.E}, {uint8_t{1}, c.N},
                                      {uint8_t{5}, c.A}, {uint8_t{14}, c.A}}) {
            std::string s = "given";
            GetResultCaption(c.Kind, code, s, c.Short);
            EXPECT_EQ(s, std::string(expected) == "=" ? "given" : expected) << int(code);
        }
    }
}

// The main window's texts in the language in force, as the program's main window gives them.
struct TLanguageTexts : IMainWindowLink {
    TLanguageTexts()
    {
        SetMainWindowLink(this);
        LanguageTableFileName = DefaultLanguageTableFileName();
        Loaded = LoadLanguageTable();
    }
    ~TLanguageTexts() override
    {
        SetMainWindowLink(nullptr);
        ResetLanguageTable();
        CurrentLanguage = lngEnglish;
    }
    std::string GetMessageText(int number) override { return GetLanguageText(0, number, CurrentLanguage); }
    bool Loaded = false;
};

// A name the generation gives, in any of the program's languages, is told from a name the engineer typed;
// it follows the language in force with its number, a typed one stays as typed.
TEST(ResultCaptions, GeneratedCombinationNamesInEveryLanguageFollowTheLanguageInForce)
{
    TLanguageTexts texts;
    ASSERT_TRUE(texts.Loaded);
    struct TCase {
        const char* Name;
        int32_t Number;       // 0: typed
        const char* English;  // the name in English mode
        const char* Dutch;    // the name in Dutch mode
    };
    const TCase cases[] = {
        {"UGT 3", 3, "ULS 3", "UGT 3"},
        {"ULS 12", 12, "ULS 12", "UGT 12"},
        {"GGT ZC 1", 1, "SLS CH 1", "GGT ZC 1"},
        {"SLS CH 2", 2, "SLS CH 2", "GGT ZC 2"},
        {"GGT QP 4", 4, "SLS QP 4", "GGT QP 4"},
        {"UGT AC 2", 2, "ULS AE 2", "UGT AC 2"},  // not "UGT" with "AC 2"
        {"GGT FC 7", 7, "SLS FR 7", "GGT FC 7"},
        {"STR 5", 5, "STR 5", "STR 5"},           // ASCE 7-10 strength rules
        {"ULS", 0, "ULS", "ULS"},
        {"ULS 0", 0, "ULS 0", "ULS 0"},
        {"ULS 01", 0, "ULS 01", "ULS 01"},
        {"ULS 1a", 0, "ULS 1a", "ULS 1a"},
        {"ULS  1", 0, "ULS  1", "ULS  1"},
        {"My ULS 1", 0, "My ULS 1", "My ULS 1"},
        {"uls 1", 0, "uls 1", "uls 1"},
        {"Imposed load", 0, "Imposed load", "Imposed load"},
        {"Wind 1", 0, "Wind 1", "Wind 1"},
        {"", 0, "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(GeneratedCombinationNumber(c.Name), c.Number);
        CurrentLanguage = lngEnglish;
        EXPECT_EQ(GeneratedCombinationNameNow(c.Name), c.English);
        CurrentLanguage = lngDutch;
        EXPECT_EQ(GeneratedCombinationNameNow(c.Name), c.Dutch);
    }
}

} // namespace
} // namespace veltrik
