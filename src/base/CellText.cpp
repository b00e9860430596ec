#include "base/CellText.h"

namespace veltrik {

void DrawCellText(ICanvas& canvas, const TRect& r, const std::string& text, uint8_t align)
{
    if (align > 2)
        return;
    const TSize extent = canvas.TextExtent(text);
    const int32_t margin = canvas.TextExtent("Mi").Cx / 4;
    const int32_t top = r.Top + (r.Bottom - r.Top - extent.Cy) / 2;
    int32_t left = r.Left + margin;
    if (align == 1)
        left = r.Right - margin - extent.Cx;
    else if (align == 2)
        left = r.Left + (r.Right - r.Left - extent.Cx) / 2;
    canvas.TextRect(r, left, top, text);
}

} // namespace veltrik
