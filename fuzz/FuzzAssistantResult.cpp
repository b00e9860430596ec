// The structure file a structure assistant writes. Whatever it holds, the read either succeeds or fails;
// nothing may escape it.
#include "FuzzSupport.h"

#include <filesystem>

#include "exchange/TWizzardConstruct.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("ass.tmp");
    fuzz::WriteInputFile(path, data, size);
    TWizzardConstruct run;
    run.SetRunFolder(std::filesystem::path(path).parent_path().string() + "/");
    if (run.ReadResultFile())
        for (const auto& bar : run.Bars())
            (void)bar;
    return 0;
}
