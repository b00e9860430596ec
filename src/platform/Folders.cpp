#include "platform/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veltrik {

namespace fs = std::filesystem;

namespace {
std::string g_ProgramFolder;
}

std::string IncludeTrailingSlash(const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return path;
    return path + '/';
}

std::string ProgramFilePath()
{
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

std::string ProgramFolder()
{
    if (!g_ProgramFolder.empty())
        return g_ProgramFolder;
    std::string exe = ProgramFilePath();
    if (exe.empty())
        return "./";
    return IncludeTrailingSlash(fs::path(exe).parent_path().string());
}

void SetProgramFolder(const std::string& folder) { g_ProgramFolder = IncludeTrailingSlash(folder); }

std::string DefaultPreferenceFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.config";
    }
    return IncludeTrailingSlash(base) + "veltrik/";
}

std::string ExpandWindowsFolder(const std::string& path)
{
    static const std::string token = "%WINDIR%";
    std::string pref = DefaultPreferenceFolder();
    pref.pop_back();
    std::string out;
    for (size_t i = 0; i < path.size();) {
        if (path.size() - i >= token.size() && strncasecmp(path.c_str() + i, token.c_str(), token.size()) == 0) {
            out += pref;
            i += token.size();
        } else {
            out += path[i++];
        }
    }
    return out;
}

std::string UserTempFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string base;
    if (runtime && *runtime && access(runtime, W_OK) == 0) {
        base = IncludeTrailingSlash(runtime) + "veltrik";
    } else {
        const char* tmp = std::getenv("TMPDIR");
        base = IncludeTrailingSlash(tmp && *tmp ? tmp : "/tmp") + "veltrik-" + std::to_string(getuid());
    }
    if (mkdir(base.c_str(), 0700) != 0 && errno != EEXIST)
        throw std::runtime_error("Cannot create temporary folder " + base);
    // A folder of that name that another user made, or that others may write, is not ours to use.
    struct stat st {};
    if (lstat(base.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid())
        throw std::runtime_error("Temporary folder " + base + " is not private");
    if ((st.st_mode & 077) != 0)
        chmod(base.c_str(), 0700);
    return base + "/";
}

std::string MakeTempFile(const std::string& prefix, const std::string& suffix, const std::string& folder)
{
    std::string dir = folder.empty() ? UserTempFolder() : IncludeTrailingSlash(folder);
    std::string templ = dir + prefix + "XXXXXX" + suffix;
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    int fd = mkstemps(buf.data(), static_cast<int>(suffix.size()));
    if (fd < 0)
        throw std::runtime_error("Cannot create a temporary file in " + dir + ": " + std::strerror(errno));
    close(fd);
    return std::string(buf.data());
}

std::string MakeTempFolder(const std::string& prefix)
{
    std::string templ = UserTempFolder() + prefix + "XXXXXX";
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data()))
        throw std::runtime_error("Cannot create a temporary folder: " + std::string(std::strerror(errno)));
    return std::string(buf.data()) + "/";
}

namespace {

constexpr size_t kRandomPartSize = 6;

bool IsRandomPart(std::string_view part)
{
    if (part.size() != kRandomPartSize)
        return false;
    for (char c : part) {
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum)
            return false;
    }
    return true;
}

bool StartsWith(std::string_view text, std::string_view start)
{
    return text.substr(0, start.size()) == start;
}

// Prefix + six random characters + one of the suffixes: what is left after that part.
bool MatchesTempName(std::string_view name, std::string_view prefix, std::string_view& rest)
{
    if (!StartsWith(name, prefix))
        return false;
    name.remove_prefix(prefix.size());
    if (!IsRandomPart(name.substr(0, kRandomPartSize)))
        return false;
    rest = name.substr(kRandomPartSize);
    return true;
}

bool OlderThanProcess(const struct stat& st)
{
    const timespec start = ProcessStartTime();
    if (st.st_ctim.tv_sec != start.tv_sec)
        return st.st_ctim.tv_sec < start.tv_sec;
    return st.st_ctim.tv_nsec < start.tv_nsec;
}

} // namespace

bool IsSaveTempName(const std::string& name)
{
    std::string_view rest;
    if (!MatchesTempName(name, kSaveTempPrefix, rest))
        return false;
    if (rest == kSaveHoldSuffix || rest == kSaveTempSuffix)
        return true;
    // An archive built under a temporary name.
    const std::string_view suffix = kSaveTempSuffix;
    return StartsWith(rest, suffix) && rest.size() == suffix.size() + 1 + kRandomPartSize &&
           rest[suffix.size()] == '.' && IsRandomPart(rest.substr(suffix.size() + 1));
}

timespec ProcessStartTime()
{
    static pid_t cachedFor = 0;
    static timespec start{};
    if (cachedFor == getpid())
        return start;
    // Field 22 of /proc/self/stat: the start in clock ticks after the boot, on the clock that counts
    // suspended time too. The name in field 2 may hold spaces and parentheses: count from its end.
    timespec result{};
    std::ifstream in("/proc/self/stat");
    std::string line;
    std::getline(in, line);
    const size_t close = line.rfind(')');
    unsigned long long ticks = 0;
    bool found = false;
    if (close != std::string::npos) {
        std::istringstream fields(line.substr(close + 1));
        std::string field;
        for (int index = 3; index <= 22 && fields >> field; ++index) {
            if (index == 22) {
                ticks = std::strtoull(field.c_str(), nullptr, 10);
                found = true;
            }
        }
    }
    const long hz = sysconf(_SC_CLK_TCK);
    timespec boot{}, now{};
    if (found && hz > 0 && clock_gettime(CLOCK_BOOTTIME, &boot) == 0 && clock_gettime(CLOCK_REALTIME, &now) == 0) {
        constexpr long long kNano = 1000000000LL;
        const long long startBoot = static_cast<long long>(ticks / hz) * kNano +
                                    static_cast<long long>(ticks % hz) * kNano / hz;
        const long long elapsed = (boot.tv_sec * kNano + boot.tv_nsec) - startBoot;
        const long long wall = now.tv_sec * kNano + now.tv_nsec - elapsed;
        result.tv_sec = static_cast<time_t>(wall / kNano);
        result.tv_nsec = static_cast<long>(wall % kNano);
    }
    // Unknown, the start stays at the epoch: nothing counts as older than the process.
    start = result;
    cachedFor = getpid();
    return start;
}

void RemoveLeftoverSaveFiles(const std::string& Folder)
{
    std::error_code ec;
    fs::directory_iterator it(Folder.empty() ? "." : Folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path path = it->path();
        if (!IsSaveTempName(path.filename().string()))
            continue;
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != getuid() || !OlderThanProcess(st))
            continue;
        unlink(path.c_str());
    }
}

TWorkFolder::TWorkFolder(const std::string& prefix) : Path(MakeTempFolder(prefix))
{
    FLock = open(Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (FLock >= 0 && flock(FLock, LOCK_EX) != 0) {
        close(FLock);
        FLock = -1;
    }
    if (FLock < 0) {
        const int err = errno;
        rmdir(Path.c_str());
        throw std::runtime_error("Cannot lock the work folder " + Path + ": " + std::strerror(err));
    }
}

TWorkFolder::~TWorkFolder()
{
    std::error_code ec;
    fs::remove_all(Path, ec);
    close(FLock);
}

void RemoveLeftoverWorkFolders(const std::string& prefix)
{
    std::string temp;
    try {
        temp = UserTempFolder();
    } catch (const std::runtime_error&) {
        return;
    }
    std::error_code ec;
    fs::directory_iterator it(temp, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path path = it->path();
        std::string_view rest;
        const std::string name = path.filename().string();
        if (!MatchesTempName(name, prefix, rest) || !rest.empty())
            continue;
        struct stat st {};
        if (lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid() || !OlderThanProcess(st))
            continue;
        const int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A save that still runs holds the lock; a killed one holds nothing.
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code removeError;
            fs::remove_all(path, removeError);
        }
        close(fd);
    }
}

}  // namespace veltrik
