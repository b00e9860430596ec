#pragma once
// One checked bar's calculation note as an RTF document, and the one routine every check dialog saves it
// with. The note is the strength page (section checks) followed by the stability page of the bar, built
// from the same label, ratio and detail texts the result dialogs show.

#include <cstdint>
#include <string>

#include "base/RtfDocument.h"

namespace veltrik {

class TRtfFile;

// The strength and then the stability page of Bar (steel under the first-edition Eurocode 3 check or
// timber) into Writer. The dialogs' display texts are put back as they were.
void WriteCheckReportDocument(TRtfFile& Writer, int32_t Bar);
// The whole document of Bar as RTF bytes.
std::string CheckReportRtfBytes(int32_t Bar);

// The name the report is saved under: the chosen name with the extension ".rtf" (an extension ".rtf" in
// any letter case is kept).
std::string CheckReportFileName(const std::string& ChosenName);

using TCheckReportSave = TRtfSave;
// Saves Bar's report under CheckReportFileName(ChosenName). An existing file of that name is replaced
// only when the user agrees; the file is written in one step, so a failed save shows a message and leaves
// the old file as it was.
TCheckReportSave SaveCheckReportRtf(const std::string& ChosenName, int32_t Bar);

} // namespace veltrik
