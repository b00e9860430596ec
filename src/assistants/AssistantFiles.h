#pragma once
// The two files through which an assistant hands its structure to the program: the structure file
// "ass.tmp" (nodes, bars, supports, sections, material and options) and the section file "bib.tmp" (per
// section slot: library, steel grade, fabrication kind). Both are Windows-1252 text with CR LF line ends.

#include <string>

#include "assistants/AssistantSettings.h"
#include "base/AssistantPluginAbi.h"

namespace veltrik {

class TSystem;

inline constexpr char AssistantStructureFile[] = VELTRIK_ASSISTANT_STRUCTURE_FILE;
inline constexpr char AssistantSectionFile[] = VELTRIK_ASSISTANT_SECTION_FILE;

// The bytes of the structure file.
std::string StructureFileText(const TSystem& System, const TAssistantState& State);
// The bytes of the section file: three lines for each of the four slots.
std::string SectionFileText(const TAssistantState& State);

// Writes "bib.tmp" and then "ass.tmp" into Folder (with a trailing '/'), each beside its target and renamed
// over it, so that a failed write leaves no half file. Clears the member-group table of System after
// writing. Raises EInOutError when either file cannot be written.
void WriteAssistantFiles(const std::string& Folder, TSystem& System, const TAssistantState& State);

} // namespace veltrik
