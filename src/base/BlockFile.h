#pragma once
// A binary file moved element by element, each transfer checked. Every stored format of the program is a
// plain sequence of these elements (little-endian, no tags, padding or alignment); a reader issues the
// same operations in the same order as the writer.

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "base/Real48.h"
#include "platform/IoError.h"

namespace veltrik {

class BlockFile {
public:
    BlockFile() = default;
    ~BlockFile();
    BlockFile(const BlockFile&) = delete;
    BlockFile& operator=(const BlockFile&) = delete;

    // Opens an existing file for reading / creates or truncates one for writing. Raise EInOutError.
    void OpenRead(const std::string& path);
    void OpenWrite(const std::string& path);
    void Close();
    bool IsOpen() const { return FFile != nullptr; }
    const std::string& FileName() const { return FName; }

    int64_t Position() const;
    int64_t Size() const;
    int64_t Remaining() const { return Size() - Position(); }
    void Seek(int64_t position);
    // Writes buffered bytes to the system; raises EInOutError 101 when it cannot.
    void Flush();

    // One checked transfer of Size bytes.
    void ReadExact(void* buffer, int64_t size);
    void WriteExact(const void* buffer, int64_t size);

private:
    std::FILE* FFile = nullptr;
    std::string FName;
    bool FWriting = false;
    mutable int64_t FSizeCache = -1; // size of a file opened for reading
};

void WriteIntegerToFile(BlockFile& F, int32_t I);
void ReadIntegerFromFile(BlockFile& F, int32_t& I);
void WriteDoubleToFile(BlockFile& F, double D);
void ReadDoubleFromFile(BlockFile& F, double& D);
void WriteReal48ToFile(BlockFile& F, const Real48& R);
void ReadReal48FromFile(BlockFile& F, Real48& R);
void WriteByteToFile(BlockFile& F, uint8_t B);
void ReadByteFromFile(BlockFile& F, uint8_t& B);
void WriteBooleanToFile(BlockFile& F, bool B);
void ReadBooleanFromFile(BlockFile& F, bool& B);
void WriteStringToFile(BlockFile& F, const std::string& S);
// A length of zero or less gives the empty string. A length larger than the file still holds fails as
// "Read beyond end of file" before anything is read or allocated (S unchanged).
void ReadStringFromFile(BlockFile& F, std::string& S);
// The 16-bit integer that some formats carry.
void WriteSmallIntToFile(BlockFile& F, int16_t I);
void ReadSmallIntFromFile(BlockFile& F, int16_t& I);

// Whole records of fixed layout in one transfer; both return 0 after a successful transfer.
int32_t WriteBlockChecked(BlockFile& F, int32_t Size, const void* Buffer);
int32_t ReadBlockChecked(BlockFile& F, int32_t Size, void* Buffer);

// The guard every reader puts before a loop or allocation: a count that is negative, or larger than the
// bytes left divided by the smallest size of one element, fails as "Read beyond end of file".
void CheckReadCount(const BlockFile& F, int64_t count, int64_t minElementSize);
void CheckReadCount(int64_t bytesLeft, int64_t count, int64_t minElementSize);

} // namespace veltrik
