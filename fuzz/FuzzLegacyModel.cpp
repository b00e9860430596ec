// The legacy binary model file. A file that cannot be taken is told and leaves the live tables as they
// were; nothing may escape the reader.
#include "FuzzSupport.h"

#include "base/BlockFile.h"
#include "exchange/LegacyModelFile.h"
#include "model/StructureTables.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("model.vqe");
    fuzz::WriteInputFile(path, data, size);
    BlockFile f;
    f.OpenRead(path);
    const int32_t nodes = NodeCount, bars = BarCount;
    const long before = fuzz::SilentMessages().Shown;
    if (!ReadLegacyModelFile(f)) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("a legacy file was refused without a text");
        if (NodeCount != nodes || BarCount != bars)
            fuzz::Finding("a refused legacy file changed the tables");
    }
    return 0;
}
