#include "model/ResultCaptions.h"

#include <algorithm>
#include <cctype>

#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"

namespace veltrik {

namespace {

struct TStandIn {
    int Number;
    const char* Text;
};
// English stand-ins for the main window's texts, while no main window supplies its language.
constexpr TStandIn kStandIns[] = {
    {444, "ULS"},          {459, "SLS"},        {168, "fundamental"},  {169, "characteristic"},
    {170, "quasi-permanent"}, {569, "seismic"}, {883, "fire"},         {445, "rare"},
    {446, "quasi-permanent"}, {447, "ULS"},     {448, "SLS CH"},       {449, "SLS QP"},
    {450, "ULS AE"},       {782, "SLS FR"},     {882, "ULS FI"},       {451, "SLS CH"},
    {452, "SLS QP"},       {1089, "STR"},       {1090, "SERV"},        {1091, "Strength"},
    {1092, "Service"},     {1093, "combination"}, {1094, "EXTR"},      {1095, "Extraordinary"},
};
// "frequent" shares text 168 with "fundamental" in the long captions; its stand-in tells them apart.
constexpr int kFrequentStandIn = -168;

std::string Text(int number)
{
    if (number == kFrequentStandIn) {
        const std::string t = MainWindowLink().GetMessageText(168);
        return t.empty() ? "frequent" : t;
    }
    std::string t = MainWindowLink().GetMessageText(number);
    if (!t.empty())
        return t;
    for (const TStandIn& s : kStandIns)
        if (s.Number == number)
            return s.Text;
    return {};
}

enum TFamily { E, N, A };

TFamily FamilyOf(uint8_t CodeId)
{
    if (CodeId == 1)
        return N;
    if (CodeId == 5 || CodeId == 14)
        return A;
    return E;
}

// The short captions of the generated combinations; where two give the same text (448 and 451, 449 and
// 452), the first one is taken.
constexpr int kShortCaptions[] = {447, 448, 449, 450, 782, 882, 451, 452, 1089, 1090, 1094};
// The language columns of the text table.
constexpr int kLanguageColumns = 10;

std::string StandIn(int number)
{
    for (const TStandIn& s : kStandIns)
        if (s.Number == number)
            return s.Text;
    return {};
}

// The number after Caption and a blank in Name; 0 when Name is not so made.
int32_t NumberAfter(const std::string& Name, const std::string& Caption)
{
    if (Caption.empty() || Name.size() < Caption.size() + 2 || Name.compare(0, Caption.size(), Caption) != 0 ||
        Name[Caption.size()] != ' ')
        return 0;
    const std::string digits = Name.substr(Caption.size() + 1);
    constexpr size_t kMostDigits = 9;
    if (digits.size() > kMostDigits || digits[0] == '0' ||
        !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c) != 0; }))
        return 0;
    return static_cast<int32_t>(std::stol(digits));
}

struct TGeneratedName {
    int Caption = 0; // the text number of the caption
    int32_t Number = 0;
};

// The longest caption that makes Name, so that "UGT AC 2" is not taken for "UGT" with "AC 2".
TGeneratedName ParseGeneratedName(const std::string& Name)
{
    TGeneratedName found;
    if (Name.empty() || std::isdigit(static_cast<unsigned char>(Name.back())) == 0)
        return found;
    size_t foundLength = 0;
    const auto take = [&](int caption, const std::string& text) {
        const int32_t n = NumberAfter(Name, text);
        if (n > 0 && text.size() > foundLength) {
            found = {caption, n};
            foundLength = text.size();
        }
    };
    for (int caption : kShortCaptions) {
        take(caption, StandIn(caption));
        for (int column = 1; column <= kLanguageColumns; ++column)
            take(caption, GetLanguageText(0, caption, column));
    }
    return found;
}

} // namespace

int32_t GeneratedCombinationNumber(const std::string& Name)
{
    return ParseGeneratedName(Name).Number;
}

std::string GeneratedCombinationNameNow(const std::string& Name)
{
    const TGeneratedName g = ParseGeneratedName(Name);
    if (g.Number == 0)
        return Name;
    return Text(g.Caption) + " " + std::to_string(g.Number);
}

void GetResultCaption(int32_t Kind, uint8_t CodeId, std::string& S, bool Short)
{
    const TFamily f = FamilyOf(CodeId);
    const auto two = [](int a, int b) { return Text(a) + " " + Text(b); };
    if (Short) {
        switch (Kind) {
        case 1: S = Text(f == A ? 1089 : 447); return;
        case 2: S = Text(f == A ? 1090 : f == N ? 451 : 448); return;
        case 3: if (f != A) S = Text(f == N ? 452 : 449); return;
        case 4: if (f != A) S = Text(450); return;
        case 5: if (f != A) S = Text(782); return;
        case 6: S = Text(f == A ? 1094 : 882); return;
        default: return;
        }
    }
    switch (Kind) {
    case 1: S = f == A ? two(1091, 1093) : two(444, 168); return;
    case 2: S = f == A ? two(1092, 1093) : two(459, f == N ? 445 : 169); return;
    case 3: if (f != A) S = two(459, f == N ? 446 : 170); return;
    case 4: if (f != A) S = two(444, 569); return;
    case 5: if (f != A) S = two(459, kFrequentStandIn); return;
    case 6: S = f == A ? two(1095, 1093) : two(444, 883); return;
    case 11: S = Text(f == A ? 1091 : 168); return;
    case 12: S = Text(f == A ? 1092 : f == N ? 445 : 169); return;
    case 13: if (f != A) S = Text(f == N ? 446 : 170); return;
    case 14: if (f != A) S = Text(569); return;
    case 15: if (f != A) S = Text(kFrequentStandIn); return;
    case 16: S = Text(f == A ? 1095 : 883); return;
    default: return;
    }
}

std::string ResultCaption(int32_t Kind, uint8_t CodeId, bool Short)
{
    std::string s;
    GetResultCaption(Kind, CodeId, s, Short);
    return s;
}

} // namespace veltrik
