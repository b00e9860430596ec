#pragma once
// The line work of a DXF drawing as nodes and bars of the live structure. LINE, 3DLINE, POLYLINE,
// LWPOLYLINE, ARC, CIRCLE and 3DFACE of the ENTITIES section become straight bars (arcs and circles as
// polygons, bulges of polylines are not followed); every other entity, and everything in BLOCKS, is passed
// over. Each bar takes the design type named after its layer; the bars of one LINE, 3DLINE or 3DFACE form
// one member.
//
// Drawing coordinates are numbers in the program's length unit. With the axis mapping on (the default) a
// drawing point (x, y, z) is the model point (y, z, x): drawing x is model z, drawing y model x and
// drawing z model y. Points closer than the shown length resolution are one node.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/GeometryMath.h"

namespace veltrik::dxfread {

class TDxfDrawing;

// One group of an entity: the code, the value as a number (lengths in m) and as text.
struct TDXFLijn {
    int32_t Code = 0;
    double Number = 0;
    std::string Text;
};
using TDXFElement = std::vector<TDXFLijn>;

// One layer of the drawing. Colour number: a place 1..16 on the program's colour scale (0: the drawing
// gave no colour).
struct TLayerRecord {
    std::string Name;
    uint8_t On = 0;
    uint8_t Import = 0;
    int32_t ColourNumber = 0;
};
using TLayerArray = std::vector<TLayerRecord>;

// The layers of the drawing being imported; emptied when the import ends.
extern TLayerArray DxfLayerList;
// Drawing (x, y, z) is model (y, z, x).
extern bool DxfAxisMapping;
// Straight pieces per quarter circle of an arc or circle.
extern int32_t DxfArcSegments;
// Bars 1 .. this are the structure's, which the drawing is added to: a line of the drawing between the ends
// of one of them adds no bar and leaves that bar's design type and member as they are; the bar's number is
// listed in DxfMergedBars. 0 (the drawing's own bars only) outside an import into a structure.
extern int32_t DxfStructureBars;
extern std::vector<int32_t> DxfMergedBars;
constexpr int32_t DefaultArcSegments = 8;
// The most pieces per quarter circle the layer dialog takes: a bound on the bars of one circle.
constexpr int32_t MaxArcSegments = 90;

// Raised when the node or bar table is full while bars are added (message 145 has been shown).
struct EDxfTableFull {};

// The layers of the LAYER table, then the layers the entities name that the table does not list (all of
// them in a drawing without one; on, imported, colour number 1). Leaves the drawing at its start.
void ReadDxfLayerTable(TDxfDrawing& Drawing);
// Every layer chosen for import becomes a design type of its name (cut to 20 characters), unless it is
// "0", a design type of that name exists or the table holds 100.
void RegisterLayerDesignTypes();
// Reads the next ENTITIES section from the drawing's position and adds its nodes and bars; Tick is
// called after every entity. Throws EDxfTableFull.
void ReadDxfEntities(TDxfDrawing& Drawing, const std::function<void()>& Tick = {});
// The import flag of the last layer of that name; true when no layer has it.
bool IsLayerImported(const std::string& Name);

// Occurrence 0 is the first group of the code; false (and 0 or an empty text) without one.
bool FindGroupNumber(const TDXFElement& List, int32_t Code, int Occurrence, double& Number);
bool FindGroupText(const TDXFElement& List, int32_t Code, int Occurrence, std::string& Text);
// Object coordinates of an entity with extrusion direction Direction to world coordinates (the
// arbitrary-axis rule of the format).
void ApplyExtrusion(TVector3& P, const TVector3& Direction);
// The node of a drawing point (axis mapping applied), found or added; 0 when the node table is full, -1
// for a point that is no finite position.
int32_t AddNodeMapped(const TVector3& P);
// The first number of the line work that cannot be taken (no finite number, or a point beyond the model's
// bounds in the length unit in force), as the entity, group code and value; false when every one can.
// Leaves the drawing at its start.
bool FindUnusableDxfValue(TDxfDrawing& Drawing, std::string& Group);
// An arc's start angle and sweep in degrees from the file's angles: both are brought into one turn and
// the sweep runs counter-clockwise from the start to the end (0 to 360 degrees; 360 for ends a whole number
// of turns apart). False for an angle that is no finite number.
bool ArcSweep(double StartAngle, double EndAngle, double& Start, double& Sweep);
// The place on the colour scale of a DXF colour number (its digits; a sign is dropped).
int32_t ColourNumberOfDxfColour(const std::string& Text);

} // namespace veltrik::dxfread
