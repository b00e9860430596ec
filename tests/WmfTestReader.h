#pragma once
// Reads a Windows metafile as its published layout describes it, independently of the writer: the
// placeable header with its checksum, the metafile header, and every record by size and function.
// Structural faults are reported as test failures; the records come back as readable lines so that a
// test can compare a drawing with what it expects to be played.

#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/TextEncoding.h"

namespace veltrik::test {

struct TWmfRecord {
    uint16_t Function = 0;
    std::vector<uint8_t> Params;
    int16_t S(size_t word) const { return static_cast<int16_t>(Params[2 * word] | (Params[2 * word + 1] << 8)); }
    uint16_t U(size_t word) const { return static_cast<uint16_t>(S(word)); }
    uint32_t U32(size_t word) const { return U(word) | (static_cast<uint32_t>(U(word + 1)) << 16); }
};

struct TWmfFile {
    bool Placeable = false;
    int16_t Left = 0, Top = 0, Right = 0, Bottom = 0;
    uint16_t Inch = 0;
    uint16_t Objects = 0;
    uint32_t MaxRecord = 0;
    std::vector<TWmfRecord> Records;
    std::vector<std::string> Lines; // one per record, EOF included
};

inline uint16_t Word(const std::string& b, size_t at)
{
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | (static_cast<uint8_t>(b[at + 1]) << 8));
}
inline uint32_t DWord(const std::string& b, size_t at)
{
    return Word(b, at) | (uint32_t(Word(b, at + 2)) << 16);
}

inline std::string DescribeWmfRecord(const TWmfRecord& r)
{
    std::ostringstream o;
    auto text = [&](size_t firstByte, size_t length) {
        return Windows1252ToUtf8(std::string(r.Params.begin() + static_cast<long>(firstByte),
                                             r.Params.begin() + static_cast<long>(firstByte + length)));
    };
    auto hex = [&](uint32_t c) {
        std::ostringstream h;
        h << std::hex << c;
        return h.str();
    };
    switch (r.Function) {
    case 0x0000:
        o << "EOF";
        break;
    case 0x001E:
        o << "SaveDC";
        break;
    case 0x0127:
        o << "RestoreDC(" << r.S(0) << ")";
        break;
    case 0x0102:
        o << "BkMode(" << r.U(0) << ")";
        break;
    case 0x0106:
        o << "PolyFillMode(" << r.U(0) << ")";
        break;
    case 0x0104:
        o << "Rop2(" << r.U(0) << ")";
        break;
    case 0x012E:
        o << "TextAlign(" << r.U(0) << ")";
        break;
    case 0x012D:
        o << "Select(" << r.U(0) << ")";
        break;
    case 0x01F0:
        o << "Delete(" << r.U(0) << ")";
        break;
    case 0x0201:
        o << "BkColor(" << hex(r.U32(0)) << ")";
        break;
    case 0x0209:
        o << "TextColor(" << hex(r.U32(0)) << ")";
        break;
    case 0x020B:
        o << "WindowOrg(" << r.S(1) << "," << r.S(0) << ")";
        break;
    case 0x020C:
        o << "WindowExt(" << r.S(1) << "," << r.S(0) << ")";
        break;
    case 0x0213:
        o << "LineTo(" << r.S(1) << "," << r.S(0) << ")";
        break;
    case 0x0214:
        o << "MoveTo(" << r.S(1) << "," << r.S(0) << ")";
        break;
    case 0x02FA:
        o << "Pen(" << r.U(0) << "," << r.S(1) << "," << hex(r.U32(3)) << ")";
        break;
    case 0x02FC:
        o << "Brush(" << r.U(0) << "," << hex(r.U32(1)) << "," << r.U(3) << ")";
        break;
    case 0x02FB: {
        std::string face;
        for (size_t i = 18; i < r.Params.size() && r.Params[i]; ++i)
            face += static_cast<char>(r.Params[i]);
        o << "Font(" << r.S(0) << "," << r.S(4) << "," << int(r.Params[10]) << "," << int(r.Params[11]) << "," << face
          << ")";
        break;
    }
    case 0x0324:
    case 0x0325: {
        o << (r.Function == 0x0324 ? "Polygon(" : "Polyline(");
        for (int i = 0; i < r.S(0); ++i)
            o << (i ? "," : "") << "(" << r.S(1 + 2 * i) << "," << r.S(2 + 2 * i) << ")";
        o << ")";
        break;
    }
    case 0x0415:
    case 0x0416:
    case 0x0418:
        o << (r.Function == 0x0415   ? "ExcludeClip("
              : r.Function == 0x0416 ? "IntersectClip("
                                     : "Ellipse(")
          << r.S(3) << "," << r.S(2) << "," << r.S(1) << "," << r.S(0) << ")";
        break;
    case 0x061D:
        o << "PatBlt(" << r.S(5) << "," << r.S(4) << "," << r.S(3) << "," << r.S(2) << "," << hex(r.U32(0)) << ")";
        break;
    case 0x0817:
        o << "Arc(" << r.S(7) << "," << r.S(6) << "," << r.S(5) << "," << r.S(4) << ",from(" << r.S(3) << "," << r.S(2)
          << "),to(" << r.S(1) << "," << r.S(0) << "))";
        break;
    case 0x0521: {
        const size_t n = r.U(0);
        const size_t after = 1 + (n + 1) / 2;
        o << "TextOut(" << r.S(after + 1) << "," << r.S(after) << ",\"" << text(2, n) << "\")";
        break;
    }
    case 0x0A32: {
        const size_t n = r.U(2);
        const uint16_t opts = r.U(3);
        o << "ExtTextOut(" << r.S(1) << "," << r.S(0) << "," << opts;
        size_t textAt = 8;
        if (opts & 0x0006) {
            o << ",rect(" << r.S(4) << "," << r.S(5) << "," << r.S(6) << "," << r.S(7) << ")";
            textAt = 16;
        }
        o << ",\"" << text(textAt, n) << "\")";
        break;
    }
    case 0x0F43:
        // Raster operation, colour use, source height, width, y, x, then the same for the destination.
        o << "StretchDIB(dst(" << r.S(10) << "," << r.S(9) << "," << r.S(8) << "," << r.S(7) << "),src(" << r.S(6)
          << "," << r.S(5) << "," << r.S(4) << "," << r.S(3) << ")," << hex(r.U32(0)) << ")";
        break;
    default:
        o << "Function(" << hex(r.Function) << ")";
        break;
    }
    return o.str();
}

// Parses Bytes; every fault of structure is a test failure.
inline TWmfFile ReadWmf(const std::string& b, bool placeable = true)
{
    TWmfFile f;
    size_t at = 0;
    if (placeable) {
        EXPECT_GE(b.size(), 22u);
        if (b.size() < 22)
            return f;
        EXPECT_EQ(DWord(b, 0), 0x9AC6CDD7u) << "placeable key";
        uint16_t checksum = 0;
        for (size_t i = 0; i < 20; i += 2)
            checksum ^= Word(b, i);
        EXPECT_EQ(Word(b, 20), checksum) << "placeable header checksum";
        f.Placeable = true;
        f.Left = static_cast<int16_t>(Word(b, 6));
        f.Top = static_cast<int16_t>(Word(b, 8));
        f.Right = static_cast<int16_t>(Word(b, 10));
        f.Bottom = static_cast<int16_t>(Word(b, 12));
        f.Inch = Word(b, 14);
        EXPECT_EQ(DWord(b, 16), 0u) << "reserved";
        at = 22;
    }
    EXPECT_GE(b.size(), at + 18);
    if (b.size() < at + 18)
        return f;
    EXPECT_EQ(Word(b, at), 1) << "memory metafile";
    EXPECT_EQ(Word(b, at + 2), 9) << "header words";
    EXPECT_EQ(Word(b, at + 4), 0x0300) << "version";
    EXPECT_EQ(uint64_t(DWord(b, at + 6)) * 2, b.size() - at) << "size in words";
    f.Objects = Word(b, at + 10);
    f.MaxRecord = DWord(b, at + 12);
    EXPECT_EQ(Word(b, at + 16), 0) << "members";
    at += 18;
    uint32_t largest = 0;
    std::vector<bool> live(f.Objects, false);
    while (at < b.size()) {
        EXPECT_LE(at + 6, b.size()) << "record header past the end";
        if (at + 6 > b.size())
            return f;
        const uint32_t words = DWord(b, at);
        EXPECT_GE(words, 3u);
        EXPECT_LE(at + size_t(words) * 2, b.size()) << "record past the end";
        if (words < 3 || at + size_t(words) * 2 > b.size())
            return f;
        largest = std::max(largest, words);
        TWmfRecord r;
        r.Function = Word(b, at + 4);
        r.Params.assign(b.begin() + static_cast<long>(at + 6), b.begin() + static_cast<long>(at + words * 2));
        // Object records against the object table: a new object takes the lowest free entry.
        const bool creates = r.Function == 0x02FA || r.Function == 0x02FB || r.Function == 0x02FC;
        if (creates) {
            size_t slot = 0;
            while (slot < live.size() && live[slot])
                ++slot;
            EXPECT_LT(slot, live.size()) << "object table overflows its declared size";
            if (slot < live.size())
                live[slot] = true;
        }
        if (r.Function == 0x012D || r.Function == 0x01F0) {
            const uint16_t index = r.U(0);
            EXPECT_TRUE(index < live.size() && live[index]) << "object " << index << " is not live";
            if (r.Function == 0x01F0 && index < live.size())
                live[index] = false;
        }
        f.Lines.push_back(DescribeWmfRecord(r));
        f.Records.push_back(std::move(r));
        at += size_t(words) * 2;
        if (f.Records.back().Function == 0x0000) {
            EXPECT_EQ(words, 3u);
            EXPECT_EQ(at, b.size()) << "bytes after the end-of-file record";
            break;
        }
    }
    EXPECT_TRUE(!f.Records.empty() && f.Records.back().Function == 0x0000) << "no end-of-file record";
    EXPECT_EQ(f.MaxRecord, largest) << "largest record";
    return f;
}

inline std::string AsString(const std::vector<uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

} // namespace veltrik::test
