#include "base/TMyIniFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include <strings.h>

#include "base/BlockFile.h"
#include "platform/IniValues.h"
#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

bool SameText(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

// Lines end at CR LF, LF or CR.
std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            line += c;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty())
        lines.push_back(std::move(line));
    return lines;
}

} // namespace

TMyIniFile::TMyIniFile(std::string FileName) : FFileName(std::move(FileName)) {}

void TMyIniFile::LoadIndex()
{
    std::ifstream in(FFileName, std::ios::binary);
    if (!in)
        throw EInOutError(SystemIoErrorCode(errno), "Cannot open file \"" + FFileName + "\"");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    FLines = SplitLines(FileBytesToUtf8(bytes));
    FSectionNames.clear();
    FSectionHeader.clear();
    for (int32_t i = 0; i < LineCount(); ++i) {
        if (!IsHeader(i))
            continue;
        const std::string& line = FLines[static_cast<size_t>(i)];
        FSectionNames.push_back(line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string());
        FSectionHeader.push_back(i);
    }
    FSectionLine = FSectionHeader;
    FCurrentSection.clear();
    FCurrentLine = -1;
    FLoaded = true;
}

bool TMyIniFile::IsHeader(int32_t line) const
{
    const std::string& s = FLines[static_cast<size_t>(line)];
    return !s.empty() && s[0] == '[';
}

TMyIniFile::TLine TMyIniFile::Split(int32_t line) const
{
    const std::string& s = FLines[static_cast<size_t>(line)];
    const size_t eq = s.find('=');
    if (eq == std::string::npos)
        return {false, {}, {}};
    return {true, s.substr(0, eq), s.substr(eq + 1)};
}

bool TMyIniFile::Scan(int32_t section, const std::string& Key, std::string& K, std::string& Value)
{
    const size_t s = static_cast<size_t>(section);
    // A cursor that came to rest on the next section's header has nothing of its own section left after
    // it; scanning on would take that section's keys for this one's.
    if (FCurrentLine != FSectionHeader[s] && FCurrentLine >= 0 && FCurrentLine < LineCount() && IsHeader(FCurrentLine))
        return false;
    for (;;) {
        ++FCurrentLine;
        FSectionLine[s] = FCurrentLine;
        bool sectionEnd = false;
        std::string v;
        if (FCurrentLine < LineCount()) {
            const TLine l = Split(FCurrentLine);
            if (l.HasKey)
                K = l.Key;
            v = l.Value;
            if (IsHeader(FCurrentLine)) {
                const std::string& h = FLines[static_cast<size_t>(FCurrentLine)];
                FCurrentSection = h.size() >= 2 ? h.substr(1, h.size() - 2) : std::string();
                sectionEnd = true;
            }
        } else {
            K.clear();
        }
        if (K == Key) {
            Value = v;
            return true;
        }
        if (K.empty() || sectionEnd)
            return false;
    }
}

void TMyIniFile::ReadString(const std::string& Section, const std::string& Key, std::string& Value,
                            const std::string& Default)
{
    if (!FLoaded)
        LoadIndex();
    Value = Default;
    std::string K;
    int32_t section = -1;
    for (size_t i = 0; i < FSectionNames.size(); ++i) {
        if (SameText(FSectionNames[i], Section)) {
            section = static_cast<int32_t>(i);
            break;
        }
    }
    if (section < 0)
        return;
    const size_t s = static_cast<size_t>(section);

    // The next line: found at once when the keys are read in the order in which they stand.
    if (Section == FCurrentSection) {
        ++FCurrentLine;
        FSectionLine[s] = FCurrentLine;
        if (FCurrentLine < LineCount()) {
            const TLine l = Split(FCurrentLine);
            if (l.HasKey)
                K = l.Key;
            if (K == Key) {
                Value = l.Value;
                return;
            }
        } else {
            K.clear();
        }
    }

    // From the section's cursor on.
    FCurrentLine = FSectionLine[s];
    FCurrentSection = Section;
    if (Scan(section, Key, K, Value))
        return;

    // From the section's header: the key lies before the cursor.
    FCurrentLine = FSectionHeader[s];
    FCurrentSection = Section;
    Scan(section, Key, K, Value);
}

int32_t TMyIniFile::ReadInteger(const std::string& Section, const std::string& Key, int32_t Default)
{
    std::string text;
    ReadString(Section, Key, text, "");
    return IniTextToInteger(text, Default);
}

bool TMyIniFile::ReadBool(const std::string& Section, const std::string& Key, bool Default)
{
    return ReadInteger(Section, Key, Default ? 1 : 0) != 0;
}

double TMyIniFile::ReadFloat(const std::string& Section, const std::string& Key, double Default)
{
    // The only reader of these texts, the section import, reads them with a point as the separator.
    std::string text;
    ReadString(Section, Key, text, "");
    return IniTextToFloat(text, Default);
}

} // namespace veltrik
