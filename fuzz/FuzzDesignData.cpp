// The member-check results and the reinforcement data at the end of a model block, read over the sample
// structure (two checkable steel bars) with the EN 1993-1-1 checks in force, at the current file version
// and at older ones. The reader builds everything aside: whatever the block holds, the live design
// results are not touched, and a refusal is in the program's words.
#include "FuzzSupport.h"

#include <stdexcept>

#include "base/BlockFile.h"
#include "codes/SteelCheckRun.h"
#include "codes/SteelResultBlock.h"
#include "codes/TCheckNorm.h"
#include "files/MemberCheckBlock.h"
#include "files/ReinforcementData.h"
#include "model/NationalCodeDefaults.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartWithSampleStructure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("design.bin");
    int32_t version = 0;
    if (!fuzz::WriteVersionedInput(path, data, size, version))
        return 0;
    SteelCheckCode = steelcode::scEN1993;
    try {
        BlockFile f;
        f.OpenRead(path);
        TReadMemberChecks checks;
        ReadMemberCheckData(f, version, checks);
        ReadReinforcementData(f, version);
    } catch (const std::exception& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding((std::string("refused design data in the standard library's words: ") + e.what()).c_str());
    }
    if (!BarCheckList.empty() || SteelDesign.SteelResultTable)
        fuzz::Finding("reading design data changed the live design results");
    DiscardReadReinforcementData();
    return 0;
}
