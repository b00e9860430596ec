// The combinations block of a model block, read at the current file version and at an older one.
#include "FuzzSupport.h"

#include "base/BlockFile.h"
#include "platform/IoError.h"
#include "model/StructureModel.h"
#include "model/TCombinaties.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the version the block is read at and whether the dynamic part is read.
    const std::string path = fuzz::WorkFile("combinations.bin");
    int32_t version = 0;
    if (!fuzz::WriteVersionedInput(path, data, size, version))
        return 0;
    const bool staticOnly = (data[0] & 0x40) != 0;
    try {
        BlockFile f;
        f.OpenRead(path);
        TCombinaties combinations;
        combinations.ReadFromFile(f, version, staticOnly);
    } catch (const EInOutError& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding("a refused combinations block gave the standard library's text");
    }
    return 0;
}
