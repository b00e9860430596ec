#include "platform/ScreenFonts.h"

namespace veltrik {

namespace {
std::vector<std::string>& FontList()
{
    static std::vector<std::string> fonts;
    return fonts;
}
} // namespace

const std::vector<std::string>& ScreenFonts()
{
    return FontList();
}

void SetScreenFonts(std::vector<std::string> names)
{
    FontList() = std::move(names);
}

} // namespace veltrik
