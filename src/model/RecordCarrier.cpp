#include "model/RecordCarrier.h"

#include <bit>
#include <cstring>

#include "base/Streams.h"
#include "platform/TextEncoding.h"

namespace veltrik {

// The stored formats are little-endian, as are the machines we build for.
static_assert(std::endian::native == std::endian::little);

namespace {

template <typename T> T ReadPlain(TRecordReader& reader)
{
    T value;
    reader.ReadBytes(&value, sizeof(T));
    return value;
}

} // namespace

int32_t TRecordReader::Int32()
{
    return ReadPlain<int32_t>(*this);
}
int16_t TRecordReader::Int16()
{
    return ReadPlain<int16_t>(*this);
}
uint8_t TRecordReader::Byte()
{
    return ReadPlain<uint8_t>(*this);
}
double TRecordReader::Double()
{
    return ReadPlain<double>(*this);
}

std::string TRecordReader::String()
{
    const int32_t length = Int32();
    if (length <= 0)
        return {};
    if (length > Remaining())
        throw EInOutError(kReadBeyondEndOfFile);
    std::string bytes(static_cast<size_t>(length), '\0');
    ReadBytes(bytes.data(), length);
    return FileBytesToUtf8(bytes);
}

int32_t TRecordReader::Count(int64_t minElementSize)
{
    const int32_t count = Int32();
    CheckReadCount(Remaining(), count, minElementSize);
    return count;
}

void TRecordWriter::Int32(int32_t value)
{
    WriteBytes(&value, sizeof value);
}
void TRecordWriter::Int16(int16_t value)
{
    WriteBytes(&value, sizeof value);
}
void TRecordWriter::Byte(uint8_t value)
{
    WriteBytes(&value, sizeof value);
}
void TRecordWriter::Double(double value)
{
    WriteBytes(&value, sizeof value);
}

void TRecordWriter::String(const std::string& value)
{
    Int32(static_cast<int32_t>(value.size()));
    if (!value.empty())
        WriteBytes(value.data(), static_cast<int64_t>(value.size()));
}

void TStreamRecordReader::ReadBytes(void* buffer, int64_t count)
{
    if (count <= 0)
        return;
    if (count > Remaining())
        throw EInOutError(kReadBeyondEndOfFile);
    if (FStream.Read(buffer, count) != count)
        throw EInOutError(kReadBeyondEndOfFile);
}

int64_t TStreamRecordReader::Remaining() const
{
    return FStream.Remaining();
}

void TStreamRecordWriter::WriteBytes(const void* buffer, int64_t count)
{
    if (count <= 0)
        return;
    if (FStream.Write(buffer, count) != count)
        throw EInOutError(kDiskFull);
}

void TFileRecordReader::ReadBytes(void* buffer, int64_t count)
{
    if (count <= 0)
        return;
    if (count > FFile.Remaining())
        throw EInOutError(kReadBeyondEndOfFile);
    FFile.ReadExact(buffer, count);
}

void TFileRecordWriter::WriteBytes(const void* buffer, int64_t count)
{
    if (count > 0)
        FFile.WriteExact(buffer, count);
}

} // namespace veltrik
