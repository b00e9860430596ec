#pragma once
// The readers and writers of the exchange formats that the import and export commands hand a file to.
// Each returns false when it did not read or write the file (it has shown why).

#include <string>

namespace veltrik {

class BlockFile;
struct TXmlImportLibraryHooks;
struct TDstvImportHooks;

bool ImportDxfFile(const std::string& FileName);
// The XML model file into the emptied model; Hooks reach the material library of the file commands.
bool ImportXmlModelFile(const std::string& FileName, const TXmlImportLibraryHooks& Hooks);
// The DSTV versions into the live structure; Hooks reach the material library of the file commands.
bool ImportStepsteelFile(const std::string& FileName, const TDstvImportHooks& Hooks);
bool ImportDstv99File(const std::string& FileName, const TDstvImportHooks& Hooks);
bool ImportDstv2000File(const std::string& FileName, const TDstvImportHooks& Hooks);
// The legacy binary model format from F, which the caller has opened.
bool ReadLegacyModelFile(BlockFile& F);

bool ExportFrameDxf(const std::string& FileName);
// The member-sizing drawing; AskFileName: the settings dialog also asks for the file name.
bool ExportSizingDxf(const std::string& FileName, bool AskFileName);
bool ExportStepsteelFile(const std::string& FileName);
bool ExportDstv99File(const std::string& FileName);
bool ExportDstv2000File(const std::string& FileName);
bool WriteQbpTextFile(const std::string& FileName);

} // namespace veltrik
