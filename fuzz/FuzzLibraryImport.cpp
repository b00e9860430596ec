// The text import of a section library through the program's own row reader, against a material library
// of its own. A refused file (a message, or a conversion or file error) leaves the library as it was; an
// imported one can be saved.
#include "FuzzSupport.h"

#include <memory>

#include "base/Errors.h"
#include "base/LanguageTable.h"
#include "base/Streams.h"
#include "files/LibraryImportRow.h"
#include "library/LibraryFiles.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"
#include "platform/IoError.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    TMateriaalBibliotheek materials(lngEnglish);
    const struct {
        const char* name;
        int16_t kind;
        double e;
    } kinds[] = {{"S235", 1, 210000}, {"staal", 1, 210000}, {"C30/37", 2, 33000}, {"C24", 3, 11000}};
    for (const auto& k : kinds) {
        auto m = std::make_unique<TMateriaal>();
        m->SetName(k.name);
        m->SetKind(k.kind);
        m->SetValue(1, k.e);
        m->SetValue(3, 7.85e-6);
        materials.AddMaterial(std::move(m));
    }
    materials.SetFileName(fuzz::WorkFile("materials.tvm"));
    materials.Save();
    MaterialLibraryFileName = fuzz::WorkFile("materials.tvm");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("library.txt");
    fuzz::WriteInputFile(path, data, size);
    TSektieBibliotheek library(lngEnglish);
    library.AddGroup("Kept");
    auto kept = std::make_unique<TSectie>();
    kept->SetName("K 1");
    library.AddSection(1, std::move(kept));
    const long before = fuzz::SilentMessages().Shown;
    bool refused = false;
    try {
        library.ImportText(path, ImportSectionRow, "Not in the material library: %s");
        refused = fuzz::SilentMessages().Shown != before;
    } catch (const EConvertError&) {
        refused = true;
    } catch (const EInOutError&) {
        refused = true;
    }
    if (refused) {
        if (library.GetGroupCount() != 1 || library.GetSectionCount(1) != 1)
            fuzz::Finding("a refused import changed the library");
        return 0;
    }
    // Everything imported fits the library's records.
    TMemoryStream stream;
    library.WriteStream(stream);
    return 0;
}
