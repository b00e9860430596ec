// A project file opened by name: a wrapped or bare ZIP archive is unpacked first, then the container is
// read. A file that cannot be read says so and leaves the open project as it was.
#include "FuzzSupport.h"

#include <filesystem>

#include "FuzzProject.h"
#include "files/OpenCommands.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    InitializeStructureModel();
    std::filesystem::create_directories(fuzz::WorkFile("work"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ResetProject();
    // A bare archive is rewritten in the wrapped form after reading: every input gets a fresh file.
    const std::string path = fuzz::WorkFile("work/project.hqx");
    fuzz::WriteInputFile(path, data, size);
    const long before = fuzz::SilentMessages().Shown;
    if (!LoadProjectFile(path)) {
        if (fuzz::SilentMessages().Shown == before)
            fuzz::Finding("a project file was refused without a message");
        if (GetGeometryCollection().Count() != 1 || NodeCount != 0 || BarCount != 0)
            fuzz::Finding("a refused project file changed the open project");
    }
    return 0;
}
