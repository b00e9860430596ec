#include "platform/TIniFile.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <unordered_map>

#include <strings.h>
#include <sys/stat.h>

#include "platform/AtomicFile.h"
#include "platform/IniValues.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

constexpr size_t npos = std::string::npos;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Trim(std::string_view s)
{
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t'))
        ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t'))
        --e;
    return std::string(s.substr(b, e - b));
}

// The form in which SameText finds two texts equal.
std::string LowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// "[name]" with blanks allowed around the brackets and the name.
bool IsHeader(const std::string& line, std::string* name = nullptr)
{
    const std::string t = Trim(line);
    if (t.empty() || t[0] != '[')
        return false;
    if (name) {
        const size_t close = t.rfind(']');
        *name = Trim(std::string_view(t).substr(1, close == npos ? npos : close - 1));
    }
    return true;
}

// A key line: "key=value", or a bare word that counts as a key with an empty value. Blank lines and
// comments are no key lines.
bool SplitKeyLine(const std::string& line, std::string& key, std::string& value)
{
    const std::string t = Trim(line);
    if (t.empty() || t[0] == ';')
        return false;
    const size_t eq = t.find('=');
    key = Trim(std::string_view(t).substr(0, eq));
    value = eq == npos ? std::string() : Trim(std::string_view(t).substr(eq + 1));
    return true;
}

std::string Unquote(const std::string& v)
{
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// A line break inside a value would end the value and start lines of its own in the file.
std::string SingleLine(std::string s)
{
    for (char& c : s)
        if (c == '\r' || c == '\n')
            c = ' ';
    return s;
}

} // namespace

TIniFile::TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}

void TIniFile::Refresh() const
{
    TStamp stamp;
    struct stat st {};
    if (stat(FFileName.c_str(), &st) == 0) {
        stamp.Exists = true;
        stamp.Device = st.st_dev;
        stamp.Inode = st.st_ino;
        stamp.Size = static_cast<uint64_t>(st.st_size);
        stamp.Seconds = st.st_mtim.tv_sec;
        stamp.Nanoseconds = st.st_mtim.tv_nsec;
    }
    if (FRead && stamp == FStamp)
        return;
    FLines.clear();
    FUnreadable = false;
    FCrLf = false;
    FByteOrderMark = false;
    FStamp = stamp;
    FRead = true;
    if (!stamp.Exists)
        return;
    std::ifstream in(FFileName, std::ios::binary);
    if (!in) {
        // Read like a missing file, try again next time, and never write over what could not be read.
        FRead = false;
        FUnreadable = true;
        return;
    }
    std::string bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        // The name opens but does not read (a folder stands there): the same as a file that does not open.
        FRead = false;
        FUnreadable = true;
        return;
    }
    if (bytes.rfind(kByteOrderMark, 0) == 0) {
        FByteOrderMark = true;
        bytes.erase(0, kByteOrderMark.size());
    }
    const std::string text = FileBytesToUtf8(bytes);
    const size_t firstBreak = text.find('\n');
    FCrLf = firstBreak != npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            FLines.push_back(std::move(line));
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty())
        FLines.push_back(std::move(line));
}

void TIniFile::Save()
{
    if (FUnreadable) {
        FRead = false;
        throw EIniFileException("Unable to write to " + FFileName);
    }
    const char* eol = FCrLf ? "\r\n" : "\n";
    std::string out;
    if (FByteOrderMark)
        out += kByteOrderMark;
    for (const std::string& line : FLines)
        out += line + eol;
    try {
        AtomicWriteFile(FFileName, out);
    } catch (const std::exception&) {
        FRead = false; // the file holds what it held; read it again next time
        throw EIniFileException("Unable to write to " + FFileName);
    }
    FRead = false; // the file is new: take its stamp on the next access
}

size_t TIniFile::FindSection(const std::string& section) const
{
    std::string name;
    for (size_t i = 0; i < FLines.size(); ++i)
        if (IsHeader(FLines[i], &name) && SameText(name, section))
            return i;
    return npos;
}

size_t TIniFile::SectionEnd(size_t header) const
{
    size_t i = header + 1;
    while (i < FLines.size() && !IsHeader(FLines[i]))
        ++i;
    return i;
}

std::vector<TIniFile::TKeyLine> TIniFile::KeysOf(const std::string& section) const
{
    Refresh();
    std::vector<TKeyLine> keys;
    const size_t header = FindSection(section);
    if (header == npos)
        return keys;
    const size_t end = SectionEnd(header);
    for (size_t i = header + 1; i < end; ++i) {
        TKeyLine k{i, {}, {}};
        if (SplitKeyLine(FLines[i], k.Key, k.Value))
            keys.push_back(std::move(k));
    }
    return keys;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    for (const TKeyLine& k : KeysOf(section))
        if (SameText(k.Key, key))
            return Unquote(k.Value);
    return def;
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key, int32_t def) const
{
    return IniTextToInteger(ReadString(section, key, ""), def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key, double def) const
{
    return IniTextToFloat(ReadString(section, key, ""), def);
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    Refresh();
    const std::string line = SingleLine(key) + "=" + SingleLine(value);
    const size_t header = FindSection(section);
    if (header == npos) {
        if (!FLines.empty() && !Trim(FLines.back()).empty())
            FLines.emplace_back();
        FLines.push_back("[" + SingleLine(section) + "]");
        FLines.push_back(line);
        Save();
        return;
    }
    const std::vector<TKeyLine> keys = KeysOf(section);
    for (const TKeyLine& k : keys) {
        if (SameText(k.Key, key)) {
            FLines[k.Line] = line;
            Save();
            return;
        }
    }
    // A new key goes after the last key of the section, ahead of any blank lines that part it from the next.
    const size_t at = keys.empty() ? header + 1 : keys.back().Line + 1;
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(at), line);
    Save();
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::WriteFloat(const std::string& section, const std::string& key, double value)
{
    WriteString(section, key, FloatToGeneralText(value));
}

bool TIniFile::SectionExists(const std::string& section) const
{
    return !KeysOf(section).empty();
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const
{
    for (const TKeyLine& k : KeysOf(section))
        if (SameText(k.Key, key))
            return true;
    return false;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) const
{
    std::vector<std::string> names;
    for (const TKeyLine& k : KeysOf(section))
        names.push_back(k.Key);
    return names;
}

std::vector<std::string> TIniFile::ReadSectionValues(const std::string& section) const
{
    // A key that stands twice answers with its first value, as ReadString does; the section is read once
    // (a lookup per key made a long section cost the square of its length).
    const std::vector<TKeyLine> keys = KeysOf(section);
    std::unordered_map<std::string, std::string> first;
    std::vector<std::string> values;
    for (const TKeyLine& k : keys) {
        const std::string& value = first.emplace(LowerAscii(k.Key), Unquote(k.Value)).first->second;
        values.push_back(k.Key + "=" + value);
    }
    return values;
}

void TIniFile::EraseSection(const std::string& section)
{
    Refresh();
    const size_t header = FindSection(section);
    if (header == npos)
        return;
    FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(header),
                 FLines.begin() + static_cast<std::ptrdiff_t>(SectionEnd(header)));
    Save();
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key)
{
    for (const TKeyLine& k : KeysOf(section)) {
        if (SameText(k.Key, key)) {
            FLines.erase(FLines.begin() + static_cast<std::ptrdiff_t>(k.Line));
            Save();
            return;
        }
    }
}

} // namespace veltrik
