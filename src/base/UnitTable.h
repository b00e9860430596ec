#pragma once
// Units of measure and number formatting. The program keeps every value in one internal unit per
// quantity (m, kN, rad; mm for section dimensions, N/mm² for stresses); the unit table holds, per
// quantity, the unit the user sees and types values in and the decimals shown. Values are always
// written with a point; typed values may use a point or a comma.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace veltrik {

class BlockFile;

// 10000 + the entry of a quantity in UnitTable (entries 0 to 50), or kAbsoluteTemperature.
using QuantityCode = int;
constexpr QuantityCode kFirstQuantityCode = 10000;
constexpr int kUnitEntryCount = 51;
constexpr QuantityCode kLastQuantityCode = kFirstQuantityCode + kUnitEntryCount - 1;
constexpr QuantityCode kTemperatureCode = 10014;
// A temperature as an absolute value: entry 10014, with degrees Fahrenheit on their own zero (32 °F).
constexpr QuantityCode kAbsoluteTemperature = 10114;

struct TUnitEntry {
    int32_t Choice = 0;   // 1-based position of the chosen unit in the quantity's unit list
    std::string Label;    // UTF-8, at most 10 characters: the chosen unit as shown
    double Factor = 0;    // internal value = shown value × Factor
    int32_t Decimals = 0; // digits shown after the point
};

// Entry i for quantity code 10000 + i. Choice and Decimals are the user's settings; Label and Factor
// follow from Choice (LoadUnitLabels).
extern std::array<TUnitEntry, kUnitEntryCount> UnitTable;

// Every entry empty, as at program start.
void ResetUnitTable();
// Choice and Decimals of every quantity with a unit list := its defaults; labels and factors untouched.
void SetDefaultUnits();
// Label and Factor of every quantity with a unit list := those of its Choice. A Choice that its list
// does not hold (a foreign or damaged preferences file) is set back to the default choice.
void LoadUnitLabels();

// Replaces every "@" followed by a five-digit quantity code by that quantity's current label; the text
// keeps its whole length. An "@" whose five characters are no quantity code stays as it stands.
void ExpandUnitCodes(std::string& s);

// The number typed in S (point or comma), read in the unit shown for Code, as an internal value.
double TextToQuantity(QuantityCode code, const std::string& s);
// Value (internal unit) in the unit shown for Code, with that quantity's decimals: fixed-point, a point
// as separator, no thousands separators, no exponent, no padding. A value that rounds to zero is shown
// without a minus sign. FormatQuantityShort cuts the text to 255 characters.
std::string FormatQuantity(QuantityCode code, long double value);
std::string FormatQuantityShort(QuantityCode code, long double value);
// As FormatQuantity, with more decimals (at most six) where the value has them, so that a coordinate of
// 399.8 cm shown with whole centimetres does not read "400": the fewest decimals from the quantity's own up
// that show the value to within the noise of its binary form (1e-9 of it).
std::string FormatQuantityExact(QuantityCode code, long double value);
// As FormatQuantity, with more decimals (at most six) where the quantity's own would shift the value by more
// than Relative of itself: a weight of 0.49 kN/m2 that the rows of a table compute with reads "0.49", not "0.5".
std::string FormatQuantityWithin(QuantityCode code, long double value, long double relative);
// A number already in its shown unit with Decimals decimals, rounded as FormatQuantity rounds (a half of the
// last digit away from zero, whatever noise the arithmetic left on it): a label with other decimals than
// the quantity's own reads as the note beside it does.
std::string FormatFixed(long double value, int decimals);
// A point of the model as the user reads it: its three coordinates (m) in the length unit, with its
// decimals, and the unit's label: "0; 400; 0 cm".
std::string FormatPlace(double x, double y, double z);
// A dimensionless factor of a note (quantity 10000): its decimals, or more where they would not show two
// significant digits (at most six): with no decimals a factor of 0.7 would read "1".
std::string FormatFactor(long double value);

// The stored form: 51 records of 28 bytes, entry 0 first.
constexpr int kUnitRecordSize = 28;
constexpr int kUnitTableBlockSize = kUnitEntryCount * kUnitRecordSize;
static_assert(kUnitTableBlockSize == 1428);
using TUnitTableBlock = std::array<uint8_t, kUnitTableBlockSize>;

TUnitTableBlock UnitTableToBlock();
// Replaces the whole table by the block. The preferences reader runs LoadUnitLabels right after it, so
// that only Choice and Decimals of a stored record take effect.
void UnitTableFromBlock(const TUnitTableBlock& block);
// The block in one checked transfer (EInOutError on failure; a failed read leaves the table as it was).
void WriteUnitTableToFile(BlockFile& f);
void ReadUnitTableFromFile(BlockFile& f);

// The units-and-decimals dialog belongs to the preferences forms. It installs itself here: the hook
// shows the dialog modally, writes the new Choice and Decimals into UnitTable, calls LoadUnitLabels on
// OK and returns the modal result. The main window installs the refresh that follows a change: repaint
// every structure window, then bring its controls in line.
using TUnitsDialogHook = std::function<int()>;
using TUnitsChangedHook = std::function<void()>;
void SetUnitsDialogHook(TUnitsDialogHook hook);
void SetUnitsChangedHook(TUnitsChangedHook hook);
// Shows the dialog; after OK the windows are refreshed. Returns the modal result (mrCancel, after saying
// so, when no dialog is installed: tests and runs without windows).
int ShowUnitsDialog();

} // namespace veltrik
