#pragma once
// Diagnostic reports: lines of the form "name = value" collected and saved at once, single lines
// appended to a log file, and the program-wide trace that writes only while the user keeps a file
// "Debug.Log" beside the program.

#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

class TLogBestand {
public:
    // Name + " = " + X in the general form with 15 significant digits.
    void AddReal(const std::string& Name, double X);
    void AddInteger(const std::string& Name, int32_t N);
    void AddLine(const std::string& S);
    // Replaces FileName by the collected lines, each ending in CR LF. Raises EInOutError.
    void SaveList(const std::string& FileName) const;
    // Appends Msg + CR LF to FileName. A missing file is created first, or, with OnlyIfExists, left
    // missing and nothing is written. Raises EInOutError.
    static void AppendToFile(const std::string& FileName, const std::string& Msg, bool OnlyIfExists);

    std::vector<std::string> Lines;
};

// Appends Msg to "Debug.Log" in the program's folder when that file exists; nothing otherwise.
void WriteDebugLog(const std::string& Msg);
// A message meant for the program's developers, never shown to the user: written to the standard log
// stream and to "Debug.Log" when that file exists. A failing write is dropped.
void LogDeveloperMessage(const std::string& Msg);

} // namespace veltrik
