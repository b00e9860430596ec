#pragma once
// Every save goes through here: the new contents are written to a temporary file with an unpredictable
// name in the target's own folder, flushed to the disk, and renamed over the target. A save that fails
// at any point leaves the old file as it was and no temporary file behind.

#include <cstddef>
#include <string>
#include <string_view>

namespace veltrik {

class TAtomicFileWriter {
public:
    // Creates the temporary file beside Path. Raises EInOutError.
    explicit TAtomicFileWriter(const std::string& path);
    // Discards the temporary file unless Commit succeeded.
    ~TAtomicFileWriter();
    TAtomicFileWriter(const TAtomicFileWriter&) = delete;
    TAtomicFileWriter& operator=(const TAtomicFileWriter&) = delete;

    // Writes every byte or raises EInOutError.
    void Write(const void* data, size_t size);
    // Flushes, closes and renames the temporary file over the target. Raises EInOutError.
    void Commit();
    // Drops the temporary file; the target stays as it was.
    void Discard();

private:
    std::string FTarget;
    std::string FTemp;
    int FFd = -1;
};

// Replaces the file at Path by Bytes in one step. Raises EInOutError.
void AtomicWriteFile(const std::string& path, std::string_view bytes);

} // namespace veltrik
