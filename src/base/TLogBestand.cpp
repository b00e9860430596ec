#include "base/TLogBestand.h"

#include <cerrno>
#include <exception>
#include <iostream>

#include <fcntl.h>
#include <unistd.h>

#include "base/BlockFile.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/IniValues.h"

namespace veltrik {

void TLogBestand::AddReal(const std::string& Name, double X)
{
    Lines.push_back(Name + " = " + FloatToGeneralText(X));
}

void TLogBestand::AddInteger(const std::string& Name, int32_t N)
{
    Lines.push_back(Name + " = " + std::to_string(N));
}

void TLogBestand::AddLine(const std::string& S)
{
    Lines.push_back(S);
}

void TLogBestand::SaveList(const std::string& FileName) const
{
    std::string text;
    for (const std::string& line : Lines)
        text += line + "\r\n";
    AtomicWriteFile(FileName, text);
}

void TLogBestand::AppendToFile(const std::string& FileName, const std::string& Msg, bool OnlyIfExists)
{
    const int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (OnlyIfExists ? 0 : O_CREAT);
    const int fd = open(FileName.c_str(), flags, 0666);
    if (fd < 0) {
        if (OnlyIfExists && errno == ENOENT)
            return;
        throw EInOutError(SystemIoErrorCode(errno));
    }
    // One write per line, so that lines of two writers never interleave.
    const std::string line = Msg + "\r\n";
    const ssize_t n = write(fd, line.data(), line.size());
    const int err = errno;
    close(fd);
    if (n < 0)
        throw EInOutError(SystemIoErrorCode(err));
    if (static_cast<size_t>(n) != line.size())
        throw EInOutError(kDiskFull);
}

void WriteDebugLog(const std::string& Msg)
{
    // The path is absolute, so the process's current folder plays no part and stays as it is.
    TLogBestand::AppendToFile(ProgramFolder() + "Debug.Log", Msg, true);
}

void LogDeveloperMessage(const std::string& Msg)
{
    std::clog << "Veltrik: " << Msg << '\n';
    try {
        WriteDebugLog(Msg);
    } catch (const std::exception&) {
        // The log is a convenience: a full disk or a read-only folder must not stop the program.
    }
}

} // namespace veltrik
