#pragma once
// Small file helpers for tests: whole-file reads and writes, the names in a folder, and a limit on file
// size that makes writes fail as a full disk does, even for the system administrator (who may write
// into read-only folders).

#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/resource.h>

namespace veltrik::test {

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

inline void WriteAll(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// The portal fixtures written by an earlier build: their combinations take the imposed load (group 2, of
// kind 2, all combinations) whole, as that build generated them, so a read brings them in line with the
// kind and sets their results aside. A copy whose stored kind arrays give group 2 kind 1 (always together,
// what those combinations take) is read as it stands, results and all: Count gets the number of arrays
// changed.
inline std::string WithImposedLoadAlwaysTogether(const std::string& Bytes, int* Count = nullptr)
{
    std::array<int16_t, 51> stored{}, together{};
    stored.fill(1);
    together.fill(1);
    stored[2] = 2;
    std::string from(sizeof stored, '\0'), to(sizeof together, '\0');
    std::memcpy(from.data(), stored.data(), sizeof stored);
    std::memcpy(to.data(), together.data(), sizeof together);
    std::string b = Bytes;
    int n = 0;
    for (size_t at = b.find(from); at != std::string::npos; at = b.find(from, at + to.size()), ++n)
        b.replace(at, to.size(), to);
    if (Count)
        *Count = n;
    return b;
}

inline std::set<std::string> FilesIn(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        FOldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &FOld);
        rlimit limit = FOld;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FOld);
        std::signal(SIGXFSZ, FOldHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit FOld{};
    void (*FOldHandler)(int) = nullptr;
};

} // namespace veltrik::test
