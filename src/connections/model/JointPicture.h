#pragma once
// The picture of a joint: the sketches of all its members fitted into a rectangle of a canvas.

#include <cstdint>

namespace veltrik {

class ICanvas;
class TNoeud;
struct TPoint;

// Draws the sketches (built beforehand with TNoeud::BuildSketches) scaled to fit (Left, Top)-(Right,
// Bottom) and centred. TextFactor scales the bar numbers, which are drawn only with ShowTexts. A joint
// without extent in x or y, or an empty rectangle, draws nothing.
void DrawJointPicture(ICanvas& canvas, int32_t left, int32_t top, int32_t right, int32_t bottom,
                      const TNoeud& joint, double textFactor, bool showTexts);

// A dashed line between two screen points: dashes of 5 x Scale with gaps of 8 x Scale, the last dash
// ending at the end point. Nothing for a scale of 0 or less.
void DrawDashedJointLine(ICanvas& canvas, TPoint p, TPoint q, double scale);

} // namespace veltrik
