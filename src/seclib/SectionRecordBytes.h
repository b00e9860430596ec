#pragma once
// A section as it crosses into and out of the section library "libprofbank.so": the bytes of its section
// record in the section-library module's form (version 113), which carry the further outlines, the
// fire-resistance data and the lists that the program's own form (105) leaves out.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace veltrik {

class TSectie;

std::vector<uint8_t> SectionToRecordBytes(const TSectie& Section);
// Reads the bytes into Section; throws std::runtime_error (or EInOutError) when they are not one whole
// section record.
void SectionFromRecordBytes(const uint8_t* Bytes, size_t Size, TSectie& Section);

} // namespace veltrik
