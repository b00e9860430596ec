#pragma once
// The section sketches of the analysis step: beside every bar of the live structure a small drawing of its
// cross-section (for a designed concrete bar its reinforcement) with its name, and a warning marker on a
// bar that fails its design. Drawn through the drawing device, so screen and printer share it.

#include <cstdint>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

class TSectie;

// A sketched bar of a drawing of the sections, on the device: its ends and, where its sketch found room
// beside it, the box the sketch took (Drawn false: the sketch was left out).
struct TSectionSketchPlace {
    int32_t Bar = 0;
    TPoint A, B;
    TRect Box;
    bool Drawn = false;
};
// While set, every drawing of the sections adds here each bar it sketches, for a reader of the drawing that
// must know which bar each sketch stands for.
extern std::vector<TSectionSketchPlace>* SectionSketchPlaces;

// StructureIndex: the structure of the project (its type and its window's hint markers); -1 the active one.
void DrawSectionSketches(int32_t StructureIndex);

// The outline of a bar's section, built once per distinct section record and kept until the sketches find
// more records kept than they need (a section changed many times) or ClearSketchOutlines: the section
// object and its outline extents (mm). The reference stays valid until then.
struct TSketchOutline {
    TSectie* Section = nullptr;
    double YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
};
const TSketchOutline& SketchOutlineOfBar(int32_t Bar);
// Forgets every kept outline (after the sections changed; also for tests).
void ClearSketchOutlines();

// The largest of the section and stability check ratios of a bar over its stations; 0 without results.
double LargestBarCheckRatio(int32_t Bar);

} // namespace veltrik
