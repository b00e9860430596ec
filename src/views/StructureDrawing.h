#pragma once
// The drawing of the live structure in a structure view: nodes with their supports and labels, bars with
// their selection, design-type colour, end releases and label lines, the global and corner axis symbols,
// the simple drawing-grid points, and the whole redraw of a view in its order of passes. Everything goes
// through the drawing device in drawing units (screen pixels of the view), so one routine serves the
// screen, the printer, a PDF page and a metafile.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/GraphicsTypes.h"

namespace veltrik {

class IResultMarkerSink;

// The display options of the views, by their row r in the display-options table; option r of view v is
// byte 3 r + v - 1 of the stored options.
enum TDisplayOption {
    doNodeNumbers = 0,
    doHinges = 1,
    doSupports = 2,
    doBarNumbers = 3,
    doLengths = 4,
    doSectionNames = 5,
    doOrientations = 6,
    doFullDrawing = 7,
    doMaterial = 8,
    doSteelGrade = 9,
    doBucklingInPlane = 10,
    doBucklingOutOfPlane = 11,
    doLateralRestraints = 12,
};
bool DisplayOptionOn(int Option, int View);

// Fixed colours of the drawing.
constexpr TColor HiddenElementColour = 0xC0C0C0;

// The bars that end at each node, for the scan of the joint names of the node labels.
class TBarsAtNodes {
public:
    TBarsAtNodes(); // of the live tables
    const std::vector<int32_t>& At(int32_t Node) const;

private:
    std::vector<std::vector<int32_t>> FBars;
};

// The name of the joint a bar end refers to; false when it cannot be read (the reference is then
// cleared). Installed by the joint library; without it every reference is unreadable.
extern std::function<bool(uint32_t Reference, std::string& Name)> JointNameLookup;

// The two label lines of a bar (empty when nothing is shown).
void BuildBarLabels(int View, int32_t Bar, std::string& Line1, std::string& Line2);
// The label of a node: its number and the names of the joints at its bar ends.
std::string NodeLabel(int View, int32_t Node, bool& Centred);

void DrawNode(int View, int32_t Node);
void DrawNodeSelected(int View, int32_t Node);
void DrawHiddenNode(int View, int32_t Node);
void DrawBar(int View, int32_t Bar);
void DrawBarLine(int View, int32_t Bar);

// Axis symbols and grid points.
void DrawGlobalAxesSymbol(int View);
void DrawCornerAxesSymbol(int View);
// The boxes round the axes symbols DrawStructureView draws in View (pixels), for texts to keep clear of.
std::vector<TRect> AxesSymbolBoxes(int View);
// View 1 in a plane view only; nothing for a spacing of 0 or less or in the free 3D view.
void DrawSimpleGridPoints();
// Projects world point (X, Y, Z) into View and moves the pen there or draws a line to it.
void MoveToWorld(int View, double X, double Z, double Y);
void LineToWorld(int View, double X, double Z, double Y);

// The pass of the structure itself: diaphragms (views 1 and 2), hidden elements, visible nodes and
// bars, hinge rings.
void DrawStructureModel(int View);

// What the redraw draws on: the device canvas is set by the caller. Inverted: the picture is copied
// inverted onto a black background afterwards. Rect is the view's drawing rectangle.
struct TStructureViewPass {
    int View = 1;
    bool OnScreen = true;
    bool Inverted = false;
    TRect Rect;
    bool SizingWhenPrinting = false; // off screen: view 3 as the design drawing
    // On screen: where the result markers drawn on bars are recorded (the window's hint markers).
    IResultMarkerSink* Markers = nullptr;
};
// Draws the whole view (axes, grid points, model grids, structure, and the loads picture of view 2 or the
// results of view 3). On screen, views 2 and 3 first take view 1's state; off screen the drawn view's
// state is copied into the other two.
void DrawStructureView(const TStructureViewPass& Pass);

} // namespace veltrik

namespace veltrik {

// The horizontal cross (red) of the first multimodal combination's direction, at the smallest node
// coordinates rounded to whole metres, arms the larger of a fifth of the plan and of the height extent
// (2 with fewer than two nodes); with WithVerticalArm also the vertical arm (green). Nothing without a
// multimodal combination.
void DrawSeismicDirectionSymbol(int View, bool WithVerticalArm);

} // namespace veltrik
