#pragma once
// Reading a DSTV file of one of the three versions into the live structure: its members become bars
// between new nodes, with their orientation, reference point, section from the current section library
// and steel from the current material library. The import adds to the structure; it never merges nodes.
//
// The file is read whole (Windows-1252 text, at most MaxDstvFileSize bytes) and its entities handled in
// passes, as each version places them. Lines a pass cannot read are gathered and shown in one message
// once the rest is in. A file that cannot be read, that ends before its closing line, does not fit the
// tables, or holds a section or material line that cannot be read adds nothing at all: the structure is
// put back as it was and a message names the file.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/dstv/DstvExport.h"

namespace veltrik {

// What the import needs of the material-library handling above its layer.
struct TDstvImportHooks {
    // True when the current material-library file exists (the user may be led to make or find one); not
    // set: whether MaterialLibraryFileName names a file.
    std::function<bool()> EnsureMaterialLibraryFile;
};

// The largest file the import reads.
constexpr int64_t MaxDstvFileSize = 256ll << 20;

// False when nothing was imported (a message said why); true when the file was read, also when some of
// its lines could not be (they have been listed).
bool ImportDstvFile(const std::string& FileName, TDstvVersion Version, const TDstvImportHooks& Hooks = {});

// The attribute fields of an entity line from its "(" on, split at commas. A quoted text is one field even
// with commas in it; its doubled quotes stand for one. A quote that is not followed by a comma, a closing
// parenthesis or the end stays in the text, so that names written with a bare quote read as before.
std::vector<std::string_view> SplitDstvAttributes(std::string_view Attributes);
// The text of a field: a quoted text without its quotes and with doubled quotes undone; any other field
// without its first and last character. In UTF-8.
std::string DstvFieldText(std::string_view Field);

// The steel material the section pass gives every imported bar, per version, as the last import of that
// version found it; cleared for tests.
void ResetDstvImportState();

} // namespace veltrik
