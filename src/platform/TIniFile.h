#pragma once
// The program's ini files. Sections and keys are found without regard to case; blanks around keys and
// values are ignored, and a value enclosed in matching quotes is read without them; lines that begin with
// ';' are comments. Every write goes to the file at once, in one atomic step, and keeps every other line
// of the file as it stood. Text is UTF-8; a file in the older 8-bit encoding is read correctly.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltrik {

// A write that could not be made: "Unable to write to <file>".
class EIniFileException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t def) const;
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;
    double ReadFloat(const std::string& section, const std::string& key, double def) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);
    void WriteFloat(const std::string& section, const std::string& key, double value);

    // A section exists when it holds at least one key.
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // The keys of the section, in file order.
    std::vector<std::string> ReadSection(const std::string& section) const;
    // "key=value" for every key of the section, in file order.
    std::vector<std::string> ReadSectionValues(const std::string& section) const;

    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);

private:
    struct TStamp {
        bool Exists = false;
        uint64_t Device = 0, Inode = 0, Size = 0;
        int64_t Seconds = 0, Nanoseconds = 0;
        bool operator==(const TStamp&) const = default;
    };
    struct TKeyLine {
        size_t Line;
        std::string Key;
        std::string Value;
    };

    // Reads the file again when it changed since it was last read.
    void Refresh() const;
    void Save();
    // Index of the header line of the section, or npos.
    size_t FindSection(const std::string& section) const;
    // One past the last line of the section whose header stands at Header.
    size_t SectionEnd(size_t header) const;
    std::vector<TKeyLine> KeysOf(const std::string& section) const;

    std::string FFileName;
    mutable std::vector<std::string> FLines;
    mutable bool FCrLf = false;
    mutable bool FByteOrderMark = false;
    mutable TStamp FStamp;
    mutable bool FRead = false;
    mutable bool FUnreadable = false;
};

} // namespace veltrik
