#pragma once
// Veltrik holds text as UTF-8. Files written by the older program hold Windows-1252 bytes: a byte
// sequence that is not valid UTF-8 is taken as Windows-1252 and converted.

#include <string>
#include <string_view>

namespace veltrik {

bool IsValidUtf8(std::string_view bytes);
// Windows-1252 bytes to UTF-8 (the five undefined code points map to U+FFFD).
std::string Windows1252ToUtf8(std::string_view bytes);
// The bytes as they stand when they are valid UTF-8, else converted from Windows-1252.
std::string FileBytesToUtf8(std::string_view bytes);
// What becomes of a character that Windows-1252 lacks: '?', or in XML text a numeric character
// reference ("&#322;" for ł), so that the text survives.
enum class TUnmappable { QuestionMark, XmlCharacterReference };
// UTF-8 to Windows-1252 bytes, for formats that hold single-byte text (metafiles, RTF, XML documents
// declared windows-1252); a byte that is not UTF-8 becomes '?'.
std::string Utf8ToWindows1252(std::string_view text, TUnmappable unmappable = TUnmappable::QuestionMark);

}  // namespace veltrik
