#pragma once
// Arrays inside packed records (the stored byte images) need not be aligned, so their elements are never
// reached through a pointer or a reference of their own type: they are copied in and out by their bytes.
//
//     std::array<double, 3> p = LoadPacked(bar, &TBarData::OrientationPoint);
//     StorePacked(bar, &TBarData::OrientationPoint, p);

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace veltrik {

template <typename Object, typename Record, typename T, size_t N>
std::array<T, N> LoadPacked(const Object& object, T (Record::*field)[N])
{
    static_assert(std::is_trivially_copyable_v<T>);
    const Record& record = object;
    std::array<T, N> values;
    std::memcpy(values.data(), &(record.*field), sizeof values);
    return values;
}

template <typename Object, typename Record, typename T, size_t N>
void StorePacked(Object& object, T (Record::*field)[N], const std::array<T, N>& values)
{
    static_assert(std::is_trivially_copyable_v<T>);
    Record& record = object;
    std::memcpy(&(record.*field), values.data(), sizeof values);
}

} // namespace veltrik
