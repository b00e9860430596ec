#pragma once
// The unit lists of the quantities that the user can show in a unit of choice: per quantity entry of
// the unit table, its choices in order (label and factor, internal value = shown value × factor) and
// its default choice and decimals. The lists are also addressed as numbered texts, list 510 + entry,
// text (510 + entry) × 50 + k: k = 1 the number of choices, k = 2c the label of choice c, k = 2c + 1
// its factor as decimal text with a point.

#include <span>
#include <string>
#include <string_view>

namespace veltrik {

struct TUnitChoice {
    std::string_view Label;   // UTF-8, as shown (may exceed the 10 characters the unit table keeps)
    std::string_view Factor;  // decimal text with a point
};

struct TUnitList {
    int Entry;            // unit-table entry, quantity code 10000 + Entry
    int DefaultChoice;    // 1-based
    int DefaultDecimals;
    std::span<const TUnitChoice> Choices;
};

constexpr int kFirstUnitListNumber = 510;
constexpr int kTextsPerList = 50;

// The 28 lists, ascending by entry.
std::span<const TUnitList> UnitLists();
// The list of a unit-table entry; nullptr for an entry without a list.
const TUnitList* FindUnitList(int entry);
// Numbered text (510 + Entry) × 50 + K.
constexpr int UnitListTextNumber(int entry, int k) { return (kFirstUnitListNumber + entry) * kTextsPerList + k; }
// The unit-list text with that number; false (Text empty) when there is none.
bool UnitListText(int number, std::string& text);

}  // namespace veltrik
