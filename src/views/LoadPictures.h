#pragma once
// The pictures of the loads view (view 2): the loads of the current load group, the factored loads of a
// combination, the self weight, the masses and the positions of a moving load; and the support reactions
// of the results view. Each picture removes the bar loads left outside their bar, gathers and merges the
// loads, gives its largest value the full arrow length and draws every load with its symbol.

#include <cstdint>

#include "platform/GraphicsTypes.h"

namespace veltrik {

constexpr TColor LoadColour = 0x800080;
constexpr TColor FlaggedLoadColour = 0x808080;
// Temperature, strain, end-force and fire loads of a group that is not flagged.
constexpr TColor ThermalLoadColour = 0x0000FF;
// The first, the last and the other positions of a moving load.
constexpr TColor FirstPositionColour = 0x008000;
constexpr TColor LastPositionColour = 0x0000FF;
constexpr TColor OtherPositionColour = 0x808080;

constexpr int MovingLoadGroupKind = 9;

void DrawLoadGroupLoads();
void DrawCombinationLoads();
void DrawSelfWeightLoads();
void DrawMassLoads();
void DrawMovingLoadGroup(int32_t Group);
// Result kind 21 draws the upper, 22 the lower envelope value of every support reaction.
void DrawReactionArrows();
// The one load picture view 2 shows, by the current load group, combination and group kind.
void DrawLoadsPicture();

} // namespace veltrik
