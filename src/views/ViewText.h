#pragma once
// Texts, values, arrows and dimension lines of the structure views, in drawing units through the drawing
// device, so that one call gives the same picture on the screen, the printer and a metafile. Horizontal
// texts are placed by the left or right end or the middle of their baseline; turned texts never read
// upside down. Every text routine leaves the font style plain.

#include <cstdint>
#include <string>

#include "platform/GraphicsTypes.h"

namespace veltrik {

class ICanvas;

// The height of one text line in the views (absolute font height + 5 pixels); 0 until the first redraw
// measures it.
extern int32_t TextLineHeight;
// The size of the standard small font.
extern int32_t StandardFontSize;

void DrawTextLeft(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold);
void DrawTextRight(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold);
void DrawTextCentred(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold);
// Centred on X, with the baseline at Y + TextLineHeight div 2 - 1.
void DrawTextCentredBoth(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold);
void DrawTextLeftStandardFont(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold);
void DrawTextRightStandardFont(bool Italic, int32_t X, int32_t Y, const std::string& S, bool Bold);
// A value in the internal unit of quantity Quantity (10000..10050), written in the user's unit.
void DrawQuantityCentredBoth(int Quantity, bool Italic, int32_t X, int32_t Y, bool Bold, double Value);
// Width and height of S in the view font, in drawing units, each plus one.
void MeasureText(bool Italic, bool Bold, const std::string& S, int32_t& Width, int32_t& Height);

// The angle (radians) a text at Angle is drawn with: never upside down; with FixVertical a text reading
// downwards reads upwards.
double UprightTextAngle(double Angle, bool FixVertical);
// S centred on P (drawing units), its baseline at Angle.
void DrawAngledText(ICanvas& Canvas, TPoint P, const std::string& S, double Angle, TColor Color, bool Transparent,
                    bool FixVertical, bool UseCanvasFont);
// The anchor of a text half a line beside the middle of segment P1-P2 (on the other side with OtherSide).
TPoint SegmentTextAnchor(TPoint P1, TPoint P2, bool OtherSide, double& Theta);
void DrawTextAlongSegment(ICanvas& Canvas, TPoint P1, TPoint P2, bool Black, bool OtherSide, const std::string& S);
// A label of bar Bar in View: at point (SideOrX, Y) when AtPoint, else along the bar (on the first side
// when SideOrX is 1).
void DrawBarText(bool Italic, int32_t SideOrX, int32_t Y, bool Bold, const std::string& S, int View, int32_t Bar,
                 bool AtPoint);
void DrawDimension(ICanvas& Canvas, TPoint P1, TPoint P2, bool Black, int QuantityIndex, double Value);
void DrawDimensionLine(ICanvas& Canvas, TPoint P1, TPoint P2, bool FilledArrows);
// The shaft From-To and an outlined head at To.
void DrawArrow(TPoint From, TPoint To, int32_t HalfWidth, int32_t HeadLength);
// The centre of the box of text S placed beyond Base on the line from Tip through Base, touching Base.
void TextCentreBeyondPoint(const std::string& S, TPoint Base, TPoint Tip, TPoint& Centre);

} // namespace veltrik
