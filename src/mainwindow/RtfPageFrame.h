#pragma once
// The frame of every page of an RTF report: the page header and footer from the header and footer
// settings, a rule between them and the body, and the centred version line under the footer. The word
// processor repeats the groups on every page and numbers the pages itself.

#include <string>

namespace veltrik {

class TRtfDocument;

// Part 1..3 (left, middle, right) of an advanced header or footer line as RTF: the texts escaped, "&[Date]"
// today's date, "&[Page" + four digits + "]" the page-number field, "&[File]" and "&[FileN]" the model
// file's name with and without its folder. A line with one separator has its second part in the middle.
std::string ExpandRtfPageFieldLine(const std::string& Line, int Part);
// The model file's name as RTF text.
std::string RtfFileNameText();

// Writes the header group (when there is a header) and the footer group (always: at least the version
// line) right after the document was opened.
void WriteRtfPageFrame(TRtfDocument& Writer);

} // namespace veltrik
