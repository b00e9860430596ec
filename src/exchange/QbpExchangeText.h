#pragma once
// The .qbp exchange text of the concrete bars selected in view 3, for the clipboard: lines each ended by
// a single LF, the first "@QBP@", the second "710".

#include <functional>
#include <string>

namespace veltrik {

// The text; empty when it cannot be written.
std::string WriteQbpClipboardText();
// The writer of the exchange format is not in this build yet: tests may install a stand-in (an empty
// function restores the default).
void SetQbpClipboardTextHook(std::function<std::string()> Hook);

} // namespace veltrik
