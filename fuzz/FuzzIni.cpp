// Ini files: the program's own reader (sections and keys without regard to case, quotes, comments) and the
// indexed reader that section and material definitions are read with. A file that cannot be read raises
// EInOutError; nothing else may escape.
#include "FuzzSupport.h"

#include <string>

#include "base/BlockFile.h"
#include "base/TMyIniFile.h"
#include "model/TMateriaal.h"
#include "model/TSectie.h"
#include "platform/TIniFile.h"

using namespace veltrik;

namespace {

// The sections that the seeds hold, and one of each reader's definitions.
const char* const kSections[] = {"Section 1", "Section 2", "Material", "Options", "Save_File_Options"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzz::WorkFile("input.ini");
    fuzz::WriteInputFile(path, data, size);

    const TIniFile ini(path);
    for (const char* section : kSections) {
        ini.SectionExists(section);
        for (const std::string& key : ini.ReadSection(section)) {
            ini.ReadString(section, key, "");
            ini.ReadInteger(section, key, 0);
            ini.ReadFloat(section, key, 0.0);
            ini.ReadBool(section, key, false);
        }
        ini.ReadSectionValues(section);
    }

    try {
        TMyIniFile indexed(path);
        TSectie section;
        section.ReadFromIni("Section 1", indexed);
        TMateriaal material;
        material.ReadFromIni("Material", indexed);
    } catch (const EInOutError&) {
    }
    return 0;
}
