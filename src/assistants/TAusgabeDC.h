#pragma once
// The output device of the structure assistants: draws on a canvas in model coordinates (metres, y up),
// mapped to pixels with one scale for both axes and an integer origin, so that a structure fitted into
// the preview box is never distorted. Besides lines, circles, polygons and texts it draws the support
// symbols (hatched bases and walls, triangles, a rotational spring).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace veltrik {

// Where a text stands against its anchor point.
enum class TTextAlign { TopLeft, BottomLeft, TopRight, BottomRight };

struct TModelPoint {
    float X = 0, Y = 0;
};

class TAusgabeDC {
public:
    // ScaleDenominator: N of a drawing scale 1:N and the size factor of CircleCross. The reference
    // rectangle R1..R4 and Spare are kept for the callers' sake; nothing reads them.
    TAusgabeDC(int32_t ScaleDenominator, float R1, float R2, float R3, float R4, int32_t Spare);
    virtual ~TAusgabeDC() = default;

    // Binds the device to Canvas and fits the model rectangle into Width x Height pixels, centred, with
    // Margin (a fraction of the box) on each side. A zero extent is widened by 0.5 on each side.
    void Prepare(ICanvas& Canvas, int32_t Width, int32_t Height, float XMax, float YMax, float XMin, float YMin,
                 float Margin);

    int32_t ToDeviceX(float X) const;
    int32_t ToDeviceY(float Y) const;
    // The mapping of lines and arcs, turned by the orientation (quarter turns).
    int32_t MapX(float X, float Y) const;
    int32_t MapY(float X, float Y) const;

    virtual void Release() {}
    // Mode 1 moves the pen to (X, Y), mode 2 draws a line to it; other modes do nothing.
    virtual void Line(uint8_t Mode, float X, float Y);
    virtual void Circle(float X, float Y, float D);
    virtual void Polygon(const std::vector<TModelPoint>& Points, TColor BrushColour, TBrushStyle BrushStyle);
    virtual void TextAt(const std::string& S, float X, float Y);
    // The text with a cell H metres high spanning from Y + H down to Y.
    virtual void TextScaled(const std::string& S, float X, float Y, float H);
    // The text H high turned by Angle degrees with its baseline from (X, Y); Index (when not empty) follows it,
    // two thirds as high and raised by a third of H.
    virtual void TextRotated(const std::string& S, const std::string& Index, float X, float Y, float H, float Angle);
    // Colours 1..6: black, red, blue, green, cyan, magenta (its text purple).
    virtual void SelectColour(int32_t Number);
    virtual void CircleCross(float X, float Y, float D);

    void Rectangle(float X1, float Y1, float X2, float Y2);
    // A line of dashes of about Dash length: an odd count starts and ends with a dash.
    void DashedLine(bool DotInGaps, bool OddCount, float X1, float Y1, float X2, float Y2, float Dash);
    // Angles are bearings in degrees, clockwise from +y.
    void Arc(float CX, float CY, float D, float Angle1, float Angle2);
    // Support symbols at the node (X, Y): W is the depth, H the half width. The results are the corners.
    void Support(int32_t Kind, int32_t Dir, float X, float Y, float W, float H, int32_t Mode, float& X1, float& Y1,
                 float& X2, float& Y2);
    void SupportShape(int32_t Kind, int32_t Dir, float X, float Y, float W, float H, int32_t Mode);
    // A triangle with its apex at (X, Y), height H and base W, turned by Angle degrees (0: below the apex).
    void Triangle(float X, float Y, float H, float W, float Angle, float& X1, float& Y1, float& X2, float& Y2);

    float ScaleX() const { return FScaleX; }
    float ScaleY() const { return FScaleY; }
    int32_t OriginX() const { return FOriginX; }
    int32_t OriginY() const { return FOriginY; }
    ICanvas* Canvas() const { return FCanvas; }
    TTextAlign TextAlign() const { return FAlign; }
    // Only the lower edge (device y) of circles, rectangles and texts is tested against the band.
    int32_t ClipMinY = 0;
    int32_t ClipMaxY = 2147483647;
    bool IgnoreClipBand = false;
    bool Centre = true;
    int32_t Orientation = 0;

private:
    bool InClipBand(int32_t DeviceY) const;
    void TextOutAligned(int32_t X, int32_t Y, const std::string& S);
    void LineBetween(float X1, float Y1, float X2, float Y2);

    float FScaleX = 0, FScaleY = 0;
    int32_t FOriginX = 0, FOriginY = 0;
    int32_t FScaleDenominator;
    ICanvas* FCanvas = nullptr;
    TTextAlign FAlign = TTextAlign::TopLeft;
    int32_t FFontSize = 8;
    std::array<float, 25> FLineWidths{};
    std::array<float, 25> FSavedLineWidths{};
};

} // namespace veltrik
