#include "base/GeneralHelpers.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/BlockFile.h"
#include "platform/AtomicFile.h"
#include "platform/Desktop.h"
#include "platform/Folders.h"

namespace veltrik {

namespace {

// Closes the source of a copy however the copy ends.
class TReadFile {
public:
    explicit TReadFile(const std::string& path) : Fd(open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
    ~TReadFile()
    {
        if (Fd >= 0)
            close(Fd);
    }
    TReadFile(const TReadFile&) = delete;
    TReadFile& operator=(const TReadFile&) = delete;
    int Fd;
};

ssize_t ReadBlock(int fd, char* buffer, size_t size)
{
    size_t got = 0;
    while (got < size) {
        const ssize_t n = read(fd, buffer + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw EInOutError(SystemIoErrorCode(errno));
        if (n == 0)
            break;
        got += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(got);
}

} // namespace

void CopyFileContents(const std::string& Source, const std::string& Dest)
{
    TReadFile source(Source);
    if (source.Fd < 0)
        throw EInOutError(SystemIoErrorCode(errno), "Cannot open " + Source);
    std::unique_ptr<TAtomicFileWriter> dest;
    try {
        dest = std::make_unique<TAtomicFileWriter>(Dest);
    } catch (const EInOutError& e) {
        throw EInOutError(e.ErrorCode, "Cannot create file in " + Dest);
    }
    std::vector<char> buffer(CopyBufferSize);
    for (;;) {
        const ssize_t n = ReadBlock(source.Fd, buffer.data(), buffer.size());
        if (n > 0)
            dest->Write(buffer.data(), static_cast<size_t>(n));
        if (n < CopyBufferSize)
            break;
    }
    dest->Commit();
}

std::string ModuleFileName()
{
    return ProgramFilePath();
}

bool FolderExists(const std::string& Path)
{
    struct stat st {};
    return !Path.empty() && stat(Path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceFolder(const std::string& Path)
{
    if (Path.empty())
        throw EInOutError(0, "Unable to create directory");
    std::string dir = Path;
    if (dir.back() == '/')
        dir.pop_back();
    if (dir.empty() || FolderExists(dir))
        return true;
    const std::string parent = std::filesystem::path(dir).parent_path().string();
    if (parent == dir)
        return true;
    // A relative name without a parent lies in the current folder, which exists.
    if (!parent.empty() && !ForceFolder(parent))
        return false;
    return mkdir(dir.c_str(), 0777) == 0 || (errno == EEXIST && FolderExists(dir));
}

void* AllocMemBlock(int32_t Size)
{
    void* p = std::malloc(Size > 0 ? static_cast<size_t>(Size) : 1);
    if (!p)
        throw std::bad_alloc();
    return p;
}

void FreeMemAndNil(void*& P, int32_t /*Size*/)
{
    if (!P)
        return;
    std::free(P);
    P = nullptr;
}

int32_t MessageDlgCaptions(const std::string& Msg, const std::string& Caption, TMsgDlgType DlgType,
                           const std::vector<TMsgDlgBtn>& Buttons, const std::vector<std::string>& Captions,
                           int32_t HelpContext, bool /*WidenLastButton*/)
{
    TMessageRequest request;
    request.Text = Msg;
    request.Caption = Caption;
    request.Type = DlgType;
    request.HelpContext = HelpContext;
    request.Buttons.clear();
    // The box holds each kind once, in the standard order; a kind's caption is the one at the position
    // where that kind first stands in Buttons.
    for (int kind = static_cast<int>(TMsgDlgBtn::mbYes); kind <= static_cast<int>(TMsgDlgBtn::mbHelp); ++kind) {
        const auto button = static_cast<TMsgDlgBtn>(kind);
        for (size_t k = 0; k < Buttons.size(); ++k) {
            if (Buttons[k] != button)
                continue;
            request.Buttons.push_back(button);
            request.ButtonCaptions.push_back(k < Captions.size() ? Captions[k] : std::string());
            break;
        }
    }
    return MessageUi().Show(request);
}

int32_t MessageDlgOK(const std::string& Msg, const std::string& Caption, TMsgDlgType DlgType)
{
    return MessageDlgCaptions(Msg, Caption, DlgType, {TMsgDlgBtn::mbOK}, {"&OK"}, 0);
}

void ExploreWeb(const std::string& Target)
{
    const int result = Desktop().Open(Target);
    if (result > kOpenFailedLimit)
        return;
    std::string text;
    switch (result) {
    case kOpenOutOfMemory:
        text = "Error: Out of Memory";
        break;
    case kOpenFileNotFound:
        text = "Error: File not found";
        break;
    case kOpenPathNotFound:
        text = "Error: Directory not";
        break;
    case kOpenBadFormat:
        text = "Error: Wrong format in EXE";
        break;
    default:
        text = "Error Nr: " + std::to_string(result) + " in ShellExecute";
        break;
    }
    ShowMessageBox(text, "Error ExploreWeb", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
}

} // namespace veltrik
