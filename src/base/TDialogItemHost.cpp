#include "base/TDialogItemHost.h"

#include "base/DialogItems.h"
#include "base/LanguageTable.h"
#include "base/NumberFieldText.h"

namespace veltrik {

namespace {

constexpr int kMarkerParameters = 4;        // ^0 to ^3 take a parameter; ^4 to ^9 stand for nothing
constexpr double kSmallestPositive = 0.001; // what the positive checks accept as more than zero
constexpr double kZeroTolerance = -1e-9;    // a typed zero that came out a hair below it still passes
constexpr std::size_t kUnitCodeLength = 5;  // "@10001": the code follows the first character

// The length of the UTF-8 character that starts with Lead (1 for a stray continuation byte).
std::size_t CharLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// One pass from left to right over the item's own text; the parameters are copied, never scanned, so
// a caret inside a parameter cannot start another replacement and the pass always ends.
std::string ExpandMarkers(const std::string& text, const std::string (&params)[kMarkerParameters])
{
    std::string result;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '^') {
            result += text[i++];
            continue;
        }
        ++i;
        std::string marker;
        if (i < text.size()) {
            const std::size_t n = std::min(CharLength(static_cast<unsigned char>(text[i])), text.size() - i);
            marker = text.substr(i, n);
            i += n;
        }
        const int index = TextToInteger(marker); // a non-digit or no character at all reads as 0
        if (index >= 0 && index < kMarkerParameters)
            result += params[index];
    }
    return result;
}

} // namespace

void TDialogItemHost::SetAnIItem(int itemNr, int value)
{
    SetATItem(itemNr, IntToTextWidth(value));
}

void TDialogItemHost::GetAnIItem(int itemNr, int& value) const
{
    std::string text;
    GetATItem(itemNr, text);
    value = TextToInteger(text);
}

void TDialogItemHost::SetARItemE(int itemNr, QuantityCode code, double value)
{
    SetATItem(itemNr, FormatQuantityShort(code, value));
}

void TDialogItemHost::GetARItemE(int itemNr, QuantityCode code, double& value) const
{
    std::string text;
    GetATItem(itemNr, text);
    value = TextToQuantity(code, text);
}

std::string TDialogItemHost::ItemOrCaptionText(int itemNr) const
{
    if (itemNr == 0)
        return DialogCaption();
    std::string text;
    GetATItem(itemNr, text);
    return text;
}

// Item 0 is the caption; writing it does not mark the dialog (only SetTaalStrings does).
void TDialogItemHost::SetItemOrCaptionText(int itemNr, const std::string& text)
{
    if (itemNr == 0)
        SetDialogCaption(text);
    else
        SetATItem(itemNr, text);
}

void TDialogItemHost::ParamText(int itemNr, const std::string& p0, const std::string& p1, const std::string& p2,
                                const std::string& p3)
{
    const std::string params[kMarkerParameters] = {p0, p1, p2, p3};
    SetItemOrCaptionText(itemNr, ExpandMarkers(ItemOrCaptionText(itemNr), params));
}

void TDialogItemHost::ReplaceText(int itemNr, const std::string& find, const std::string& replacement)
{
    if (find.empty())
        return;
    std::string text = ItemOrCaptionText(itemNr);
    if (replacement.find(find) != std::string::npos) {
        // Searching again from the start would find the replacement itself for ever: replace each
        // occurrence of the text as it stands once.
        for (std::size_t p = text.find(find); p != std::string::npos; p = text.find(find, p + replacement.size()))
            text.replace(p, find.size(), replacement);
    } else {
        // Searching again from the start also catches an occurrence that a replacement forms with
        // its neighbours.
        for (std::size_t p = text.find(find); p != std::string::npos; p = text.find(find))
            text.replace(p, find.size(), replacement);
    }
    SetItemOrCaptionText(itemNr, text);
}

template <typename Passes> bool TDialogItemHost::CheckItems(int first, int last, int& badItem, Passes passes) const
{
    badItem = 0;
    for (int n = first; n <= last; ++n) {
        std::string text;
        GetATItem(n, text);
        if (!passes(text)) {
            badItem = n;
            return false;
        }
    }
    return true;
}

bool TDialogItemHost::checkInteger(int first, int last, int& badItem) const
{
    return CheckItems(first, last, badItem, [](const std::string& s) { return IsIntegerText(s); });
}

bool TDialogItemHost::checkPosInteger(int first, int last, int& badItem) const
{
    return CheckItems(first, last, badItem,
                      [](const std::string& s) { return IsIntegerText(s) && TextToInteger(s) >= kSmallestPositive; });
}

bool TDialogItemHost::checkReal(int first, int last, int& badItem) const
{
    return CheckItems(first, last, badItem, [](const std::string& s) { return IsRealTextShort(s); });
}

bool TDialogItemHost::checkPosReal(int first, int last, int& badItem) const
{
    return CheckItems(first, last, badItem, [](const std::string& s) {
        return IsRealTextShort(s) && TextToRealShort(s) >= kSmallestPositive;
    });
}

bool TDialogItemHost::checkPosorZeroReal(int first, int last, int& badItem) const
{
    return CheckItems(first, last, badItem,
                      [](const std::string& s) { return IsRealTextShort(s) && TextToRealShort(s) >= kZeroTolerance; });
}

void TDialogItemHost::SetTaalStrings(int group)
{
    if (DialogTextItems.test(0)) {
        MarkDialogTextSet();
        SetDialogCaption(GetLanguageText(group, 0, CurrentLanguage));
    }
    for (int n = 1; n <= kMaxDialogItem; ++n)
        if (DialogTextItems.test(static_cast<std::size_t>(n)))
            SetATItem(n, GetLanguageText(group, n, CurrentLanguage));
}

void TDialogItemHost::SetEenhedenItems()
{
    for (int n = 1; n <= kMaxDialogItem; ++n) {
        if (!DialogUnitItems.test(static_cast<std::size_t>(n)))
            continue;
        std::string text;
        GetATItem(n, text);
        const int code = TextToInteger(text.substr(std::min<std::size_t>(1, text.size()), kUnitCodeLength));
        // An item that holds no unit code (already a label, or a layout mistake) keeps its text rather
        // than reading outside the unit table.
        if (code < kFirstQuantityCode || code > kLastQuantityCode)
            continue;
        SetATItem(n, UnitTable[static_cast<std::size_t>(code - kFirstQuantityCode)].Label);
    }
}

} // namespace veltrik
