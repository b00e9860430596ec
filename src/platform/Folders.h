#pragma once
// The places the program uses on this system: its own folder (data files beside the executable), the
// preference folder and a private temporary folder. Paths are held as UTF-8 text ending in '/' for folders.

#include <ctime>
#include <string>

namespace veltrik {

// Folder of the running executable, with a trailing '/'. Tests point it elsewhere with SetProgramFolder.
std::string ProgramFolder();
void SetProgramFolder(const std::string& folder);
// Full path of the running executable.
std::string ProgramFilePath();

// $XDG_CONFIG_HOME/veltrik/ (by default ~/.config/veltrik/), with a trailing '/'.
std::string DefaultPreferenceFolder();
// Replaces "%WINDIR%" (any case) by the default preference folder without its trailing '/'; the
// ini file beside the program uses it to name the preference folder.
std::string ExpandWindowsFolder(const std::string& path);

// A per-user temporary folder (mode 0700), created when missing, with a trailing '/'.
std::string UserTempFolder();
// Creates a new empty file with an unpredictable name in UserTempFolder() (or in Folder when given)
// and returns its path; the name starts with Prefix and ends with Suffix. Throws std::runtime_error.
std::string MakeTempFile(const std::string& prefix, const std::string& suffix = "",
                         const std::string& folder = "");
// Creates a new private folder with an unpredictable name; returns it with a trailing '/'.
std::string MakeTempFolder(const std::string& prefix);

// The private names that saves give their files beside a target: this prefix, six random letters and
// digits, then kSaveTempSuffix (a file being written) or kSaveHoldSuffix (a second name that a save
// keeps for a file until it is done). The ZIP library builds an archive being written under a ".tmp" name
// under that name + "." + six more random characters.
inline constexpr char kSaveTempPrefix[] = ".veltrik-";
inline constexpr char kSaveTempSuffix[] = ".tmp";
inline constexpr char kSaveHoldSuffix[] = ".hold";
// True for a name that a save of ours gives, as above (a name part, without folder).
bool IsSaveTempName(const std::string& name);

// When the running process started, on the wall clock, to the tick of the system's process accounting
// and never later than the true start. A forked child has its own.
struct timespec ProcessStartTime();

// Removes from Folder the files that saves killed before this process started left behind: regular
// files of this user whose name a save gives (IsSaveTempName) and whose inode last changed before the
// process started. Nothing else is touched: no link is followed, no sub-folder entered, no other name
// matched. Errors are ignored: a leftover that cannot go now goes another time.
void RemoveLeftoverSaveFiles(const std::string& Folder);

// A private work folder in UserTempFolder(), named Prefix + six random characters, held locked while the
// object lives and removed with it. A process that is killed loses its locks, so that
// RemoveLeftoverWorkFolders can tell a folder in use from one left behind.
class TWorkFolder {
public:
    explicit TWorkFolder(const std::string& prefix); // Throws std::runtime_error.
    ~TWorkFolder();
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;
    std::string Path; // with a trailing '/'

private:
    int FLock = -1;
};

// Removes the work folders Prefix + six random characters in UserTempFolder() that no running process
// holds and that last changed before this process started.
void RemoveLeftoverWorkFolders(const std::string& prefix);

// Adds a '/' when the path does not end in one (an empty path stays empty).
std::string IncludeTrailingSlash(const std::string& path);

}  // namespace veltrik
