// The model object's block alone (sections, grids, diaphragms, load descent, connection library and the
// rest of the analysis model), read over the sample structure's tables at the current file version and at
// older ones. A refused block (a status other than read, or EInOutError) leaves the model object as it was.
#include "FuzzSupport.h"

#include <fstream>
#include <iterator>

#include "base/BlockFile.h"
#include "files/ModelObjectBlock.h"
#include "platform/IoError.h"

using namespace veltrik;

namespace {

std::string ObjectBytes()
{
    const std::string path = fuzz::WorkFile("object.bin");
    {
        BlockFile f;
        f.OpenWrite(path);
        WriteModelObjectBlock(f, false);
        f.Close();
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartWithSampleStructure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("block.bin");
    int32_t version = 0;
    if (!fuzz::WriteVersionedInput(path, data, size, version))
        return 0;
    ClearModelObject();
    const std::string before = ObjectBytes();
    bool refused = false;
    try {
        BlockFile f;
        f.OpenRead(path);
        refused = ReadModelObjectBlock(f, version) != 0;
    } catch (const EInOutError& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding("a refused model object block gave the standard library's text");
        refused = true;
    }
    if (refused && ObjectBytes() != before)
        fuzz::Finding("a refused model object block changed the model object");
    // What was read can be written.
    ObjectBytes();
    return 0;
}
