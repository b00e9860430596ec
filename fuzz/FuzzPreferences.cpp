// The preferences file, read over the defaults at program start. The program calls the reader without a
// guard of its own: whatever the file holds, nothing may escape it.
#include "FuzzSupport.h"

#include <memory>

#include "model/ModelBlockSettings.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ReportSettings.h"
#include "model/NationalCodeDefaults.h"
#include "model/TInstellingen.h"
#include "platform/ScreenFonts.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    SetScreenFonts({"Courier", "Helvetica", "Arial"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResetPreferences();
    ResetNationalCodeDefaults();
    ResetModelBlockSettings();
    ResetReportSettings();
    Instellingen = std::make_unique<TInstellingen>();
    PreferencesFileName = fuzz::WorkFile("Halbek.prf");
    StandardPreferencesFileName = PreferencesFileName;
    fuzz::WriteInputFile(PreferencesFileName, data, size);
    ReadPreferencesFile();
    return 0;
}
