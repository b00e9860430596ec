#include "seclib/SectionRecordBytes.h"

#include <stdexcept>

#include "base/Streams.h"
#include "model/TRecordBuild.h"
#include "model/TSectie.h"

namespace veltrik {

std::vector<uint8_t> SectionToRecordBytes(const TSectie& Section)
{
    TMemoryStream stream;
    Section.WriteToStream(stream, nullptr, TRecordBuild::LibraryModule);
    return stream.Data();
}

void SectionFromRecordBytes(const uint8_t* Bytes, size_t Size, TSectie& Section)
{
    if (!Bytes || Size == 0)
        throw std::runtime_error("The section record is empty.");
    TMemoryStream stream(std::vector<uint8_t>(Bytes, Bytes + Size));
    // Trailing bytes would mean the two sides disagree on the record's layout.
    if (!Section.ReadFromStream(stream, nullptr, TRecordBuild::LibraryModule) || stream.Position() != stream.Size())
        throw std::runtime_error("The section record is damaged.");
}

} // namespace veltrik
