#pragma once
// One visitor of a check object's stored fields for both directions: a code lists its fields once, in
// stored order, and writing and reading cannot drift apart.

#include <array>
#include <cstdint>

#include "base/BlockFile.h"

namespace veltrik {

struct TRecordWriter {
    BlockFile& F;
    void Byte(uint8_t& v) { WriteByteToFile(F, v); }
    void Double(double& v) { WriteDoubleToFile(F, v); }
    template <size_t Count> void Doubles(std::array<double, Count>& v)
    {
        for (double& d : v)
            WriteDoubleToFile(F, d);
    }
};

struct TRecordReader {
    BlockFile& F;
    void Byte(uint8_t& v) { ReadByteFromFile(F, v); }
    void Double(double& v) { ReadDoubleFromFile(F, v); }
    template <size_t Count> void Doubles(std::array<double, Count>& v)
    {
        for (double& d : v)
            ReadDoubleFromFile(F, d);
    }
};

} // namespace veltrik
