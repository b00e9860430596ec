#include "base/Streams.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/BlockFile.h"
#include "platform/TextEncoding.h"

namespace veltrik {

int64_t TMemoryStream::Read(void* buffer, int64_t count)
{
    if (count <= 0 || FPos >= Size())
        return 0;
    const int64_t n = std::min(count, Size() - FPos);
    std::memcpy(buffer, FData.data() + FPos, static_cast<size_t>(n));
    FPos += n;
    return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    if (FPos + count > Size())
        FData.resize(static_cast<size_t>(FPos + count));
    std::memcpy(FData.data() + FPos, buffer, static_cast<size_t>(count));
    FPos += count;
    return count;
}

void TMemoryStream::Seek(int64_t position) { FPos = std::clamp<int64_t>(position, 0, Size()); }

TMyFileStream::TMyFileStream(const std::string& path, TMode mode)
{
    const char* m = mode == fmOpenRead ? "rb" : mode == fmCreate ? "w+b" : "r+b";
    FFile = std::fopen(path.c_str(), m);
    if (!FFile)
        throw EInOutError(errno == ENOENT ? 2 : errno == EACCES ? 5 : errno);
    if (mode == fmOpenRead) {
        std::fseek(FFile, 0, SEEK_END);
        FReadSize = std::ftell(FFile);
        std::fseek(FFile, 0, SEEK_SET);
    }
}

TMyFileStream::~TMyFileStream()
{
    if (FFile)
        std::fclose(FFile);
}

int64_t TMyFileStream::Read(void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    const size_t n = std::fread(buffer, 1, static_cast<size_t>(count), FFile);
    std::clearerr(FFile);
    return static_cast<int64_t>(n);
}

int64_t TMyFileStream::Write(const void* buffer, int64_t count)
{
    if (count <= 0)
        return 0;
    const size_t n = std::fwrite(buffer, 1, static_cast<size_t>(count), FFile);
    std::clearerr(FFile);
    return static_cast<int64_t>(n);
}

int64_t TMyFileStream::Position() const { return std::ftell(FFile); }

int64_t TMyFileStream::Size() const
{
    if (FReadSize >= 0)
        return FReadSize;
    const long pos = std::ftell(FFile);
    std::fseek(FFile, 0, SEEK_END);
    const long size = std::ftell(FFile);
    std::fseek(FFile, pos, SEEK_SET);
    return size;
}

void TMyFileStream::Seek(int64_t position) { std::fseek(FFile, static_cast<long>(position), SEEK_SET); }

void WriteStringToStream(TStream& stream, const std::string& S)
{
    const int32_t n = static_cast<int32_t>(S.size());
    stream.Write(&n, 4);
    stream.Write(S.data(), n);
}

void ReadStringFromStream(TStream& stream, std::string& S)
{
    int32_t n = 0;
    if (stream.Read(&n, 4) != 4)
        n = 0;
    S.clear();
    if (n <= 0)
        return;
    const int64_t take = std::min<int64_t>(n, std::max<int64_t>(stream.Remaining(), 0));
    std::string text(static_cast<size_t>(take), '\0');
    const int64_t got = stream.Read(text.data(), take);
    text.resize(static_cast<size_t>(std::max<int64_t>(got, 0)));
    S = FileBytesToUtf8(text);
}

}  // namespace veltrik
