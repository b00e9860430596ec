#include "model/ByteImage.h"

#include "platform/TextEncoding.h"

namespace veltrik::byteimage {

std::string ShortStringBytes(const std::string& text, size_t maxLength)
{
    if (text.size() <= maxLength)
        return text;
    size_t cut = maxLength;
    // Step back over continuation bytes (10xxxxxx) so that no character is split.
    while (cut > 0 && (static_cast<uint8_t>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut);
}

std::string ShortStringText(const uint8_t* field, size_t maxLength)
{
    size_t length = field[0];
    if (length > maxLength)
        length = maxLength;
    return FileBytesToUtf8(std::string_view(reinterpret_cast<const char*>(field + 1), length));
}

}  // namespace veltrik::byteimage
