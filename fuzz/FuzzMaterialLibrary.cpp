// The records of a material-library file, old and new layout. A file that runs short raises EInOutError.
#include "FuzzSupport.h"

#include <vector>

#include "base/BlockFile.h"
#include "base/LanguageTable.h"
#include "base/Streams.h"
#include "model/TMateriaalBibliotheek.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TMemoryStream stream(std::vector<uint8_t>(data, data + size));
    TMateriaalBibliotheek library(lngEnglish);
    try {
        library.ReadStream(stream);
    } catch (const EInOutError&) {
    }
    return 0;
}
