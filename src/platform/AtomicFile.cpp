#include "platform/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/BlockFile.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(int err)
{
    throw EInOutError(InOutErrorCode(err));
}

// A link is followed, so that saving through it replaces the file it names, not the link.
std::string ResolveTarget(const std::string& path)
{
    std::error_code ec;
    if (!fs::is_symlink(path, ec))
        return path;
    fs::path resolved = fs::weakly_canonical(path, ec);
    return ec ? path : resolved.string();
}

mode_t NewFileMode()
{
    // Reading the mask means setting it; the program changes it nowhere else.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

void SyncFolderOf(const std::string& path)
{
    std::string folder = fs::path(path).parent_path().string();
    if (folder.empty())
        folder = ".";
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);  // the rename is on disk; a failure here loses nothing that was already committed
    close(fd);
}

}  // namespace

TAtomicFileWriter::TAtomicFileWriter(const std::string& path) : FTarget(ResolveTarget(path))
{
    fs::path target(FTarget);
    std::string folder = target.parent_path().string();
    if (!folder.empty())
        folder += '/';
    std::string templ = folder + "." + target.filename().string() + ".XXXXXX";
    std::vector<char> name(templ.begin(), templ.end());
    name.push_back('\0');
    FFd = mkostemp(name.data(), O_CLOEXEC);
    if (FFd < 0)
        ThrowSystemError(errno);
    FTemp = name.data();

    struct stat old {};
    if (stat(FTarget.c_str(), &old) == 0) {
        fchmod(FFd, old.st_mode & 07777);
        if (fchown(FFd, old.st_uid, old.st_gid) != 0) {
            // Only the owner of the file or the system administrator may keep another owner; the
            // new file then belongs to the user who saves it.
        }
    } else {
        fchmod(FFd, NewFileMode());
    }
}

TAtomicFileWriter::~TAtomicFileWriter() { Discard(); }

void TAtomicFileWriter::Write(const void* data, size_t size)
{
    if (FFd < 0)
        throw EInOutError(kFileNotOpen);
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(FFd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            Discard();
            ThrowSystemError(err);
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
}

void TAtomicFileWriter::Commit()
{
    if (FFd < 0)
        throw EInOutError(kFileNotOpen);
    int err = fsync(FFd) != 0 ? errno : 0;
    if (close(FFd) != 0 && err == 0)
        err = errno;
    FFd = -1;
    if (err != 0) {
        Discard();
        ThrowSystemError(err);
    }
    if (std::rename(FTemp.c_str(), FTarget.c_str()) != 0) {
        const int err = errno;
        Discard();
        ThrowSystemError(err);
    }
    FTemp.clear();
    SyncFolderOf(FTarget);
}

void TAtomicFileWriter::Discard()
{
    if (FFd >= 0) {
        close(FFd);
        FFd = -1;
    }
    if (!FTemp.empty()) {
        unlink(FTemp.c_str());
        FTemp.clear();
    }
}

void AtomicWriteFile(const std::string& path, std::string_view bytes)
{
    TAtomicFileWriter writer(path);
    writer.Write(bytes.data(), bytes.size());
    writer.Commit();
}

}  // namespace veltrik
