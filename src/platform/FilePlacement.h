#pragma once
// The last step of a save: a finished file takes its final name. Both routines return 0 or the
// system's error number, and never leave the target half-written: it holds either its former contents
// or the whole new file.

#include <string>

namespace veltrik {

// The file that a save to Path replaces: Path itself, or the file named by Path when Path is a symbolic
// link of the user's own. A link that someone else planted (in a shared folder) is replaced by the
// saved file, never followed.
std::string SaveTargetOf(const std::string& Path);

// Renames the finished file Work over Target, which lie in the same folder. Work first gets the access
// rights of the file it replaces (or of a new file) and is flushed to the disk, so that neither a
// reader nor a crash right after the rename sees an empty or unreadable file.
int ReplaceFileWith(const std::string& Work, const std::string& Target);

// Moves From to To but never replaces an existing To (EEXIST). Across file systems (a local working
// copy to a share) the contents are copied beside To under a private name and only then given the name
// To, so that a broken connection leaves no partial file under that name; From is removed afterwards.
int MoveFileNoReplace(const std::string& From, const std::string& To);

// Moves From to To, replacing a file there in one step. On one file system this is ReplaceFileWith;
// across file systems (a local working copy to a share) the contents are copied beside To under a
// private name, flushed, and renamed over To, so that To holds either its former contents or the whole
// file. From is removed afterwards.
int MoveFileReplacing(const std::string& From, const std::string& To);

// What SecondName does where the file system refuses hard links.
enum class TWithoutLinks {
    Copy, // a copy flushed to the disk: Path keeps its name
    Move, // Path is renamed to the private name
};

// Gives the file at Path a second, private name in Folder (kSaveTempPrefix .. kSaveHoldSuffix, see
// Folders.h), returned in Name: a hard link to the same contents, so that a later rename over Path
// leaves them under Name. A symbolic link at Path is linked itself, not followed (and not copied).
// Returns 0 or the system's error number; on failure no private name is left behind.
int SecondName(const std::string& Path, const std::string& Folder, TWithoutLinks Fallback, std::string& Name);

} // namespace veltrik
