#pragma once
// A shared library opened by its absolute path (never by a bare name, so no search path takes part) and
// closed again when the object goes.

#include <string>

namespace veltrik {

class TSharedLibrary {
public:
    TSharedLibrary() = default;
    ~TSharedLibrary() { Close(); }
    TSharedLibrary(const TSharedLibrary&) = delete;
    TSharedLibrary& operator=(const TSharedLibrary&) = delete;

    // False (and nothing open) when Path is not absolute or the library does not load.
    bool Open(const std::string& Path);
    // As Open, but the library's code stays mapped after Close (a later Open finds it again): a library of
    // Qt widgets leaves Qt holding pointers into its data (the types of its signals), which must not dangle.
    bool OpenResident(const std::string& Path);
    void Close();
    bool IsOpen() const { return FHandle != nullptr; }
    // The address of an exported symbol; nullptr when the library has none of that name.
    void* Symbol(const char* Name) const;

private:
    void* FHandle = nullptr;
};

// The folder (with a trailing '/') of the executable or shared library whose code holds Address; empty
// when it cannot be told. A shared library finds the files it ships beside itself with it.
std::string ModuleFolderOf(const void* Address);

} // namespace veltrik
