#pragma once
// One save of a file, from the name the caller asked for to the file lying under that name. The caller
// writes under the name the constructor hands back and then calls Finish; until Finish succeeds the
// target keeps its former contents, so a write that fails halfway never costs the user the old file.
//
// Two routes:
// - beside the target: the file is written under a private name in the target's own folder and renamed
//   over the target (one atomic step, also on a share);
// - through a local working copy, for a file on a network share when asked for: the file is written
//   in the local temporary folder and moved to the share when complete; the move replaces a file there
//   only when asked to (a project file whose backup the save has made), and then in one step.

#include <cstddef>
#include <functional>
#include <string>

namespace veltrik {

enum class TSaveRoute {
    NetworkSafe,        // a target on a share gets a local working copy; any other is written beside itself
    NetworkSafeReplace, // as NetworkSafe, but the working copy replaces a file on the share (a file whose
                        // former contents the caller has kept, as a save keeps its backup)
    InPlace,            // always beside the target: rewriting a file where it lies, share or not
};

class TNetwerkSaveOpenObject {
public:
    // Remembers FileName as OriginalName and replaces FileName by WorkName, the name the caller writes.
    // Raises EInOutError when no file can be made there (the target's folder is missing or read-only).
    explicit TNetwerkSaveOpenObject(std::string& FileName, TSaveRoute Route = TSaveRoute::NetworkSafe);
    // Without a successful Finish the file written is thrown away and the target is left as it was.
    ~TNetwerkSaveOpenObject();
    TNetwerkSaveOpenObject(const TNetwerkSaveOpenObject&) = delete;
    TNetwerkSaveOpenObject& operator=(const TNetwerkSaveOpenObject&) = delete;

    // Puts the written file in the target's place; FileName receives the name under which it finally
    // lies. Beside the target, a failure raises EInOutError and the target keeps its former contents.
    // From a working copy, a failed move (with NetworkSafe also onto an existing file) is shown as a
    // message and the file stays under WorkName, which FileName then receives.
    void Finish(std::string& FileName);

    bool IsNetwork = false;   // the target lies on a network share and a working copy is used
    std::string OriginalName; // the name the caller asked to write
    std::string WorkName;     // the name the caller writes

private:
    std::string FTarget; // the file replaced: OriginalName, or the file its own symbolic link names
    bool FReplace = false;
    bool FDone = false;
};

// Runs after the caller has written WorkName and before it takes the target's place. Tests throw from
// it to stand for a failure in between; an empty hook restores the default (nothing).
using TSaveCommitHook = std::function<void(const std::string& WorkName, const std::string& Target)>;
void SetSaveCommitHookForTests(TSaveCommitHook hook);

// Writes Size bytes as FileName through a new file beside it, so that FileName holds either its former
// contents or all of the bytes. Raises EInOutError.
void SaveBytesInPlace(const std::string& FileName, const void* Data, size_t Size);

// The name of a local working copy of FileName: the per-user temporary folder + the name part of
// FileName; when FileName lies in that folder itself, a folder "TEMP" in it (created when missing) +
// the name part. Raises EInOutError 3 when FileName has no name part.
void GetTempWorkName(const std::string& FileName, std::string& WorkName);

} // namespace veltrik
