#pragma once
// The holder a point list is bound to: a reference, a number array and a list of lengthened bar chains.
// Nothing reads them yet; the holder only has to exist and stay empty.

#include <cstdint>
#include <vector>

namespace veltrik {

using TVerlengdeStaven = std::vector<int32_t>;

class TVeltrikInterFaceForGeometrie {
public:
    void* Reference = nullptr;
    std::vector<int32_t> Numbers;
    std::vector<TVerlengdeStaven> LengthenedBars;
};

} // namespace veltrik
