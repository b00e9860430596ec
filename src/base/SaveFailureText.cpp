#include "base/SaveFailureText.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <new>

#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "platform/IoError.h"
#include "platform/Messages.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

constexpr int kNotFound = 2;
constexpr int kInvalidName = 3;
constexpr int kTooManyOpen = 4;
constexpr int kAccessDenied = 5;

std::string FolderOf(const std::string& FileName)
{
    const fs::path folder = fs::path(FileName).parent_path();
    if (!folder.empty())
        return folder.string();
    std::error_code ec;
    const fs::path current = fs::current_path(ec);
    return ec ? std::string(".") : current.string();
}

// Whether the failure carries a text of its own rather than the fixed one of its code.
bool HasOwnWords(const EInOutError& Failure)
{
    return std::string(Failure.what()) != EInOutError(Failure.ErrorCode).what();
}

} // namespace

std::string SaveFailureReason(const std::string& FileName, const std::exception& Failure)
{
    std::error_code ec;
    // The rename over a folder fails with a code the system shares with a bad name: the folder is the reason.
    if (fs::is_directory(FileName, ec))
        return MessageText(mtxOpenedIsAFolder, {FileName});
    const auto* io = dynamic_cast<const EInOutError*>(&Failure);
    if (io && HasOwnWords(*io))
        return Failure.what();
    if (dynamic_cast<const std::bad_alloc*>(&Failure))
        return MessageText(mtxSaveOutOfMemory);
    const std::string folder = FolderOf(FileName);
    if (!fs::is_directory(folder, ec))
        return MessageText(fs::exists(folder, ec) ? mtxFolderIsAFile : mtxSaveFolderMissing, {folder});
    if (!io)
        return Failure.what();
    switch (io->ErrorCode) {
    case kAccessDenied:
        return MessageText(mtxNoRightToWriteInFolder, {folder});
    case kDiskFull:
        return MessageText(mtxDiskFull);
    case kInvalidName:
        return MessageText(mtxNoValidFileName, {fs::path(FileName).filename().string()});
    case kTooManyOpen:
        return MessageText(mtxTooManyFilesOpen);
    case kDeviceIoError:
        return MessageText(mtxDiskReportedError);
    case EFBIG: // the system's own number: the codes above leave it as it is
        return MessageText(mtxFileTooLarge);
    case kNotFound: // a file the save reads from (the one it replaces) went while it was written
        return MessageText(mtxDroppedFileGone, {FileName});
    default:
        return MessageText(mtxSystemRefusedWrite, {std::to_string(io->ErrorCode)});
    }
}

std::string CopyFailureReason(const std::string& Source, const std::string& Dest, const std::exception& Failure)
{
    std::error_code ec;
    if (fs::is_directory(Source, ec))
        return MessageText(mtxOpenedIsAFolder, {Source});
    const auto* io = dynamic_cast<const EInOutError*>(&Failure);
    if (!io)
        return SaveFailureReason(Dest, Failure);
    // The copy names the side that failed in English words of its own; the reason is told by its code, for
    // the source when that cannot be opened, else for the target.
    const EInOutError bare(io->ErrorCode);
    if (!std::ifstream(Source, std::ios::binary))
        return FileReadFailureText(Source, bare);
    return SaveFailureReason(Dest, bare);
}

std::string FileNotSavedText(const std::string& FileName, const std::exception& Failure)
{
    return MessageText(mtxFileNotSavedBecause, {FileName, SaveFailureReason(FileName, Failure)});
}

void ShowFileNotSaved(const std::string& FileName, const std::exception& Failure)
{
    ShowMessageBox(FileNotSavedText(FileName, Failure), "Veltrik", TMsgDlgType::mtError);
}

} // namespace veltrik
