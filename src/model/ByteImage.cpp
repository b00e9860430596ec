#include "model/ByteImage.h"

#include "base/ShortString.h"
#include "platform/TextEncoding.h"

namespace veltrik::byteimage {

std::string ShortStringBytes(const std::string& text, size_t maxLength)
{
    return CutToBytes(text, maxLength);
}

std::string ShortStringText(const uint8_t* field, size_t maxLength)
{
    size_t length = field[0];
    if (length > maxLength)
        length = maxLength;
    return FileBytesToUtf8(std::string_view(reinterpret_cast<const char*>(field + 1), length));
}

} // namespace veltrik::byteimage
