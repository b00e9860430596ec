#pragma once
// One visitor over a check object's own fields serves both directions of its stored block: the writer and
// the reader below take the same calls in the same order, each write or read checked.

#include <cstdint>

#include "base/BlockFile.h"

namespace veltrik {

struct TCheckFieldWriter {
    BlockFile& F;
    void Byte(uint8_t& v) { WriteByteToFile(F, v); }
    void Double(double& v) { WriteDoubleToFile(F, v); }
    void Integer(int32_t& v) { WriteIntegerToFile(F, v); }
};

struct TCheckFieldReader {
    BlockFile& F;
    void Byte(uint8_t& v) { ReadByteFromFile(F, v); }
    void Double(double& v) { ReadDoubleFromFile(F, v); }
    void Integer(int32_t& v) { ReadIntegerFromFile(F, v); }
};

} // namespace veltrik
