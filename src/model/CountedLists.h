#pragma once
// Lists in the model file: an int32 count followed by that many elements. Reading bounds the count by
// what the file still holds before it allocates, and fills a fresh list that replaces the target only
// when every element was read, so a failure (EInOutError) leaves the target as it was.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "base/BlockFile.h"

namespace veltrik {

template <typename T, typename WriteOne>
void WriteCountedList(BlockFile& F, const std::vector<T>& list, WriteOne writeOne)
{
    WriteIntegerToFile(F, static_cast<int32_t>(list.size()));
    for (const T& item : list)
        writeOne(F, item);
}

// ShortestElement: the fewest bytes one element can take in the file.
template <typename T, typename ReadOne>
void ReadCountedList(BlockFile& F, std::vector<T>& list, int64_t shortestElement, ReadOne readOne)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, shortestElement);
    std::vector<T> read(static_cast<size_t>(count));
    for (T& item : read)
        readOne(F, item);
    list = std::move(read);
}

// The same for an owning object list whose objects read and write themselves.
template <typename TList, typename WriteOne> void WriteOwnedList(BlockFile& F, const TList& list, WriteOne writeOne)
{
    WriteIntegerToFile(F, list.Count());
    for (const auto* item : list)
        writeOne(F, *item);
}

template <typename TItem, typename TList, typename ReadOne>
void ReadOwnedList(BlockFile& F, TList& list, int64_t shortestElement, ReadOne readOne)
{
    int32_t count = 0;
    ReadIntegerFromFile(F, count);
    CheckReadCount(F, count, shortestElement);
    TList read;
    for (int32_t i = 0; i < count; ++i) {
        auto item = std::make_unique<TItem>();
        readOne(F, *item);
        read.Add(item.release());
    }
    list = std::move(read);
}

} // namespace veltrik
