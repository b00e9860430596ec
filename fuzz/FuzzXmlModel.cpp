// The XML model import. A file that is no whole document is told and changes nothing; a document is read
// as far as it goes; nothing may escape the reader and the tables stay within their bounds.
#include "FuzzSupport.h"

#include "exchange/xml/TImportFunctionsIlvaro.h"
#include "library/LibraryFiles.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    MaterialLibraryFileName = fuzz::WorkFile("MatBib.tvm");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("model.mvf");
    fuzz::WriteInputFile(path, data, size);
    ResetStructureModel();
    const long before = fuzz::SilentMessages().Shown;
    if (!ImportXmlModel(path)) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("an XML model was refused without a text");
        if (NodeCount != 0 || BarCount != 0)
            fuzz::Finding("a refused XML model changed the tables");
    }
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->StartNode < 1 || BarTable[b]->StartNode > NodeCount || BarTable[b]->EndNode < 1 ||
            BarTable[b]->EndNode > NodeCount)
            fuzz::Finding("an imported bar names a node the table does not hold");
    return 0;
}
