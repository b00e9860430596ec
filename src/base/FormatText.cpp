#include "base/FormatText.h"

#include <cctype>

#include "base/Errors.h"

namespace veltrik {

namespace {

[[noreturn]] void FormatError(const std::string& fmt)
{
    throw EConvertError("Format '" + fmt + "' invalid or incompatible with argument");
}

// Reads the digits at Pos, if any, as a number.
bool ReadNumber(const std::string& s, size_t& pos, int& value)
{
    const size_t start = pos;
    value = 0;
    while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
        if (value > 100000)
            return false;
        value = value * 10 + (s[pos] - '0');
        ++pos;
    }
    return pos > start;
}

} // namespace

std::string FormatOneString(const std::string& Fmt, const std::string& Arg)
{
    std::string out;
    int nextArgument = 0;
    size_t i = 0;
    while (i < Fmt.size()) {
        if (Fmt[i] != '%') {
            out += Fmt[i++];
            continue;
        }
        ++i;
        if (i < Fmt.size() && Fmt[i] == '%') {
            out += '%';
            ++i;
            continue;
        }
        int number = 0;
        size_t pos = i;
        if (ReadNumber(Fmt, pos, number) && pos < Fmt.size() && Fmt[pos] == ':') {
            nextArgument = number;
            i = pos + 1;
        }
        bool left = false;
        if (i < Fmt.size() && Fmt[i] == '-') {
            left = true;
            ++i;
        }
        int width = 0;
        ReadNumber(Fmt, i, width);
        int precision = -1;
        if (i < Fmt.size() && Fmt[i] == '.') {
            ++i;
            if (!ReadNumber(Fmt, i, precision))
                precision = 0;
        }
        if (i >= Fmt.size() || std::tolower(static_cast<unsigned char>(Fmt[i])) != 's' || nextArgument != 0)
            FormatError(Fmt);
        ++i;
        ++nextArgument;
        std::string value =
            precision >= 0 && static_cast<size_t>(precision) < Arg.size() ? Arg.substr(0, precision) : Arg;
        if (static_cast<size_t>(width) > value.size()) {
            const std::string pad(width - value.size(), ' ');
            value = left ? value + pad : pad + value;
        }
        out += value;
    }
    return out;
}

std::string FormatCheckedArguments(const std::string& Fmt, const std::vector<std::string>& Args)
{
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < Fmt.size(); ++i) {
        const char c = Fmt[i];
        const char n = i + 1 < Fmt.size() ? Fmt[i + 1] : '\0';
        if (c == '%' && n == '%') {
            out += '%';
            ++i;
        } else if (c == '%' && (n == 's' || n == 'd')) {
            if (next < Args.size())
                out += Args[next];
            ++next;
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace veltrik
