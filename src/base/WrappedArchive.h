#pragma once
// Project archives are stored as ZIP archives behind a header shaped like the start of a model file, so
// that one look at offset 256 tells a model file, a bare ZIP archive and a wrapped archive apart:
//
//   offset 0    256 zero bytes
//   offset 256  int16, little-endian: 30000 (a model file holds its format version, far lower, here)
//   offset 258  the ZIP archive, byte for byte
//
// Every rewrite goes through a new file beside the old one that is renamed over it, so a failure leaves
// the file as it was.

#include <cstdint>
#include <string>

namespace veltrik {

constexpr int kWrappedArchiveHeaderSize = 258;
constexpr int kWrappedArchiveMarkOffset = 256;
constexpr int16_t kWrappedArchiveMark = 30000;
// A number above this at offset 256 marks a wrapped archive; model-file versions stay below it.
constexpr int16_t kWrappedArchiveMarkThreshold = 25000;

// The first byte of the file is "P". Raises EInOutError (100 on an empty file).
bool IsZipFile(const std::string& FileName);
// A bare ZIP archive (first byte "P") or a wrapped one (int16 at offset 256 above 25000). Raises
// EInOutError 100 for a file that does not begin with "P" and is shorter than 258 bytes.
bool IsZipOrWrappedFile(const std::string& FileName);
// Puts the 258-byte header in front of the file's contents.
void WrapArchiveFile(const std::string& FileName);
// Removes the header: nothing happens to a bare ZIP archive (ResultName = FileName); otherwise the bytes
// after the header go into FileName + ".tmp" (ToTempFile, ResultName = that name, FileName unchanged)
// or replace the file's contents (ResultName = FileName). Raises EInOutError 100 for a file shorter
// than the header.
void UnwrapArchiveFile(const std::string& FileName, bool ToTempFile, std::string& ResultName);
// When FileName does not exist, gives that name to the first existing file with the same base name and
// one of the extensions ".tv3", ".tv!", ".vqz", ".tv0" (tried in that order).
void RenameProjectVariant(const std::string& FileName);

} // namespace veltrik
