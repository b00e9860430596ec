#include "base/NumberFieldText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace veltrik {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsSeparator(char c)
{
    return c == '.' || c == ',';
}

// A decimal number with a point, an optional sign and an optional exponent, read without regard to the
// user's locale. False when the whole text is not such a number.
bool ParseDecimal(const std::string& s, double& value)
{
    const char* first = s.data();
    const char* last = s.data() + s.size();
    bool negative = false;
    if (first != last && (*first == '+' || *first == '-')) {
        negative = *first == '-';
        ++first;
    }
    // from_chars takes no sign of its own here: a second sign is no number.
    if (first == last || *first == '+' || *first == '-')
        return false;
    double v = 0;
    auto [end, ec] = std::from_chars(first, last, v, std::chars_format::general);
    if (ec != std::errc() || end != last || !std::isfinite(v)) // "inf" and "nan" are no typed numbers
        return false;
    value = negative ? -v : v;
    return true;
}

} // namespace

bool IsIntegerText(const std::string& s)
{
    if (s.empty())
        return true;
    if (!(s[0] == '+' || s[0] == '-' || IsDigit(s[0])))
        return false;
    return std::all_of(s.begin() + 1, s.end(), IsDigit);
}

bool IsRealTextShort(const std::string& s)
{
    if (s.empty())
        return true;
    if (!(IsDigit(s[0]) || s[0] == '+' || s[0] == '-' || IsSeparator(s[0])))
        return false;
    if (!std::all_of(s.begin() + 1, s.end(), [](char c) { return IsDigit(c) || IsSeparator(c); }))
        return false;
    return std::count_if(s.begin(), s.end(), IsSeparator) <= 1;
}

std::string IntToTextWidth(int n)
{
    return std::to_string(n);
}

int TextToInteger(const std::string& s)
{
    if (s.empty() || !IsIntegerText(s))
        return 0;
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || v < std::numeric_limits<int32_t>::min() ||
        v > std::numeric_limits<int32_t>::max())
        return 0;
    return static_cast<int>(v);
}

double TextToRealShort(const std::string& s)
{
    std::string t = s;
    std::replace(t.begin(), t.end(), ',', '.');
    double value = 0;
    if (t.empty() || t == "." || !ParseDecimal(t, value))
        return 0;
    return value;
}

} // namespace veltrik
