#pragma once
// "Kopieer": the drawing of the structure view that the workflow step shows, as a picture (PNG and SVG)
// on the clipboard, with the .qbp exchange text of the selected concrete bars while view 3 shows a
// reinforcement area.

namespace veltrik {

void CopyActiveViewToClipboard();
// Installs the copy where the edit menu's command calls it.
void InstallViewCopy();

} // namespace veltrik
