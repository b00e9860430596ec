#include "platform/FileInUse.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "platform/Folders.h"

namespace veltrik {

namespace {

std::string& MarkFolder()
{
    static std::string folder;
    return folder;
}

// The file's full path, links resolved, so that two names of one file share one mark.
std::string FullPath(const std::string& Path)
{
    std::error_code ec;
    const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::absolute(Path, ec), ec);
    return ec ? Path : full.string();
}

// FNV-1a of the full path: a lock name of fixed length whatever the path holds.
std::string MarkName(const std::string& FullName)
{
    uint64_t hash = 14695981039346656037ull;
    for (const unsigned char c : FullName) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    char name[40];
    std::snprintf(name, sizeof name, "open-%016llx.lock", static_cast<unsigned long long>(hash));
    return name;
}

} // namespace

void SetFileInUseFolder(const std::string& Folder)
{
    MarkFolder() = Folder;
}

TFileStamp ReadFileStamp(const std::string& Path)
{
    TFileStamp stamp;
    struct stat st {};
    if (stat(Path.c_str(), &st) != 0)
        return stamp;
    stamp.Exists = true;
    stamp.Device = static_cast<uint64_t>(st.st_dev);
    stamp.Inode = static_cast<uint64_t>(st.st_ino);
    stamp.Size = static_cast<int64_t>(st.st_size);
    stamp.ModifiedNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

bool TFileInUseMark::Take(const std::string& Path)
{
    const std::string full = FullPath(Path);
    if (FDescriptor >= 0 && full == FPath)
        return true;
    Release();
    std::string lockName;
    try {
        lockName = (MarkFolder().empty() ? UserTempFolder() : MarkFolder()) + MarkName(full);
    } catch (const std::exception&) {
        return true;
    }
    const int fd = open(lockName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return true;
    // A lock of its own open file: two marks in one process exclude each other as two processes do.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        close(fd);
        return !held;
    }
    // Who holds it, for a person who looks.
    const std::string holder = full + "\n" + std::to_string(getpid()) + "\n";
    if (ftruncate(fd, 0) == 0 && write(fd, holder.data(), holder.size()) < 0) {
        // The text is only for reading by eye: the lock holds without it.
    }
    FDescriptor = fd;
    FPath = full;
    return true;
}

void TFileInUseMark::Release()
{
    if (FDescriptor < 0)
        return;
    // The lock file stays: removing it while another copy waits to open it would let a third make a second
    // file of that name and both believe they are alone.
    flock(FDescriptor, LOCK_UN);
    close(FDescriptor);
    FDescriptor = -1;
    FPath.clear();
}

} // namespace veltrik
