#pragma once
// A list of object pointers that owns its objects: FreeAt, FreeItem, FreeAll and the destructor delete
// them. The plain list operations (Delete, Remove, Clear) drop an entry without deleting its object.
// Entries may be null; an object stands in the list at most once (its owner sees to that).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace veltrik {

// An index or capacity out of range: "List index out of bounds (5)".
class EListError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

template <typename T> class TAdvList {
public:
    TAdvList() = default;
    ~TAdvList() { FreeAll(); }
    TAdvList(const TAdvList&) = delete;
    TAdvList& operator=(const TAdvList&) = delete;
    TAdvList(TAdvList&& other) noexcept : FItems(std::move(other.FItems)), FCapacity(std::exchange(other.FCapacity, 0))
    {
        other.FItems.clear();
    }
    TAdvList& operator=(TAdvList&& other) noexcept
    {
        if (this != &other) {
            FreeAll();
            FItems = std::move(other.FItems);
            other.FItems.clear();
            FCapacity = std::exchange(other.FCapacity, 0);
        }
        return *this;
    }

    int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
    int32_t Capacity() const { return FCapacity; }
    void SetCapacity(int32_t capacity)
    {
        if (capacity < Count())
            throw EListError("List capacity out of bounds (" + std::to_string(capacity) + ")");
        FCapacity = capacity;
        if (static_cast<size_t>(capacity) < FItems.capacity())
            FItems.shrink_to_fit();
        FItems.reserve(static_cast<size_t>(capacity));
    }

    T* Items(int32_t index) const { return FItems[Checked(index)]; }
    T* operator[](int32_t index) const { return Items(index); }
    void SetItems(int32_t index, T* item) { FItems[Checked(index)] = item; }

    int32_t Add(T* item)
    {
        if (Count() == FCapacity)
            Grow();
        FItems.push_back(item);
        return Count() - 1;
    }
    void Insert(int32_t index, T* item)
    {
        if (index < 0 || index > Count())
            throw IndexError(index);
        if (Count() == FCapacity)
            Grow();
        FItems.insert(FItems.begin() + index, item);
    }
    // Drops the entry; its object is not deleted.
    void Delete(int32_t index) { FItems.erase(FItems.begin() + Checked(index)); }
    // Drops the first entry of Item and returns its index, or -1; the object is not deleted.
    int32_t Remove(T* item)
    {
        const int32_t i = IndexOf(item);
        if (i >= 0)
            Delete(i);
        return i;
    }
    int32_t IndexOf(const T* item) const
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i] == item)
                return static_cast<int32_t>(i);
        return -1;
    }
    // Drops every entry without deleting the objects.
    void Clear()
    {
        FItems.clear();
        SetCapacity(0);
    }

    // Deletes the object at Index, drops the entry and shrinks the capacity to the count.
    void FreeAt(int32_t index)
    {
        delete FItems[Checked(index)];
        Delete(index);
        SetCapacity(Count());
    }
    // Deletes Item, drops its first entry, shrinks the capacity to the count; the entry's index, or -1
    // when the list did not hold Item (it is deleted all the same).
    int32_t FreeItem(T* item)
    {
        const int32_t i = IndexOf(item);
        delete item;
        if (i >= 0)
            Delete(i);
        SetCapacity(Count());
        return i;
    }
    // Deletes every object, the last entry first, and leaves the list empty with capacity 0.
    void FreeAll()
    {
        for (int32_t i = Count() - 1; i >= 0; --i)
            FreeItem(FItems[static_cast<size_t>(i)]);
        SetCapacity(0);
    }

    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    static EListError IndexError(int32_t index)
    {
        return EListError("List index out of bounds (" + std::to_string(index) + ")");
    }
    size_t Checked(int32_t index) const
    {
        if (index < 0 || index >= Count())
            throw IndexError(index);
        return static_cast<size_t>(index);
    }
    // The growth steps of the classic pointer list: 4, 16, then a quarter more.
    void Grow()
    {
        const int32_t delta = FCapacity > 64 ? FCapacity / 4 : FCapacity > 8 ? 16 : 4;
        SetCapacity(FCapacity + delta);
    }

    std::vector<T*> FItems;
    int32_t FCapacity = 0;
};

} // namespace veltrik
