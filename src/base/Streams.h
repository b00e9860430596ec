#pragma once
// Streams: a number of bytes read or written, returning the count moved. The stream operations do not
// check the counts; the owners of the formats that travel on streams do.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace veltrik {

class TStream {
public:
    virtual ~TStream() = default;
    virtual int64_t Read(void* buffer, int64_t count) = 0;
    virtual int64_t Write(const void* buffer, int64_t count) = 0;
    virtual int64_t Position() const = 0;
    virtual int64_t Size() const = 0;
    virtual void Seek(int64_t position) = 0;
    int64_t Remaining() const { return Size() - Position(); }

    // Plain reads and writes of one element; a read returns false when the stream held too few bytes.
    template <typename T>
    bool ReadValue(T& value)
    {
        T tmp{};
        if (Read(&tmp, sizeof(T)) != static_cast<int64_t>(sizeof(T)))
            return false;
        value = tmp;
        return true;
    }
    template <typename T>
    void WriteValue(const T& value) { Write(&value, sizeof(T)); }
};

class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    explicit TMemoryStream(std::vector<uint8_t> bytes) : FData(std::move(bytes)) {}
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Position() const override { return FPos; }
    int64_t Size() const override { return static_cast<int64_t>(FData.size()); }
    void Seek(int64_t position) override;
    const std::vector<uint8_t>& Data() const { return FData; }
    void Clear() { FData.clear(); FPos = 0; }

private:
    std::vector<uint8_t> FData;
    int64_t FPos = 0;
};

// The program's file stream. Opening raises EInOutError (BlockFile.h) when the file cannot be opened.
class TMyFileStream : public TStream {
public:
    enum TMode { fmOpenRead, fmCreate, fmOpenReadWrite };
    TMyFileStream(const std::string& path, TMode mode);
    ~TMyFileStream() override;
    TMyFileStream(const TMyFileStream&) = delete;
    TMyFileStream& operator=(const TMyFileStream&) = delete;
    int64_t Read(void* buffer, int64_t count) override;
    int64_t Write(const void* buffer, int64_t count) override;
    int64_t Position() const override;
    int64_t Size() const override;
    void Seek(int64_t position) override;

private:
    std::FILE* FFile = nullptr;
    // The size of a file opened for reading, taken once: the readers bound every count by what the file
    // still holds, and measuring it each time (a seek to the end and back) dropped the read buffer, so
    // that the shipped section libraries loaded in small reads, thirteen times as slowly.
    int64_t FReadSize = -1;
};

// The library files' streams: the program's file stream with nothing added.
class TSBibFileStream : public TMyFileStream {
public:
    using TMyFileStream::TMyFileStream;
};
class TMBibFileStream : public TMyFileStream {
public:
    using TMyFileStream::TMyFileStream;
};

void WriteStringToStream(TStream& stream, const std::string& S);
// Reads the int32 length (0 when the stream is at its end), then at most that many bytes: at the end of
// the stream it stops and returns what it read; it never reads past the end or allocates beyond it.
void ReadStringFromStream(TStream& stream, std::string& S);

}  // namespace veltrik
