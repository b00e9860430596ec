#pragma once
// Plane geometry and caption helpers of the design drawings (section sketches along the bars, the
// reinforcement sketch pages, the legend of the structure window) and of the dimensioned member-size
// DXF. Integer screen or drawing coordinates, y growing downwards; angles in radians.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/GraphicsTypes.h"

namespace veltrik {

// P turned about C by A: (Round(C.x + cos A dx - sin A dy), Round(C.y + sin A dx + cos A dy)), halves to
// the even neighbour.
void RotatePoint(const TPoint& P, const TPoint& C, double A, TPoint& Out);
// As RotatePoint, but P unchanged when |A| <= 0.001.
void RotateAboutCentre(const TPoint& P, const TPoint& C, TPoint& Out, double A);

// The direction of the undirected line P1-P2, in -pi/2..pi/2; a vertical line gives -pi/2 when P1 lies
// below P2 on the screen, else +pi/2.
double LineAngle(const TPoint& P1, const TPoint& P2);

// How HatchRectangle passes each end point before drawing it (normally RotateAboutCentre).
using TPointTransform = std::function<void(const TPoint& P, const TPoint& C, TPoint& Out, double A)>;
// 45-degree hatching of the rectangle (Left < Right, Top < Bottom) with lines Step apart, every end point
// passed through Transform with C and A, drawn with the device's move-to and line-to.
void HatchRectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t Step, const TPoint& C, double A,
                    const TPointTransform& Transform);

// The text split at the first space from just before its middle on: the part before the space and the part
// after it; without such a space the whole text and an empty second part.
std::pair<std::string, std::string> SplitCaptionAtMiddle(const std::string& Text);

// On which side of the drawn structure bar Bar lies, from the nodes' first screen points: 1 above (also a
// horizontal bar on the centre line), 2 below, 3 left, 4 right (also a vertical bar on the centre line),
// 0 across the centre. Both centre values above 1e20 make it compute the centre first and return it.
int32_t BarSideOfStructure(int32_t Bar, double& CentreX, double& CentreY);

} // namespace veltrik
