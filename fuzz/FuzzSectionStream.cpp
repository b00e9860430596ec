// One section record on a stream, as the program and as the library module wrote it. A damaged record is
// refused (false) or raises EInOutError when the stream runs short; nothing else may escape.
#include "FuzzSupport.h"

#include <vector>

#include "base/BlockFile.h"
#include "base/Streams.h"
#include "model/TRecordBuild.h"
#include "model/TSectie.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (TRecordBuild origin : {TRecordBuild::Program, TRecordBuild::LibraryModule}) {
        TMemoryStream stream(std::vector<uint8_t>(data, data + size));
        TSectie section;
        try {
            section.ReadFromStream(stream, nullptr, origin);
        } catch (const EInOutError&) {
        }
    }
    return 0;
}
