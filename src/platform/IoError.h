#pragma once
// The failure of a file transfer, with the code the file-error messages know.

#include <stdexcept>
#include <string>

namespace veltrik {

// A failed transfer. Codes: 100 "Read beyond end of file", 101 "Disk full", 103 file not open,
// otherwise the system's code (2 "File not found", 3 "Invalid filename", 4 "Too many open files",
// 5 "File access denied", else "I/O error n").
class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(int code);
    EInOutError(int code, const std::string& message) : std::runtime_error(message), ErrorCode(code) {}
    int ErrorCode;
};

constexpr int kReadBeyondEndOfFile = 100;
constexpr int kDiskFull = 101;
constexpr int kFileNotOpen = 103;
// The device failed the transfer (EIO): the classic file managers' input/output error, never to be taken for
// the system's number 5, which the codes above give to a refused access.
constexpr int kDeviceIoError = -36;
// An archive that cannot be opened or unpacked (not a ZIP archive, or a damaged one).
constexpr int kArchiveFault = 5000;

// A count read from a file that claims more than the bytes left can hold (or is negative): a damaged file,
// which is said otherwise than a file that simply ends early. Its code stays kReadBeyondEndOfFile, so that
// a caller that only asks whether the file ran short keeps its answer.
class ECountBeyondFile : public EInOutError {
public:
    ECountBeyondFile() : EInOutError(kReadBeyondEndOfFile) {}
};
// The system's error number (errno) as one of the codes above.
int SystemIoErrorCode(int err);

} // namespace veltrik
