// The preview branch of the project reader, as the open dialog's preview reads a project file: the
// first structure only, without the re-analysis and the design runs.
#include "FuzzSupport.h"

#include <stdexcept>
#include <string>

#include "FuzzProject.h"
#include "base/BlockFile.h"
#include "files/ProjectFile.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ResetProject();
    const std::string path = fuzz::WorkFile("preview.hqx");
    fuzz::WriteInputFile(path, data, size);
    BlockFile f;
    f.OpenRead(path);
    try {
        ReadProjectContainer(f, false, true);
    } catch (const std::exception& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding((std::string("a refused preview in the standard library's words: ") + e.what()).c_str());
    }
    return 0;
}
