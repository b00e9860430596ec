#include "platform/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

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

}  // namespace veltrik
