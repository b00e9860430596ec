#include "platform/AtomicFile.h"

#include <cerrno>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "platform/FilePlacement.h"
#include "platform/IoError.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowSystemError(int err)
{
    throw EInOutError(SystemIoErrorCode(err));
}

} // namespace

TAtomicFileWriter::TAtomicFileWriter(const std::string& path) : FTarget(SaveTargetOf(path))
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
}

TAtomicFileWriter::~TAtomicFileWriter()
{
    Discard();
}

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
    int err = close(FFd) == 0 ? 0 : errno;
    FFd = -1;
    if (err == 0)
        err = ReplaceFileWith(FTemp, FTarget);
    if (err != 0) {
        Discard();
        ThrowSystemError(err);
    }
    FTemp.clear();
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

} // namespace veltrik
