#pragma once
// What the structure model asks of the section outlines of the rendered views: the outline of a bar's
// section, and of one part of it, as points in the bar's section plane (x 0, y along local y, z along local
// z, in metres), centred on the section's centroid, numbered from 1 (element 0 is not used).

#include <cstdint>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

class TSectie;

// Outline points share the layout of the node records, so that the views project them as nodes.
using TPuntArray = std::vector<TNodeData>;

// Mode: 0 the section as stored; 1, 2, 3 the start, end or middle section of a tapered bar.
void BuildPolygonOutline(int32_t BarNr, int32_t& Count, TPuntArray& Points, int Mode);
// The outline of Section (the caller's object) placed for bar BarNr, each point less (RefY, RefZ).
void BuildSectionOutlineOf(int32_t BarNr, TSectie* Section, int32_t& Count, double RefY, double RefZ,
                           TPuntArray& Points, int Mode);

} // namespace veltrik
