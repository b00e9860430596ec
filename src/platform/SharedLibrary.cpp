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

std::string ModuleFolderOf(const void* Address)
{
    Dl_info info{};
    if (dladdr(Address, &info) == 0 || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return path.substr(0, slash + 1);
}

} // namespace veltrik
