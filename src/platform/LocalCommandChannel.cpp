#include "platform/LocalCommandChannel.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace veltrik {

namespace {

constexpr uint32_t MaxTextLength = 64 * 1024; // a file name with its command word fits many times

bool PeerIsSameUser(int fd)
{
    ucred cred{};
    socklen_t length = sizeof cred;
    if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0)
        return false;
    return cred.uid == getuid();
}

// Waits for the descriptor to be readable or writable; false on timeout or error.
bool WaitFor(int fd, short events, int timeoutMs)
{
    pollfd p{fd, events, 0};
    for (;;) {
        const int r = poll(&p, 1, timeoutMs);
        if (r < 0 && errno == EINTR)
            continue;
        return r == 1 && (p.revents & events);
    }
}

bool WriteAll(int fd, const void* data, size_t size, int timeoutMs)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        if (!WaitFor(fd, POLLOUT, timeoutMs))
            return false;
        const ssize_t n = send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size, int timeoutMs)
{
    char* p = static_cast<char*>(data);
    while (size > 0) {
        if (!WaitFor(fd, POLLIN, timeoutMs))
            return false;
        const ssize_t n = recv(fd, p, size, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// A text as a little-endian uint32 length followed by its bytes.
bool WriteText(int fd, const std::string& text, int timeoutMs)
{
    const uint32_t n = static_cast<uint32_t>(text.size());
    const uint8_t length[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    return WriteAll(fd, length, 4, timeoutMs) && WriteAll(fd, text.data(), text.size(), timeoutMs);
}

bool ReadText(int fd, std::string& text, int timeoutMs)
{
    uint8_t length[4];
    if (!ReadAll(fd, length, 4, timeoutMs))
        return false;
    const uint32_t n = length[0] | (length[1] << 8) | (length[2] << 16) | (uint32_t(length[3]) << 24);
    if (n > MaxTextLength)
        return false;
    text.assign(n, '\0');
    return ReadAll(fd, text.data(), n, timeoutMs);
}

bool WriteInt32(int fd, int32_t value, int timeoutMs)
{
    const uint32_t v = static_cast<uint32_t>(value);
    const uint8_t bytes[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return WriteAll(fd, bytes, 4, timeoutMs);
}

bool MakeAddress(const std::string& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

constexpr int ServerTimeoutMs = 2000; // a silent sender cannot hold the window longer than this

} // namespace

std::string CommandSocketFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string base = runtime && *runtime ? std::string(runtime) : "/tmp";
    const std::string folder = base + (runtime && *runtime ? "/veltrik" : "/veltrik-" + std::to_string(getuid()));
    mkdir(folder.c_str(), 0700);
    struct stat info {};
    // Never a symbolic link, ours, and closed to everyone else.
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0)
        return {};
    return folder;
}

TCommandServer::~TCommandServer()
{
    Close();
}

bool TCommandServer::Open(const std::string& ClassName)
{
    Close();
    const std::string folder = CommandSocketFolder();
    if (folder.empty())
        return false;
    const std::string path = folder + "/" + ClassName + "." + std::to_string(getpid());
    sockaddr_un address;
    if (!MakeAddress(path, address))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    unlink(path.c_str()); // a socket left by an earlier process with this id
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 4) != 0) {
        close(fd);
        return false;
    }
    chmod(path.c_str(), 0600);
    FFd = fd;
    FPath = path;
    return true;
}

void TCommandServer::Close()
{
    if (FFd < 0)
        return;
    close(FFd);
    unlink(FPath.c_str());
    FFd = -1;
    FPath.clear();
}

void TCommandServer::ServeOne(const std::function<int32_t(const std::string&)>& Handler)
{
    if (FFd < 0)
        return;
    const int client = accept4(FFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (client < 0)
        return;
    std::string text;
    if (PeerIsSameUser(client) && WriteText(client, FCaption, ServerTimeoutMs) &&
        ReadText(client, text, ServerTimeoutMs)) {
        // The text ends with its terminating zero byte, as the sender counts it.
        if (const size_t zero = text.find('\0'); zero != std::string::npos)
            text.resize(zero);
        WriteInt32(client, Handler(text), ServerTimeoutMs);
    }
    close(client);
}

std::vector<std::string> ListCommandPeers(const std::string& ClassName)
{
    std::vector<std::string> peers;
    const std::string folder = CommandSocketFolder();
    if (folder.empty())
        return peers;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return peers;
    const std::string prefix = ClassName + ".";
    const std::string own = prefix + std::to_string(getpid());
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.rfind(prefix, 0) == 0 && name != own)
            peers.push_back(folder + "/" + name);
    }
    closedir(dir);
    return peers;
}

int32_t SendCommandText(const std::string& Path, const std::string& CaptionWord, const std::string& Text,
                        int TimeoutMs, int AnswerTimeoutMs)
{
    sockaddr_un address;
    if (!MakeAddress(Path, address))
        return 0;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    int32_t answer = 0;
    std::string caption;
    uint8_t bytes[4];
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && PeerIsSameUser(fd) &&
        ReadText(fd, caption, TimeoutMs) && caption.find(CaptionWord) != std::string::npos &&
        WriteText(fd, Text + std::string(1, '\0'), TimeoutMs) && ReadAll(fd, bytes, 4, AnswerTimeoutMs))
        answer = static_cast<int32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (uint32_t(bytes[3]) << 24));
    close(fd);
    return answer;
}

} // namespace veltrik
