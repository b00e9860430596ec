// Every save of a library or settings file, into a place it cannot write: where a folder stands in the
// file's place, in a folder that is not there, in a folder no one may write in, and over a good file when the
// new contents do not fit. Each says that the file was NOT saved and why, in the chosen language (never the
// system's English), leaves the file that was there as it was and no temporary file behind, and does not
// count the failed save as done (a new library does not become the current one).

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EnglishTexts.h"
#include "PreferencesTestSupport.h"
#include "base/BlockFile.h"
#include "base/MessageTexts.h"
#include "connections/library/ConnectionLibraryEditor.h"
#include "connections/library/TJointLibrary.h"
#include "files/LibraryCommands.h"
#include "files/PreferenceCommands.h"
#include "files/PreferencesFile.h"
#include "input/LoadDescent.h"
#include "library/LibraryFiles.h"
#include "model/TMateriaal.h"
#include "model/TMateriaalBibliotheek.h"
#include "model/TSektieBibliotheek.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/PreferenceFolder.h"

namespace veltrik::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The names in Folder that a writer left behind: its temporary files start with a dot.
std::vector<std::string> LeftBehind(const std::string& Folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(Folder, ec))
        if (entry.path().filename().string().rfind('.', 0) == 0)
            names.push_back(entry.path().string());
    return names;
}

class SaveFailure : public TPreferencesFixture {
protected:
    void SetUp() override
    {
        TPreferencesFixture::SetUp();
        ResetLibraryFiles();
        SetLibraryCommandHost(&Host);
        FKeptPreferenceFolder = PreferenceFolder;
    }
    void TearDown() override
    {
        PreferenceFolder = FKeptPreferenceFolder;
        SetLibraryCommandHost(nullptr);
        ResetLibraryFiles();
        TPreferencesFixture::TearDown();
    }

    // One save of a library or settings file, to Target.
    struct TSave {
        const char* Name;
        // The file the save writes when its folder is Folder (with a trailing '/').
        std::function<std::string(SaveFailure&, const std::string& Folder)> TargetIn;
        std::function<void(SaveFailure&, const std::string& Target)> Run;
        // A save that makes the folder it writes in when that is not there.
        bool MakesItsFolder = false;
    };
    static std::vector<TSave> Saves()
    {
        const auto named = [](const char* Name) {
            return [Name](SaveFailure&, const std::string& Folder) { return Folder + Name; };
        };
        return {
            {"a new section library", named("Profiles.tvs"),
             [](SaveFailure& t, const std::string& Target) {
                 t.Dialogs.Choose(Target);
                 NewSectionLibraryCommand();
             }},
            {"a new material library", named("Materials.tvm"),
             [](SaveFailure& t, const std::string& Target) {
                 t.Dialogs.Choose(Target);
                 NewMaterialLibraryCommand();
             }},
            {"the preferences", named("Halbek.prf"),
             [](SaveFailure&, const std::string& Target) {
                 PreferencesFileName = Target;
                 WritePreferencesFile();
             }},
            {"the preferences saved under a name of the user's", named("mine.prf"),
             [](SaveFailure&, const std::string& Target) {
                 TPreferenceCommandHost host;
                 host.ChooseFile = [Target](bool, int) { return std::optional<std::string>(Target); };
                 SavePreferencesCommand(host);
             }},
            {"the user's joint library, from its editor",
             [](SaveFailure&, const std::string& Folder) {
                 PreferenceFolder = Folder;
                 return TJointLibrary::UserLibraryPath();
             },
             [](SaveFailure&, const std::string&) {
                 TJointLibrary library;
                 library.StoreUserEntry("U1", "", nullptr);
                 TConnectionLibraryEditor editor(library, {});
                 editor.SaveUserLibrary();
             }},
            // The project's save writes the user's joints beside it; their file failing must not stop it.
            {"the user's joint library, with the project",
             [](SaveFailure&, const std::string& Folder) {
                 PreferenceFolder = Folder;
                 return TJointLibrary::UserLibraryPath();
             },
             [](SaveFailure& t, const std::string&) {
                 TJointLibrary library;
                 library.StoreUserEntry("U1", "", nullptr);
                 BlockFile F;
                 F.OpenWrite(t.Work.File("model.bin"));
                 EXPECT_NO_THROW(library.WriteToModelFile(F));
                 F.Close();
                 EXPECT_GT(fs::file_size(t.Work.File("model.bin")), 0u);
             }},
            {"the load-descent library", named("Lastendaling.txt"),
             [](SaveFailure&, const std::string& Target) {
                 TLastendalingLijstItem concrete;
                 concrete.Name = "Beton";
                 concrete.VolumeWeight = 25;
                 EXPECT_FALSE(WriteLoadDescentLibrary(Target, {concrete}));
             },
             true},
        };
    }

    TTempFolder Work;
    TRecordingMessageUi Ui;
    TScriptedFileDialogs Dialogs;
    TLibraryCommandHost Host;

private:
    std::string FKeptPreferenceFolder;
};

TEST_F(SaveFailure, EverySaveSaysInTheChosenLanguageWhyTheFileWasNotSaved)
{
    TEnglishTexts texts;
    // A folder the system lets no one write in, the superuser included where the tests run as one.
    // (The kernel's own folder /sys takes no new file from anyone; a machine without it leaves that place out.)
    const bool superuser = ::geteuid() == 0;
    const std::string locked = !superuser ? Work.File("locked/") : fs::is_directory("/sys") ? "/sys/" : "";
    if (!superuser) {
        fs::create_directory(locked);
        fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    }
    struct TPlace {
        const char* Name;
        std::function<std::string(SaveFailure&)> Folder;
        std::function<void(const std::string& Target)> Prepare;
        std::function<std::string(const std::string& Target)> Reason;
    };
    const TPlace places[] = {
        {"a folder in the file's place", [this](SaveFailure&) { return Folder.Path; },
         [](const std::string& Target) { fs::create_directories(Target); },
         [](const std::string& Target) { return MessageText(mtxOpenedIsAFolder, {Target}); }},
        {"a folder that is not there", [this](SaveFailure&) { return Folder.File("gone/"); }, [](const std::string&) {},
         [](const std::string& Target) {
             return MessageText(mtxSaveFolderMissing, {fs::path(Target).parent_path().string()});
         }},
        {"a folder no one may write in", [&locked](SaveFailure&) { return locked; }, [](const std::string&) {},
         [](const std::string& Target) {
             return MessageText(mtxNoRightToWriteInFolder, {fs::path(Target).parent_path().string()});
         }},
    };
    for (const int language : {static_cast<int>(lngEnglish), static_cast<int>(lngDutch), static_cast<int>(lngFrench)}) {
        for (const TPlace& place : places) {
            for (const TSave& save : Saves()) {
                if (save.MakesItsFolder && std::string(place.Name) == "a folder that is not there")
                    continue;
                if (place.Folder(*this).empty())
                    continue;
                SCOPED_TRACE(std::string(save.Name) + " into " + place.Name + ", language " + std::to_string(language));
                CurrentLanguage = language;
                SectionLibraryFileName = "/kept/Kept.tvs";
                MaterialLibraryFileName = "/kept/Kept.tvm";
                const std::string target = save.TargetIn(*this, place.Folder(*this));
                place.Prepare(target);
                Ui.Clear();
                save.Run(*this, target);
                ASSERT_EQ(Ui.Shown.size(), 1u);
                const std::string& shown = Ui.Shown[0].Text;
                EXPECT_NE(shown.find(MessageText(mtxFileNotSavedBecause, {target, place.Reason(target)})),
                          std::string::npos)
                    << shown;
                for (const char* english :
                     {"denied", "Invalid filename", "File not found", "No such file", "I/O error"})
                    EXPECT_EQ(shown.find(english), std::string::npos) << shown;
                // Nothing took the place of what was there, and a new library is not the current one.
                EXPECT_TRUE(LeftBehind(Folder.Path).empty());
                if (fs::is_directory(target))
                    EXPECT_TRUE(fs::is_empty(target));
                EXPECT_EQ(SectionLibraryFileName, "/kept/Kept.tvs");
                EXPECT_EQ(MaterialLibraryFileName, "/kept/Kept.tvm");
                std::error_code ec;
                fs::remove_all(target, ec);
            }
        }
    }
    if (!superuser)
        fs::permissions(locked, fs::perms::owner_all);
}

// A save over a good file whose new contents the system will not take whole (a write cut off beyond a size
// the process may write: as a disk that fills up while the file is written) keeps the good file as it was.
TEST_F(SaveFailure, ASaveCutOffWhileWritingKeepsTheFileThatWasThere)
{
    TEnglishTexts texts;
    CurrentLanguage = lngDutch;
    const std::string sectionLibrary = Folder.File("Profiles.tvs");
    {
        TSektieBibliotheek library(CurrentLanguage);
        library.SetFileName(sectionLibrary);
        library.AddGroup("IPE", 1, true);
        library.Save();
    }
    const std::string materialLibrary = Folder.File("Materials.tvm");
    {
        TMateriaalBibliotheek library(CurrentLanguage);
        auto steel = std::make_unique<TMateriaal>();
        steel->SetName("S235");
        steel->SetKind(1);
        steel->SetValue(1, 210000);
        library.AddMaterial(std::move(steel));
        library.SetFileName(materialLibrary);
        library.Save();
    }
    PreferencesFileName = Folder.File("Halbek.prf");
    WritePreferencesFile();
    PreferenceFolder = Folder.Path;
    {
        TJointLibrary library;
        library.StoreUserEntry("U0", "", nullptr);
        library.SaveUserLibrary();
    }
    Host.EditSectionLibrary = [](TSektieBibliotheek& Library, bool) {
        Library.AddGroup("HEA", 2, true);
        return true;
    };
    Host.EditMaterialRecords = [](bool) { return true; };
    struct TCase {
        const char* Name;
        std::string Target;
        std::function<void()> Run;
    };
    const TCase cases[] = {
        {"the section library after editing", sectionLibrary,
         [&] {
             SectionLibraryFileName = sectionLibrary;
             EditSectionLibraryCommand();
         }},
        {"a new section library over one of that name", sectionLibrary,
         [&] {
             Dialogs.Choose(sectionLibrary);
             NewSectionLibraryCommand();
         }},
        {"the material library after editing", materialLibrary,
         [&] {
             MaterialLibraryFileName = materialLibrary;
             EditMaterialLibraryCommand();
         }},
        {"the preferences", PreferencesFileName, [] { WritePreferencesFile(); }},
        {"the user's joint library", TJointLibrary::UserLibraryPath(),
         [] {
             TJointLibrary library;
             library.StoreUserEntry("U1", "", nullptr);
             TConnectionLibraryEditor editor(library, {});
             editor.SaveUserLibrary();
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string before = Bytes(c.Target);
        ASSERT_FALSE(before.empty());
        Ui.Clear();
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit none = old;
        none.rlim_cur = 0;
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &none);
        c.Run();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_EQ(Bytes(c.Target), before);
        EXPECT_TRUE(LeftBehind(Folder.Path).empty());
        ASSERT_EQ(Ui.Shown.size(), 1u);
        // The writers that go through a buffered stream hear only that the write stopped short, which on a
        // disk is a full one; the others hear the system's own reason.
        const std::string& shown = Ui.Shown[0].Text;
        bool said = false;
        for (const int reason : {mtxFileTooLarge, mtxDiskFull})
            said = said || shown.find(MessageText(mtxFileNotSavedBecause, {c.Target, MessageText(reason)})) !=
                               std::string::npos;
        EXPECT_TRUE(said) << shown;
    }
}

// Loading preferences from a file puts that file in the place of the preferences in one step: a file that
// cannot be read leaves the preferences as they were (never a program without any), and says why.
TEST_F(SaveFailure, LoadedPreferencesThatCannotBeCopiedLeaveThePreferencesAsTheyWere)
{
    TEnglishTexts texts;
    CurrentLanguage = lngFrench;
    WritePreferencesFile();
    const std::string before = Bytes(PreferencesFileName);
    ASSERT_FALSE(before.empty());
    const std::string folder = Folder.File("chosen.prf");
    fs::create_directory(folder);
    struct TCase {
        const char* Name;
        std::string Chosen;
        std::string Reason;
    };
    const TCase cases[] = {
        {"a file that is gone", Folder.File("gone.prf"), MessageText(mtxDroppedFileGone, {Folder.File("gone.prf")})},
        {"a folder", folder, MessageText(mtxOpenedIsAFolder, {folder})},
    };
    int started = 0;
    const TStartProgram start = [&started](const std::string&, const std::vector<std::string>&) { return ++started; };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Ui.Clear();
        PendingPreferenceFile = c.Chosen;
        RunPendingPreferenceRestart(start);
        EXPECT_EQ(Bytes(PreferencesFileName), before);
        ASSERT_EQ(Ui.Shown.size(), 1u);
        EXPECT_NE(Ui.Shown[0].Text.find(c.Reason), std::string::npos) << Ui.Shown[0].Text;
        EXPECT_TRUE(LeftBehind(Folder.Path).empty());
    }
    // The restart runs all the same, and a good file takes the preferences' place.
    EXPECT_EQ(started, 2);
    const std::string chosen = Folder.File("mine.prf");
    std::ofstream(chosen, std::ios::binary) << "preferences of another engineer";
    Ui.Clear();
    PendingPreferenceFile = chosen;
    RunPendingPreferenceRestart(start);
    EXPECT_TRUE(Ui.Shown.empty());
    EXPECT_EQ(Bytes(PreferencesFileName), "preferences of another engineer");
    PendingPreferenceFile.clear();
}

} // namespace
} // namespace veltrik::test
