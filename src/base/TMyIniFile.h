#pragma once
// A read-only ini text held in memory with an index of its section headers and a cursor per section, so
// that a reader asking for the keys of a section in the order in which they stand finds each key at the
// next line without searching. Section names are found without regard to case; keys are compared
// exactly, and neither keys nor values are trimmed.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class TMyIniFile {
public:
    explicit TMyIniFile(std::string FileName);

    // Value becomes the key's text, or Default when the section or key is missing.
    void ReadString(const std::string& Section, const std::string& Key, std::string& Value, const std::string& Default);
    // "0x1F" (longer than two characters) and "$1F" are hexadecimal; Default for an empty text or one
    // that is no integer.
    int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default);
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default);
    // Reals are written with a point; Default for an empty text or one that is no number.
    double ReadFloat(const std::string& Section, const std::string& Key, double Default);

    // Reads the file and indexes its headers. Raises EInOutError when the file cannot be read.
    void LoadIndex();

    const std::string& FileName() const { return FFileName; }

private:
    struct TLine {
        bool HasKey; // the line holds a '='
        std::string Key;
        std::string Value;
    };
    TLine Split(int32_t line) const;
    bool IsHeader(int32_t line) const;
    int32_t LineCount() const { return static_cast<int32_t>(FLines.size()); }
    // Scans the section from CurrentLine on; the loop shared by the search from the cursor and the
    // search from the header.
    bool Scan(int32_t section, const std::string& Key, std::string& K, std::string& Value);

    std::string FFileName;
    std::vector<std::string> FLines;
    bool FLoaded = false;
    std::vector<std::string> FSectionNames;
    std::vector<int32_t> FSectionHeader; // the header line of every section
    std::vector<int32_t> FSectionLine;   // per section, where the next search in it starts
    std::string FCurrentSection;
    int32_t FCurrentLine = -1;
};

} // namespace veltrik
