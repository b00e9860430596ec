#pragma once
// One description of a record's stored fields for both directions: a routine that lists the fields with
// Field(F, value, dir) writes them when dir is Writing and reads them when it is Reading, so that the
// writer and the reader of a record can never drift apart.

#include <array>
#include <cstdint>
#include <type_traits>

#include "base/BlockFile.h"

namespace veltrik::fieldio {

using Writing = std::true_type;
using Reading = std::false_type;

inline void Field(BlockFile& F, const uint8_t& v, Writing)
{
    WriteByteToFile(F, v);
}
inline void Field(BlockFile& F, uint8_t& v, Reading)
{
    ReadByteFromFile(F, v);
}
inline void Field(BlockFile& F, const int16_t& v, Writing)
{
    WriteSmallIntToFile(F, v);
}
inline void Field(BlockFile& F, int16_t& v, Reading)
{
    ReadSmallIntFromFile(F, v);
}
inline void Field(BlockFile& F, const int32_t& v, Writing)
{
    WriteIntegerToFile(F, v);
}
inline void Field(BlockFile& F, int32_t& v, Reading)
{
    ReadIntegerFromFile(F, v);
}
inline void Field(BlockFile& F, const double& v, Writing)
{
    WriteDoubleToFile(F, v);
}
inline void Field(BlockFile& F, double& v, Reading)
{
    ReadDoubleFromFile(F, v);
}

// Every element of an array, one transfer each.
template <typename T, size_t N> void Fields(BlockFile& F, const std::array<T, N>& a, Writing w)
{
    for (const T& v : a)
        Field(F, v, w);
}
template <typename T, size_t N> void Fields(BlockFile& F, std::array<T, N>& a, Reading r)
{
    for (T& v : a)
        Field(F, v, r);
}
template <typename T, size_t N> void Fields(BlockFile& F, const T (&a)[N], Writing w)
{
    for (const T& v : a)
        Field(F, v, w);
}
template <typename T, size_t N> void Fields(BlockFile& F, T (&a)[N], Reading r)
{
    for (T& v : a)
        Field(F, v, r);
}

// A fixed block of bytes in one transfer.
inline void Bytes(BlockFile& F, const void* p, int32_t size, Writing)
{
    WriteBlockChecked(F, size, p);
}
inline void Bytes(BlockFile& F, void* p, int32_t size, Reading)
{
    ReadBlockChecked(F, size, p);
}

} // namespace veltrik::fieldio
