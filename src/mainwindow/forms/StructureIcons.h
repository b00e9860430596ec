#pragma once
// The small pictures of the structure tool bar: the shape of each structure in the structure list and
// menu, and the structure kinds in the kind list, on the kind button and in the kind menu. Drawn by the
// program at 16 x 16 pixels.

#include <QIcon>

namespace veltrik {

// Shape code 1 (every node at one height: a beam), 2 (every node at one x: a column) or 3 (a frame);
// any other code is drawn as code 2.
QIcon StructureShapeIcon(int ShapeCode);
// Structure kind 1 (single structure), 2 (repeating structure) or 3 (concrete slab); any other kind is
// drawn as kind 1.
QIcon StructureKindIcon(int Kind);

} // namespace veltrik
