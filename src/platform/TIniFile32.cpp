#include "platform/TIniFile32.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/IniValues.h"
#include "platform/IoError.h"

namespace veltrik {

namespace {

std::string Trim(const std::string& s)
{
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool IsSectionHeader(const std::string& line)
{
    const std::string t = Trim(line);
    return !t.empty() && t.front() == '[' && t.back() == ']';
}

std::string KeyPart(const std::string& line)
{
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : Trim(line.substr(0, eq));
}

std::string ValuePart(const std::string& line)
{
    const size_t eq = line.find('=');
    return eq == std::string::npos ? std::string() : Trim(line.substr(eq + 1));
}

std::string Lower(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

TIniFile32::TIniFile32(std::string FileName) : FFileName(std::move(FileName))
{
    std::ifstream in(FFileName, std::ios::binary);
    if (!in) {
        if (errno == ENOENT || errno == ENOTDIR)
            return; // a missing file is an empty list
        throw EInOutError(SystemIoErrorCode(errno));
    }
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    if (text.empty())
        return;
    FFinalLineEnd = text.back() == '\n';
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
            if (FLines.empty())
                FCrLf = true;
        }
        FLines.push_back(std::move(line));
        start = end + 1;
    }
}

int32_t TIniFile32::FindSection(const std::string& Section)
{
    const std::string header = "[" + Section + "]";
    if (FSectionCache >= 0 && static_cast<size_t>(FSectionCache) < FLines.size() &&
        FLines[static_cast<size_t>(FSectionCache)] == header)
        return FSectionCache;
    if (!FHeadersMade) {
        // Only a whole line equal to the header text is found, so only lines in brackets can be.
        for (size_t i = 0; i < FLines.size(); ++i)
            if (!FLines[i].empty() && FLines[i].front() == '[' && FLines[i].back() == ']')
                FHeaders.emplace(Lower(FLines[i]), i);
        FHeadersMade = true;
    }
    const auto found = FHeaders.find(Lower(header));
    FSectionCache = found == FHeaders.end() ? -1 : static_cast<int32_t>(found->second);
    return FSectionCache;
}

TIniFile32::TSectionIndex& TIniFile32::SectionAt(size_t Header)
{
    const auto known = FSections.find(Header);
    if (known != FSections.end())
        return known->second;
    TSectionIndex index;
    size_t i = Header + 1;
    for (; i < FLines.size() && !IsSectionHeader(FLines[i]); ++i)
        index.Keys.emplace(KeyPart(FLines[i]), i); // the first line of a key answers it
    index.End = i;
    return FSections.emplace(Header, std::move(index)).first->second;
}

void TIniFile32::InsertLine(size_t At, std::string Line)
{
    const bool header = IsSectionHeader(Line);
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(At), std::move(Line));
    if (header) {
        // A new header splits or adds a section: the indexes are made again when next asked for.
        DropIndex();
        return;
    }
    for (auto& entry : FHeaders)
        if (entry.second >= At)
            ++entry.second;
    // Sections from the new line on moved: made again when next asked for. The section before it takes
    // the line when it ends there, as a key added at its end; a line put inside it drops its index.
    FSections.erase(FSections.lower_bound(At), FSections.end());
    if (FSections.empty())
        return;
    const auto before = std::prev(FSections.end());
    TSectionIndex& section = before->second;
    if (section.End == At) {
        ++section.End;
        section.Keys.emplace(KeyPart(FLines[At]), At);
    } else if (section.End > At) {
        FSections.erase(before);
    }
}

std::string TIniFile32::ReadString(const std::string& Section, const std::string& Key, const std::string& Default)
{
    if (FLines.empty())
        return Default;
    const int32_t header = FindSection(Section);
    if (header < 0)
        return Default;
    const TSectionIndex& section = SectionAt(static_cast<size_t>(header));
    const auto line = section.Keys.find(Key);
    if (line == section.Keys.end())
        return Default;
    const std::string value = ValuePart(FLines[line->second]);
    return value.empty() ? Default : value;
}

int32_t TIniFile32::ReadInteger(const std::string& Section, const std::string& Key, int32_t Default)
{
    return IniTextToInteger(ReadString(Section, Key, ""), Default);
}

bool TIniFile32::ReadBool(const std::string& Section, const std::string& Key, bool Default)
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

double TIniFile32::ReadFloat(const std::string& Section, const std::string& Key, double Default)
{
    const std::string text = ReadString(Section, Key, "");
    if (text.empty())
        return Default;
    return IniTextToFloat(text, Default);
}

void TIniFile32::WriteString(const std::string& Section, const std::string& Key, const std::string& Value)
{
    FModified = true;
    const int32_t header = FindSection(Section);
    if (header < 0) {
        InsertLine(FLines.size(), "");
        InsertLine(FLines.size(), "[" + Section + "]");
        if (!Key.empty())
            InsertLine(FLines.size(), Key + "=" + Value);
        return;
    }
    if (Key.empty())
        return;
    TSectionIndex& section = SectionAt(static_cast<size_t>(header));
    const auto line = section.Keys.find(Key);
    if (line == section.Keys.end()) {
        InsertLine(section.End, Key + "=" + Value);
        return;
    }
    // The line answered Key, so Key is the trimmed text before its first "=": the new line has the same
    // key part and the index stays true, unless the line now reads as a section header.
    std::string& text = FLines[line->second];
    text = Key + "=" + Value;
    if (IsSectionHeader(text))
        DropIndex();
}

void TIniFile32::WriteInteger(const std::string& Section, const std::string& Key, int32_t Value)
{
    WriteString(Section, Key, std::to_string(Value));
}

void TIniFile32::WriteBool(const std::string& Section, const std::string& Key, bool Value)
{
    WriteString(Section, Key, Value ? "1" : "0");
}

void TIniFile32::WriteFloat(const std::string& Section, const std::string& Key, double Value)
{
    char text[64];
    const auto r = std::to_chars(text, text + sizeof text, Value);
    WriteString(Section, Key, std::string(text, r.ptr));
}

void TIniFile32::Save()
{
    const char* lineEnd = FCrLf ? "\r\n" : "\n";
    std::string bytes;
    for (size_t i = 0; i < FLines.size(); ++i) {
        bytes += FLines[i];
        if (i + 1 < FLines.size() || FFinalLineEnd)
            bytes += lineEnd;
    }
    AtomicWriteFile(FFileName, bytes);
    FModified = false;
}

} // namespace veltrik
