#pragma once
// What the units-and-decimals dialog edits, apart from its widgets: one row per quantity with its
// label, unit list and decimals field (by item number), the decimals each row last accepted, and the
// storing of the user's choices into UnitTable.

#include <array>
#include <span>
#include <string>

#include "base/UnitTable.h"

namespace veltrik {

struct TUnitsDialogRow {
    int LabelItem;
    QuantityCode Code;
    int ListItem;      // 0: the row has no unit list
    int DecimalsItem;
};

constexpr int kUnitsDialogRowCount = 16;
constexpr int kMaxShownDecimals = 7;

// The rows in the order of the quantity codes' table; the last row ("other values") has no unit list
// and sets the decimals of quantity code 10000.
std::span<const TUnitsDialogRow> UnitsDialogRows();

// The decimals typed into a field: true with Value set when Text is integer text (an empty text or a
// lone sign reads as 0) from 0 to kMaxShownDecimals.
bool DecimalsFromText(const std::string& text, int& value);

class TUnitsDialogState {
public:
    // Every row's decimals := those of its quantity in UnitTable.
    void Load();
    int Decimals(int row) const { return FDecimals.at(row); }
    // A decimals field changed: true when the text is taken as the row's new value; otherwise the row
    // keeps its previous value.
    bool ChangeDecimals(int row, const std::string& text);
    // The user's choices into UnitTable: Choice := ListIndex[row] + 1 for every row with a unit list,
    // then the labels and factors follow the new choices, then every row's decimals.
    void Store(std::span<const int, kUnitsDialogRowCount> listIndex) const;

private:
    std::array<int, kUnitsDialogRowCount> FDecimals{};
};

} // namespace veltrik
