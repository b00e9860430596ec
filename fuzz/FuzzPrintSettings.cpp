// A print settings file, loaded as the print dialog loads it and saved again through the same ini text.
// Whatever the file holds, a key that is missing or no number takes its default and nothing escapes but
// the EInOutError of a file that cannot be read or written.
#include "FuzzSupport.h"

#include <string>
#include <vector>

#include "files/PrintSettingsFile.h"
#include "files/ReportSettings.h"
#include "platform/IoError.h"
#include "platform/ScreenFonts.h"
#include "platform/TIniFile32.h"

using namespace veltrik;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::StartFuzzEnvironment();
    SetScreenFonts({"Courier", "Helvetica", "Arial"});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ResetReportSettings();
    const std::string path = fuzz::WorkFile("settings.ini");
    fuzz::WriteInputFile(path, data, size);
    const std::vector<std::string> names{"Eigen gewicht", "UGT 1", "GGT ZC 1"};
    try {
        TIniFile32 ini(path);
        TPrintSettingsWork work;
        LoadPrintSettingsFile(ini, work, names, 3, 2);
        // Every stored header or footer line is a line of the file.
        if (AdvancedHeaderLines.size() + AdvancedFooterLines.size() > 2 * ini.Lines().size())
            fuzz::Finding("more header and footer lines than the file has lines");
        TIniFile32 saved(fuzz::WorkFile("saved.ini"));
        saved.Clear();
        SavePrintSettingsFile(saved, work, names);
        saved.Save();
    } catch (const EInOutError& e) {
        if (fuzz::IsStandardLibraryText(e.what()))
            fuzz::Finding("a print settings file was refused in the standard library's words");
    }
    return 0;
}
