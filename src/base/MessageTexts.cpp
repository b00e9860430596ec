#include "base/MessageTexts.h"

#include "base/FormatText.h"
#include "base/LanguageTable.h"

#include <string>
#include <vector>

namespace veltrik {

namespace {

constexpr int kMessageTextGroup = -1;

} // namespace

std::string MessageText(int Number, const std::vector<std::string>& Arguments)
{
    std::string text;
    for (int language : {CurrentLanguage, static_cast<int>(lngEnglish), static_cast<int>(lngDutch)}) {
        text = GetLanguageText(kMessageTextGroup, Number, language);
        if (!text.empty())
            break;
    }
    if (text.empty()) {
        // A language file without the text (an old or edited one, or none read): the box still names what
        // the message is about, and its number tells which message it is.
        text = "[" + std::to_string(Number) + "]";
        for (const std::string& argument : Arguments)
            text += " " + argument;
        return text;
    }
    return Arguments.empty() ? text : FormatCheckedArguments(text, Arguments);
}

std::string MessageTextOr(int Number, const std::string& English, const std::vector<std::string>& Arguments)
{
    for (int language : {CurrentLanguage, static_cast<int>(lngEnglish), static_cast<int>(lngDutch)})
        if (!GetLanguageText(kMessageTextGroup, Number, language).empty())
            return MessageText(Number, Arguments);
    return Arguments.empty() ? English : FormatCheckedArguments(English, Arguments);
}

} // namespace veltrik
