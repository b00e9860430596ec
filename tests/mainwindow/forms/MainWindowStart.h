#pragma once
// The main window made and the program's state read as the program's start makes them, from the test's
// preference folder, with the program's dialogs replaced by the tests' stand-ins.

#include <memory>
#include <string>

#include "ProgramDialogStandIns.h"
#include "UserMaterialLibrary.h"
#include "analysis/TResultaten.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/StructureModel.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace veltrik::test {

// The started main window, not yet shown. MaterialLibrary: the user's material library written first where
// the preferences name none (empty: the start reads no library).
inline std::unique_ptr<TMainform> StartMainWindow(const std::string& MaterialLibrary)
{
    InstallProgramDialogs();
    ResetProgramWindows();
    auto window = std::make_unique<TMainform>();
    window->InstallLinks();
    ReadFileCommandSettings();
    InitializeStructureModel();
    InitializeModelResults();
    InitPreferencesFileName();
    ReadPreferencesFile();
    if (!MaterialLibrary.empty())
        GiveTheUserAMaterialLibrary(MaterialLibrary);
    window->ApplyLanguageAndSettings();
    ReadDesignCodeSetting();
    InitProjectStructures();
    RemoveSaveLeftovers("");
    ResetModelState();
    UpdateStructureCaptions();
    return window;
}

} // namespace veltrik::test
