#include "platform/FilePlacement.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Folders.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

// The umask without changing it (umask() can only be read by setting it, which would race with any
// other thread creating a file). Linux reports it in /proc since 4.7.
mode_t CurrentUmask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
    }
    return 022;
}

std::string FolderOf(const std::string& path)
{
    fs::path folder = fs::path(path).parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

int SyncFile(const std::string& path)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int err = fsync(fd) == 0 ? 0 : errno;
    close(fd);
    return err;
}

// The new name in the folder survives a crash only once the folder itself is on the disk.
void SyncFolder(const std::string& path)
{
    int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

int CopyContents(const std::string& from, const std::string& to)
{
    std::error_code ec;
    fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
    if (ec)
        return ec.value() ? ec.value() : EIO;
    return SyncFile(to);
}

bool RenameUnsupported(int err)
{
    return err == EINVAL || err == ENOSYS || err == EOPNOTSUPP;
}

// Gives Work the name To unless To exists, on one file system. A hard link fails on an existing name
// without a window in between; file systems without hard links fall back to the atomic no-replace
// rename, and where that too is missing, to a check followed by a rename.
int PublishNoReplace(const std::string& work, const std::string& to)
{
    if (link(work.c_str(), to.c_str()) == 0) {
        unlink(work.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
    if (renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (!RenameUnsupported(errno))
        return errno;
    struct stat st {};
    if (lstat(to.c_str(), &st) == 0)
        return EEXIST;
    return std::rename(work.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// EPERM: file systems without hard links, and links to files of other users where the system protects
// them; EXDEV: a file on another file system (the target of a symbolic link).
bool LinkRefused(int err)
{
    return err == EPERM || err == EOPNOTSUPP || err == ENOSYS || err == EMLINK || err == EXDEV;
}

bool SameFileSystem(const std::string& file, const std::string& folder)
{
    struct stat a {};
    struct stat b {};
    return stat(file.c_str(), &a) == 0 && stat(folder.c_str(), &b) == 0 && a.st_dev == b.st_dev;
}

int PrivateName(const std::string& folder, const char* suffix, std::string& name)
{
    try {
        name = MakeTempFile(kSaveTempPrefix, suffix, folder);
        return 0;
    } catch (const std::runtime_error&) {
        return errno ? errno : EIO;
    }
}

} // namespace

std::string SaveTargetOf(const std::string& Path)
{
    struct stat st {};
    if (lstat(Path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode) || st.st_uid != getuid())
        return Path;
    std::error_code ec;
    fs::path resolved = fs::weakly_canonical(fs::path(Path), ec);
    return ec ? Path : resolved.string();
}

int ReplaceFileWith(const std::string& Work, const std::string& Target)
{
    struct stat st {};
    const bool replacesFile = lstat(Target.c_str(), &st) == 0 && S_ISREG(st.st_mode);
    const mode_t mode = replacesFile ? (st.st_mode & 07777) : (0666 & ~CurrentUmask());
    if (chmod(Work.c_str(), mode) != 0)
        return errno;
    if (int err = SyncFile(Work))
        return err;
    if (std::rename(Work.c_str(), Target.c_str()) != 0)
        return errno;
    SyncFolder(Target);
    return 0;
}

int MoveFileNoReplace(const std::string& From, const std::string& To)
{
    if (renameat2(AT_FDCWD, From.c_str(), AT_FDCWD, To.c_str(), RENAME_NOREPLACE) == 0) {
        SyncFolder(To);
        return 0;
    }
    const int renameError = errno;
    if (RenameUnsupported(renameError)) {
        // One file system without the atomic no-replace rename.
        const int err = PublishNoReplace(From, To);
        if (err == 0)
            SyncFolder(To);
        return err;
    }
    if (renameError != EXDEV)
        return renameError;
    struct stat st {};
    if (lstat(To.c_str(), &st) == 0)
        return EEXIST; // nothing to copy when the answer is known
    std::string work;
    try {
        work = MakeTempFile(kSaveTempPrefix, kSaveTempSuffix, FolderOf(To));
    } catch (const std::runtime_error&) {
        return errno ? errno : EIO;
    }
    int err = CopyContents(From, work);
    if (err == 0)
        err = PublishNoReplace(work, To);
    if (err != 0) {
        unlink(work.c_str());
        return err;
    }
    SyncFolder(To);
    unlink(From.c_str());
    return 0;
}

int MoveFileReplacing(const std::string& From, const std::string& To)
{
    if (SameFileSystem(From, FolderOf(To)))
        return ReplaceFileWith(From, To);
    std::string work;
    if (int err = PrivateName(FolderOf(To), kSaveTempSuffix, work))
        return err;
    int err = CopyContents(From, work);
    if (err == 0)
        err = ReplaceFileWith(work, To);
    if (err != 0) {
        unlink(work.c_str());
        return err;
    }
    unlink(From.c_str());
    return 0;
}

int SecondName(const std::string& Path, const std::string& Folder, TWithoutLinks Fallback, std::string& Name)
{
    constexpr int kAttempts = 16;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string name;
        if (int err = PrivateName(Folder, kSaveHoldSuffix, name))
            return err;
        // The name was free a moment ago; the link fails rather than replace whatever took it since.
        unlink(name.c_str());
        if (link(Path.c_str(), name.c_str()) == 0) {
            Name = name;
            return 0;
        }
        int err = errno;
        if (err == EEXIST)
            continue;
        if (!LinkRefused(err))
            return err;
        struct stat st {};
        if (lstat(Path.c_str(), &st) != 0)
            return errno;
        if (Fallback == TWithoutLinks::Move) {
            err = std::rename(Path.c_str(), name.c_str()) == 0 ? 0 : errno;
        } else if (!S_ISREG(st.st_mode)) {
            return err;
        } else if ((err = PrivateName(Folder, kSaveHoldSuffix, name)) == 0) {
            err = CopyContents(Path, name);
            if (err != 0)
                unlink(name.c_str());
        }
        if (err == 0)
            Name = name;
        return err;
    }
    return EEXIST;
}

} // namespace veltrik
