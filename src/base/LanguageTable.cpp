#include "base/LanguageTable.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>

#include "base/NumberFieldText.h"
#include "base/ShortString.h"
#include "base/UnitLists.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/TextEncoding.h"

namespace veltrik {

std::string ApplyEditionName(const std::string& Text)
{
    constexpr std::string_view edition = "Halbek";
    std::string s = Text;
    for (const std::string_view name : {std::string_view("Veltrik"), std::string_view("veltrik")})
        for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + edition.size()))
            s.replace(at, name.size(), edition);
    return s;
}

int CurrentLanguage = lngEnglish;
std::vector<std::string> LanguageTable;
std::string LanguageTableFileName;
std::string MessageBuffer;

namespace {

constexpr char kTab = '\t';
constexpr int kDefaultBeep = 5;

// A field of the file: an optional sign and at least one digit, within 32 bits; anything else is 0.
int FieldToInteger(std::string_view field)
{
    return TextToInteger(std::string(field));
}

// The lines of the file; a line ends with CR LF, a lone CR or a lone LF, and the last one may end without.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '\r' && text[i] != '\n') {
            ++i;
            continue;
        }
        lines.emplace_back(text, start, i - start);
        i += (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ? 2 : 1;
        start = i;
    }
    if (start < text.size())
        lines.emplace_back(text, start);
    return lines;
}

// Text numbers that list × 50 + index gives for texts that later moved to a number of their own.
int RenumberedText(int64_t number)
{
    switch (number) {
    case 7572:
        return 13051;
    case 7574:
        return 13052;
    case 8167:
    case 8221:
        return 13053;
    case 16153:
    case 16354:
        return 13054;
    case 20801:
        return 13055;
    case 28025:
    case 28033:
        return 13056;
    case 25085: // the undo action of a generation of combinations
        return 35500;
    default:
        return static_cast<int>(number);
    }
}

bool PairLess(int g1, int n1, int g2, int n2)
{
    return g1 < g2 || (g1 == g2 && n1 < n2);
}

} // namespace

std::string DefaultLanguageTableFileName()
{
    return ProgramFolder() + "lang/Veltrik_strings.txt";
}

void ResetLanguageTable()
{
    CurrentLanguage = lngEnglish;
    LanguageTable.clear();
    LanguageTableFileName.clear();
    MessageBuffer.clear();
}

bool LoadLanguageTable()
{
    std::ifstream in(LanguageTableFileName, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad())
        return false;
    std::string text = bytes.str();
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(kByteOrderMark))
        text.erase(0, kByteOrderMark.size());
    std::vector<std::string> lines = SplitLines(text);
    // Decided per line, so that one line saved in the older code page spoils nothing else.
    for (std::string& line : lines)
        line = FileBytesToUtf8(line);
    LanguageTable = std::move(lines);
    return true;
}

void SplitLanguageLine(std::string& line, int& group, int& number)
{
    const std::size_t tab1 = line.find(kTab);
    const std::string_view view(line);
    group = FieldToInteger(view.substr(0, tab1));
    if (tab1 == std::string::npos) {
        number = 0;
        line.clear();
        return;
    }
    const std::size_t tab2 = line.find(kTab, tab1 + 1);
    number = FieldToInteger(view.substr(tab1 + 1, tab2 == std::string::npos ? std::string::npos : tab2 - tab1 - 1));
    if (tab2 == std::string::npos)
        line.clear();
    else
        line.erase(0, tab2 + 1);
}

std::string FindLanguageLine(int group, int number)
{
    int64_t low = 0;
    int64_t high = static_cast<int64_t>(LanguageTable.size()) - 1;
    while (low <= high) {
        const int64_t middle = (low + high) / 2;
        std::string rest = LanguageTable[static_cast<std::size_t>(middle)];
        int g = 0, n = 0;
        SplitLanguageLine(rest, g, n);
        if (g == group && n == number)
            return rest;
        if (PairLess(g, n, group, number))
            low = middle + 1;
        else
            high = middle - 1;
    }
    return std::string();
}

std::string GetTabField(const std::string& line, int n)
{
    if (n < 1)
        return std::string();
    std::size_t start = 0;
    for (int field = 1; field < n; ++field) {
        const std::size_t tab = line.find(kTab, start);
        if (tab == std::string::npos)
            return std::string();
        start = tab + 1;
    }
    const std::size_t end = line.find(kTab, start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string GetLanguageText(int group, int number, int language)
{
    const std::string rest = FindLanguageLine(group, number);
    if (rest.empty())
        return std::string();
    // The whole text: a message may well run past 255 characters.
    std::string text = GetTabField(rest, language);
    // A language's column without the text shows the English one: the Dutch design texts are no
    // stand-in for a reader of another language.
    if (text.empty() && language >= lngDutch && language <= lngPolish && language != lngEnglish)
        text = GetTabField(rest, lngEnglish);
    return text;
}

std::string GetCheckNoteText(int number, int language)
{
    if (!FindLanguageLine(kCheckNoteTextGroup, number).empty())
        return GetLanguageText(kCheckNoteTextGroup, number, language);
    return GetLanguageText(0, number, language);
}

std::string GetIndexedText(int listId, int index)
{
    const int64_t number = RenumberedText(static_cast<int64_t>(listId) * 50 + index);
    if (number < INT32_MIN || number > INT32_MAX)
        return std::string();
    return GetLanguageText(0, static_cast<int>(number), CurrentLanguage);
}

std::string LoadIndexedResText(int listId, int index)
{
    const int64_t number = static_cast<int64_t>(listId) * kTextsPerList + index;
    std::string text;
    if (number < INT32_MIN || number > INT32_MAX || !UnitListText(static_cast<int>(number), text))
        return std::string();
    return CutToChars(text);
}

int ShowErrorNr(int nr)
{
    if (nr > 0)
        MessageBuffer = GetLanguageText(0, nr, CurrentLanguage);
    SystemBeep(kDefaultBeep);
    return ShowMessageBox(MessageBuffer, "", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, nr > 0 ? nr : 0);
}

void SystemBeep(int /*beepType*/)
{
    MessageUi().Beep();
}

int CompareShortText(const std::string& a, const std::string& b)
{
    // std::string compares its chars as unsigned bytes, as a byte-wise comparison must.
    const int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace veltrik
