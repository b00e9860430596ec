// The main window: from the start of the program's own code to the shown, idle main window, and the
// refresh that every command runs first with a project of 20 structures of 16000 bars each. Qt runs on the
// offscreen platform; the application object is made once, outside the measured part.

#include <benchmark/benchmark.h>

#include <QApplication>

#include <filesystem>

#include "base/LanguageTable.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/StructureCaptions.h"
#include "mainwindow/forms/TMainform.h"
#include "model/StructureModel.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "OffscreenApplication.h"

namespace {

using namespace veltrik;

std::string TempFolder()
{
    static const std::string folder = [] {
        const auto path = std::filesystem::temp_directory_path() / ("veltrik-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path.string() + "/";
    }();
    return folder;
}

// The start-up of main after the application object: window, settings, language table, preferences,
// first structure, empty model, shown window with its refresh, and the event queue run empty.
std::unique_ptr<TMainform> StartMainWindow()
{
    auto window = std::make_unique<TMainform>();
    window->InstallLinks();
    PreferenceFolder = TempFolder();
    CurrentLanguage = lngEnglish;
    LanguageTableFileName = VELTRIK_DATA "/lang/Veltrik_strings.txt";
    LoadLanguageTable();
    InitializeStructureModel();
    InitPreferencesFileName();
    ReadPreferencesFile();
    window->ApplyLanguageAndSettings();
    window->setWindowTitle("Halbek");
    InitProjectStructures();
    ResetModelState();
    UpdateStructureCaptions();
    window->show();
    UpdateMainFormControls();
    QApplication::processEvents();
    return window;
}

void StopMainWindow(std::unique_ptr<TMainform>& window)
{
    FreeProjectStructures();
    window->RemoveLinks();
    window.reset();
    FinalizeStructureModel();
}

void BM_StartToIdleMainWindow(benchmark::State& state)
{
    OffscreenApplication();
    TRecordingMessageUi messages;
    for (auto _ : state) {
        auto window = StartMainWindow();
        state.PauseTiming();
        StopMainWindow(window);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToIdleMainWindow)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_UpdateMainFormControls(benchmark::State& state)
{
    OffscreenApplication();
    TRecordingMessageUi messages;
    auto window = StartMainWindow();
    TGeometryCollection& project = GetGeometryCollection();
    for (int s = 1; s <= 20; ++s) {
        if (s > 1)
            project.AddStructure("Structure " + std::to_string(s));
        // A row of 16000 nodes: 15999 bars along it and one from end to end.
        for (int i = 0; i < MaxNodes; ++i)
            AddModelNode(0.5 * i, 0.0, 0.0);
        int32_t bar = 0;
        for (int i = 1; i < MaxNodes; ++i)
            AddBar(i, i + 1, 0, bar, false);
        AddBar(1, MaxNodes, 0, bar, false);
    }
    if (BarCount != MaxBars || project.Count() != 20)
        state.SkipWithError("the project was not built");
    for (auto _ : state)
        UpdateMainFormControls();
    StopMainWindow(window);
}
BENCHMARK(BM_UpdateMainFormControls)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
