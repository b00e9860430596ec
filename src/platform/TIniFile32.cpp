#include "platform/TIniFile32.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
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

bool SameTextNoCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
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
    FSectionCache = -1;
    for (size_t i = 0; i < FLines.size(); ++i)
        if (SameTextNoCase(FLines[i], header)) {
            FSectionCache = static_cast<int32_t>(i);
            break;
        }
    return FSectionCache;
}

size_t TIniFile32::SectionEnd(size_t Header) const
{
    size_t i = Header + 1;
    while (i < FLines.size() && !IsSectionHeader(FLines[i]))
        ++i;
    return i;
}

std::string TIniFile32::ReadString(const std::string& Section, const std::string& Key, const std::string& Default)
{
    if (FLines.empty())
        return Default;
    const int32_t header = FindSection(Section);
    if (header < 0)
        return Default;
    const size_t end = SectionEnd(static_cast<size_t>(header));
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i) {
        if (KeyPart(FLines[i]) != Key)
            continue;
        const std::string value = ValuePart(FLines[i]);
        return value.empty() ? Default : value;
    }
    return Default;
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
        FLines.emplace_back();
        FLines.push_back("[" + Section + "]");
        if (!Key.empty())
            FLines.push_back(Key + "=" + Value);
        return;
    }
    if (Key.empty())
        return;
    const size_t end = SectionEnd(static_cast<size_t>(header));
    for (size_t i = static_cast<size_t>(header) + 1; i < end; ++i)
        if (KeyPart(FLines[i]) == Key) {
            FLines[i] = Key + "=" + Value;
            return;
        }
    FLines.insert(FLines.begin() + static_cast<std::ptrdiff_t>(end), Key + "=" + Value);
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
