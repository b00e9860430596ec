#pragma once
// The preview of a project file in the open dialog: the picture the archive carries, or, when it carries
// none, the file's first structure read into the (set aside) model to be drawn. Archive members are only
// ever extracted into a private folder under names of our own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

struct TProjectPreview {
    enum TKind {
        None,     // nothing to show: no such file, a shortcut, or a read-only file (message shown)
        Picture,  // the archive's stored picture
        Structure // the first structure was read into the live tables
    };
    TKind Kind = None;
    std::vector<uint8_t> PictureBytes; // Picture: the placeable metafile
};

// Steps of the preview up to the drawing. CurrentFileName becomes FileName for any file shown. A plain
// ZIP project is left wrapped afterwards, as opening it does. Raises EInOutError when the file cannot be
// read.
TProjectPreview PrepareProjectPreview(const std::string& FileName);

// Where a picture of Width × Height goes in a box of BoxWidth × BoxHeight, its proportions kept: a wider
// picture fills the box's width and is centred vertically, a taller one fills its height and is centred
// horizontally. Empty for an empty picture or box.
TRect FitPictureInBox(int32_t Width, int32_t Height, int32_t BoxWidth, int32_t BoxHeight);

// After the drawing: the model read for the preview is dropped, unchanged.
void FinishProjectPreview();

// Reads the first structure of FileName (a model file or an archive) into the live tables, for a picture
// whose stored one cannot be played.
void ReadPreviewStructure(const std::string& FileName);

} // namespace veltrik
