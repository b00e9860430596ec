// The combination file ".tvc": a refused file says so and leaves the combinations as they were.
#include "FuzzCombinationReader.h"

#include "files/CombinationFile.h"
#include "model/StructureModel.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("input.tvc");
    fuzz::WriteInputFile(path, data, size);
    fuzz::CheckCombinationReader("combination file",
                                 [&](TCombinaties& combinations) { return ReadCombinationFile(path, combinations); });
    return 0;
}
