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
// The system's error number (errno) as one of the codes above.
int SystemIoErrorCode(int err);

} // namespace veltrik
