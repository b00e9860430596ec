// Saving and loading a print settings file whose page header has 4,000 lines of its own (a 35 KB file;
// target: well under 100 ms each). Every key is one lookup in the ini text: a lookup that scans its
// section makes both grow with the square of the number of lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/PrintSettingsFile.h"
#include "files/ReportSettings.h"
#include "platform/Folders.h"
#include "platform/TIniFile32.h"

namespace {

using namespace veltrik;

constexpr int kHeaderLines = 4000;

struct TSettingsFile {
    TSettingsFile()
    {
        Folder = MakeTempFolder("print-settings-bench-");
        Path = Folder + "settings.ini";
        ResetReportSettings();
        UseAdvancedHeader = true;
        AdvancedHeaderLines.clear();
        for (int k = 1; k <= kHeaderLines; ++k)
            AdvancedHeaderLines.push_back("Header line " + std::to_string(k));
        TIniFile32 ini(Path);
        SavePrintSettingsFile(ini, Work, Names);
        ini.Save();
    }
    ~TSettingsFile()
    {
        std::error_code ec;
        std::filesystem::remove_all(Folder, ec);
        ResetReportSettings();
    }
    std::string Folder;
    std::string Path;
    TPrintSettingsWork Work;
    std::vector<std::string> Names{"Eigen gewicht", "UGT 1", "GGT ZC 1"};
};

void BM_SavePrintSettings(benchmark::State& state)
{
    TSettingsFile file;
    for (auto _ : state) {
        // As the print dialog saves: the file is replaced as a whole.
        TIniFile32 ini(file.Path);
        ini.Clear();
        SavePrintSettingsFile(ini, file.Work, file.Names);
        ini.Save();
    }
}
BENCHMARK(BM_SavePrintSettings)->Unit(benchmark::kMillisecond);

void BM_LoadPrintSettings(benchmark::State& state)
{
    TSettingsFile file;
    for (auto _ : state) {
        TIniFile32 ini(file.Path);
        LoadPrintSettingsFile(ini, file.Work, file.Names, 3, 1);
        if (AdvancedHeaderLines.size() != kHeaderLines)
            state.SkipWithError("the header lines did not read back");
    }
}
BENCHMARK(BM_LoadPrintSettings)->Unit(benchmark::kMillisecond);

} // namespace
