// The fixed-record part of a material library file, as the model and the row reader of the library import
// read it. A file that runs short raises EInOutError and leaves the list empty; a part that was read is
// written back and reads back the same.
#include "FuzzSupport.h"

#include "library/LibraryFiles.h"
#include "platform/IoError.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("materials.tvm");
    fuzz::WriteInputFile(path, data, size);
    TFixedMaterialPart part;
    try {
        part = ReadMaterialRecords(path);
    } catch (const EInOutError& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding("a refused material library gave the standard library's text");
        if (!MaterialRecordList.empty())
            fuzz::Finding("a refused material library left records in the list");
        return 0;
    }
    const std::vector<TFixedMaterialRecord> read = MaterialRecordList;
    WriteMaterialRecords(path, part);
    ReadMaterialRecords(path);
    if (MaterialRecordList.size() != read.size())
        fuzz::Finding("the fixed part written back holds another number of records");
    for (size_t i = 0; i < read.size(); ++i)
        if (MaterialRecordList[i].Bytes != read[i].Bytes)
            fuzz::Finding("a material record written back reads back otherwise");
    FreeMaterialRecords();
    return 0;
}
