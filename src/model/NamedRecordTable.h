#pragma once
// A table of fixed-size records that each start with a short-string name (a length byte and up to 30
// bytes of text), as the list and graph definitions are kept: the working copy that a definitions dialog
// edits (new as a copy of the current one, delete, rename) and writes back on OK.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace veltrik {

constexpr size_t RecordNameLength = 30;

// The name at the start of a record (its length byte bounded by 30).
std::string RecordName(const uint8_t* Record);
// Name cut to 30 bytes (never inside a character); the rest of the 31 name bytes cleared.
void SetRecordName(uint8_t* Record, const std::string& Name);
// The place (0-based) after the last of Names that sorts before Name (CompareShortText).
int32_t RecordInsertPlace(const std::vector<std::string>& Names, const std::string& Name);

template <size_t RecordSize, int32_t MaxCount>
struct TNamedRecordTable {
    static_assert(RecordSize > RecordNameLength);
    using TRecord = std::array<uint8_t, RecordSize>;
    static constexpr int32_t MaxItems = MaxCount;

    std::vector<TRecord> Items;
    int32_t Current = 1; // 1-based

    int32_t Count() const { return static_cast<int32_t>(Items.size()); }
    TRecord& CurrentItem() { return Items[static_cast<size_t>(Current - 1)]; }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        names.reserve(Items.size());
        for (const TRecord& r : Items)
            names.push_back(RecordName(r.data()));
        return names;
    }
    void RenameCurrent(const std::string& Name) { SetRecordName(CurrentItem().data(), Name); }
    // Whether a definition other than the one at Skip (1-based; 0 none) has exactly this name.
    bool NameExists(const std::string& Name, int32_t Skip) const
    {
        for (int32_t i = 1; i <= Count(); ++i)
            if (i != Skip && RecordName(Items[static_cast<size_t>(i - 1)].data()) == Name)
                return true;
        return false;
    }
    // A copy of the current definition under Name, placed after the last name that sorts before it
    // (CompareShortText), made current. False (nothing changes) with a full table.
    bool AddCopyOfCurrent(const std::string& Name)
    {
        if (Count() >= MaxCount || Count() < 1)
            return false;
        TRecord copy = CurrentItem();
        SetRecordName(copy.data(), Name);
        const int32_t place = RecordInsertPlace(Names(), RecordName(copy.data()));
        Items.insert(Items.begin() + place, copy);
        Current = place + 1;
        return true;
    }
    // Removes the current definition; when it was the last, the one before becomes current. False
    // (nothing changes) when fewer than two are left.
    bool DeleteCurrent()
    {
        if (Count() < 2)
            return false;
        Items.erase(Items.begin() + (Current - 1));
        Current = std::min(Current, Count());
        return true;
    }
};

} // namespace veltrik
