// A DXF drawing imported into an empty structure, every layer as the drawing sets it. Whatever it holds,
// the import adds it whole or refuses it with a message and leaves the tables as they were; nothing may
// escape it.
#include "FuzzSupport.h"

#include "base/UnitTable.h"
#include "exchange/DxfImport.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    SetDefaultUnits();
    UnitTable[1].Choice = 1; // mm
    LoadUnitLabels();
    TDxfImportHost host;
    host.ChooseLayers = [](TDxfLayerChoice&) { return true; };
    SetDxfImportHost(host);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("drawing.dxf");
    fuzz::WriteInputFile(path, data, size);
    ResetStructureModel();
    const long before = fuzz::SilentMessages().Shown;
    if (!ImportDxf(path)) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("a drawing was refused without a text");
        if (NodeCount != 0 || BarCount != 0)
            fuzz::Finding("a refused drawing changed the tables");
    }
    return 0;
}
