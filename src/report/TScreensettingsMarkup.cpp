// The mark-up of message lines: language texts, values in the user's units and formats with arguments.

#include "report/TScreensettings.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/Errors.h"
#include "base/FormatText.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"

namespace veltrik {

namespace {

constexpr char kTab = '\t';

// A decimal integer as the number parser reads it: optional blanks and sign, then digits only.
int StrictDecimal(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    if (i >= text.size())
        throw EConvertError("'" + text + "' is not a valid integer value");
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])) || value > INT32_MAX)
            throw EConvertError("'" + text + "' is not a valid integer value");
        value = value * 10 + (text[i] - '0');
    }
    value = negative ? -value : value;
    if (value > INT32_MAX || value < INT32_MIN)
        throw EConvertError("'" + text + "' is not a valid integer value");
    return static_cast<int>(value);
}

// "$" followed by exactly eight hexadecimal digits.
uint32_t HexWord(const std::string& text)
{
    if (text.size() != 9 || text[0] != '$')
        throw EConvertError("'" + text + "' is not a valid integer value");
    uint32_t value = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[i])));
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            throw EConvertError("'" + text + "' is not a valid integer value");
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

struct TTagged {
    std::string Before, Inner, After;
};

// Splits Text at the first StartTag and the first EndTag.
TTagged ExtractTaggedText(const std::string& Text, const std::string& StartTag, const std::string& EndTag)
{
    TTagged t;
    const size_t start = Text.find(StartTag);
    const size_t end = Text.find(EndTag);
    if (start == std::string::npos || end == std::string::npos || end < start + StartTag.size()) {
        // Outside the grammar: the writers always close their tags. Taken as plain text.
        t.Before = Text;
        return t;
    }
    t.Before = Text.substr(0, start);
    t.Inner = Text.substr(start + StartTag.size(), end - start - StartTag.size());
    t.After = Text.substr(end + EndTag.size());
    return t;
}

bool HasTagged(const std::string& Text, const std::string& StartTag, const std::string& EndTag)
{
    const size_t start = Text.find(StartTag);
    const size_t end = Text.find(EndTag);
    return start != std::string::npos && end != std::string::npos && end >= start + StartTag.size();
}

// The text before the first TAB, removed from Text with the TAB; without a TAB the whole text.
std::string TakeTabField(std::string& Text)
{
    const size_t tab = Text.find(kTab);
    std::string field;
    if (tab == std::string::npos) {
        field.swap(Text);
        return field;
    }
    field = Text.substr(0, tab);
    Text.erase(0, tab + 1);
    return field;
}

std::string ExpandTextTags(std::string text)
{
    while (HasTagged(text, "[STR]", "[\\STR]")) {
        const TTagged t = ExtractTaggedText(text, "[STR]", "[\\STR]");
        const int number = StrictDecimal(t.Inner);
        text = t.Before + GetLanguageText(0, number, CurrentLanguage) + t.After;
    }
    return text;
}

std::string ExpandUnitTags(std::string text)
{
    while (HasTagged(text, "[EENH", "[\\EENH]")) {
        const TTagged t = ExtractTaggedText(text, "[EENH", "[\\EENH]");
        const int kind = StrictDecimal(t.Inner.substr(0, 2));
        const bool withLabel = t.Inner.size() > 2 && t.Inner[2] == 'A';
        const size_t valueAt = withLabel ? 4 : 3; // after "kkA]" or "kk]"
        const std::string valueText = t.Inner.size() > valueAt ? t.Inner.substr(valueAt) : std::string();
        const QuantityCode code = kFirstQuantityCode + kind;
        std::string shown = FormatQuantity(code, DecodeMarkupValue(valueText));
        if (withLabel && kind >= 0 && kind < kUnitEntryCount)
            shown += " " + UnitTable[static_cast<size_t>(kind)].Label;
        text = t.Before + shown + t.After;
    }
    return text;
}

// Argument i of n passes through n - i more formatting steps, each of which halves its percent signs: it
// goes in with every "%" written 2^(n - i) times, so that it comes out as it was written.
std::string ProtectPercents(const std::string& Argument, int Steps)
{
    if (Argument.find('%') == std::string::npos || Steps <= 0)
        return Argument;
    const std::string percents(size_t{1} << Steps, '%');
    std::string out;
    for (const char c : Argument) {
        if (c == '%')
            out += percents;
        else
            out += c;
    }
    return out;
}

std::string ExpandMarkupOrThrow(const std::string& Line)
{
    std::string text = Line;
    while (HasTagged(text, "[FRM", "[\\FRM]")) {
        const TTagged t = ExtractTaggedText(text, "[FRM", "[\\FRM]");
        const int count = StrictDecimal(t.Inner.substr(0, 1));
        if (count < 1 || count > 9)
            throw EConvertError("'" + t.Inner.substr(0, 1) + "' is not a valid argument count");
        std::string rest = t.Inner.size() > 2 ? t.Inner.substr(2) : std::string(); // after "n]"
        std::string format = ExpandTextTags(TakeTabField(rest));
        for (int i = 1; i <= count; ++i) {
            const std::string argument = i < count ? TakeTabField(rest) : rest;
            format = FormatOneString(format, ProtectPercents(ExpandUnitTags(ExpandTextTags(argument)), count - i));
        }
        text = t.Before + format + t.After;
    }
    return ExpandUnitTags(ExpandTextTags(text));
}

} // namespace

std::string TScreensettings::ExpandMarkup(const std::string& Line)
{
    // The lines are shown while a window paints: a line that cannot be expanded is shown as it is stored
    // rather than stopping the paint.
    try {
        return ExpandMarkupOrThrow(Line);
    } catch (...) {
        return Line;
    }
}

std::string EncodeMarkupValue(double Value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &Value, sizeof bits);
    char buffer[20];
    std::snprintf(buffer, sizeof buffer, "$%08X%08X", static_cast<unsigned>(bits & 0xFFFFFFFFu),
                  static_cast<unsigned>(bits >> 32));
    return buffer;
}

double DecodeMarkupValue(const std::string& Text)
{
    const uint32_t low = HexWord(Text.substr(0, 9));
    const uint32_t high = HexWord("$" + (Text.size() > 9 ? Text.substr(9, 8) : std::string()));
    const uint64_t bits = (static_cast<uint64_t>(high) << 32) | low;
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace veltrik
