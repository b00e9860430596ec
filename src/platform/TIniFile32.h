#pragma once
// A text file of the ini form held wholly in memory as its list of lines: section headers in square
// brackets, lines of a key, "=" and a value. Every line it does not touch stays exactly as it was,
// comments and blank lines included. Sections are found without regard to case, keys with case.
//
// Nothing reaches the disk unless the caller asks: writes only mark the list as changed, and Save writes
// the whole list in one atomic step (a failure raises EInOutError and leaves the old file as it was). The
// destructor never writes, so a file that was only read, a read-only template among them, is left alone,
// and a file that does not exist is not created by reading it.

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace veltrik {

class TIniFile32 {
public:
    // Loads the file when it exists; a missing file is an empty list. Raises EInOutError when the file
    // exists but cannot be read.
    explicit TIniFile32(std::string FileName);

    std::string ReadString(const std::string& Section, const std::string& Key, const std::string& Default);
    int32_t ReadInteger(const std::string& Section, const std::string& Key, int32_t Default);
    bool ReadBool(const std::string& Section, const std::string& Key, bool Default);
    double ReadFloat(const std::string& Section, const std::string& Key, double Default);

    void WriteString(const std::string& Section, const std::string& Key, const std::string& Value);
    void WriteInteger(const std::string& Section, const std::string& Key, int32_t Value);
    void WriteBool(const std::string& Section, const std::string& Key, bool Value);
    // The shortest text that reads back to the same double, with a point.
    void WriteFloat(const std::string& Section, const std::string& Key, double Value);

    // Drops every line: a save then writes only what is written after it.
    void Clear()
    {
        FLines.clear();
        FSectionCache = 0;
        FModified = true;
        DropIndex();
    }
    // Writes the list to the file (temporary file, then renamed over it). Raises EInOutError.
    void Save();
    bool Modified() const { return FModified; }
    const std::string& FileName() const { return FFileName; }
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    // A section read once: one past its last line, and the line of the first occurrence of each key part.
    // A settings file holds thousands of keys in one section (the header and footer lines); looking each up
    // by scanning the section made loading and saving such a file grow with the square of its size.
    struct TSectionIndex {
        size_t End = 0;
        std::unordered_map<std::string, size_t> Keys;
    };

    // Line index of the first header line equal to "[" + Section + "]" without regard to case, or -1.
    int32_t FindSection(const std::string& Section);
    // The index of the section whose header stands at Header, made on first use.
    TSectionIndex& SectionAt(size_t Header);
    // Inserts Line before line At and keeps the indexes true.
    void InsertLine(size_t At, std::string Line);
    void DropIndex()
    {
        FHeaders.clear();
        FHeadersMade = false;
        FSections.clear();
    }

    std::string FFileName;
    std::vector<std::string> FLines;
    // The first line of each text that may be a section's header line ("[" ... "]"), by its lower case.
    std::unordered_map<std::string, size_t> FHeaders;
    bool FHeadersMade = false;
    // By the line of the section's header.
    std::map<size_t, TSectionIndex> FSections;
    int32_t FSectionCache = 0;
    bool FModified = false;
    bool FCrLf = false;
    bool FFinalLineEnd = true;
};

} // namespace veltrik
