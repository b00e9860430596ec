#include "base/NumberText.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <locale.h>

#include "base/Errors.h"
#include "platform/Messages.h"

namespace veltrik {

namespace {

char gDecimalSeparator = '.';

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The fixed "C" reading of numbers, so that the locale the user interface installs for the process
// (which may use a comma) never changes what a text means.
locale_t CNumericLocale()
{
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

// Reads S as [blanks][sign]digits[separator digits][E|e [sign] digits][blanks], with at least one digit
// before the exponent. The accepted text is rewritten with a point and converted without regard to the
// locale. False for any other text, and for a magnitude too large for a double; a magnitude too small
// for one reads as the nearest double (0 or a denormal).
bool TryReadReal(const std::string& S, char separator, double& value)
{
    size_t i = 0;
    size_t end = S.size();
    while (i < end && S[i] == ' ')
        ++i;
    while (end > i && S[end - 1] == ' ')
        --end;

    std::string plain;
    plain.reserve(end - i);
    if (i < end && (S[i] == '+' || S[i] == '-'))
        plain += S[i++];
    auto copyDigits = [&] {
        const size_t first = i;
        while (i < end && IsDigit(S[i]))
            plain += S[i++];
        return i - first;
    };
    size_t mantissaDigits = copyDigits();
    if (i < end && S[i] == separator) {
        plain += '.';
        ++i;
        mantissaDigits += copyDigits();
    }
    if (mantissaDigits == 0)
        return false;
    if (i < end && (S[i] == 'E' || S[i] == 'e')) {
        plain += 'e';
        ++i;
        if (i < end && (S[i] == '+' || S[i] == '-'))
            plain += S[i++];
        if (copyDigits() == 0)
            return false;
    }
    if (i != end)
        return false;

    char* stop = nullptr;
    const double v = strtod_l(plain.c_str(), &stop, CNumericLocale());
    if (stop != plain.c_str() + plain.size() || std::isinf(v))
        return false;
    value = v;
    return true;
}

// What is left in a field while the user is still typing a number: no beep for these.
bool IsUnfinishedNumber(const std::string& S)
{
    if (S.empty() || (S.size() <= 6 && S.find_first_not_of(' ') == std::string::npos))
        return true;
    static const std::array<const char*, 6> signs = {"-", " -", "- ", "  -", " - ", "-  "};
    for (const char* s : signs)
        if (S == s)
            return true;
    return false;
}

} // namespace

char DecimalSeparator()
{
    return gDecimalSeparator;
}

void SetDecimalSeparator(char separator)
{
    gDecimalSeparator = separator;
}

double TextToReal(const std::string& S)
{
    double value = 0;
    if (TryReadReal(S, gDecimalSeparator, value))
        return value;
    if (S.empty())
        return 0;
    std::string exchanged = S;
    for (char& c : exchanged) {
        if (c == ',')
            c = '.';
        else if (c == '.')
            c = ',';
    }
    if (TryReadReal(exchanged, gDecimalSeparator, value))
        return value;
    throw EConvertError("'" + exchanged + "' is not a valid floating point value");
}

bool IsRealText(const std::string& S)
{
    if (IsUnfinishedNumber(S))
        return false;
    try {
        TextToReal(S);
        return true;
    } catch (const EConvertError&) {
        MessageUi().Beep();
        return false;
    }
}

bool IsRealTextInRange(const std::string& S, bool CheckMin, bool CheckMax, double MinValue, double MaxValue)
{
    double value = 0;
    try {
        value = TextToReal(S);
    } catch (const EConvertError&) {
        return false;
    }
    if (CheckMin && value < MinValue)
        return false;
    if (CheckMax && value > MaxValue)
        return false;
    return true;
}

bool IsIntegerTextLong(const std::string& S)
{
    if (S.empty())
        return true;
    if (S[0] != '+' && S[0] != '-' && !IsDigit(S[0]))
        return false;
    for (size_t i = 1; i < S.size(); ++i)
        if (!IsDigit(S[i]))
            return false;
    return true;
}

int TextToIntegerStrict(const std::string& S)
{
    size_t a = S.find_first_not_of(" \t"), b = S.find_last_not_of(" \t");
    const std::string t = a == std::string::npos ? std::string() : S.substr(a, b - a + 1);
    size_t i = !t.empty() && (t[0] == '+' || t[0] == '-') ? 1 : 0;
    bool valid = i < t.size();
    for (size_t k = i; k < t.size() && valid; ++k)
        valid = t[k] >= '0' && t[k] <= '9';
    long long value = 0;
    for (size_t k = i; k < t.size() && valid; ++k) {
        value = value * 10 + (t[k] - '0');
        valid = value <= 2147483648LL;
    }
    if (valid && i == 1 && t[0] == '-')
        value = -value;
    if (!valid || value > 2147483647LL)
        throw EConvertError("'" + S + "' is not a valid integer value");
    return static_cast<int>(value);
}

} // namespace veltrik
