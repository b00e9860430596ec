#pragma once
// Outlines of bar sections for the rendered views, which sweep them along the bars: point lists in the bar's
// local section plane (x = 0, y along local y, z along local z), in metres, with the bar axis through the
// section's centroid, shifted by the bar's eccentricities and mirrored with the bar.
//
// Mode picks the section of a tapered bar: 1 at its start, 2 at its end, 3 in its middle, 0 as stored.

#include <array>
#include <vector>

#include "model/StructureTables.h"

namespace veltrik {

class TSectie;

// Points laid out like the node records, so that the views project them as they project nodes; only X, Y
// and Z are used. Element 0 is not used.
using TPuntArray = std::vector<TNodeData>;
constexpr int kMaxFastOutlinePoints = 24;
using TFastOutlinePoints = std::array<TNodeData, kMaxFastOutlinePoints + 1>;

// Few points straight from the bar's fixed section record (no fillets; circles of 12 points). Shapes 0 and
// 12 give an axis symbol; shapes 14 to 19 leave Count and Points as they were.
void BuildSectionOutline(int BarNr, int& Count, TFastOutlinePoints& Points, int Mode);
// The outline of the bar's section object (polygon sections) or of a section built from its record, about
// the centroid.
void BuildPolygonOutline(int BarNr, int& Count, TPuntArray& Points, int Mode);
// The outline of Section about (RefY, RefZ): a polygon section as it stands; any other shape after its
// dimensions were set for Mode and its outline rebuilt. Without a Section the bar's record is used.
void BuildSectionOutlineOf(int BarNr, TSectie* Section, int& Count, double RefY, double RefZ, TPuntArray& Points,
                           int Mode);
// Distance from the section edge to its centroid along a size Size across axis Axis ('Y': across the
// height, from the top fibre; otherwise across the width, from the left fibre): Size / 2 for a section
// symmetric about that axis.
void SectionCentroidOffset(int BarNr, char Axis, double& Offset, double Size);

} // namespace veltrik
