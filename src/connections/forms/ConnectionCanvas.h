#pragma once
// Two small canvas helpers shared by the connection windows (library cards and the link window), so that
// both set fonts and pens the same way.

#include "platform/Canvas.h"

namespace veltrik {

// Height is the character cell in pixels, as the cards and thumbnails are laid out in pixels.
inline void SetCanvasFont(ICanvas& Canvas, int Height, TColor Color, unsigned Style)
{
    Canvas.SetFontColor(Color);
    Canvas.SetFontSize(-Height);
    Canvas.SetFontStyle(Style);
}

inline void SetCanvasPen(ICanvas& Canvas, int Width, TColor Color)
{
    Canvas.SetPenWidth(Width);
    Canvas.SetPenColor(Color);
}

} // namespace veltrik
