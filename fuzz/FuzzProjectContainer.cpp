// The project container read straight from a file, as the open commands read an unpacked project; built
// with VELTRIK_FUZZ_PREVIEW, the preview branch of the same reader, as the open dialog's preview reads a
// project file (the first structure only, without the re-analysis and the design runs).
#include "FuzzSupport.h"

#include <stdexcept>
#include <string>

#include "FuzzProject.h"
#include "base/BlockFile.h"
#include "files/ProjectFile.h"

using namespace veltrik;

namespace {

#ifdef VELTRIK_FUZZ_PREVIEW
constexpr bool kPreviewOnly = true;
#else
constexpr bool kPreviewOnly = false;
#endif

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ResetProject();
    const std::string path = fuzz::WorkFile("project.hqx");
    fuzz::WriteInputFile(path, data, size);
    BlockFile f;
    f.OpenRead(path);
    // A failed read raises; the open commands catch what derives from std::exception and report it.
    try {
        ReadProjectContainer(f, false, kPreviewOnly);
    } catch (const std::exception& e) {
        // The open commands put the text in front of their own message.
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding((std::string("a refusal in the standard library's words: ") + e.what()).c_str());
    }
    return 0;
}
