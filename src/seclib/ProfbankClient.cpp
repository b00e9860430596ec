#include "seclib/ProfbankClient.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "base/ProfbankAbi.h"
#include "model/TSectie.h"
#include "platform/Folders.h"
#include "platform/SharedLibrary.h"
#include "seclib/SectionRecordBytes.h"

namespace veltrik {

namespace {

// Frees what the library hands back, however the call ends.
struct TFreeOnExit {
    void* Block = nullptr;
    ~TFreeOnExit() { std::free(Block); }
};

} // namespace

int ChooseLibrarySection(uintptr_t AppHandle, int Language, const std::string& Folder, int32_t MaterialKind,
                         std::unique_ptr<TSectie>& Section)
{
    // Loaded from the program folder by its full path, never by a bare name, and released after the call;
    // its code stays mapped, since Qt keeps pointers into it.
    TSharedLibrary library;
    if (!library.OpenResident(ProgramFolder() + ProfbankLibraryName))
        return 0;
    auto version = reinterpret_cast<TProfbankAbiVersion>(library.Symbol("ProfbankAbiVersion"));
    auto choose = reinterpret_cast<TDLLKiesSectieUitBibliotheekExFixedMaterial>(
        library.Symbol("DLLKiesSectieUitBibliotheekExFixedMaterial"));
    if (!version || !choose || version() != VELTRIK_PROFBANK_ABI)
        return 0;

    // The library frees the block it is handed.
    TProfbankSection argument{nullptr, 0};
    if (Section) {
        const std::vector<uint8_t> bytes = SectionToRecordBytes(*Section);
        argument.Bytes = static_cast<unsigned char*>(std::malloc(bytes.size()));
        if (!argument.Bytes)
            throw std::bad_alloc();
        std::copy(bytes.begin(), bytes.end(), argument.Bytes);
        argument.Size = bytes.size();
    }
    Section.reset();
    char* error = nullptr;
    const int result = choose(AppHandle, static_cast<uint8_t>(Language), Folder.c_str(), MaterialKind, &argument, &error);
    TFreeOnExit errorText{error};
    TFreeOnExit returned{argument.Bytes};
    if (error)
        throw std::runtime_error(error);
    auto chosen = std::make_unique<TSectie>();
    SectionFromRecordBytes(argument.Bytes, argument.Size, *chosen);
    Section = std::move(chosen);
    return result;
}

} // namespace veltrik
