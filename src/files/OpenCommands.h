#pragma once
// Bringing a project file into the program: the Open command with its dialog, opening a named file (recent
// files, dropped files, the command line, the inter-process "LOADFILE:" command), the swap file that keeps
// the open project while the open dialog previews other files, and the restart file that carries the
// project across a restart of the program.
//
// A packed project file (a ZIP archive, bare or wrapped) is unpacked into a private folder first; a network
// file is read from a private local copy when the settings ask for it. Whatever is unpacked or copied is
// removed after reading; the project file and an opened backup are never touched, except that a bare ZIP
// project file is rewritten in the wrapped form.
//
// A file that cannot be read whole (missing, damaged, cut short, a model block refused) leaves the project
// that was open as it was, its name and flags included, and says so.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace veltrik {

class BlockFile;

// PreferenceFolder + "vq.tmp".
std::string SwapFileName();
// Whether FileName names a restart file (made by SaveProjectForRestart).
bool IsRestartFileName(const std::string& FileName);

// The file-menu Open command.
void OpenProjectCommand();
// Run after a project was read as the new project (not after a preview or the swap file's return): the
// main window fits its views around the structure just read.
extern std::function<void()> AfterProjectReadHook;
// What the open dialog does with the project it sets aside while it shows: the main window keeps showing
// it as it was (step, series, result buttons, drawings, zooms, captions) from SetAside on; Back (the
// dialog cancelled, the project read back from the swap file, its undo step put back) shows it again as it
// was; Replaced (another project was read whole, its windows about to follow it) lets it go and brings the
// windows in line with the project read. A read that fails puts the project back and ends in Back: the
// window never shows a half-read project. Installed by the main window.
enum class TSetAsideStep { SetAside, Back, Replaced };
extern std::function<void(TSetAsideStep Step)> ProjectSetAsideHook;
// Reads FileName as the new project; false (with a message, the open project kept) when it cannot.
bool LoadProjectFile(const std::string& FileName);
// Reads the project named by CurrentFileName, which the caller has set. When the read fails the project
// that was open comes back under PreviousName (the name of a new project when empty).
bool LoadCurrentProjectFile(const std::string& PreviousName = "");

// The project is written to the swap file (with its results when WithResults); CurrentFileName stays its
// own. Raises EInOutError.
void SaveProjectToSwapFile(bool WithResults);
// While the open dialog shows, with the project in the swap file: the captions keep naming it.
bool ProjectSetAside();
// Frees and resets the model and reads the swap file back (text 259 when it is missing); then
// CurrentFileName := OldName, also when the read fails.
void RestoreProjectFromSwapFile(const std::string& OldName);
// Writes the project with results and CurrentFileName into a new restart file in the private temporary
// folder; RestartParameters := its name, which is returned. Raises EInOutError: then no restart may follow.
std::string SaveProjectForRestart();
// After a restart file was read from F: the project counts as changed and unnamed on disk and takes back
// the name stored behind the container.
void AdoptRestartFile(BlockFile& F);

// The windows and menus refreshed after a project was read: the data window and the results table (when
// DataWindows), the menu check marks, the main-form controls and the used-sections and -materials menus.
void RefreshAfterRead(bool DataWindows);

// The index of the archive entry that holds the project: the first entry whose extension is not exactly
// ".wmf" (folders left out); -1 when there is none.
int32_t FindProjectEntryInArchive(const std::vector<std::string>& EntryNames);
// "x.hq!" gives "x (Backup).hqx"; a name not ending in "hq!" gives "".
std::string BackupDisplayName(const std::string& FileName);
// An opened backup becomes an unnamed copy "x (Backup).hqx" without results.
void RenameOpenedBackup();

// The file to read for FileName: FileName itself, or the project unpacked from it or copied from the
// network into a private folder that goes with the object.
class TProjectWorkFile {
public:
    // Raises EInOutError when the file cannot be examined, copied or unpacked, or is an archive that holds no
    // project.
    explicit TProjectWorkFile(const std::string& FileName);
    ~TProjectWorkFile();
    TProjectWorkFile(const TProjectWorkFile&) = delete;
    TProjectWorkFile& operator=(const TProjectWorkFile&) = delete;

    std::string WorkName;

    // The project was read: a plain ZIP archive is now wrapped as opening it leaves it. A file that turns
    // out bad is left on disk as it was.
    void Keep();

private:
    std::vector<std::string> FFolders; // private folders made, removed with the object
    std::string FBareArchive;          // a plain ZIP archive to wrap once the project was read
};

} // namespace veltrik
