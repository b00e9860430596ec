#include "base/UnitTable.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "base/BlockFile.h"
#include "base/NumberFieldText.h"
#include "base/Pending.h"
#include "base/ShortString.h"
#include "base/UnitLists.h"
#include "platform/Messages.h"
#include "platform/TextEncoding.h"

namespace veltrik {

std::array<TUnitEntry, kUnitEntryCount> UnitTable;

namespace {

constexpr std::size_t kMaxLabelChars = 10;
constexpr int kFahrenheitChoice = 2;
constexpr long double kFahrenheitPerKelvin = 1.8L;
constexpr long double kFahrenheitZero = 32.0L;
// More digits than a long double holds say nothing; the bound keeps a damaged setting from making
// a text of any length.
constexpr int kMaxDecimals = 20;

// Record layout of the stored block.
constexpr int kChoiceOffset = 0;
constexpr int kLabelLengthOffset = 4;
constexpr int kLabelOffset = 5;
constexpr int kLabelBytes = 10;
constexpr int kPaddingOffset = 15;
constexpr int kFactorOffset = 16;
constexpr int kDecimalsOffset = 24;
static_assert(kLabelOffset + kLabelBytes == kPaddingOffset && kDecimalsOffset + 4 == kUnitRecordSize);

TUnitsDialogHook& UnitsDialogHook()
{
    static TUnitsDialogHook hook;
    return hook;
}

TUnitsChangedHook& UnitsChangedHook()
{
    static TUnitsChangedHook hook;
    return hook;
}

bool IsQuantityCode(QuantityCode code)
{
    return code >= kFirstQuantityCode && code <= kLastQuantityCode;
}

// The entry whose unit a code is shown in; a code outside the table is a caller's error.
const TUnitEntry& EntryOf(QuantityCode code)
{
    if (code == kAbsoluteTemperature)
        return UnitTable[kTemperatureCode - kFirstQuantityCode];
    if (!IsQuantityCode(code))
        throw std::out_of_range("no quantity code: " + std::to_string(code));
    return UnitTable[code - kFirstQuantityCode];
}

bool ShowsFahrenheitScale(QuantityCode code)
{
    return code == kAbsoluteTemperature && UnitTable[kTemperatureCode - kFirstQuantityCode].Choice == kFahrenheitChoice;
}

// A value that lies half a last digit between two shown values, exactly or but for the last bits of its
// arithmetic, goes away from zero, as a hand calculation rounds it: the same moment reached by two roads
// reads -56.250000000000014 on one and -56.249999999999993 on the other, and rounding the noise would print
// -56.3 on one page and -56.2 on the next; a factor 1.185 that the arithmetic leaves a hair below would read
// 1.18. Within this share of the value the half is taken as exact: one value, one text, whichever way it
// was computed.
constexpr long double kHalfNoise = 1e-12L, kMostHalfNoise = 1e-4L; // the latter in last shown digits

long double OnHalfAwayFromZero(long double x, int decimals)
{
    if (!std::isfinite(static_cast<double>(x)) || decimals > std::numeric_limits<long double>::digits10)
        return x;
    const long double scale = std::pow(10.0L, decimals); // exact for the decimals shown
    const long double scaled = std::fabs(x) * scale;
    const long double half = std::floor(scaled) + 0.5L;
    // A value so large that its noise reaches the shown digits keeps the digits to_chars gives it.
    if (std::fabs(scaled - half) > std::min(kHalfNoise * std::max(1.0L, scaled), kMostHalfNoise))
        return x;
    // The shown digits the half rounds to, divided back: the nearest long double to a number of that many
    // decimals, which to_chars reproduces digit for digit.
    return std::copysign((half + 0.5L) / scale, x);
}

std::string FixedPoint(long double x, int decimals)
{
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    x = OnHalfAwayFromZero(x, decimals);
    // Room for the integer digits of the largest long double, the decimals, a sign and a point.
    constexpr std::size_t kRoom = std::numeric_limits<long double>::max_exponent10 + kMaxDecimals + 8;
    std::string s(kRoom, '\0');
    // to_chars writes a point whatever the user's locale.
    const auto [end, ec] = std::to_chars(s.data(), s.data() + s.size(), x, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return std::string();
    s.resize(static_cast<std::size_t>(end - s.data()));
    // A small negative value that rounds to zero reads "0.00", not "-0.00".
    if (!s.empty() && s[0] == '-' && s.find_first_not_of("0.", 1) == std::string::npos)
        s.erase(0, 1);
    return s;
}

// Little-endian fields of a record, whatever the machine's byte order.
template <typename T> void PutField(uint8_t* p, T value)
{
    using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
    const auto u = std::bit_cast<Bits>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i)
        p[i] = static_cast<uint8_t>(u >> (8 * i));
}

template <typename T> T GetField(const uint8_t* p)
{
    using Bits = std::conditional_t<sizeof(T) == 8, uint64_t, uint32_t>;
    Bits u = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i)
        u |= static_cast<Bits>(p[i]) << (8 * i);
    return std::bit_cast<T>(u);
}

} // namespace

void ResetUnitTable()
{
    UnitTable.fill(TUnitEntry{});
}

void SetDefaultUnits()
{
    for (const TUnitList& list : UnitLists()) {
        UnitTable[list.Entry].Choice = list.DefaultChoice;
        UnitTable[list.Entry].Decimals = list.DefaultDecimals;
    }
}

void LoadUnitLabels()
{
    for (const TUnitList& list : UnitLists()) {
        TUnitEntry& e = UnitTable[list.Entry];
        if (e.Choice < 1 || e.Choice > static_cast<int>(list.Choices.size()))
            e.Choice = list.DefaultChoice;
        std::string label, factor;
        UnitListText(UnitListTextNumber(list.Entry, 2 * e.Choice), label);
        UnitListText(UnitListTextNumber(list.Entry, 2 * e.Choice + 1), factor);
        e.Label = CutToChars(label, kMaxLabelChars);
        e.Factor = TextToRealShort(factor);
    }
}

void ExpandUnitCodes(std::string& s)
{
    constexpr std::size_t kCodeLength = 5;
    std::size_t from = 0;
    for (std::size_t p = s.find('@'); p != std::string::npos; p = s.find('@', from)) {
        const std::string digits = s.substr(p + 1, kCodeLength);
        const int code = TextToInteger(digits);
        if (digits.size() != kCodeLength || !IsQuantityCode(code)) {
            from = p + 1; // not a unit code: the text keeps it
            continue;
        }
        const std::string& label = UnitTable[code - kFirstQuantityCode].Label;
        s.replace(p, 1 + kCodeLength, label);
        from = p + label.size();
    }
}

double TextToQuantity(QuantityCode code, const std::string& s)
{
    const TUnitEntry& entry = EntryOf(code);
    const double number = TextToRealShort(s);
    if (ShowsFahrenheitScale(code))
        return static_cast<double>((number - kFahrenheitZero) / kFahrenheitPerKelvin);
    // Code 10000 is a plain number (percentages, factors): shown and read unchanged.
    if (code == kFirstQuantityCode)
        return number;
    return number * entry.Factor;
}

namespace {

// Value (internal unit) in the unit shown for Code.
long double ShownValue(QuantityCode code, long double value)
{
    if (ShowsFahrenheitScale(code))
        return value * kFahrenheitPerKelvin + kFahrenheitZero;
    // Code 10000 is a plain number (percentages, factors): shown and read unchanged.
    if (code == kFirstQuantityCode)
        return value;
    return value / EntryOf(code).Factor;
}

} // namespace

std::string FormatQuantity(QuantityCode code, long double value)
{
    return FixedPoint(ShownValue(code, value), EntryOf(code).Decimals);
}

std::string FormatQuantityExact(QuantityCode code, long double value)
{
    constexpr int kMostDecimals = 6;
    constexpr long double kNoise = 1e-9L; // of the value: below the digits a double holds of its own
    const long double shown = ShownValue(code, value);
    if (!std::isfinite(static_cast<double>(shown)))
        return FixedPoint(shown, EntryOf(code).Decimals);
    const long double noise = kNoise * std::max(1.0L, std::fabs(shown));
    int decimals = std::clamp(EntryOf(code).Decimals, 0, kMaxDecimals);
    for (; decimals < kMostDecimals; ++decimals) {
        const long double step = std::pow(10.0L, -decimals);
        if (std::fabs(std::round(shown / step) * step - shown) <= noise)
            break;
    }
    return FixedPoint(shown, decimals);
}

std::string FormatQuantityWithin(QuantityCode code, long double value, long double relative)
{
    constexpr int kMostDecimals = 6;
    const long double shown = ShownValue(code, value);
    int decimals = std::clamp(EntryOf(code).Decimals, 0, kMaxDecimals);
    if (!std::isfinite(static_cast<double>(shown)))
        return FixedPoint(shown, decimals);
    const long double allowed = relative * std::fabs(shown);
    for (; decimals < kMostDecimals; ++decimals) {
        const long double step = std::pow(10.0L, -decimals);
        if (std::fabs(std::round(shown / step) * step - shown) <= allowed)
            break;
    }
    return FixedPoint(shown, decimals);
}

std::string FormatFixed(long double value, int decimals)
{
    return FixedPoint(value, decimals);
}

std::string FormatQuantityShort(QuantityCode code, long double value)
{
    return CutToChars(FormatQuantity(code, value));
}

std::string FormatPlace(double x, double y, double z)
{
    constexpr QuantityCode kLength = kFirstQuantityCode + 1;
    return FormatQuantity(kLength, x) + "; " + FormatQuantity(kLength, y) + "; " + FormatQuantity(kLength, z) + " " +
           EntryOf(kLength).Label;
}

std::string FormatFactor(long double value)
{
    constexpr int kMostDecimals = 6;
    int decimals = EntryOf(kFirstQuantityCode).Decimals;
    const long double magnitude = std::fabs(value);
    if (magnitude > 0 && std::isfinite(static_cast<double>(magnitude))) {
        const int exponent = static_cast<int>(std::floor(std::log10(static_cast<double>(magnitude))));
        decimals = std::max(decimals, std::min(kMostDecimals, 1 - exponent));
    }
    return FixedPoint(value, decimals);
}

TUnitTableBlock UnitTableToBlock()
{
    TUnitTableBlock block{};
    for (int i = 0; i < kUnitEntryCount; ++i) {
        const TUnitEntry& e = UnitTable[i];
        uint8_t* r = block.data() + i * kUnitRecordSize;
        PutField<int32_t>(r + kChoiceOffset, e.Choice);
        const std::string label = CutToBytes(e.Label, kLabelBytes);
        r[kLabelLengthOffset] = static_cast<uint8_t>(label.size());
        std::copy(label.begin(), label.end(), r + kLabelOffset);
        PutField<double>(r + kFactorOffset, e.Factor);
        PutField<int32_t>(r + kDecimalsOffset, e.Decimals);
    }
    return block;
}

void UnitTableFromBlock(const TUnitTableBlock& block)
{
    for (int i = 0; i < kUnitEntryCount; ++i) {
        const uint8_t* r = block.data() + i * kUnitRecordSize;
        TUnitEntry& e = UnitTable[i];
        e.Choice = GetField<int32_t>(r + kChoiceOffset);
        const int length = std::min<int>(r[kLabelLengthOffset], kLabelBytes);
        e.Label = FileBytesToUtf8(std::string_view(reinterpret_cast<const char*>(r + kLabelOffset), length));
        e.Factor = GetField<double>(r + kFactorOffset);
        e.Decimals = GetField<int32_t>(r + kDecimalsOffset);
    }
}

void WriteUnitTableToFile(BlockFile& f)
{
    const TUnitTableBlock block = UnitTableToBlock();
    WriteBlockChecked(f, kUnitTableBlockSize, block.data());
}

void ReadUnitTableFromFile(BlockFile& f)
{
    TUnitTableBlock block{};
    ReadBlockChecked(f, kUnitTableBlockSize, block.data());
    UnitTableFromBlock(block);
}

void SetUnitsDialogHook(TUnitsDialogHook hook)
{
    UnitsDialogHook() = std::move(hook);
}

void SetUnitsChangedHook(TUnitsChangedHook hook)
{
    UnitsChangedHook() = std::move(hook);
}

int ShowUnitsDialog()
{
    if (!UnitsDialogHook()) {
        VELTRIK_PENDING("the units-and-decimals dialog");
        return mrCancel;
    }
    const int result = UnitsDialogHook()();
    if (result != mrOk)
        return result;
    if (UnitsChangedHook())
        UnitsChangedHook()();
    else
        VELTRIK_PENDING("refreshing the structure windows after a change of units");
    return result;
}

} // namespace veltrik
