#include "files/TUnitsDialogState.h"

#include "base/NumberFieldText.h"

namespace veltrik {

namespace {

constexpr int kMaxDecimalsDigits = 9; // longer digit strings are out of range anyway (and beyond 32 bits)

// In the order of the dialog's items: length, deflection, angles, point load, bar load, surface load,
// moments, area, density, volume, weight, section dimensions, stress, longitudinal and transverse
// reinforcement, other values.
constexpr std::array<TUnitsDialogRow, kUnitsDialogRowCount> kRows{{
    {4, 10001, 6, 85},
    {7, 10002, 9, 86},
    {100, 10003, 12, 87},
    {13, 10011, 15, 88},
    {16, 10012, 18, 89},
    {102, 10015, 21, 90},
    {22, 10013, 24, 91},
    {28, 10021, 30, 93},
    {101, 10023, 36, 95},
    {40, 10025, 42, 97},
    {43, 10026, 45, 98},
    {46, 10030, 48, 99},
    {67, 10041, 69, 106},
    {70, 10042, 72, 107},
    {73, 10043, 75, 108},
    {113, 10000, 0, 112},
}};

TUnitEntry& EntryOf(QuantityCode code)
{
    return UnitTable.at(static_cast<size_t>(code - kFirstQuantityCode));
}

} // namespace

std::span<const TUnitsDialogRow> UnitsDialogRows()
{
    return kRows;
}

bool DecimalsFromText(const std::string& text, int& value)
{
    if (!IsIntegerText(text))
        return false;
    const size_t digitsFrom = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // A long run of digits would read as 0 once beyond 32 bits; it is out of range, not zero.
    if (text.size() - digitsFrom > kMaxDecimalsDigits)
        return false;
    const int n = TextToInteger(text);
    if (n < 0 || n > kMaxShownDecimals)
        return false;
    value = n;
    return true;
}

void TUnitsDialogState::Load()
{
    for (size_t i = 0; i < kRows.size(); ++i)
        FDecimals[i] = EntryOf(kRows[i].Code).Decimals;
}

bool TUnitsDialogState::ChangeDecimals(int row, const std::string& text)
{
    int value = 0;
    if (!DecimalsFromText(text, value))
        return false;
    FDecimals.at(row) = value;
    return true;
}

void TUnitsDialogState::Store(std::span<const int, kUnitsDialogRowCount> listIndex) const
{
    for (size_t i = 0; i < kRows.size(); ++i)
        if (kRows[i].ListItem != 0)
            EntryOf(kRows[i].Code).Choice = listIndex[i] + 1;
    LoadUnitLabels();
    for (size_t i = 0; i < kRows.size(); ++i)
        EntryOf(kRows[i].Code).Decimals = FDecimals[i];
}

} // namespace veltrik
