#pragma once
// Recorded pictures on Qt surfaces: playing a page picture stretched into a rectangle of a window, a
// printer page or a PDF page, measuring text as those surfaces will draw it, and decoding the program's
// picture files for the metafile writer.

#include <QRectF>

#include "platform/Metafile.h"
#include "platform/WmfWriter.h"

class QPainter;

namespace veltrik {

// Plays Picture into Dst (the painter's coordinates); the picture's fonts keep their size relative to
// the page, and nothing is drawn outside Dst.
void StretchDrawMetafile(QPainter& painter, const TMetafile& picture, const QRectF& dst);
// Text extents from the system's fonts.
TSize QtMeasureText(const TFontSpec& font, int inch, const std::string& text);
TTextMeasure QtTextMeasure();
TBitmapDecoder QtBitmapDecoder();

} // namespace veltrik
