// The model block: a refused block says so and leaves the (empty) live model as it was.
#include "FuzzSupport.h"

#include "base/BlockFile.h"
#include "files/ModelBlock.h"
#include "model/ModelBlockSettings.h"
#include "files/ReportSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResetStructureModel();
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    ResetReportSettings();
    CurrentLoadGroup = 1;
    MemberChecksDone = false;

    const std::string path = fuzz::WorkFile("block.tv3");
    fuzz::WriteInputFile(path, data, size);
    BlockFile f;
    f.OpenRead(path);
    const long before = fuzz::SilentMessages().Shown;
    const TModelBlockStatus status = ReadModelBlock(f);
    if (status == TModelBlockStatus::Failed) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("a block was refused without a message");
        if (NodeCount != 0 || BarCount != 0 || CurrentLoadGroup != 1)
            fuzz::Finding("a refused block changed the live model");
    }
    return 0;
}
