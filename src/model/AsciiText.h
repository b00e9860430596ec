#pragma once
// Name comparisons of the stored libraries: only the letters a to z fold to capitals; every other byte
// (accented letters included) compares as it is.

#include <string>
#include <string_view>

namespace veltrik {

inline std::string AsciiUpperCase(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

inline bool SameTextAscii(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && AsciiUpperCase(a) == AsciiUpperCase(b);
}

} // namespace veltrik
