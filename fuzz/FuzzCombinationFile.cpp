// The combination file ".tvc": a refused file says so and leaves the combinations as they were.
#include "FuzzSupport.h"

#include "base/BlockFile.h"
#include "files/CombinationFile.h"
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
    const std::string path = fuzz::WorkFile("input.tvc");
    fuzz::WriteInputFile(path, data, size);
    TCombinaties combinations;
    auto kept = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*kept);
    kept->Name = "kept";
    combinations.AddCombination(std::move(kept), false, false, false);
    const long before = fuzz::SilentMessages().Shown;
    const bool read = ReadCombinationFile(path, combinations);
    // Every message of this reader is a refusal: one shown with an answer of success is a broken promise.
    if (read && fuzz::SilentMessages().Shown != before)
        fuzz::Finding("a combination file was refused with a message but read as a success");
    if (!read) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("a combination file was refused without a message");
        if (fuzz::IsStandardLibraryText(fuzz::SilentMessages().LastText))
            fuzz::Finding("a refused combination file gave the standard library's text");
        if (combinations.StaticCombinations.size() != 1 || combinations.StaticCombinations[0]->Name != "kept")
            fuzz::Finding("a refused combination file changed the combinations");
    }
    return 0;
}
