#pragma once
// Byte-level helpers for the joint stream tests: records built by hand, files written and read back.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "base/BlockFile.h"
#include "platform/Folders.h"
#include "TestFiles.h"

namespace veltrik::test {

// A record laid out field by field, little-endian as the stream stores it.
struct TRecordBytes {
    std::string Bytes;
    TRecordBytes& I32(int32_t v) { return Raw(&v, 4); }
    TRecordBytes& F64(double v) { return Raw(&v, 8); }
    TRecordBytes& B(bool v) { return U8(v ? 1 : 0); }
    TRecordBytes& U8(uint8_t v) { return Raw(&v, 1); }
    TRecordBytes& Str(const std::string& s) {
        I32(static_cast<int32_t>(s.size()));
        Bytes += s;
        return *this;
    }
    TRecordBytes& Append(const std::string& s) {
        Bytes += s;
        return *this;
    }
    TRecordBytes& Raw(const void* p, size_t n) {
        Bytes.append(static_cast<const char*>(p), n);
        return *this;
    }
};

class TJointFiles {
public:
    TJointFiles() : FFolder(MakeTempFolder("joints-")) {}
    ~TJointFiles() {
        std::error_code ec;
        std::filesystem::remove_all(FFolder, ec);
    }
    std::string Path(const std::string& name) const { return FFolder + name; }

    // What Write puts into a file.
    std::string Written(const std::function<void(BlockFile&)>& write) const {
        const std::string path = Path("written.bin");
        {
            BlockFile f;
            f.OpenWrite(path);
            write(f);
            f.Close();
        }
        return ReadFileBytes(path);
    }

    // Runs Read over a file holding Bytes; returns the bytes left unread.
    int64_t Read(const std::string& bytes, const std::function<void(BlockFile&)>& read) const {
        const std::string path = Path("read.bin");
        WriteFileBytes(path, bytes);
        BlockFile f;
        f.OpenRead(path);
        read(f);
        return f.Remaining();
    }

private:
    std::string FFolder;
};

} // namespace veltrik::test
