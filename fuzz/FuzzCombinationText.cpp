// The tab-separated text form of the combinations grid: a refused text says so and leaves the
// combinations as they were.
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
    const std::string path = fuzz::WorkFile("combinations.txt");
    fuzz::WriteInputFile(path, data, size);
    // The grid shows the first four load groups.
    fuzz::CheckCombinationReader("combination text", [&](TCombinaties& combinations) {
        return ReadCombinationText(path, combinations, {0, 1, 2, 3});
    });
    return 0;
}
