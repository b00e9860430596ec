#pragma once
// The two windows of the XML model import, as the import sees them: a progress window shown while the
// file is read and a log of the sections that could not be reproduced. The forms install the real
// windows at start-up; without them (tests, headless runs) the import runs silently.

#include <string>
#include <vector>

#include "platform/ServiceSlot.h"

namespace veltrik {

class TXmlImportWindows {
public:
    virtual ~TXmlImportWindows() = default;
    // Creates the progress window at position 0, with its two outer pictures exchanged, and shows it.
    virtual void OpenProgress() {}
    // Moves the bar (0 to 100) and repaints at once.
    virtual void SetProgress(int Position) {}
    // Closes and frees the progress window; harmless when none is open.
    virtual void CloseProgress() {}
    // Shows the log lines modally.
    virtual void ShowLog(const std::vector<std::string>& Lines) {}
};

extern TServiceSlot<TXmlImportWindows> XmlImportWindows;

// Writes the log lines as a text file, each followed by a line end; false, after a message naming the
// file, when it cannot be written (a write-protected file, a full disk).
bool SaveImportLog(const std::vector<std::string>& Lines, const std::string& FileName);

} // namespace veltrik
