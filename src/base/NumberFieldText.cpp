#include "base/NumberFieldText.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>

#include "base/Errors.h"
#include "base/NumberText.h"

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

} // namespace

bool IsIntegerText(const std::string& s)
{
    return IsIntegerTextLong(s);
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
    if (t.empty() || t == ".")
        return 0;
    try {
        return TextToReal(t);
    } catch (const EConvertError&) {
        return 0; // callers check the text first; what is no number reads as nothing typed
    }
}

} // namespace veltrik
