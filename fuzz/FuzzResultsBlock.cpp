// The results block of a model block, read and then installed over the sample structure as opening a
// project installs it. A corrupt block raises EInOutError before anything large is allocated and the live
// results are never touched by the read; what was read is then made the live results, whose series may
// not fit the structure.
#include "FuzzSupport.h"

#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "base/BlockFile.h"
#include "files/ResultsBlock.h"
#include "model/StructureModel.h"
#include "platform/IoError.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The structure the seeds' results were written for.
    fuzz::StartWithSampleStructure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("results.bin");
    fuzz::WriteInputFile(path, data, size);
    const TResultaten* live = ModelResults.get();
    std::unique_ptr<TResultaten> read;
    try {
        BlockFile f;
        f.OpenRead(path);
        bool present = false;
        read = ReadResultsBlock(f, present);
    } catch (const EInOutError& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding("a refused results block gave the standard library's text");
    }
    if (ModelResults.get() != live)
        fuzz::Finding("reading a results block replaced the live results");
    InstallReadResults(std::move(read));
    // The next input starts without results, as a structure does before its file is opened.
    DiscardResultsQuietly();
    FinalizeModelResults();
    FreeResultWorkArrays();
    CurrentResultSeries = nullptr;
    ResultsAvailable = false;
    ResultsFromFile = false;
    return 0;
}
