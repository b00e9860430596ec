#pragma once
// The section and material records travel on two carriers, a stream (library files) and a block file (the
// model file), with the same bytes on both. A record is written and read once, against these small
// interfaces; every transfer is checked, a short read failing as "Read beyond end of file" and a short
// write as "Disk full" (EInOutError).

#include <cstdint>
#include <string>

#include "base/BlockFile.h"

namespace veltrik {

class TStream;

class TRecordReader {
public:
    virtual ~TRecordReader() = default;
    // Exactly Count bytes, or EInOutError 100 before anything is consumed.
    virtual void ReadBytes(void* buffer, int64_t count) = 0;
    // Bytes the carrier still holds after the current position.
    virtual int64_t Remaining() const = 0;
    // True for the block-file carrier: a few blocks read differently there than on a stream.
    virtual bool IsBlockFile() const = 0;

    int32_t Int32();
    int16_t Int16();
    uint8_t Byte();
    bool Boolean() { return Byte() != 0; }
    double Double();
    // An int32 length and that many bytes; a length of 0 or less is the empty string, a length past the end
    // of the carrier fails before anything is allocated. Bytes that are not UTF-8 are taken as Windows-1252.
    std::string String();
    // An int32 count of elements that take at least MinElementSize bytes each, bounded by what is left.
    int32_t Count(int64_t minElementSize);
};

class TRecordWriter {
public:
    virtual ~TRecordWriter() = default;
    virtual void WriteBytes(const void* buffer, int64_t count) = 0;

    void Int32(int32_t value);
    void Int16(int16_t value);
    void Byte(uint8_t value);
    void Boolean(bool value) { Byte(value ? 1 : 0); }
    void Double(double value);
    void String(const std::string& value);
};

class TStreamRecordReader final : public TRecordReader {
public:
    explicit TStreamRecordReader(TStream& stream) : FStream(stream) {}
    void ReadBytes(void* buffer, int64_t count) override;
    int64_t Remaining() const override;
    bool IsBlockFile() const override { return false; }

private:
    TStream& FStream;
};

class TStreamRecordWriter final : public TRecordWriter {
public:
    explicit TStreamRecordWriter(TStream& stream) : FStream(stream) {}
    void WriteBytes(const void* buffer, int64_t count) override;

private:
    TStream& FStream;
};

class TFileRecordReader final : public TRecordReader {
public:
    explicit TFileRecordReader(BlockFile& file) : FFile(file) {}
    void ReadBytes(void* buffer, int64_t count) override;
    int64_t Remaining() const override { return FFile.Remaining(); }
    bool IsBlockFile() const override { return true; }

private:
    BlockFile& FFile;
};

class TFileRecordWriter final : public TRecordWriter {
public:
    explicit TFileRecordWriter(BlockFile& file) : FFile(file) {}
    void WriteBytes(const void* buffer, int64_t count) override;

private:
    BlockFile& FFile;
};

} // namespace veltrik
