#pragma once
// Pictures of the reinforcement chosen for a concrete bar, drawn through the drawing device so that one
// routine serves the screen, the print preview and the printer: the cross-section with its stirrups,
// bends, hooks, bars and labels, and the primitives the other reinforcement pictures share.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "concrete/StationDesign.h"
#include "model/BarReinforcement.h"
#include "platform/Canvas.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

// (X, Y) turned about (CX, CY) by Angle (radians); with y pointing down a positive angle turns clockwise
// on the screen.
void RotatePoint(double& OutX, double& OutY, double X, double Y, double CX, double CY, double Angle);

// Text with the left end of its baseline at P (drawing units), turned counter-clockwise by Angle
// (radians), never upside down; KeepUpright turns text that would read downwards to read upwards.
void DrawRotatedText(ICanvas& Canvas, const TPoint& P, const std::string& Text, bool KeepUpright, double Angle);

// A solid dot on the device canvas in the pen colour (drawing units).
void DevBarDot(double X, double Y, double Radius);
// A solid ellipse in a rectangle of drawing units: at least 3 pixels wide and high, nothing beyond the
// coordinate limit of the graphics system.
void DevSolidEllipse(double X1, double Y1, double X2, double Y2);

// What the section picture shows.
struct TReinforcementSectionInput {
    // Fill Background (R when empty) with the button face colour first and draw the group of ActivePage
    // (0 top, 1 bottom, 2 side bars, 3 stirrups) in red.
    bool FillBackground = false;
    TRect Background{};
    int32_t ActivePage = -1;
    TRect R{};           // the section in pixels of the unturned picture, its proportions
    double Length = 0;   // bar length, m
    double Width = 0;    // mm; the diameter of a round bar
    double Depth = 0;    // mm
    double Cover = 0;    // to the bar centres, mm
    TReinforcementRecord Rec{}; // the chosen bars and the stirrup spacing
    double AsTop = 0, AsBottom = 0, AsSide = 0, AsStirrups = 0; // the requirement, mm² and mm²/m
    double VMax = 0, NMin = 0;  // kN
    double OriginX = 0, OriginY = 0; // centre of rotation, pixels
    double Angle = 0;                // radians
    bool HideTexts = false;
    int32_t ShapeCode = 1; // 1 rectangle, 10 round bar; any other draws only the check
    int TextHeight = 12;   // the text line height, pixels
    TColor TextColor = clBlack;
};

// The section with its reinforcement and, when the chosen bars do not cover the requirement, a red cross
// over it. Settings give the code, the stirrup steel and whether the bar belongs to a slab.
void DrawReinforcementSection(ICanvas& Canvas, const TStationDesignSettings& Settings,
                              const TReinforcementSectionInput& In);

// The same section as DXF primitives handed to the export. Every callback takes (Extra, Layer, A, B, C, D,
// Text); see TDxfSectionCallbacks.
using TDxfCallback = std::function<void(int32_t Extra, int32_t Layer, double A, double B, double C, double D,
                                        const std::string& Text)>;
// The layers of the export: the outline, the stirrups, bars and check cross, and the labels.
constexpr int32_t kDxfOutlineLayer = 3;
constexpr int32_t kDxfReinforcementLayer = 4;
constexpr int32_t kDxfTextLayer = 5;
struct TDxfSectionCallbacks {
    TDxfCallback Line;          // A, B to C, D; Text the line type: empty solid, "psDot" dotted
    TDxfCallback BeginPolyline; // all zero
    TDxfCallback Vertex;        // A, B
    TDxfCallback EndPolyline;   // all zero
    TDxfCallback Circle;        // Extra the sweep in degrees (0: full circle); centre A, B, radius C, start D
    TDxfCallback Text;          // anchor A, B, rotation C (radians), Text
};

struct TReinforcementSectionDxfInput {
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0; // left, top, right, bottom; y upwards (Y1 > Y2)
    TReinforcementRecord Rec{};
    double Length = 0, Width = 0, Depth = 0, Cover = 0;
    double AsTop = 0, AsBottom = 0, AsSide = 0, AsStirrups = 0, VMax = 0, NMin = 0;
    double OriginX = 0, OriginY = 0;
    double Angle = 0; // radians, counter-clockwise
    double TextHeight = 0, TextGap = 0;
    // The export's layers 3, 4 and 5; a round section is written whole whatever they say.
    bool ShowOutline = true, ShowReinforcement = true, ShowTexts = true;
    int32_t ShapeCode = 1;
};

void DrawReinforcementSectionDxf(const TStationDesignSettings& Settings, const TReinforcementSectionDxfInput& In,
                                 const TDxfSectionCallbacks& Out);
// A label for a DXF text entity: control characters (CR, LF and the rest) become blanks.
std::string DxfLabelText(const std::string& Text);

// The longitudinal view of a member on the reinforcement sketch: outline, ends, the axes of the members
// meeting it, its bars, stirrups with their end zones, dimensions and labels.
struct TReinforcementElevationInput {
    int32_t Bar = 0;
    TRect R{}; // the member's cross-section on the sheet: its height is the elevation's, with its width the scale
    double Length = 0, Width = 0, Depth = 0, Cover = 0; // m; mm
    TReinforcementRecord Rec{};                         // the chosen bars and the stirrup spacing
    double AsStirrups = 0;
    int32_t Y0 = 0;       // top of the elevation; it starts at x = 80
    double Angle = 0;     // the member's angle on the sheet, radians
    double DimLength = 0; // the length the dimensions show, m
    int32_t PixLen = 0;   // drawn length, pixels
    std::vector<double> StartAngles, EndAngles; // members meeting the member at its ends, radians
    int TextHeight = 12;
    TColor TextColor = clBlack;
};
// Returns the first free y below the elevation.
int32_t DrawReinforcementElevation(ICanvas& Canvas, const TStationDesignSettings& Settings,
                                   const TReinforcementElevationInput& In);

// The legend block beside a member's cross-section on the reinforcement sketch: a title, the section's
// name and the member's concrete volume, steel weight and material strengths.
struct TReinforcementLegendInput {
    TRect R{}; // the cross-section on the sheet
    int32_t Bar = 0;
    double ConcreteLength = 0; // m, of the member's bars
    double SteelWeight = 0;    // kN
    double Angle = 0;
    int32_t CY = 0, CX = 0; // centre of rotation
    std::string Title;
    bool OmitLines = false;
    // Of the bar's section: its group and name, and its area (mm²); of the materials fck and fyk (N/mm²).
    std::string GroupName, SectionName;
    double SectionArea = 0;
    double Fck = 0, Fyk = 0;
    int TextHeight = 12;
    int FontSize = 8;
    TColor TextColor = clBlack;
};
void DrawReinforcementLegend(ICanvas& Canvas, const TReinforcementLegendInput& In);

// The labels of the picture.
std::string BarGroupLabel(int32_t Count1, int32_t Diam1, int32_t Count2, int32_t Diam2, bool Slab);
std::string SideBarLabel(int32_t Count, int32_t Diam);
// Stirrups along a bar of Length m: without a requirement the spacing is reduced to 0.6 s over a length
// of the larger section size at both ends.
int32_t StirrupCountAlongBar(double Length, double Spacing, double Width, double Depth, double AsStirrups);
// The label with a given number of stirrups along the bar.
std::string StirrupLabelOfCount(int32_t Count, double Length, double Spacing, double Width, double Depth,
                                double AsStirrups, int32_t StirrupDiam, int32_t StirrupCount);
std::string StirrupLabel(double Length, double Spacing, double Width, double Depth, double AsStirrups,
                         int32_t StirrupDiam, int32_t StirrupCount);

} // namespace veltrik
