#include "platform/IoError.h"

#include <cerrno>

namespace veltrik {

namespace {

std::string IoMessage(int code)
{
    switch (code) {
    case 2:
        return "File not found";
    case 3:
        return "Invalid filename";
    case 4:
        return "Too many open files";
    case 5:
        return "File access denied";
    case kReadBeyondEndOfFile:
        return "Read beyond end of file";
    case kDiskFull:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(code);
    }
}

} // namespace

int SystemIoErrorCode(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return 2;
    case EINVAL:
    case ENAMETOOLONG:
    case EISDIR:
        return 3;
    case EMFILE:
    case ENFILE:
        return 4;
    case EACCES:
    case EPERM:
    case EROFS:
        return 5;
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EIO:
        return kDeviceIoError;
    default:
        return err;
    }
}

EInOutError::EInOutError(int code) : std::runtime_error(IoMessage(code)), ErrorCode(code) {}

} // namespace veltrik
