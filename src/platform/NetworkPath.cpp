#include "platform/NetworkPath.h"

#include <filesystem>
#include <optional>

#include <sys/vfs.h>

namespace veltrik {

namespace fs = std::filesystem;

namespace {

// Magic numbers of the network file systems in the f_type field of statfs (linux/magic.h).
constexpr int64_t kNfsSuperMagic = 0x6969;
constexpr int64_t kSmbSuperMagic = 0x517B;
constexpr int64_t kCifsSuperMagic = 0xFF534D42;
constexpr int64_t kSmb2SuperMagic = 0xFE534D42;

TFileSystemTypeProbe& Probe()
{
    static TFileSystemTypeProbe probe;
    return probe;
}

std::optional<int64_t> FileSystemType(const std::string& path)
{
    if (Probe())
        return Probe()(path);
    struct statfs info {};
    if (statfs(path.c_str(), &info) != 0)
        return std::nullopt;
    // f_type is a signed word; the CIFS magic has its top bit set, so read it as 32 unsigned bits.
    return static_cast<int64_t>(static_cast<uint32_t>(info.f_type));
}

} // namespace

bool IsNetworkFileSystemType(int64_t fileSystemType)
{
    switch (fileSystemType) {
    case kNfsSuperMagic:
    case kSmbSuperMagic:
    case kCifsSuperMagic:
    case kSmb2SuperMagic:
        return true;
    default:
        return false;
    }
}

bool IsUncPath(const std::string& Path)
{
    if (Path.empty())
        return false;
    std::error_code ec;
    fs::path p = fs::absolute(fs::path(Path), ec);
    if (ec)
        return false;
    // The file being saved usually does not exist yet: its folder decides.
    for (;;) {
        if (fs::exists(p, ec)) {
            std::optional<int64_t> type = FileSystemType(p.string());
            return type && IsNetworkFileSystemType(*type);
        }
        if (!p.has_relative_path())
            return false;
        p = p.parent_path();
    }
}

void SetFileSystemTypeProbeForTests(TFileSystemTypeProbe probe)
{
    Probe() = std::move(probe);
}

} // namespace veltrik
