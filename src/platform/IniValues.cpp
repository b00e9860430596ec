#include "platform/IniValues.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace veltrik {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Decimal or "$"-hexadecimal integer with leading blanks and a sign; hexadecimal takes up to 32 bits and
// reads them as a signed value ($FFFFFFFF is -1), decimal must fit in 32 bits.
bool TryTextToInt32(std::string_view s, int32_t& value)
{
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i]))
        ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i >= s.size())
        return false;
    if (s[i] == '$') {
        ++i;
        if (i >= s.size())
            return false;
        uint64_t u = 0;
        for (; i < s.size(); ++i) {
            const int d = HexDigit(s[i]);
            if (d < 0)
                return false;
            u = u * 16 + static_cast<uint64_t>(d);
            if (u > 0xFFFFFFFFull)
                return false;
        }
        int32_t v = static_cast<int32_t>(static_cast<uint32_t>(u));
        value = negative ? static_cast<int32_t>(0u - static_cast<uint32_t>(v)) : v;
        return true;
    }
    int64_t v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9')
            return false;
        v = v * 10 + (s[i] - '0');
        if (v > int64_t{std::numeric_limits<int32_t>::max()} + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return false;
    value = static_cast<int32_t>(v);
    return true;
}

} // namespace

int32_t IniTextToInteger(std::string_view text, int32_t defaultValue)
{
    std::string s(text);
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s = "$" + s.substr(2);
    int32_t v = 0;
    return TryTextToInt32(s, v) ? v : defaultValue;
}

bool TryIniTextToFloat(std::string_view text, double& value)
{
    size_t b = 0, e = text.size();
    while (b < e && IsBlank(text[b]))
        ++b;
    while (e > b && IsBlank(text[e - 1]))
        --e;
    std::string_view s = text.substr(b, e - b);
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    const size_t start = i;
    int digits = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        const size_t expStart = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        if (i == expStart)
            return false;
    }
    if (i != s.size())
        return false;
    // from_chars takes neither a leading '+' nor a mantissa that starts with the point.
    std::string body(s.substr(start));
    if (body[0] == '.')
        body.insert(body.begin(), '0');
    double v = 0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is no number the program can use.
        const size_t ePos = body.find_first_of("eE");
        const bool tiny = (ePos != std::string::npos && body[ePos + 1] == '-') || body.rfind("0.", 0) == 0;
        if (!tiny)
            return false;
        v = 0;
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return false;
    }
    value = negative ? -v : v;
    return true;
}

double IniTextToFloat(std::string_view text, double defaultValue)
{
    double v = defaultValue;
    return TryIniTextToFloat(text, v) ? v : defaultValue;
}

std::string FloatToGeneralText(double x)
{
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x > 0 ? "INF" : "-INF";
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.15G", x);
    std::string s(buf);
    // %G writes the exponent as E+20 or E-07; the general form writes E20 and E-7.
    const size_t ePos = s.find('E');
    if (ePos == std::string::npos)
        return s;
    std::string mantissa = s.substr(0, ePos);
    size_t i = ePos + 1;
    const bool negativeExponent = s[i] == '-';
    if (s[i] == '+' || s[i] == '-')
        ++i;
    while (i + 1 < s.size() && s[i] == '0')
        ++i;
    return mantissa + "E" + (negativeExponent ? "-" : "") + s.substr(i);
}

} // namespace veltrik
