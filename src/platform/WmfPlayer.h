#pragma once
// Plays a placeable Windows metafile onto a canvas: the records the metafile writer of this program emits
// (lines, polylines, polygons, ellipses, arcs, pattern fills, texts, pens, brushes, fonts, raster
// operations, clip rectangles and the bitmaps of 24 or 32 bits copied onto rectangles). The whole file is
// checked before anything is drawn: a file that is not such a metafile, or holds a record outside that
// set, draws nothing; a bitmap that cannot be read is passed over.

#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace veltrik {

// The picture's bounding box in its own logical units; false when Bytes is not a placeable metafile.
bool WmfPictureSize(const std::vector<uint8_t>& Bytes, int32_t& Width, int32_t& Height);

// Draws the picture so that its bounding box fills Dest; false (and nothing drawn) when it cannot be played.
bool PlayWmf(const std::vector<uint8_t>& Bytes, ICanvas& Canvas, const TRect& Dest);

} // namespace veltrik
