#pragma once
// The program's start as main does it (without the splash), on the offscreen platform, for the benches that
// drive the real main window: its status windows and run monitor, its dialogs, English texts, and an empty
// preference folder of the bench's own.

#include <QApplication>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "analysis/CalculationStatus.h"
#include "analysis/TResultaten.h"
#include "analysis/forms/TStatusRekenhartForm.h"
#include "base/LanguageTable.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/StructureCaptions.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/StructureModel.h"
#include "platform/PreferenceFolder.h"
#include "platform/RunMonitor.h"
#include "platform/forms/QtRunMonitor.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "OffscreenApplication.h"

// A folder of this run's own under the system's temporary folder, with an empty "pref" folder in it; Tag
// tells the benches apart. The path ends in '/'.
inline std::string BenchTempFolder(const std::string& Tag)
{
    const auto path =
        std::filesystem::temp_directory_path() / ("veltrik-bench-" + Tag + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(path / "pref");
    return path.string() + "/";
}

// Preferences: the folder (with a trailing '/') the program keeps its preferences in for this run.
inline std::unique_ptr<veltrik::TMainform> StartOffscreenProgram(const std::string& Preferences)
{
    using namespace veltrik;
    OffscreenApplication();
    static TQtStatusWindowMaker statusWindows;
    SetStatusWindowMaker(&statusWindows);
    static TQtRunMonitor runMonitor;
    SetRunMonitor(&runMonitor);
    InstallProgramDialogs();
    PreferenceFolder = Preferences;
    auto window = std::make_unique<TMainform>();
    window->InstallLinks();
    CurrentLanguage = lngEnglish;
    LanguageTableFileName = VELTRIK_DATA "/lang/Veltrik_strings.txt";
    LoadLanguageTable();
    ReadFileCommandSettings();
    InitializeStructureModel();
    InitializeModelResults();
    InitPreferencesFileName();
    ReadPreferencesFile();
    window->ApplyLanguageAndSettings();
    InitProjectStructures();
    ResetModelState();
    UpdateStructureCaptions();
    window->resize(1920, 1080);
    window->show();
    UpdateMainFormControls();
    QApplication::processEvents();
    return window;
}
