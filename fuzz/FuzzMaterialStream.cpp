// One material record on a stream. A stream that runs short raises EInOutError; nothing else may escape.
#include "FuzzSupport.h"

#include <vector>

#include "base/BlockFile.h"
#include "base/Streams.h"
#include "model/TMateriaal.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMemoryStream stream(std::vector<uint8_t>(data, data + size));
    TMateriaal material;
    try {
        material.ReadFromStream(stream, nullptr);
    } catch (const EInOutError&) {
    }
    return 0;
}
