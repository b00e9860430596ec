#include "platform/ZipArchive.h"

#include <zip.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/IoError.h"

namespace veltrik {

namespace fs = std::filesystem;

namespace {

constexpr size_t kCopyChunk = 64 * 1024;

std::string ErrorText(zip_error_t* error)
{
    return std::string("ZIP archive: ") + zip_error_strerror(error);
}

[[noreturn]] void RaiseArchiveError(const std::string& what, zip_error_t* error)
{
    const int sys = zip_error_code_system(error);
    const int code = zip_error_system_type(error) == ZIP_ET_SYS && sys != 0 ? SystemIoErrorCode(sys) : kArchiveFault;
    const std::string text = what + ": " + ErrorText(error);
    zip_error_fini(error);
    throw EInOutError(code, text);
}

} // namespace

void CreateZipArchive(const std::string& ArchiveName, const std::vector<TZipEntrySource>& Entries)
{
    std::error_code ec;
    fs::remove(ArchiveName, ec);
    int err = 0;
    zip_t* archive = zip_open(ArchiveName.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!archive) {
        zip_error_t error;
        zip_error_init_with_code(&error, err);
        RaiseArchiveError("Cannot create " + ArchiveName, &error);
    }
    for (const TZipEntrySource& entry : Entries) {
        // A source file that cannot be read fails here, not only when the archive is closed.
        if (!fs::is_regular_file(entry.SourceFile, ec)) {
            zip_discard(archive);
            throw EInOutError(2, "Cannot open " + entry.SourceFile);
        }
        zip_source_t* source = zip_source_file(archive, entry.SourceFile.c_str(), 0, -1);
        if (!source || zip_file_add(archive, entry.EntryName.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            zip_error_t error;
            zip_error_init(&error);
            zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)),
                          zip_error_code_system(zip_get_error(archive)));
            zip_discard(archive);
            RaiseArchiveError("Cannot add " + entry.SourceFile, &error);
        }
    }
    if (zip_close(archive) != 0) {
        zip_error_t error;
        zip_error_init(&error);
        zip_error_set(&error, zip_error_code_zip(zip_get_error(archive)),
                      zip_error_code_system(zip_get_error(archive)));
        zip_discard(archive);
        fs::remove(ArchiveName, ec);
        RaiseArchiveError("Cannot write " + ArchiveName, &error);
    }
    // libzip writes nothing for an archive without entries; an empty archive is still a file.
    if (Entries.empty() && !fs::exists(ArchiveName, ec)) {
        // End of central directory record of an empty archive.
        static constexpr std::array<uint8_t, 22> kEmpty{0x50, 0x4B, 0x05, 0x06};
        std::FILE* f = std::fopen(ArchiveName.c_str(), "wb");
        if (!f)
            throw EInOutError(SystemIoErrorCode(errno));
        const bool written = std::fwrite(kEmpty.data(), 1, kEmpty.size(), f) == kEmpty.size();
        if (std::fclose(f) != 0 || !written)
            throw EInOutError(kDiskFull);
    }
}

struct TZipReader::TState {
    zip_t* Archive = nullptr;
};

TZipReader::TZipReader(const std::string& FileName, int64_t Offset) : FState(new TState)
{
    std::error_code ec;
    if (!fs::is_regular_file(FileName, ec)) {
        delete FState;
        throw EInOutError(2);
    }
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_file_create(FileName.c_str(), static_cast<zip_uint64_t>(Offset), -1, &error);
    if (source)
        FState->Archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!FState->Archive) {
        if (source)
            zip_source_free(source);
        delete FState;
        RaiseArchiveError("Cannot open " + FileName, &error);
    }
    zip_error_fini(&error);
    const zip_int64_t count = zip_get_num_entries(FState->Archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(FState->Archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        FNames.emplace_back(name ? name : "");
    }
}

TZipReader::~TZipReader()
{
    if (FState->Archive)
        zip_discard(FState->Archive);
    delete FState;
}

void TZipReader::Extract(int32_t Index, const std::string& DestFile) const
{
    if (Index < 0 || Index >= static_cast<int32_t>(FNames.size()))
        throw EInOutError(kArchiveFault, "ZIP archive: no entry " + std::to_string(Index));
    zip_file_t* entry = zip_fopen_index(FState->Archive, static_cast<zip_uint64_t>(Index), 0);
    if (!entry) {
        zip_error_t error;
        zip_error_init(&error);
        zip_error_set(&error, zip_error_code_zip(zip_get_error(FState->Archive)),
                      zip_error_code_system(zip_get_error(FState->Archive)));
        RaiseArchiveError("Cannot read " + FNames[static_cast<size_t>(Index)], &error);
    }
    std::FILE* out = std::fopen(DestFile.c_str(), "wb");
    if (!out) {
        const int err = errno;
        zip_fclose(entry);
        throw EInOutError(SystemIoErrorCode(err), "Cannot create file in " + DestFile);
    }
    std::vector<char> buffer(kCopyChunk);
    bool ok = true;
    int writeError = 0;
    std::string fault;
    for (;;) {
        const zip_int64_t n = zip_fread(entry, buffer.data(), buffer.size());
        if (n < 0) {
            ok = false;
            fault = ErrorText(zip_file_get_error(entry));
            break;
        }
        if (n == 0)
            break;
        if (std::fwrite(buffer.data(), 1, static_cast<size_t>(n), out) != static_cast<size_t>(n)) {
            ok = false;
            writeError = errno ? errno : ENOSPC;
            break;
        }
    }
    zip_fclose(entry);
    if (std::fclose(out) != 0 && ok) {
        ok = false;
        writeError = errno ? errno : EIO;
    }
    if (ok)
        return;
    std::error_code ec;
    fs::remove(DestFile, ec);
    if (writeError)
        throw EInOutError(SystemIoErrorCode(writeError));
    throw EInOutError(kArchiveFault, "Cannot read " + FNames[static_cast<size_t>(Index)] + ": " + fault);
}

} // namespace veltrik
