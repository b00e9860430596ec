#include "model/ResultCaptions.h"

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

} // namespace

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
