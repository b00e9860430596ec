#pragma once
// The main window made and the program's state read as the program's start makes them, from the test's
// preference folder, with the program's dialogs replaced by the tests' stand-ins.

#include <QApplication>

#include <filesystem>
#include <memory>
#include <string>

#include "ProgramDialogStandIns.h"
#include "UserMaterialLibrary.h"
#include "analysis/TResultaten.h"
#include "files/FileCommandSettings.h"
#include "files/NewModel.h"
#include "files/Preferences.h"
#include "files/PreferencesFile.h"
#include "files/ProjectTestSupport.h"
#include "files/SaveCommands.h"
#include "files/StructureCaptions.h"
#include "mainwindow/CodeMenus.h"
#include "mainwindow/forms/ProgramDialogs.h"
#include "mainwindow/forms/TMainform.h"
#include "model/StructureModel.h"
#include "platform/FileDialogs.h"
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

// A test with the started main window shown at a working size; the project and the program's dialogs are
// taken back after it.
class TMainWindowFixture : public TProjectFixture {
protected:
    void SetUp() override
    {
        TProjectFixture::SetUp();
        Window = StartMainWindow(Dir.File("matbib.tvm"));
        BeforeShowing();
        Window->resize(1100, 760);
        Window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        FreeProjectStructures();
        Window->RemoveLinks();
        Window.reset();
        TakeBackProgramDialogs();
        TProjectFixture::TearDown();
    }
    // What a test sets of the program's state before the window is first shown.
    virtual void BeforeShowing() {}
    // Opens a copy of the shipped example Name by File > Open: a question to save answered with yes must not
    // touch the example itself.
    void OpenExampleCopy(const std::string& Name)
    {
        const std::string copy = Dir.File(Name);
        std::filesystem::copy_file(std::string(VELTRIK_DATA) + "/examples/" + Name, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        TScriptedFileDialogs files;
        files.Choose(copy);
        Window->MenuClick("ID_12902");
    }
    // File > New from a project taken as saved: no question to save comes first.
    void New()
    {
        ModelChanged = false;
        Window->MenuClick("ID_12901");
    }
    // File > Save As File, with the results.
    void SaveAs(const std::string& File)
    {
        TScriptedFileDialogs dialogs;
        dialogs.Choose(File, 1);
        Window->MenuClick("ID_12906");
        ASSERT_TRUE(std::filesystem::exists(File));
    }
    // File > Open File from a project taken as saved.
    void Open(const std::string& File)
    {
        TScriptedFileDialogs dialogs;
        ModelChanged = false;
        dialogs.Choose(File);
        Window->MenuClick("ID_12902");
        ASSERT_EQ(CurrentFileName, File);
    }

    std::unique_ptr<TMainform> Window;
};

} // namespace veltrik::test
