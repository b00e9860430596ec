#pragma once
// The Import and Export commands of the file menu: a file dialog, the format the chosen file names (else
// the dialog's filter entry) as the format number, and the reader or writer of that format. The
// single-structure model file (".tv3") is one model block; the other formats belong to the data exchange.

#include <string>

namespace veltrik {

// The file the import dialog chose last; it presets the next import's filter entry.
extern std::string LastImportFileName;

// The import format that the extension of FileName presets: ".DXF" 1, ".MVF" 2, ".STP" 3, ".VQE" 6, in
// capitals; 1 for any other or none.
int ImportFormatFromName(const std::string& FileName);
// The import format of FileName as the file itself says it: the format its first lines name (an XML
// document, a STEPSTEEL file, an ISO 10303-21 file of DSTV-99 or DSTV-2000, a drawing), else the format its
// extension names (".stp" keeps a chosen DSTV version), else Chosen, the entry of the import dialog. A file
// that cannot be read keeps Chosen.
int ImportFormatOfFile(const std::string& FileName, int Chosen);
// The import format number of a single-structure model file (".tv3"): the program writes it for other
// programs and reads it with neither Open nor Import.
constexpr int SingleStructureModelFormat = 100;
bool IsSingleStructureModelFile(const std::string& FileName);
// What Open and Import answer for one: what the file is and that a project file is what they read.
std::string ModelFileIsNoProjectText(const std::string& FileName);
// What the live structure holds that an export of Format cannot carry, as the words of a sentence ("the
// hinges, the supports and the loads"); empty when nothing is lost. An export that writes says so.
std::string ExportLeavesOutList(int Format);
// The extension the export of Format adds to a name without one ("" for a format outside 1..8).
std::string ExportExtension(int Format);

// The XML model import over the open project: the file's model replaces the project, or, when the file is
// refused, the project and its undo step stay as they were. True when the model was replaced.
bool ImportXmlModelOverProject(const std::string& FileName);

void ImportModel();
void ExportModel();

// Back to the state at program start (tests).
void ResetImportExportCommands();

} // namespace veltrik
