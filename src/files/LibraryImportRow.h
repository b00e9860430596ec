#pragma once
// The row reader of the section library's text import: one section line (up to 73 tab-separated fields in
// the order of the export) into a section, its material looked up in the current material library file.

#include <string>

#include "model/TFixedMaterialRecord.h"

namespace veltrik {

class TSectie;

// Fills Section from Line. CheckOnly: reads up to the material column and leaves in the group name the
// material name when the library does not know it (empty otherwise). Otherwise reads the whole line,
// takes the library's material and recomputes the properties when the line asks for computed values.
// Always true; a field that is not a number raises EConvertError and a value (given or computed) too large
// for the section record raises EOverflow, either of which ends the import.
bool ImportSectionRow(const std::string& line, TSectie& section, bool checkOnly);

// The library's material for Name: a name the library lacks that is a material word (for instance "steel")
// becomes the listed word of its row. Record := the last listed material of that name (Found), else the
// first of the list. Steel keeps Grade (the default grade below 1) and a fabrication kind of at least 0;
// other materials get grade 0 and fabrication kind -1. Without a library file or with an empty one, Name
// and Record stay as they were and Found is false.
void ResolveImportMaterial(std::string& name, int& grade, double& fabricationKind, TFixedMaterialRecord& record,
                           bool& found);

} // namespace veltrik
