#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace veltrik {

bool TSharedLibrary::Open(const std::string& Path)
{
    Close();
    if (Path.empty() || Path.front() != '/')
        return false;
    FHandle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    return FHandle != nullptr;
}

void TSharedLibrary::Close()
{
    if (FHandle)
        dlclose(FHandle);
    FHandle = nullptr;
}

void* TSharedLibrary::Symbol(const char* Name) const
{
    return FHandle ? dlsym(FHandle, Name) : nullptr;
}

} // namespace veltrik
