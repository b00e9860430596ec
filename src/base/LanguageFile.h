#pragma once
// The language files of the program's windows ("TaalStr.Txt" and its kin): one line per text, a line being
//   Key "|" Name TAB Kind TAB text1 TAB ... text9 TAB text10 CR LF
// with "*" for an empty text. Key is the window's name (or "Strings" for the numbered texts), Name the
// component, Kind "Caption", "Hint" or "Item". A section is a run of lines with one key; its first line, the
// header, has every other field empty. Beside the file an index (".ind") lists line pairs: a window's name
// and the 1-based line number of its section header; it only speeds up the search.
//
// The files are read byte by byte; a line ends at CR, LF or CR LF. Texts are held as UTF-8 (bytes that are
// not UTF-8 are taken as Windows-1252) and written as UTF-8.

#include <array>
#include <cstddef>
#include <fstream>
#include <string>
#include <vector>

namespace veltrik {

// Whether a plain file of that name exists.
bool FileExists(const std::string& name);

// One line of a language file.
class TVertaling {
public:
    std::string Key;
    std::string Name;
    std::string Kind;
    std::array<std::string, 10> Texts; // languages 1 to 10 at [0] to [9]

    const std::string& Text(int language) const { return Texts[static_cast<size_t>(language - 1)]; }
    std::string& Text(int language) { return Texts[static_cast<size_t>(language - 1)]; }
    // The text of the language; where its column has none, the English text (a reader of any language reads
    // English sooner than the Dutch of the layouts), and only then the nearest lower language that has one.
    std::string TextOrEnglish(int language) const;
};

// An open language file, read from its start.
class TLanguageFileReader {
public:
    // False when the file cannot be read.
    bool Open(const std::string& fileName);
    bool IsOpen() const { return FOpen; }
    bool Eof() const { return FPos >= FData.size(); }
    void Close();
    // Skips Count lines (fewer at the end of the file).
    void SkipLines(int count);

    int Get(); // the next byte, or -1 at the end
    int Peek() const { return Eof() ? -1 : static_cast<unsigned char>(FData[FPos]); }

private:
    std::string FData;
    size_t FPos = 0;
    bool FOpen = false;
};

// Reads one line; Complete := the line held all 13 fields (no line end before text 10). At the end of the
// file every field is empty.
TVertaling ReadLanguageFileLine(TLanguageFileReader& f, bool& complete);
TVertaling ReadLanguageEntry(TLanguageFileReader& f);
// Opens F on FileName and places it behind the header of section Key. LineNr is the header's line number
// from the index, or -1; a wrong number falls back to scanning. An unreadable file shows a message.
bool SeekLanguageSection(TLanguageFileReader& f, const std::string& fileName, int lineNr, const std::string& key);
// Text Lang of the "Strings" entry numbered Nr of that file; empty when there is none.
void ReadLanguageFileString(const std::string& fileName, int nr, int lang, std::string& s);
// The header line number of a window's section from the index file beside the language file, or -1.
int ReadLanguageIndex(const std::string& languageFileName, const std::string& windowName);
// The index file's name: the language file's name with ".ind" in place of its extension.
std::string LanguageIndexFileName(const std::string& languageFileName);

// Writes one line: complete lines in full with "*" for empty texts; incomplete lines (copied as read) with
// only their non-empty fields.
void WriteLanguageFileLine(std::ostream& out, const TVertaling& entry, bool complete);
// The temporary file beside the language file that becomes the new language file.
std::string LanguageTempFileName(const std::string& languageFileName);
// Copies the language file into the temporary file without section Key and adds that section's entries
// with a name to List. A missing language file leaves an empty temporary file.
void RemoveLanguageSection(const std::string& fileName, std::vector<TVertaling>& list, const std::string& key);

} // namespace veltrik
