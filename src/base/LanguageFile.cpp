#include "base/LanguageFile.h"

#include <filesystem>
#include <sstream>

#include "platform/Messages.h"
#include "platform/TextEncoding.h"

namespace veltrik {

std::string TVertaling::TextOrEnglish(int language) const
{
    constexpr int english = 4; // the English column, in the program's files and the plug-ins' alike
    if (!Text(language).empty())
        return Text(language);
    if (!Text(english).empty())
        return Text(english);
    for (int l = language - 1; l >= 1; --l)
        if (!Text(l).empty())
            return Text(l);
    return {};
}

namespace {

constexpr int EndOfFile = -1;
constexpr int EndOfLine = -2; // CR, LF or CR LF, consumed whole

// Reads the next byte, folding the line ends into EndOfLine.
int NextChar(TLanguageFileReader& f)
{
    const int c = f.Get();
    if (c == '\r') {
        if (f.Peek() == '\n')
            f.Get();
        return EndOfLine;
    }
    if (c == '\n')
        return EndOfLine;
    return c;
}

enum class TStop { Separator, Line, File };

// Reads up to a stop: a TAB (not for text 10, which runs to the line end), a '|' (the key only), the line end
// or the end of the file. Every field stops at the line end, the name too: a name running on would swallow
// the next line.
TStop ReadField(TLanguageFileReader& f, std::string& field, bool isKey, bool stopAtTab)
{
    std::string bytes;
    TStop stop = TStop::File;
    for (;;) {
        const int c = NextChar(f);
        if (c == EndOfFile) {
            stop = TStop::File;
            break;
        }
        if (c == EndOfLine) {
            stop = TStop::Line;
            break;
        }
        if ((stopAtTab && c == '\t') || (isKey && c == '|')) {
            stop = TStop::Separator;
            break;
        }
        bytes += static_cast<char>(c);
    }
    field = FileBytesToUtf8(bytes);
    return stop;
}

std::string Unstar(const std::string& s)
{
    return s == "*" ? std::string() : s;
}
std::string Star(const std::string& s)
{
    return s.empty() ? std::string("*") : s;
}

bool ParseInteger(const std::string& s, int& value)
{
    if (s.empty())
        return false;
    size_t used = 0;
    try {
        value = std::stoi(s, &used);
    } catch (...) {
        return false;
    }
    return used == s.size() && s.find_first_of(" \t") == std::string::npos;
}

std::string StripLineEnd(std::string s)
{
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n'))
        s.pop_back();
    return s;
}

} // namespace

bool FileExists(const std::string& name)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(name, ec);
}

bool TLanguageFileReader::Open(const std::string& fileName)
{
    Close();
    std::ifstream in(fileName, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream all;
    all << in.rdbuf();
    if (in.bad())
        return false;
    FData = all.str();
    FPos = 0;
    FOpen = true;
    return true;
}

void TLanguageFileReader::Close()
{
    FData.clear();
    FPos = 0;
    FOpen = false;
}

int TLanguageFileReader::Get()
{
    return Eof() ? EndOfFile : static_cast<unsigned char>(FData[FPos++]);
}

void TLanguageFileReader::SkipLines(int count)
{
    for (int i = 0; i < count && !Eof(); ++i) {
        int c;
        do {
            c = NextChar(*this);
        } while (c != EndOfLine && c != EndOfFile);
    }
}

TVertaling ReadLanguageFileLine(TLanguageFileReader& f, bool& complete)
{
    TVertaling e;
    complete = true;
    TStop stop = ReadField(f, e.Key, true, true);
    if (stop == TStop::Line) {
        complete = false;
        return e;
    }
    if (stop == TStop::File)
        return e;
    stop = ReadField(f, e.Name, false, true);
    if (stop != TStop::Separator) {
        complete = stop != TStop::Line;
        return e;
    }
    stop = ReadField(f, e.Kind, false, true);
    for (int i = 0; i < 9 && stop == TStop::Separator; ++i) {
        stop = ReadField(f, e.Texts[static_cast<size_t>(i)], false, true);
        e.Texts[static_cast<size_t>(i)] = Unstar(e.Texts[static_cast<size_t>(i)]);
    }
    if (stop == TStop::Separator) {
        stop = ReadField(f, e.Texts[9], false, false); // text 10 runs to the line end, TABs and all
        e.Texts[9] = Unstar(e.Texts[9]);
        return e;
    }
    complete = stop != TStop::Line;
    return e;
}

TVertaling ReadLanguageEntry(TLanguageFileReader& f)
{
    bool complete = false;
    return ReadLanguageFileLine(f, complete);
}

bool SeekLanguageSection(TLanguageFileReader& f, const std::string& fileName, int lineNr, const std::string& key)
{
    if (lineNr != -1 && f.Open(fileName)) {
        f.SkipLines(lineNr - 1);
        if (ReadLanguageEntry(f).Key == key)
            return true;
    }
    if (!f.Open(fileName)) {
        ShowMessage("Problem while trying to acces translationfile");
        return false;
    }
    while (!f.Eof())
        if (ReadLanguageEntry(f).Key == key)
            return true;
    return false;
}

void ReadLanguageFileString(const std::string& fileName, int nr, int lang, std::string& s)
{
    s.clear();
    if (!FileExists(fileName)) {
        ShowMessage("Language file does not exist.");
        return;
    }
    TLanguageFileReader f;
    if (!SeekLanguageSection(f, fileName, -1, "Strings"))
        return;
    while (!f.Eof()) {
        const TVertaling e = ReadLanguageEntry(f);
        int number = 0;
        if (!ParseInteger(e.Name, number)) {
            ShowMessage("Language file is invalid.");
            s.clear();
            return;
        }
        if (number == nr) {
            s = lang >= 1 && lang <= 10 ? e.Text(lang) : std::string();
            return;
        }
    }
}

std::string LanguageIndexFileName(const std::string& languageFileName)
{
    return std::filesystem::path(languageFileName).replace_extension(".ind").string();
}

int ReadLanguageIndex(const std::string& languageFileName, const std::string& windowName)
{
    std::ifstream in(LanguageIndexFileName(languageFileName), std::ios::binary);
    std::string name, line;
    while (std::getline(in, name)) {
        if (!std::getline(in, line))
            line.clear();
        if (StripLineEnd(name) != windowName)
            continue;
        int nr = -1;
        return ParseInteger(StripLineEnd(line), nr) ? nr : -1;
    }
    return -1;
}

void WriteLanguageFileLine(std::ostream& out, const TVertaling& e, bool complete)
{
    if (complete) {
        out << e.Key << '|' << e.Name << '\t' << e.Kind << '\t';
        for (size_t i = 0; i < 9; ++i)
            out << Star(e.Texts[i]) << '\t';
        out << Star(e.Texts[9]) << "\r\n";
        return;
    }
    out << e.Key << '\t';
    if (!e.Name.empty())
        out << e.Name << '\t';
    if (!e.Kind.empty())
        out << e.Kind << '\t';
    for (size_t i = 0; i < 9; ++i)
        if (!e.Texts[i].empty())
            out << e.Texts[i] << '\t';
    if (!e.Texts[9].empty())
        out << e.Texts[9] << "\r\n";
    out << "\r\n";
}

std::string LanguageTempFileName(const std::string& languageFileName)
{
    return (std::filesystem::path(languageFileName).parent_path() / "TaalStr.Tmp").string();
}

void RemoveLanguageSection(const std::string& fileName, std::vector<TVertaling>& list, const std::string& key)
{
    std::ofstream out(LanguageTempFileName(fileName), std::ios::binary | std::ios::trunc);
    TLanguageFileReader f;
    if (!FileExists(fileName) || !f.Open(fileName))
        return;
    while (!f.Eof()) {
        bool complete = false;
        const TVertaling e = ReadLanguageFileLine(f, complete);
        if (!complete)
            WriteLanguageFileLine(out, e, false);
        else if (!e.Key.empty() && e.Key != key)
            WriteLanguageFileLine(out, e, true);
        else if (e.Key == key && !e.Name.empty())
            list.push_back(e);
    }
}

} // namespace veltrik
