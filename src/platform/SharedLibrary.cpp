#include "platform/SharedLibrary.h"

#include <dlfcn.h>

namespace veltrik {

namespace {

void* OpenAbsolute(const std::string& Path, int Flags)
{
    if (Path.empty() || Path.front() != '/')
        return nullptr;
    return dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL | Flags);
}

} // namespace

bool TSharedLibrary::Open(const std::string& Path)
{
    Close();
    FHandle = OpenAbsolute(Path, 0);
    return FHandle != nullptr;
}

bool TSharedLibrary::OpenResident(const std::string& Path)
{
    Close();
    FHandle = OpenAbsolute(Path, RTLD_NODELETE);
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
