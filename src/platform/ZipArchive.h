#pragma once
// ZIP archives (standard ZIP, deflated entries), as far as the project files need them: build an archive
// from files on disk under entry names of the caller's choosing, list the entries of an archive that may
// start some bytes into a file (a wrapped archive), and copy one entry's data into a file.
//
// An entry name is only ever a name inside the archive: nothing here turns it into a path. The caller
// says where an entry's data go.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

struct TZipEntrySource {
    std::string EntryName;  // the name inside the archive
    std::string SourceFile; // the file whose contents become the entry
};

// Writes a new archive ArchiveName (an existing file is replaced) holding the files in the given order.
// Raises EInOutError; a failure leaves no archive behind.
void CreateZipArchive(const std::string& ArchiveName, const std::vector<TZipEntrySource>& Entries);

class TZipReader {
public:
    // Opens the archive that begins Offset bytes into FileName (0 for a bare archive). Raises EInOutError
    // (2 when the file is missing, otherwise the text of the archive's fault).
    explicit TZipReader(const std::string& FileName, int64_t Offset = 0);
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    // The entries in the order of the archive's directory.
    const std::vector<std::string>& EntryNames() const { return FNames; }
    // Copies the data of entry Index (0-based) into DestFile, which is created or replaced. Raises
    // EInOutError; DestFile is removed again when the copy fails.
    void Extract(int32_t Index, const std::string& DestFile) const;

private:
    struct TState;
    TState* FState;
    std::vector<std::string> FNames;
};

} // namespace veltrik
