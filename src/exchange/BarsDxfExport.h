#pragma once
// The structure's bars as a DXF drawing: one LINE per bar on a layer named after its design type (blanks
// become "_"; "0" for a bar without one), in the length unit shown, with drawing x, y, z = model z, x, y,
// the inverse of the import's default axes: a drawing exported and imported again gives the same bars.

#include <string>

namespace veltrik {

class TDXFOutPUT;

// False when the file was not written (a message has said why).
bool ExportBarsDxf(const std::string& FileName);
// The ENTITIES content: the lines of the bars.
void WriteBarLines(TDXFOutPUT& Writer);

} // namespace veltrik
