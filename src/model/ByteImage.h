#pragma once
// Reading and placing fields of fixed-layout byte images (little-endian) at explicit offsets.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "base/Real48.h"

namespace veltrik::byteimage {

template <size_t N, typename T> void Put(std::array<uint8_t, N>& bytes, size_t offset, T value)
{
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(bytes.data() + offset, &value, sizeof(T));
}

template <typename T, size_t N> T Get(const std::array<uint8_t, N>& bytes, size_t offset)
{
    T value;
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

template <size_t N> void PutReal48(std::array<uint8_t, N>& bytes, size_t offset, const Real48& value)
{
    std::memcpy(bytes.data() + offset, value.Bytes.data(), 6);
}

template <size_t N> Real48 GetReal48(const std::array<uint8_t, N>& bytes, size_t offset)
{
    Real48 r;
    std::memcpy(r.Bytes.data(), bytes.data() + offset, 6);
    return r;
}

// The bytes a short string of at most MaxLength characters holds for Text: text is UTF-8, and the cut never
// splits a character, so the field holds at most MaxLength bytes.
std::string ShortStringBytes(const std::string& text, size_t maxLength);
// A length byte and the characters (MaxLength + 1 bytes in all; bytes past the length are zero).
template <size_t N>
void PutShortString(std::array<uint8_t, N>& bytes, size_t offset, size_t maxLength, const std::string& text)
{
    const std::string cut = ShortStringBytes(text, maxLength);
    bytes[offset] = static_cast<uint8_t>(cut.size());
    std::memset(bytes.data() + offset + 1, 0, maxLength);
    std::memcpy(bytes.data() + offset + 1, cut.data(), cut.size());
}
// The text of a short string (a length byte above MaxLength is taken as MaxLength); bytes that are not
// UTF-8 are taken as Windows-1252.
std::string ShortStringText(const uint8_t* field, size_t maxLength);
template <size_t N> std::string GetShortString(const std::array<uint8_t, N>& bytes, size_t offset, size_t maxLength)
{
    return ShortStringText(bytes.data() + offset, maxLength);
}

} // namespace veltrik::byteimage
