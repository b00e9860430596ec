#include "base/ShortString.h"

namespace veltrik {

namespace {
bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::string CutToChars(std::string_view s, std::size_t maxChars)
{
    std::size_t chars = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuationByte(s[i]))
            continue;
        if (chars == maxChars)
            return std::string(s.substr(0, i));
        ++chars;
    }
    return std::string(s);
}

std::string CutToBytes(std::string_view s, std::size_t maxBytes)
{
    if (s.size() <= maxBytes)
        return std::string(s);
    std::size_t end = maxBytes;
    while (end > 0 && IsContinuationByte(s[end]))
        --end;
    return std::string(s.substr(0, end));
}

} // namespace veltrik
