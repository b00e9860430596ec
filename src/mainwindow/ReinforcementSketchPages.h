#pragma once
// The reinforcement documentation of one member group of a structure: for every set of identical concrete
// bars its section with the bars, a text block with the reinforcement and its steel weight, and the
// elevation of every bar of the set. One routine serves the sketch window, the printed report (with page
// breaks) and the RTF report's pictures.

#include <array>
#include <cstdint>
#include <vector>

#include "model/BarReinforcement.h"
#include "platform/Canvas.h"

namespace veltrik {

// One set of identical bars: the outline extents (smallest y, smallest z, largest y, largest z; mm), the
// reinforcement record, and its bars.
struct TSketchSet {
    std::array<double, 4> Extents{};
    TReinforcementRecord Rec{};
    std::vector<int32_t> Bars;
};

// Y: where the output starts, returned past it; Extent: the picture height, raised to what the output
// needs; LineCounter: the page position in lines (Paginate only); Canvas: the canvas of the drawings;
// WeightFactor > 0 multiplies the steel weight; StructureIndex -1: the active structure.
void PrintMemberGroupReinforcement(int32_t& Y, int32_t& Extent, int32_t& Group, int32_t& LineCounter,
                                   int32_t LinesPerPage, int32_t LeftMargin, int32_t TopMargin, int32_t LineHeight,
                                   int32_t HeaderHalfHeight, ICanvas& Canvas, double WeightFactor, bool SelectedOnly,
                                   int32_t StructureIndex, bool Paginate);

// Whether PrintMemberGroupReinforcement draws anything for member group Group of the live structure (a
// concrete bar of it is designed): a heading over its sketches is not left standing over nothing.
bool MemberGroupHasSketch(int32_t Group, bool SelectedOnly);

// 1-based index of the first set with exactly these extents, the same sixteen counts and stirrup spacing and
// a second value within 1e-5; 0 when none.
int32_t FindSketchSet(const TReinforcementRecord& Rec, const std::array<double, 4>& Extents,
                      const std::vector<TSketchSet>& Sets);
// The drawing order of the bars of a set: bars vertical on the screen by the global y of their first and
// then second node, the others by x; then the z of both nodes and the bar number.
std::vector<int32_t> OrderSketchSet(const std::vector<int32_t>& Bars);
// The line angles of the bars meeting Bar at its left end on the screen (smaller screen x; with equal x the
// end lower on the screen) and at its other end.
void CollectEndAngles(int32_t Bar, std::vector<double>& LeftEnd, std::vector<double>& OtherEnd);
// 0 opaque text background, 1 transparent, anything else nothing.
void SetSketchBackground(ICanvas& Canvas, int Mode);

// The steel weight (kN) of a set: the longitudinal bars over the total length Lt (the side bars on both
// sides), the stirrups of every bar of the set, times WeightFactor when that is above 0.
double SketchSetSteelWeight(const TSketchSet& Set, double TotalLength, double WeightFactor);

} // namespace veltrik
