#pragma once
// The picture of the live structure that every saved project carries and that the open dialog shows: view 1
// of the active structure, fitted to its window, drawn off screen onto any canvas (a metafile, an image,
// a printed page) with room above it for the structure's label. View 1's zoom is the user's again
// afterwards.

#include <cstdint>

#include "platform/Canvas.h"

namespace veltrik {

// The size of the picture in drawing units: view 1's drawing area (its window less the scroll bars) and
// two text lines more in height for the label.
TSize StructurePictureSize();

struct TStructurePictureOptions {
    // Off for the open dialog's preview of a file: the rendered mode then stays as it is (it has no
    // renderer off screen and draws as lines) and the zoom of the model just read is not kept.
    bool SwitchRenderedModeOff = true;
    bool KeepViewZoom = true;
};

// Draws the picture onto Canvas at StructurePictureSize; the axes and the grid are left out. Canvas
// becomes the device canvas for the drawing; the device layer and the view state are put back, also
// when the drawing fails.
void DrawStructurePicture(ICanvas& Canvas, const TStructurePictureOptions& Options = {});

} // namespace veltrik
