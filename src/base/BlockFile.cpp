#include "base/BlockFile.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <type_traits>

#include "platform/TextEncoding.h"

namespace veltrik {

namespace {

// A stream belongs to one BlockFile, used by one thread: the stream's lock is not needed on every transfer,
// and a model of many records moves hundreds of thousands of small elements.
size_t ReadStream(void* buffer, size_t size, std::FILE* file)
{
#if defined(__GLIBC__)
    return fread_unlocked(buffer, 1, size, file);
#elif defined(_WIN32)
    return _fread_nolock(buffer, 1, size, file);
#else
    return std::fread(buffer, 1, size, file);
#endif
}

size_t WriteStream(const void* buffer, size_t size, std::FILE* file)
{
#if defined(__GLIBC__)
    return fwrite_unlocked(buffer, 1, size, file);
#elif defined(_WIN32)
    return _fwrite_nolock(buffer, 1, size, file);
#else
    return std::fwrite(buffer, 1, size, file);
#endif
}

template <typename T> void WriteLE(BlockFile& F, T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    // The machines we build for are little-endian, as the stored formats are.
    static_assert(std::endian::native == std::endian::little);
    F.WriteExact(&value, sizeof(T));
}

template <typename T> void ReadLE(BlockFile& F, T& value)
{
    T tmp;
    F.ReadExact(&tmp, sizeof(T));
    value = tmp;
}

} // namespace

BlockFile::~BlockFile()
{
    if (FFile)
        std::fclose(FFile);
}

void BlockFile::OpenRead(const std::string& path)
{
    Close();
    FFile = std::fopen(path.c_str(), "rb");
    if (!FFile)
        throw EInOutError(SystemIoErrorCode(errno));
    FName = path;
    FWriting = false;
    FSizeCache = -1;
}

void BlockFile::OpenWrite(const std::string& path)
{
    Close();
    FFile = std::fopen(path.c_str(), "wb");
    if (!FFile)
        throw EInOutError(SystemIoErrorCode(errno));
    FName = path;
    FWriting = true;
    FSizeCache = -1;
}

void BlockFile::Close()
{
    if (!FFile)
        return;
    std::FILE* f = FFile;
    FFile = nullptr;
    const bool failed = std::fclose(f) != 0;
    if (failed && FWriting)
        throw EInOutError(kDiskFull);
}

int64_t BlockFile::Position() const
{
    if (!FFile)
        throw EInOutError(kFileNotOpen);
    return std::ftell(FFile);
}

int64_t BlockFile::Size() const
{
    if (!FFile)
        throw EInOutError(kFileNotOpen);
    if (!FWriting && FSizeCache >= 0)
        return FSizeCache;
    const long pos = std::ftell(FFile);
    std::fseek(FFile, 0, SEEK_END);
    const long size = std::ftell(FFile);
    std::fseek(FFile, pos, SEEK_SET);
    if (!FWriting)
        FSizeCache = size;
    return size;
}

void BlockFile::Seek(int64_t position)
{
    if (!FFile)
        throw EInOutError(kFileNotOpen);
    if (std::fseek(FFile, static_cast<long>(position), SEEK_SET) != 0)
        throw EInOutError(SystemIoErrorCode(errno));
}

void BlockFile::Flush()
{
    if (!FFile)
        throw EInOutError(kFileNotOpen);
    if (std::fflush(FFile) != 0)
        throw EInOutError(kDiskFull);
}

void BlockFile::ReadExact(void* buffer, int64_t size)
{
    if (!FFile)
        throw EInOutError(kFileNotOpen);
    if (size <= 0)
        return;
#if defined(__GLIBC__)
    // Single bytes (the presence marks of the load chains, one per group and record) from the buffer.
    if (size == 1) {
        const int c = getc_unlocked(FFile);
        if (c == EOF) {
            std::clearerr(FFile);
            throw EInOutError(kReadBeyondEndOfFile);
        }
        *static_cast<uint8_t*>(buffer) = static_cast<uint8_t>(c);
        return;
    }
#endif
    const size_t got = ReadStream(buffer, static_cast<size_t>(size), FFile);
    if (got != static_cast<size_t>(size)) {
        // The failure leaves no error state behind: the caller may go on with the file.
        std::clearerr(FFile);
        throw EInOutError(kReadBeyondEndOfFile);
    }
}

void BlockFile::WriteExact(const void* buffer, int64_t size)
{
    if (!FFile)
        throw EInOutError(kFileNotOpen);
    if (size <= 0)
        return;
    const size_t put = WriteStream(buffer, static_cast<size_t>(size), FFile);
    if (put != static_cast<size_t>(size)) {
        std::clearerr(FFile);
        throw EInOutError(kDiskFull);
    }
}

void WriteIntegerToFile(BlockFile& F, int32_t I)
{
    WriteLE(F, I);
}
void ReadIntegerFromFile(BlockFile& F, int32_t& I)
{
    ReadLE(F, I);
}
void WriteDoubleToFile(BlockFile& F, double D)
{
    WriteLE(F, D);
}
void ReadDoubleFromFile(BlockFile& F, double& D)
{
    ReadLE(F, D);
}
void WriteReal48ToFile(BlockFile& F, const Real48& R)
{
    F.WriteExact(R.Bytes.data(), 6);
}
void ReadReal48FromFile(BlockFile& F, Real48& R)
{
    F.ReadExact(R.Bytes.data(), 6);
}
void WriteByteToFile(BlockFile& F, uint8_t B)
{
    WriteLE(F, B);
}
void ReadByteFromFile(BlockFile& F, uint8_t& B)
{
    ReadLE(F, B);
}
void WriteBooleanToFile(BlockFile& F, bool B)
{
    WriteLE(F, static_cast<uint8_t>(B ? 1 : 0));
}
void WriteSmallIntToFile(BlockFile& F, int16_t I)
{
    WriteLE(F, I);
}
void ReadSmallIntFromFile(BlockFile& F, int16_t& I)
{
    ReadLE(F, I);
}

void ReadBooleanFromFile(BlockFile& F, bool& B)
{
    uint8_t b = 0;
    ReadLE(F, b);
    B = b != 0;
}

void WriteStringToFile(BlockFile& F, const std::string& S)
{
    WriteIntegerToFile(F, static_cast<int32_t>(S.size()));
    F.WriteExact(S.data(), static_cast<int64_t>(S.size()));
}

void ReadStringFromFile(BlockFile& F, std::string& S)
{
    int32_t n = 0;
    ReadIntegerFromFile(F, n);
    if (n <= 0) {
        S.clear();
        return;
    }
    const int64_t left = F.Remaining();
    if (n > left) {
        // The characters that are there are read, as a byte-by-byte reader would, then the end is met.
        std::string part(static_cast<size_t>(left), '\0');
        F.ReadExact(part.data(), left);
        S = part;
        throw EInOutError(kReadBeyondEndOfFile);
    }
    std::string text(static_cast<size_t>(n), '\0');
    F.ReadExact(text.data(), n);
    // Text is held as UTF-8; older files carry Windows-1252 bytes.
    S = FileBytesToUtf8(text);
}

int32_t WriteBlockChecked(BlockFile& F, int32_t Size, const void* Buffer)
{
    F.WriteExact(Buffer, Size);
    return 0;
}

int32_t ReadBlockChecked(BlockFile& F, int32_t Size, void* Buffer)
{
    if (Size > F.Remaining())
        throw EInOutError(kReadBeyondEndOfFile);
    F.ReadExact(Buffer, Size);
    return 0;
}

void CheckReadCount(int64_t bytesLeft, int64_t count, int64_t minElementSize)
{
    if (count < 0)
        throw ECountBeyondFile();
    if (minElementSize <= 0)
        minElementSize = 1;
    if (count > bytesLeft / minElementSize)
        throw ECountBeyondFile();
}

void CheckReadCount(const BlockFile& F, int64_t count, int64_t minElementSize)
{
    CheckReadCount(F.Remaining(), count, minElementSize);
}

} // namespace veltrik
