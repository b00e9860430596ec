#pragma once
// The result diagrams of the results view (view 3): displacements, internal forces and moments,
// extreme-fibre stresses, check ratios and reinforcement drawn along the bars from the 11 station values
// of the series shown, with one scale for the whole picture, optional colouring by value with its legend,
// and value labels at the extremes of every straight line of bars.
//
// Station values come in pairs of sets: the first of a pair holds the lower envelope (minimum), the
// second the upper (maximum); for one load case or combination both are equal. The lower side of a
// diagram is drawn heavy where it is negative, the upper side where it is positive.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/StretchMoments.h"
#include "base/GeometryMath.h"
#include "platform/GraphicsTypes.h"

namespace veltrik {

using TStationValues = std::array<double, 11>; // stations 1..11 at index 0..10

// ---- drawing state of one result plot
extern double PlotMax;      // largest value coloured or scaled
extern double SavedPlotMax; // PlotMax as found over the bars, before colour modes 2 and 3 changed it
extern double PlotMin;      // lower end of the colour scale; 0
// -1 when every value the plot colours lies at or below 0 (a mode shape swaying one way): the colours stand
// for sizes, and the legend writes them with the values' sign. +1 otherwise (the legend gives sizes).
extern double PlotLegendSign;
extern int32_t PlotUnitCode;
extern double LabelThreshold; // half a unit of the last digit shown: smaller values get no label
extern double PlotScale;      // world length per value unit of the ordinates
// The share (0..1) of the room round the structure that the results view gives it: below 1 in a window too
// narrow or too low for the whole room, where the diagrams and the reach of their labels shrink with it.
extern double PlotRoomShare;
extern bool DiagramColouring;
// The room at the right of view 3 that the colour legend of a coloured diagram takes, in pixels.
inline constexpr int32_t ColourLegendRoom = 90;
extern bool ShowValueLabels;
extern bool ShowFavourable;
extern bool Hatching;
extern bool ThinLines;
extern int32_t DiagramColourIndex;           // plain diagrams: 1 red, 2 blue, 3 green
extern std::vector<int32_t> BarChainNumbers; // by bar number: its chain of collinear bars, 0 for hidden

// Where the drawing on screen records the markers it puts on bars whose result needs a word (the
// structure window keeps them for its hover text): emptied before every drawing of a view, then one
// screen rectangle and the bar's kind byte per marker drawn. None while printing.
class IResultMarkerSink {
public:
    virtual ~IResultMarkerSink() = default;
    virtual void ClearMarkers() = 0;
    virtual void AddMarker(const TRect& R, uint8_t Kind) = 0;
};
extern IResultMarkerSink* ResultMarkers; // set by DrawStructureView for its pass

// A value label of a diagram as it was written: its text, the point of the diagram it labels, the box it
// took and the height of a line of text then (drawing units). A label is read as its point's only near it.
struct TWrittenValueLabel {
    std::string Text;
    TPoint Point;
    TRect Box;
    int32_t LineHeight = 0;
    int32_t Bar = 0; // the bar whose diagram it labels
    TPoint Axis;     // the point of that bar's axis under Point
};
// While set, every diagram drawn adds its value labels here, for a reader of the drawing that must know
// which point each label stands for.
extern std::vector<TWrittenValueLabel>* WrittenValueLabels;
// While set, every picture whose value labels are written adds here the bars they were laid out among: the
// number and the ends of each visible bar (drawing units).
struct TLabelledBar {
    int32_t Bar = 0;
    TPoint A, B;
};
extern std::vector<TLabelledBar>* LabelledBars;

// The settings entry of a result kind.
struct TResultPlotEntry {
    int16_t ResultSet = 0;
    int16_t Order = 0;
    int16_t ValueLabels = 0;
    int16_t Favourable = 0;
    int16_t ColourMode = 0; // 0 none, 1 to the maximum, 2 to the own maximum, 3 to a reference
    double OwnMaximum = 0;
    int16_t Hatching = 0;
};
TResultPlotEntry ResultPlotEntry(int32_t Kind);
// Whether the results view draws Kind coloured, with the colour legend at its right edge.
bool ResultKindColoured(int32_t Kind);
// The unit of the values of a result kind (kinds 16..19 in percent mode have none).
int32_t PlotUnitOfKind(int32_t Kind, int16_t ColourMode);

// ---- the plot (results view)
// Whether the results of a result kind are there: the check ratios with the member checks, the
// reinforcement with its design, every other kind with the analysis.
bool ResultsOfKindAvailable(int32_t Kind);
void DrawResultPlot();
void ComputePlotScale();
void UpdatePlotMaximum();
void DrawColourLegend();
// The box DrawColourLegend frames at the right edge of view 3 for the kind shown (pixels).
TRect ColourLegendBox();
// Value of quantity Code in its display unit with Decimals decimals (the quantity's own form when they are
// its own decimals or Decimals is negative).
std::string QuantityTextWithDecimals(int32_t Code, double Value, int Decimals);
// The decimals the values of the plot are written with: those of its unit, or the more that the colour
// legend takes to tell its classes apart, so that a label never reads coarser than the legend beside it
// (a peak of 4.49 mm labelled "4" beside a class edge of 4.5). -1 for a plot without a unit.
int PlotValueDecimals();
void SetDiagramColour();
int32_t ColourBandOf(double Value);
void DrawColouredSegment(const TPoint2D& P1, const TPoint2D& P2, double V1, double V2);
void MaxAbsOfStations(const TStationValues& Values);
void MaxOfStations(const TStationValues& Values);
void MinOfStations(const TStationValues& Values);
void StationwiseMin8(TStationValues& Target, const std::array<TStationValues, 8>& Sets);
void StationwiseMax8(TStationValues& Target, const std::array<TStationValues, 8>& Sets);

// ---- bar diagrams of forces, stresses, check ratios and reinforcement
void DrawForcePlot(char Quantity, int16_t ResultSet, char Axis);
void DrawForcePlotSecondOrder(char Quantity, char Axis);
void DrawStressPlot(char Sense, char Plane, int16_t ResultSet, char Axis);
void DrawStressPlotSecondOrder(char Sense, char Plane, char Axis);
void DrawCheckRatioPlot(int Which);
void DrawReinforcementPlot(char Axis, bool PercentMode);
void DrawShearReinforcementPlot(char Axis, bool PercentMode);
// One bar's diagram from the lower / upper envelope, ordinates along local Axis ('X', 'Y', 'Z').
void DrawBarDiagramMinSide(int32_t Bar, const TStationValues& Values, char Axis);
void DrawBarDiagramMaxSide(int32_t Bar, const TStationValues& Values, char Axis);

// ---- displacements
void DrawDisplacementPlot(char Letter, int16_t ResultSet, int16_t Order, bool RelativeMode);
void DrawDeflectedBar3D(int32_t Bar, const TStationValues& DX, const TStationValues& DY, const TStationValues& DZ);
void DrawDisplacementMinSide(int32_t Bar, const TStationValues& Values, char Letter);
void DrawDisplacementMaxSide(int32_t Bar, const TStationValues& Values, char Letter);
void OrderStationPairs(TStationValues& Lower, TStationValues& Upper);

// ---- value labels and chains of collinear bars
struct TValueLabelData {
    int32_t Bar = 0;
    int32_t StartNeighbour = 0, EndNeighbour = 0;
    bool StartSameDirection = false, EndSameDirection = false;
    char Letter = 0;
    bool RelativeMode = false;
    bool Displacement = false;
    TStationValues Lower{}, Upper{}, StartLower{}, StartUpper{}, EndLower{}, EndUpper{};
    // A moment diagram of one result (not an envelope) with its slope dM/dx at the stations (the shear with
    // the sign that makes it the slope): its largest values between stations are labelled where they are.
    bool HasSlopes = false;
    TStationValues Slope{};
    // A moment diagram of an envelope with the peaks between stations of the results folded into it: the
    // largest above (Upper) and the least below (Lower) per stretch, labelled where they pass the stations.
    bool HasPeaks = false;
    std::array<TStretchPeaks, 10> Peaks{};
};
void BuildCollinearChains();
int32_t FindChainNeighbourAtStart(int32_t Bar, bool& SameDirection);
int32_t FindChainNeighbourAtEnd(int32_t Bar, bool& SameDirection);
bool BarsCollinear(int32_t Bar, int32_t Other);
bool PointOnLine3D(int32_t P, int32_t A, int32_t B);
void DrawValueLabels(const TValueLabelData& Data);

// The pixels of the last bar diagram drawn, per side (0 lower, 1 upper), stations 1..11 at 0..10: the
// diagram points and the points on the bar axis. The labels are placed by them.
struct TDiagramPixels {
    std::array<TPoint, 11> Diagram{}, Axis{};
};
extern std::array<TDiagramPixels, 2> DiagramPixels;

} // namespace veltrik
