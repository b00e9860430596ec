#include "base/TNetwerkSaveOpenObject.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>

#include "base/BlockFile.h"
#include "platform/FilePlacement.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/NetworkPath.h"
#include "base/MessageTexts.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

TSaveCommitHook& CommitHook()
{
    static TSaveCommitHook hook;
    return hook;
}

std::string FolderOf(const std::string& path)
{
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

bool SameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code ec1, ec2;
    fs::path ca = fs::weakly_canonical(a, ec1);
    fs::path cb = fs::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && ca == cb;
}

} // namespace

void SetSaveCommitHookForTests(TSaveCommitHook hook)
{
    CommitHook() = std::move(hook);
}

void GetTempWorkName(const std::string& FileName, std::string& WorkName)
{
    const fs::path name = fs::path(FileName).filename();
    // A name part of "." or ".." would put the working copy outside the temporary folder.
    if (name.empty() || name == "." || name == "..")
        throw EInOutError(3);
    const fs::path ownFolder = fs::path(FileName).parent_path();
    std::string temp;
    try {
        temp = UserTempFolder();
    } catch (const std::runtime_error&) {
        // No temporary folder: the working copy goes into the file's own folder, as below.
    }
    if (!temp.empty() && (ownFolder.empty() || !SameFolder(temp, ownFolder))) {
        WorkName = temp + name.string();
        return;
    }
    const fs::path sub = ownFolder / "TEMP";
    std::error_code ec;
    fs::create_directory(sub, ec); // an existing folder is fine; a failure shows when the copy is written
    WorkName = (sub / name).string();
}

TNetwerkSaveOpenObject::TNetwerkSaveOpenObject(std::string& FileName, TSaveRoute Route)
    : OriginalName(FileName), FTarget(SaveTargetOf(FileName))
{
    IsNetwork = Route != TSaveRoute::InPlace && IsUncPath(FileName);
    FReplace = Route == TSaveRoute::NetworkSafeReplace;
    if (IsNetwork) {
        GetTempWorkName(FileName, WorkName);
    } else {
        try {
            WorkName = MakeTempFile(kSaveTempPrefix, kSaveTempSuffix, FolderOf(FTarget));
        } catch (const std::runtime_error& e) {
            const int err = errno;
            throw EInOutError(SystemIoErrorCode(err ? err : EIO), e.what());
        }
    }
    FileName = WorkName;
}

TNetwerkSaveOpenObject::~TNetwerkSaveOpenObject()
{
    if (FDone || WorkName.empty())
        return;
    std::error_code ec;
    fs::remove(WorkName, ec);
}

void TNetwerkSaveOpenObject::Finish(std::string& FileName)
{
    FileName = OriginalName;
    if (FDone)
        return;
    if (CommitHook())
        CommitHook()(WorkName, FTarget);
    if (!IsNetwork) {
        if (int err = ReplaceFileWith(WorkName, FTarget))
            throw EInOutError(SystemIoErrorCode(err));
        FDone = true;
        return;
    }
    const int err = FReplace ? MoveFileReplacing(WorkName, FTarget) : MoveFileNoReplace(WorkName, OriginalName);
    // Moved or not, the working copy is the user's file now: it is never thrown away.
    FDone = true;
    if (err == 0)
        return;
    ShowMessage(MessageTextOr(mtxSavedInTemporaryFolder,
                              "The file could not be saved at the network location (%s). It is saved in the temporary "
                              "Windows directory: (%s).",
                              {OriginalName, WorkName}));
    FileName = WorkName;
}

void SaveBytesInPlace(const std::string& FileName, const void* Data, size_t Size)
{
    std::string name = FileName;
    TNetwerkSaveOpenObject save(name, TSaveRoute::InPlace);
    BlockFile F;
    F.OpenWrite(name);
    F.WriteExact(Data, static_cast<int64_t>(Size));
    F.Close();
    save.Finish(name);
}

} // namespace veltrik
