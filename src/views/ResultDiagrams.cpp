#include "views/ResultDiagrams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "analysis/ResultsState.h"
#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "files/StructureCaptions.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/ModelBlockSettings.h"
#include "model/PlotColours.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/TPlotOptions.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagramParts.h"
#include "views/StructureDrawing.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"
#include "views/ViewZoom.h"

namespace veltrik {

IResultMarkerSink* ResultMarkers = nullptr;
double PlotMax = 0;
double SavedPlotMax = 0;
double PlotMin = 0;
double PlotLegendSign = 1;
int32_t PlotUnitCode = 0;
double LabelThreshold = 0;
double PlotScale = 0;
double PlotRoomShare = 1;
bool DiagramColouring = false;
bool ShowValueLabels = false;
bool ShowFavourable = false;
bool Hatching = false;
bool ThinLines = false;
int32_t DiagramColourIndex = 1;
std::vector<int32_t> BarChainNumbers;
std::array<TDiagramPixels, 2> DiagramPixels{};

namespace {

constexpr int kBands = PlotColourCount;
// A maximum below this is no maximum: the scale takes 0.001 in its place.
constexpr double kNoMaximum = 1e-20;
constexpr double kZeroMaximum = 0.001;
constexpr double kSmallestScaledValue = 1e-5;
// The maximum is kZeroMaximum standing in for a result that is zero everywhere (no classes to tell apart).
bool g_PlotMaxStandsIn = false;
constexpr int kMostLegendDecimals = 6;

// The decimals that tell apart values of quantity Code lying Step (internal unit) apart: the quantity's own,
// or more (at most six) where those would read alike: a field of 0.1 mm in millimetres without decimals would
// show "0" at every edge.
int DecimalsForStep(int32_t Code, double Step)
{
    if (Code < kFirstQuantityCode || Code > kLastQuantityCode)
        return -1;
    const TUnitEntry& entry = UnitTable[static_cast<size_t>(Code - kFirstQuantityCode)];
    const double factor = Code == kFirstQuantityCode || entry.Factor == 0 ? 1.0 : entry.Factor;
    const double shownStep = std::fabs(Step) / factor;
    if (!(shownStep > 0) || !std::isfinite(shownStep))
        return entry.Decimals;
    const int needed = static_cast<int>(std::ceil(-std::log10(shownStep) - 1e-9));
    return std::max<int>(entry.Decimals, std::min(kMostLegendDecimals, needed));
}

// Value of quantity Code as the legend writes it: with the decimals that tell its classes, Step apart, apart.
std::string LegendQuantityText(int32_t Code, double Value, double Step)
{
    return QuantityTextWithDecimals(Code, Value, DecimalsForStep(Code, Step));
}
constexpr double kNoDeflectionLimit = 1e-10;
constexpr int kLegendRoom = ColourLegendRoom;

// The byte offsets of a slot's extra value: N of the deflection limit 1/N (kinds 1..3) and the reference
// of the reinforcement kinds (16..19).
constexpr int kDeflectionLimitOffset = 28;
constexpr int kReferenceOffset = 24;

double SlotDouble(int32_t Kind, int Offset)
{
    const int slot = PlotSlotOffset(Kind);
    if (slot < 0)
        return 0;
    double v = 0;
    std::memcpy(&v, PlotOptions.Bytes.data() + slot + Offset, sizeof v);
    return v;
}

// The reference of colour mode 3: 1/N of the deflection limit, or the reinforcement reference.
double ModeThreeReference(int32_t Kind)
{
    if ((Kind >= 1 && Kind <= 3) || Kind == 20) {
        const double N = SlotDouble(Kind == 20 ? 2 : Kind, kDeflectionLimitOffset);
        return N > kNoDeflectionLimit ? 1.0 / N : PlotMax;
    }
    if (Kind >= 16 && Kind <= 19)
        return SlotDouble(Kind, kReferenceOffset);
    return 0;
}

bool BlackResultsBackground()
{
    return Instellingen && Instellingen->GetBlackBackground(3) != 0;
}

TRect SwappedEdges(TRect R)
{
    if (R.Left > R.Right)
        std::swap(R.Left, R.Right);
    if (R.Top > R.Bottom)
        std::swap(R.Top, R.Bottom);
    if (R.Right == R.Left)
        R.Right = R.Left + 1;
    if (R.Bottom == R.Top)
        R.Bottom = R.Top + 1;
    return R;
}

std::string DeflectionText(double Value)
{
    return "1/" + std::to_string(RoundHalfEven(1.0 / Value));
}

// The routine of the shown kind with the stored fields of its entry.
void DrawKind(int32_t Kind, const TResultPlotEntry& e)
{
    const bool first = e.Order == 1;
    switch (Kind) {
    case 1:
        DrawDisplacementPlot('X', e.ResultSet, e.Order, e.ColourMode == 3);
        break;
    case 2:
        DrawDisplacementPlot('Y', e.ResultSet, e.Order, e.ColourMode == 3);
        break;
    case 3:
        DrawDisplacementPlot('Z', e.ResultSet, e.Order, e.ColourMode == 3);
        break;
    case 20:
        DrawDisplacementPlot('A', e.ResultSet, e.Order, e.ColourMode == 3);
        break;
    case 4:
        first ? DrawForcePlot('N', e.ResultSet, 'Z') : DrawForcePlotSecondOrder('N', 'Z');
        break;
    case 5:
        first ? DrawForcePlot('W', e.ResultSet, 'Z') : DrawForcePlotSecondOrder('W', 'Z');
        break;
    case 6:
        first ? DrawForcePlot('D', e.ResultSet, 'Y') : DrawForcePlotSecondOrder('D', 'Y');
        break;
    case 7:
        first ? DrawForcePlot('Y', e.ResultSet, 'Z') : DrawForcePlotSecondOrder('Y', 'Z');
        break;
    case 8:
        first ? DrawForcePlot('Z', e.ResultSet, 'Y') : DrawForcePlotSecondOrder('Z', 'Y');
        break;
    case 9:
        first ? DrawForcePlot('X', e.ResultSet, 'Z') : DrawForcePlotSecondOrder('X', 'Z');
        break;
    case 10:
        first ? DrawStressPlot('D', 'B', e.ResultSet, 'Z') : DrawStressPlotSecondOrder('D', 'B', 'Z');
        break;
    case 11:
        first ? DrawStressPlot('T', 'B', e.ResultSet, 'Z') : DrawStressPlotSecondOrder('T', 'B', 'Z');
        break;
    case 12:
        first ? DrawStressPlot('D', 'L', e.ResultSet, 'Y') : DrawStressPlotSecondOrder('D', 'L', 'Y');
        break;
    case 13:
        first ? DrawStressPlot('T', 'L', e.ResultSet, 'Y') : DrawStressPlotSecondOrder('T', 'L', 'Y');
        break;
    case 14:
        DrawCheckRatioPlot(1);
        break;
    case 15:
        DrawCheckRatioPlot(2);
        break;
    case 16:
        DrawReinforcementPlot('Z', e.ColourMode == 3);
        break;
    case 17:
        DrawReinforcementPlot('Y', e.ColourMode == 3);
        break;
    case 18:
        DrawShearReinforcementPlot('Y', e.ColourMode == 3);
        break;
    case 19:
        DrawShearReinforcementPlot('Z', e.ColourMode == 3);
        break;
    default:
        break;
    }
}

} // namespace

bool ResultsOfKindAvailable(int32_t Kind)
{
    if (Kind == 14 || Kind == 15)
        return MemberChecksDone;
    if (Kind >= 16 && Kind <= 19)
        return ReinforcementDesignDone;
    return ResultsAvailable;
}

TResultPlotEntry ResultPlotEntry(int32_t Kind)
{
    TPlotQuantityStyle s;
    GetResultPlotEntry(Kind, PlotOptions, s);
    TResultPlotEntry e;
    e.ResultSet = s.W(0);
    e.Order = s.W(2);
    e.ValueLabels = s.W(4);
    e.Favourable = s.W(6);
    e.ColourMode = s.W(8);
    std::memcpy(&e.OwnMaximum, s.Bytes + 12, sizeof e.OwnMaximum);
    e.Hatching = s.W(20);
    return e;
}

bool ResultKindColoured(int32_t Kind)
{
    // The reactions are arrows, never a coloured diagram.
    return Kind != 21 && Kind != 22 && ResultPlotEntry(Kind).ColourMode >= 1;
}

int32_t PlotUnitOfKind(int32_t Kind, int16_t ColourMode)
{
    if ((Kind >= 1 && Kind <= 3) || Kind == 20)
        return 10002;
    if (Kind == 4 || Kind == 5 || Kind == 6)
        return 10011;
    if (Kind >= 7 && Kind <= 9)
        return 10013;
    if (Kind >= 10 && Kind <= 13)
        return 10041;
    if (Kind == 16 || Kind == 17)
        return ColourMode == 3 ? 10000 : 10042;
    if (Kind == 18 || Kind == 19)
        return ColourMode == 3 ? 10000 : 10043;
    return 10000;
}

void DrawResultPlot()
{
    PlotMin = 0;
    PlotLegendSign = 1;
    const int32_t kind = ShownResultKind;
    const TResultPlotEntry entry = ResultPlotEntry(kind);
    // Only the value labels look along the chains of collinear bars.
    if (entry.ValueLabels == 1)
        BuildCollinearChains();
    else
        BarChainNumbers.clear();
    ForgetValueLabelTexts();
    PlotUnitCode = PlotUnitOfKind(kind, entry.ColourMode);
    const TUnitEntry& unit = UnitTable[std::clamp(PlotUnitCode - kFirstQuantityCode, 0, kUnitEntryCount - 1)];
    LabelThreshold = 0.5 * unit.Factor / std::pow(10.0, unit.Decimals);
    if (!ResultsOfKindAvailable(kind)) {
        DevSetColor(clBlack);
        BarChainNumbers.clear();
        return;
    }
    ThinLines = false;
    DiagramColouring = entry.ColourMode >= 1;
    DiagramColourIndex = 1;
    ShowValueLabels = entry.ValueLabels == 1;
    ShowFavourable = entry.Favourable == 1;
    Hatching = entry.Hatching == 1;
    PrepareDiagramProjection();
    {
        struct TDeferred {
            TDeferred() { DeferValueLabels = true; }
            ~TDeferred() { DeferValueLabels = false; }
        } deferred;
        DrawKind(kind, entry);
    }
    FlushDiagramLines();
    EndDiagramProjection();
    DevSetPenSize(1, 1);
    DevSetColor(clBlack);
    DrawStructureModel(3);
    if (DiagramColouring)
        DrawColourLegend();
    DevSetColor(clBlack);
    BarChainNumbers.clear();
}

void ComputePlotScale()
{
    g_PlotMaxStandsIn = PlotMax < kNoMaximum;
    if (g_PlotMaxStandsIn)
        PlotMax = kZeroMaximum;
    double minX = 1e15, maxX = -1e15, minY = 1e15, maxY = -1e15;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        const double u = NodeTable[n]->ViewPlane[2][0], v = NodeTable[n]->ViewPlane[2][1];
        minX = std::min(minX, u);
        maxX = std::max(maxX, u);
        minY = std::min(minY, v);
        maxY = std::max(maxY, v);
    }
    if (NodeCount == 0) {
        minX = minY = -5;
        maxX = maxY = 20;
    }
    TRect R = WindowRects[3];
    const int32_t P = std::abs(ModelViewState.MaxDisplacementPoints);
    const double w = R.Right - R.Left, h = R.Bottom - R.Top;
    int32_t m = 0;
    if (ScreenWorkWidth > 0 && ScreenWorkHeight > 0)
        m = RoundHalfEven(std::max((w - P) / ScreenWorkWidth * P, (h - P) / ScreenWorkHeight * P));
    if (DiagramColouring)
        R.Right -= kLegendRoom;
    const int32_t inset = std::max(m, ModelViewState.MaxReactionPoints) + 3 * TextLineHeight;
    const TRect whole = R;
    InsetRectLimited(R, inset, inset);
    // A window too narrow or too low for the whole room round the structure (windows tiled side by side)
    // gives that room a third of its width or height at each side at most: the diagrams shrink with the room
    // they get, so that a diagram and its labels stay beside their bar and out of the next bay, as they stand
    // in a window of full room.
    const bool spread = whole.Right > whole.Left && whole.Bottom > whole.Top;
    const double roomShare = inset > 0 && spread ? std::clamp(double(R.Left - whole.Left) / inset, 0.0, 1.0) : 1.0;
    PlotRoomShare = roomShare;
    R = SwappedEdges(R);
    const double rx = (R.Right - R.Left) / double(PlaneXToScreen(3, maxX) + 1 - PlaneXToScreen(3, minX));
    const double ry = (R.Bottom - R.Top) / double(PlaneYToScreen(3, minY) + 1 - PlaneYToScreen(3, maxY));
    const double fitScale = ViewScale(3, ViewProjectionType(3)) / std::min(rx, ry);
    double a = PlotMax;
    while (a < kSmallestScaledValue && a > kNoMaximum)
        a *= 10;
    PlotScale = a < kSmallestScaledValue ? 0.0 : ModelViewState.MaxDisplacementPoints * roomShare * fitScale / a;
}

void UpdatePlotMaximum()
{
    SavedPlotMax = PlotMax;
    const TResultPlotEntry entry = ResultPlotEntry(ShownResultKind);
    double r = 0;
    if (entry.ColourMode == 2)
        r = entry.OwnMaximum;
    else if (entry.ColourMode == 3)
        r = ModeThreeReference(ShownResultKind);
    else
        return;
    // A reference below the maximum falls on the lower edge of the top band, which takes all above it.
    PlotMax = r > PlotMax ? r : r / (kBands - 1) * kBands;
}

namespace {

// The colour of the diagram lines; false where the colour index names none.
bool DiagramColourNow(TColor& Colour)
{
    if (DiagramColouring) {
        Colour = PlotOutlineColour;
        return true;
    }
    switch (DiagramColourIndex) {
    case 1:
        Colour = 0x0000FF;
        return true;
    case 2:
        Colour = 0xFF0000;
        return true;
    case 3:
        Colour = 0x008000;
        return true;
    default:
        return false;
    }
}

} // namespace

// The colour of the diagram lines that follow: the gathered lines take it from the diagram pen, the
// device keeps it for what is drawn directly.
void SetDiagramColour()
{
    TColor colour = 0;
    if (!DiagramColourNow(colour))
        return;
    DiagramPenColour(colour);
    DevSetPaletteColor(colour);
}

void SetDiagramPenColour()
{
    TColor colour = 0;
    if (DiagramColourNow(colour))
        DiagramPenColour(colour);
}

namespace {

// The lower edges of the colour bands for the range they were computed for: a coloured diagram of a
// large frame asks for the band of a million values in one range.
struct TBandEdges {
    double Min = 0, Max = 0;
    bool Valid = false;
    std::array<double, kBands + 1> Lower{};
} g_BandEdges;

const std::array<double, kBands + 1>& BandEdges()
{
    TBandEdges& e = g_BandEdges;
    if (!e.Valid || std::memcmp(&e.Min, &PlotMin, sizeof PlotMin) != 0 ||
        std::memcmp(&e.Max, &PlotMax, sizeof PlotMax) != 0) {
        for (int32_t i = 1; i <= kBands; ++i)
            e.Lower[i] = PlotMin + (i - 1) * (PlotMax - PlotMin) / kBands;
        e.Min = PlotMin;
        e.Max = PlotMax;
        e.Valid = true;
    }
    return e.Lower;
}

// The pixel of a plane point of view 3, as ViewPlaneToScreen places it (S kept where that sets nothing).
void ColouredPixel(const TPoint2D& P, TPoint& S)
{
    if (DiagramProjectionAffine())
        S = DiagramPixel(P);
    else
        ViewPlaneToScreen(3, P, S);
}

} // namespace

int32_t ColourBandOf(double Value)
{
    if (Value < PlotMin)
        return 0;
    const std::array<double, kBands + 1>& lower = BandEdges();
    int32_t band = 1;
    for (int32_t i = 1; i <= kBands; ++i)
        if (lower[i] <= Value)
            band = i;
    return band;
}

void DrawColouredSegment(const TPoint2D& P1, const TPoint2D& P2, double V1, double V2)
{
    TPoint s{};
    ColouredPixel(P1, s);
    DiagramMoveTo(s.X, s.Y);
    int32_t b1 = std::max(ColourBandOf(V1), 1), b2 = std::max(ColourBandOf(V2), 1);
    const double step = (PlotMax - PlotMin) / kBands;
    while (b1 != b2) {
        DiagramPenColour(PlotColours[b1]);
        double t = 0;
        if (b1 > b2) {
            t = PlotMin + step * (b1 - 1);
            --b1;
            t = std::max(t, V2);
        } else {
            ++b1;
            t = PlotMin + step * (b1 - 1);
            t = std::min(t, V2);
        }
        const double f = V2 != V1 ? (t - V1) / (V2 - V1) : 0.0;
        ColouredPixel({P1.x + f * (P2.x - P1.x), P1.y + f * (P2.y - P1.y)}, s);
        DiagramLineTo(s.X, s.Y);
    }
    DiagramPenColour(PlotColours[b2]);
    ColouredPixel(P2, s);
    DiagramLineTo(s.X, s.Y);
}

void MaxAbsOfStations(const TStationValues& Values)
{
    for (double v : Values)
        PlotMax = std::max(PlotMax, std::fabs(v));
}

void MaxOfStations(const TStationValues& Values)
{
    for (double v : Values)
        PlotMax = std::max(PlotMax, v);
}

void MinOfStations(const TStationValues& Values)
{
    for (double v : Values)
        PlotMax = std::min(PlotMax, v);
}

void StationwiseMin8(TStationValues& Target, const std::array<TStationValues, 8>& Sets)
{
    for (size_t k = 0; k < Target.size(); ++k) {
        Target[k] = Sets[0][k];
        for (const TStationValues& s : Sets)
            Target[k] = std::min(Target[k], s[k]);
    }
}

void StationwiseMax8(TStationValues& Target, const std::array<TStationValues, 8>& Sets)
{
    for (size_t k = 0; k < Target.size(); ++k) {
        Target[k] = Sets[0][k];
        for (const TStationValues& s : Sets)
            Target[k] = std::max(Target[k], s[k]);
    }
}

namespace {

// The class edges' texts of the colour legend: the edges lie this far apart, and their texts take the
// digits that tell them apart (a field of 0.1 mm in millimetres of no decimals would read "0" at every edge).
struct TLegendTexts {
    bool Deflection = false, Reference = false;
    double ClassStep = 0;
    std::string Text(double v) const { return LegendQuantityText(PlotUnitCode, PlotLegendSign * v, ClassStep); }
    std::string Header() const
    {
        return Deflection ? "1/" + std::to_string(RoundHalfEven(kBands / PlotMax)) : Text(PlotMax);
    }
};

TLegendTexts LegendTexts()
{
    const int32_t kind = ShownResultKind;
    const int mode = kind == 20 ? 1 : ResultPlotEntry(kind).ColourMode;
    TLegendTexts t;
    t.Deflection = mode == 3 && kind >= 1 && kind <= 3;
    t.Reference = mode == 3 && kind >= 16 && kind <= 19;
    t.ClassStep = g_PlotMaxStandsIn && PlotMax == kZeroMaximum ? 0.0 : (PlotMax - PlotMin) / kBands;
    return t;
}

} // namespace

TRect ColourLegendBox()
{
    const int32_t TH = TextLineHeight;
    const TRect R = WindowRects[3];
    const int32_t W = DevTextWidth(LegendTexts().Header());
    // The header's line, then a line per class, one pixel apart.
    return {R.Right - 55 - W - 10, R.Top + TH - 4, R.Right - 19, R.Top + 3 * TH + 1 + kBands * (TH + 1) + 4};
}

std::string QuantityTextWithDecimals(int32_t Code, double Value, int Decimals)
{
    if (Code < kFirstQuantityCode || Code > kLastQuantityCode || Decimals < 0)
        return FormatQuantityShort(Code, Value);
    const TUnitEntry& entry = UnitTable[static_cast<size_t>(Code - kFirstQuantityCode)];
    if (Decimals == entry.Decimals)
        return FormatQuantityShort(Code, Value);
    const double factor = Code == kFirstQuantityCode || entry.Factor == 0 ? 1.0 : entry.Factor;
    // Rounded as the quantities are, a value that rounds to zero without its sign.
    return FormatFixed(static_cast<long double>(Value) / factor, Decimals);
}

int PlotValueDecimals()
{
    const int32_t code = PlotUnitCode;
    if (code < kFirstQuantityCode || code > kLastQuantityCode)
        return -1;
    const int own = UnitTable[static_cast<size_t>(code - kFirstQuantityCode)].Decimals;
    const int32_t kind = ShownResultKind;
    const int mode = kind == 20 ? 1 : ResultPlotEntry(kind).ColourMode;
    // Only a legend that writes values lends its decimals (the deflection limits are written as 1/N).
    if (!DiagramColouring || (mode == 3 && kind >= 1 && kind <= 3))
        return own;
    const double classStep = g_PlotMaxStandsIn && PlotMax == kZeroMaximum ? 0.0 : (PlotMax - PlotMin) / kBands;
    return DecimalsForStep(code, classStep);
}

void DrawColourLegend()
{
    const int32_t kind = ShownResultKind;
    const TResultPlotEntry entry = ResultPlotEntry(kind);
    const int mode = kind == 20 ? 1 : entry.ColourMode;
    const TLegendTexts texts = LegendTexts();
    const bool deflection = texts.Deflection;
    const bool reference = texts.Reference;
    const int32_t TH = TextLineHeight;
    const TRect R = WindowRects[3];
    const auto quantityText = [&](double v) { return texts.Text(v); };
    TRect band{R.Right - 55, 2 * TH + 1, R.Right - 25, 3 * TH + 1};
    TRect box = ColourLegendBox();
    DevEraseRect({box.Left - 2, box.Top - 2, box.Right + 2, box.Bottom + 2});
    DevSetColor(clBlack);
    const int32_t x = band.Left - 3;
    const auto baseline = [&] { return band.Bottom - TH / 2 - 2; };
    // The header: the largest value found, unless the reference lies above it.
    if (deflection) {
        const double r = ModeThreeReference(kind);
        DrawTextRight(false, x, baseline(), DeflectionText(r < SavedPlotMax ? SavedPlotMax : PlotMax), false);
    } else {
        const double r = reference ? ModeThreeReference(kind) : entry.OwnMaximum;
        const bool found = (reference || mode == 2) && r < SavedPlotMax;
        DrawTextRight(false, x, baseline(), quantityText(found ? SavedPlotMax : PlotMax), false);
    }
    const bool black = BlackResultsBackground();
    for (int32_t r = kBands; r >= 1; --r) {
        // On a black background the band is filled inverted, so that the inverting copy shows its colour.
        const TColor c = PlotColours[r] & 0x00FFFFFF;
        DevFillRect(band, black ? c ^ 0x00FFFFFF : c);
        band.Top += TH + 1;
        band.Bottom += TH + 1;
        DevSetColor(clBlack);
        if (r == 1)
            continue;
        const double edge = (PlotMax - PlotMin) * (r - 1) / kBands + PlotMin;
        if (deflection)
            DrawTextRight(false, x, baseline(), DeflectionText(edge), false);
        else
            DrawTextRight(false, x, baseline(), quantityText(edge), false);
    }
    box.Bottom = band.Bottom + 4;
    DevFrameRect(box);
}

} // namespace veltrik
