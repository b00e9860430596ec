// The tab-separated text form of the combinations grid: a refused text says so and leaves the
// combinations as they were.
#include "FuzzSupport.h"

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
    const std::string path = fuzz::WorkFile("combinations.txt");
    fuzz::WriteInputFile(path, data, size);
    TCombinaties combinations;
    auto kept = std::make_unique<TCombinatie>();
    TCombinaties::ResetCombination(*kept);
    kept->Name = "kept";
    combinations.AddCombination(std::move(kept), false, false, false);
    const long before = fuzz::SilentMessages().Shown;
    // The grid shows the first four load groups.
    const bool read = ReadCombinationText(path, combinations, {0, 1, 2, 3});
    // Every message of this reader is a refusal: one shown with an answer of success is a broken promise.
    if (read && fuzz::SilentMessages().Shown != before)
        fuzz::Finding("a combination text was refused with a message but read as a success");
    if (!read) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("a combination text was refused without a message");
        if (combinations.StaticCombinations.size() != 1 || combinations.StaticCombinations[0]->Name != "kept")
            fuzz::Finding("a refused combination text changed the combinations");
    }
    return 0;
}
