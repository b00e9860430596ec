#include "codes/CheckKindLabels.h"

#include <string>

#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "codes/LocalAxisNames.h"
#include "codes/SteelCheckTextsEC3Env.h"

namespace veltrik {

namespace {

std::string& Label(int k)
{
    return SteelCheckTexts.CheckKindLabels[k];
}

// A label text with two string places: the first filled, then the second (whose percent sign the text
// doubles).
std::string FormatTwo(const std::string& fmt, const std::string& a, const std::string& b)
{
    return FormatOneString(FormatOneString(fmt, a), b);
}

} // namespace

void BuildCheckKindLabels(bool Steel, bool Section)
{
    const std::string y = LocalAxisName(1), z = LocalAxisName(2);
    if (Steel && Section) {
        for (int k = 1; k <= 11; ++k)
            Label(k) = GetIndexedText(413, 10 + k);
        Label(3) = FormatOneString(Label(3), y);
        Label(4) = FormatOneString(Label(4), z);
        Label(5) = FormatOneString(Label(5), z);
        Label(6) = FormatOneString(Label(6), y);
        Label(7) = FormatTwo(Label(7), y, z);
        Label(8) = FormatTwo(Label(8), z, y);
        Label(9) = FormatOneString(GetIndexedText(413, 30), y);
        Label(10) = FormatTwo(GetIndexedText(413, 31), y, z);
        return;
    }
    if (Steel) {
        for (int k = 1; k <= 5; ++k)
            Label(k) = GetIndexedText(414, k);
        Label(1) = FormatOneString(Label(1), y);
        Label(2) = FormatOneString(Label(2), z);
        return;
    }
    if (Section) {
        for (int k = 1; k <= 7; ++k)
            Label(k) = GetIndexedText(415, 10 + k);
        Label(4) = FormatOneString(Label(4), z);
        Label(5) = FormatOneString(Label(5), y);
        Label(3) = FormatOneString(GetIndexedText(415, 30), y);
        return;
    }
    Label(1) = GetIndexedText(416, 11);
    Label(2) = GetIndexedText(416, 12);
}

} // namespace veltrik
