#include "base/WrappedArchive.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "base/BlockFile.h"
#include "base/TNetwerkSaveOpenObject.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

using TBytes = std::vector<uint8_t>;

// The bytes of the file from Offset to its end.
TBytes ReadFrom(const std::string& fileName, int64_t offset)
{
    BlockFile F;
    F.OpenRead(fileName);
    const int64_t size = F.Size();
    if (size < offset)
        throw EInOutError(kReadBeyondEndOfFile);
    F.Seek(offset);
    TBytes bytes(static_cast<size_t>(size - offset));
    F.ReadExact(bytes.data(), static_cast<int64_t>(bytes.size()));
    F.Close();
    return bytes;
}

void SaveInPlace(const std::string& fileName, const TBytes& bytes)
{
    SaveBytesInPlace(fileName, bytes.data(), bytes.size());
}

} // namespace

bool IsZipFile(const std::string& FileName)
{
    BlockFile F;
    F.OpenRead(FileName);
    uint8_t first = 0;
    ReadByteFromFile(F, first);
    return first == 'P';
}

bool IsZipOrWrappedFile(const std::string& FileName)
{
    BlockFile F;
    F.OpenRead(FileName);
    uint8_t first = 0;
    ReadByteFromFile(F, first);
    if (first == 'P')
        return true;
    F.Seek(kWrappedArchiveMarkOffset);
    int16_t mark = 0;
    ReadSmallIntFromFile(F, mark);
    return mark > kWrappedArchiveMarkThreshold;
}

void WrapArchiveFile(const std::string& FileName)
{
    TBytes image(kWrappedArchiveHeaderSize, 0);
    image[kWrappedArchiveMarkOffset] = static_cast<uint8_t>(kWrappedArchiveMark & 0xFF);
    image[kWrappedArchiveMarkOffset + 1] = static_cast<uint8_t>((kWrappedArchiveMark >> 8) & 0xFF);
    const TBytes archive = ReadFrom(FileName, 0);
    image.insert(image.end(), archive.begin(), archive.end());
    SaveInPlace(FileName, image);
}

void UnwrapArchiveFile(const std::string& FileName, bool ToTempFile, std::string& ResultName)
{
    ResultName = FileName;
    if (IsZipFile(FileName))
        return;
    // The mark at offset 256 is not checked again: the caller has recognised the file already.
    const TBytes archive = ReadFrom(FileName, kWrappedArchiveHeaderSize);
    if (!ToTempFile) {
        SaveInPlace(FileName, archive);
        return;
    }
    const std::string tempName = FileName + ".tmp";
    SaveInPlace(tempName, archive);
    ResultName = tempName;
}

void RenameProjectVariant(const std::string& FileName)
{
    std::error_code ec;
    if (fs::exists(FileName, ec))
        return;
    static constexpr std::array<const char*, 4> kVariants = {".tv3", ".tv!", ".vqz", ".tv0"};
    for (const char* extension : kVariants) {
        fs::path candidate = fs::path(FileName).replace_extension(extension);
        if (!fs::exists(candidate, ec))
            continue;
        if (std::rename(candidate.c_str(), FileName.c_str()) != 0)
            throw EInOutError(SystemIoErrorCode(errno));
        return;
    }
}

} // namespace veltrik
