#pragma once
// Options of the drawing of a section (TSectie::Draw, DrawScaled, ExportOutline) and the receiver of its
// vector form.

#include <cstdint>
#include <functional>

#include "platform/Canvas.h"

namespace veltrik {

struct TSectionDrawOptions {
    ICanvas* Canvas = nullptr;
    int Width = 0; // target rectangle in pixels (or drawing units for the vector form)
    int Height = 0;
    int Dx = 0; // offset of the target rectangle
    int Dy = 0;
    // World window in outline millimetres.
    double YMin = 0, YMax = 0, ZMin = 0, ZMax = 0;
    // World offset of the section: the offsets of the connected parts above it added up.
    double OffsetY = 0, OffsetZ = 0;
    // Turn of the picture in radians about (CentreX, CentreY), in pixels.
    double Rotation = 0;
    double CentreX = 0, CentreY = 0;
    int PenWidth = 1; // the canvas's pen width, multiplied by PenWidthFactor while drawing
    double PenWidthFactor = 1;
    int64_t Colour = -1; // -1: the material's colour
    TBrushStyle Brush = TBrushStyle::Solid;
    bool Filled = true;
    bool Closed = true;
    bool NumberPoints = false; // numbers the points of a polygon section
    int NumberOffset = 0;
    bool NumberPartPoints = false; // also those of polygon parts (their numbers start at 1)
    bool SkipHoles = false;
    bool Reorient = true;
    bool FillAsRegion = false;      // the target fills polygons as regions, then outlines them
    TColor WindowColour = clWindow; // paints over the slit of an unfilled hollow section
    TColor PenColour = clBlack;     // the outline's pen, set again after the slit
};

// Receivers of ExportOutline; each may be empty.
struct TOutlineExport {
    std::function<void()> BeginPolyline;
    std::function<void(double x, double y)> AddVertex;
    std::function<void()> EndPolyline;
    std::function<void(double x1, double y1, double x2, double y2)> AddLine;
    std::function<void(double x, double y, double radius)> AddCircle;
};

} // namespace veltrik
