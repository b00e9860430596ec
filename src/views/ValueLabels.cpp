// Value labels of result diagrams: the extremes of the lower and the upper side, judged along the whole
// straight line of bars a bar belongs to, so that a continuous beam split into bars shows each extreme
// once; and the chains of collinear bars that this needs.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/UnitTable.h"
#include "codes/MomentDiagram.h"
#include "model/BarGeometry.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "views/BarSegments.h"
#include "views/LoadSymbols.h"
#include "views/ProgramWindows.h"
#include "views/ResultDiagramParts.h"
#include "views/ResultDiagrams.h"
#include "views/StructureDrawing.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"

namespace veltrik {

std::vector<TWrittenValueLabel>* WrittenValueLabels = nullptr;
std::vector<TLabelledBar>* LabelledBars = nullptr;

namespace {

// Products of world coordinates (m²) closer than this are equal.
constexpr double kCollinearTolerance = 0.001;
constexpr double kVertical = 1e-7;
// A deflection this small has no 1/N.
constexpr double kNoDeflection = 1e-5;
constexpr double kExtremeFactor = 0.999999;
constexpr double kSameValue = 0.001;
// The strip at the right and the foot of a view that scroll bars take on the screen.
constexpr int32_t kScrollBarStrip = 15;
// The places tried for all the labels of one drawing together: a few tens of milliseconds.
constexpr int64_t kMostPlacesTried = 400000;

// The bars at each node, in bar order, for the neighbour searches of one plot.
std::vector<std::vector<int32_t>> g_BarsAtNode;

const TValueLabelData* g_Label = nullptr;

bool ProductsEqual(double a, double b)
{
    return std::fabs(a - b) < kCollinearTolerance;
}

double Slope(int32_t Bar)
{
    double plan = 0;
    return BarSlopeAndPlanLength(Bar, plan);
}

bool Vertical(int32_t Bar)
{
    return std::fabs(std::cos(Slope(Bar))) < kVertical;
}

std::string RelativeText(double v)
{
    return "1/" + std::to_string(RoundHalfEven(1.0 / std::fabs(v)));
}

// Weight: the magnitude of the value labelled, by which the governing values are laid out first.
void DrawSideLabel(int Side, const std::string& Text, double Position, double Weight)
{
    const TDiagramPixels& px = DiagramPixels[Side];
    const int k = static_cast<int>(std::trunc(Position));
    TPoint anchor = px.Diagram[k - 1], reference = px.Axis[k - 1];
    const double fraction = Position - k;
    if (RoundHalfEven(2 * Position) % 2 != 0 && k < 11 && std::fabs(fraction - 0.5) < 1e-9) {
        anchor = {(px.Diagram[k - 1].X + px.Diagram[k].X) / 2, (px.Diagram[k - 1].Y + px.Diagram[k].Y) / 2};
        reference = {(px.Axis[k - 1].X + px.Axis[k].X) / 2, (px.Axis[k - 1].Y + px.Axis[k].Y) / 2};
    } else if (fraction > 1e-9 && k < 11) {
        // A place between two stations: on the diagram's straight line between them.
        const auto between = [fraction](TPoint a, TPoint b) {
            return TPoint{static_cast<int>(std::lround(a.X + (b.X - a.X) * fraction)),
                          static_cast<int>(std::lround(a.Y + (b.Y - a.Y) * fraction))};
        };
        anchor = between(px.Diagram[k - 1], px.Diagram[k]);
        reference = between(px.Axis[k - 1], px.Axis[k]);
    }
    TPoint centre;
    TextCentreBeyondPoint(Text, anchor, reference, centre);
    KeepValueLabel(Text, centre, anchor, reference, g_Label->Bar, Weight);
}

struct TPendingLabel {
    std::string Text;
    TPoint Centre;    // where it is meant to stand
    TPoint Base, Tip; // the diagram's point it labels, and the bar's axis under it
    int32_t Bar = 0;
    double Weight = 0; // the magnitude of the value
};
std::vector<TPendingLabel> g_PendingLabels;

// The texts of the values labelled, by the bits of the value, with the unit they were formatted in:
// the labels of a large frame repeat a few values thousands of times, and formatting a number costs
// more than finding it.
std::unordered_map<uint64_t, std::string> g_LabelTexts;
struct TLabelTextUnit {
    int32_t Code = 0;
    double Factor = 0;
    int32_t Decimals = 0;
    bool operator==(const TLabelTextUnit&) const = default;
} g_LabelTextUnit;
constexpr size_t kMostLabelTexts = 100000;

const std::string& QuantityLabelText(double Value)
{
    const TUnitEntry& entry = UnitTable[std::clamp(PlotUnitCode - kFirstQuantityCode, 0, kUnitEntryCount - 1)];
    const int decimals = PlotValueDecimals();
    const TLabelTextUnit unit{PlotUnitCode, entry.Factor, decimals};
    if (!(unit == g_LabelTextUnit) || g_LabelTexts.size() >= kMostLabelTexts) {
        g_LabelTexts.clear();
        g_LabelTextUnit = unit;
    }
    uint64_t key = 0;
    std::memcpy(&key, &Value, sizeof key);
    if (const auto it = g_LabelTexts.find(key); it != g_LabelTexts.end())
        return it->second;
    return g_LabelTexts.emplace(key, QuantityTextWithDecimals(PlotUnitCode, Value, decimals)).first->second;
}

void LabelValue(int Side, double Value, double Position)
{
    const TValueLabelData& d = *g_Label;
    if (d.RelativeMode) {
        if (std::fabs(Value) > kNoDeflection)
            DrawSideLabel(Side, RelativeText(Value), Position, std::fabs(Value));
        return;
    }
    if (std::fabs(Value) <= LabelThreshold)
        return;
    // Normal forces keep their stored sign on a bar drawn from top to bottom, whose diagram is mirrored.
    if (d.Letter == 'N' && BarDrawnDownwards(d.Bar))
        Value = -Value;
    // A check ratio is drawn on one side of the bar whatever its direction, but it is a utilisation: its
    // label reads as the legend and the check dialogs do, never negative.
    if (d.Letter == 'S')
        Value = std::fabs(Value);
    DrawSideLabel(Side, QuantityLabelText(Value), Position, std::fabs(Value));
}

// The largest moment next to station K (2..10) that lies between stations, on the side of Value: at a
// point load between two stations or at the top of a curved stretch, where the stations fall short.
bool MomentBetweenStations(int K, double Value, double& Moment, double& Position)
{
    const TValueLabelData& d = *g_Label;
    // A relative deflection follows the deflection line, whose peaks the displacement diagrams carry.
    if (!(d.HasSlopes || d.HasPeaks) || (d.RelativeMode && !d.Displacement))
        return false;
    const double step = BarLength(d.Bar) / 10;
    const std::array<bool, 10> pointLoad = PointLoadStretches(d.Bar);
    const std::array<double, 10> pointLoadAt = PointLoadPlaces(d.Bar);
    bool found = false;
    for (int first : {K - 1, K}) {
        const size_t a = static_cast<size_t>(first - 1), b = a + 1;
        TSegmentExtreme e;
        if (d.HasSlopes) {
            e = SegmentExtreme(d.Upper[a], d.Slope[a], d.Upper[b], d.Slope[b], step, pointLoad[a], pointLoadAt[a]);
        } else {
            // The envelope's side of Value: its upper bound above, its lower bound below.
            const TStretchPeak& peak = Value < 0 ? d.Peaks[a].Lower : d.Peaks[a].Upper;
            e = {peak.Found, std::clamp(static_cast<double>(peak.At), 0.0, step), peak.Moment};
        }
        if (!e.Found || (e.Moment < 0) != (Value < 0) || std::fabs(e.Moment) <= std::fabs(found ? Moment : Value))
            continue;
        found = true;
        Moment = e.Moment;
        Position = first + e.At / step;
    }
    return found;
}

// An interior extreme of station K on Side: where the moment between stations is larger, that value at its
// place, with its distance from the bar's start.
// The label of a value between stations, with its distance from the bar's start; Position in stations.
void LabelBetweenStations(int Side, double Value, double Position)
{
    const double x = (Position - 1) * BarLength(g_Label->Bar) / 10;
    const std::string text = g_Label->RelativeMode ? RelativeText(Value) : QuantityLabelText(Value);
    DrawSideLabel(Side, text + " (x = " + FormatQuantityShort(10001, x) + ")", Position, std::fabs(Value));
}

void LabelInteriorExtreme(int Side, int K, double Value, double Position)
{
    double moment = 0, at = 0;
    const double length = g_Label->RelativeMode ? BarLength(g_Label->Bar) : 1.0;
    if (std::fabs(Value) * length > LabelThreshold && MomentBetweenStations(K, Value, moment, at)) {
        LabelBetweenStations(Side, moment, at);
        return;
    }
    LabelValue(Side, Value, Position);
}

// The end label of a displacement diagram at an end without neighbour.
void LabelDisplacementEnd(int End)
{
    const TValueLabelData& d = *g_Label;
    const double lower = d.Lower[End - 1], upper = d.Upper[End - 1];
    // Every displacement keeps its sign: an envelope's two sides at one end often have the same magnitude,
    // and the ends with a neighbour are labelled signed too.
    const auto label = [&](int side, double v) {
        // A deflection line that peaks inside the end stretch, beyond the end and the next station: the peak
        // where it lies (where the next station is the larger, the pass over the stations labels it).
        const double next = side == 0 ? d.Lower[End == 1 ? 1 : 9] : d.Upper[End == 1 ? 1 : 9];
        if (d.HasPeaks && std::fabs(v) >= std::fabs(next)) {
            const TStretchPeaks& peaks = d.Peaks[End == 1 ? 0 : 9];
            const TStretchPeak& peak = side == 0 ? peaks.Lower : peaks.Upper;
            if (peak.Found && (peak.Moment < 0) == (v < 0) && std::fabs(peak.Moment) > std::fabs(v)) {
                const double step = BarLength(d.Bar) / 10;
                LabelBetweenStations(side, peak.Moment, (End == 1 ? 1 : 10) + std::clamp(peak.At / step, 0.0, 1.0));
                return;
            }
        }
        if (d.RelativeMode) {
            if (std::fabs(v) > kNoDeflection)
                DrawSideLabel(side, RelativeText(v), End, std::fabs(v));
            return;
        }
        LabelValue(side, v, End);
    };
    if (lower < 0)
        label(0, lower);
    if (upper > 0)
        label(1, upper);
}

// One end (station 1 or 11) of one side, judged with the chain neighbour at that end.
void LabelEnd(bool LowerSide, bool AtStart)
{
    const TValueLabelData& d = *g_Label;
    const TStationValues& own = LowerSide ? d.Lower : d.Upper;
    const int e = AtStart ? 0 : 10, inward = AtStart ? 1 : 9;
    const double v = own[e];
    const bool candidate = LowerSide ? (v < 0 || (d.Displacement && std::fabs(v) < kNoDeflection)) : v > 0;
    if (!candidate)
        return;
    const int32_t neighbour = AtStart ? d.StartNeighbour : d.EndNeighbour;
    const double position = AtStart ? 1 : 11;
    if (neighbour == 0) {
        LabelValue(LowerSide ? 0 : 1, v, position);
        return;
    }
    const double length = d.RelativeMode ? BarLength(d.Bar) : 1.0;
    if (!d.Displacement && std::fabs(v) * length <= LabelThreshold)
        return;
    const bool same = AtStart ? d.StartSameDirection : d.EndSameDirection;
    const TStationValues& nLower = AtStart ? d.StartLower : d.EndLower;
    const TStationValues& nUpper = AtStart ? d.StartUpper : d.EndUpper;
    // The neighbour's station at the shared node and the next one inward.
    const int shared = AtStart ? (same ? 10 : 0) : (same ? 0 : 10);
    const int next = AtStart ? (same ? 9 : 1) : (same ? 1 : 9);
    TStationValues source = LowerSide ? nLower : nUpper;
    // A vertical neighbour running the other way has its local axes turned over.
    const bool turnedLetter = d.Letter == 'B' || d.Letter == 'L' || d.Letter == 'Y' || d.Letter == 'Z';
    const double sn = Slope(neighbour), sb = Slope(d.Bar);
    const bool opposite = (sn > 0 && sb < 0) || (sn < 0 && sb > 0);
    if (!d.Displacement && turnedLetter && Vertical(neighbour) && opposite) {
        source = LowerSide ? nUpper : nLower;
        for (double& x : source)
            x = -x;
    }
    double w = source[shared];
    if (kSameValue * std::max(std::fabs(w), std::fabs(v)) > std::fabs(w - v))
        w = source[next]; // the bars continue with the same value: compare with the next station
    const bool extreme =
        LowerSide ? (kExtremeFactor * v < w && v <= own[inward]) : (kExtremeFactor * v > w && v >= own[inward]);
    if (extreme)
        LabelValue(LowerSide ? 0 : 1, v, position);
}

} // namespace

bool PointOnLine3D(int32_t P, int32_t A, int32_t B)
{
    const TNodeRecord &p = *NodeTable[P], &a = *NodeTable[A], &b = *NodeTable[B];
    return ProductsEqual((p.Y - a.Y) * (b.X - a.X), (p.X - a.X) * (b.Y - a.Y)) &&
           ProductsEqual((b.X - a.X) * (p.Z - a.Z), (p.X - a.X) * (b.Z - a.Z)) &&
           ProductsEqual((b.Y - a.Y) * (p.Z - a.Z), (p.Y - a.Y) * (b.Z - a.Z));
}

bool BarsCollinear(int32_t Bar, int32_t Other)
{
    const TBarRecord &b = *BarTable[Bar], &o = *BarTable[Other];
    return PointOnLine3D(o.StartNode, b.StartNode, b.EndNode) && PointOnLine3D(o.EndNode, b.StartNode, b.EndNode);
}

void BuildCollinearChains()
{
    BarChainNumbers.assign(static_cast<size_t>(BarCount) + 1, 0);
    g_BarsAtNode.assign(static_cast<size_t>(NodeCount) + 1, {});
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Visible)
            continue;
        for (int32_t n : {bar.StartNode, bar.EndNode})
            if (n >= 1 && n <= NodeCount && (g_BarsAtNode[n].empty() || g_BarsAtNode[n].back() != b))
                g_BarsAtNode[n].push_back(b);
    }
    // Each chain grows from its first bar through shared nodes; every member is compared with the first
    // bar, so that a chain keeps to one straight line.
    int32_t chain = 0;
    std::vector<int32_t> pending;
    for (int32_t j = 1; j <= BarCount; ++j) {
        if (!BarTable[j]->Visible || BarChainNumbers[j] != 0)
            continue;
        BarChainNumbers[j] = ++chain;
        pending.assign(1, j);
        while (!pending.empty()) {
            const int32_t m = pending.back();
            pending.pop_back();
            for (int32_t n : {BarTable[m]->StartNode, BarTable[m]->EndNode}) {
                if (n < 1 || n > NodeCount)
                    continue;
                for (int32_t k : g_BarsAtNode[n])
                    if (BarChainNumbers[k] == 0 && BarsCollinear(j, k)) {
                        BarChainNumbers[k] = chain;
                        pending.push_back(k);
                    }
            }
        }
    }
}

namespace {

int32_t FindChainNeighbour(int32_t Bar, int32_t Node, bool AtStart, bool& SameDirection)
{
    SameDirection = false;
    if (Bar < 1 || Bar >= static_cast<int32_t>(BarChainNumbers.size()) || Node < 1 ||
        Node >= static_cast<int32_t>(g_BarsAtNode.size()))
        return 0;
    const int32_t chain = BarChainNumbers[Bar];
    for (int32_t k : g_BarsAtNode[Node]) {
        if (k == Bar || BarChainNumbers[k] != chain || chain == 0)
            continue;
        const TBarRecord& o = *BarTable[k];
        // At the start: a bar ending there runs the same way; one starting there runs against.
        if ((AtStart ? o.EndNode : o.StartNode) == Node) {
            SameDirection = true;
            return k;
        }
        if ((AtStart ? o.StartNode : o.EndNode) == Node)
            return k;
    }
    return 0;
}

} // namespace

int32_t FindChainNeighbourAtStart(int32_t Bar, bool& SameDirection)
{
    return FindChainNeighbour(Bar, BarTable[Bar]->StartNode, true, SameDirection);
}

int32_t FindChainNeighbourAtEnd(int32_t Bar, bool& SameDirection)
{
    return FindChainNeighbour(Bar, BarTable[Bar]->EndNode, false, SameDirection);
}

void ForgetValueLabelTexts()
{
    g_LabelTexts.clear();
}

void KeepValueLabel(const std::string& Text, TPoint Centre, TPoint Base, TPoint Tip, int32_t Bar, double Weight)
{
    g_PendingLabels.push_back({Text, Centre, Base, Tip, Bar, Weight});
}

namespace {

// How far a value label may stand from the place it was meant for, in lines of text: it is read as its point's
// only next to it.
constexpr double kNearLines = 2.0;
// The room kept free at either side of a label's text (pixels).
constexpr int32_t kSideGap = 3;

} // namespace

void DrawPendingValueLabels()
{
    if (g_PendingLabels.empty())
        return;
    DevSetColor(clBlack);
    // Labels of one place (the ends of two bars meeting at a ridge, a corner or a support, bars behind one
    // another in a view along an axis) would be written over each other and read as one garbled number, and
    // a label over a bar, the axes or the legend is misread or lost; a label that stands off its point, or
    // nearer another column or beam than its own point, is read as another point's. Each label stands next to
    // its point, where it covers no other label, no bar, no axes symbol and not the colour legend, inside the
    // window, and nearer its point than any other member: where it is meant when that is free, else at the
    // nearest such place within two lines. Where a dense frame leaves no such room (a printed page
    // shrinks the drawing, not its texts), the label is left out: the largest values are laid out first, so
    // that the governing ones stand. A label that repeats one already written there is left out: once is
    // enough.
    TValueTextLayout layout;
    const TRect R = WindowRects[3];
    layout.KeepInside({R.Left, R.Top, R.Right - kScrollBarStrip, R.Bottom - kScrollBarStrip});
    layout.LimitSearch(kMostPlacesTried);
    TBarSegments bars;
    const auto chainOf = [](int32_t b) {
        return b >= 1 && b < static_cast<int32_t>(BarChainNumbers.size()) && BarChainNumbers[b] != 0
                   ? BarChainNumbers[b]
                   : -b;
    };
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord* bar = BarTable[b];
        if (!bar || !bar->Visible || bar->StartNode < 1 || bar->StartNode > NodeCount || bar->EndNode < 1 ||
            bar->EndNode > NodeCount)
            continue;
        const auto pixel = [](int32_t n) { return TPoint{NodeTable[n]->ScreenPoint[2][0], NodeTable[n]->ScreenPoint[2][1]}; };
        layout.KeepClearOfLine(pixel(bar->StartNode), pixel(bar->EndNode));
        bars.Add(b, chainOf(b), pixel(bar->StartNode), pixel(bar->EndNode));
        if (LabelledBars)
            LabelledBars->push_back({b, pixel(bar->StartNode), pixel(bar->EndNode)});
    }
    for (const TRect& box : AxesSymbolBoxes(3))
        layout.KeepClearOf(box);
    if (DiagramColouring)
        layout.KeepClearOf(ColourLegendBox());
    // The governing values first: where room runs out, the smaller ones are left out.
    std::stable_sort(g_PendingLabels.begin(), g_PendingLabels.end(),
                     [](const TPendingLabel& a, const TPendingLabel& b) { return a.Weight > b.Weight; });
    // The labels written, sorted into square cells of the picture by their boxes: a large frame writes tens
    // of thousands, and each is compared with those near it only.
    std::vector<std::pair<TRect, const std::string*>> written;
    written.reserve(g_PendingLabels.size());
    std::unordered_map<uint64_t, std::vector<size_t>> writtenCells;
    constexpr int32_t kCell = 64; // pixels
    const auto cellOf = [](int32_t v) { return v >= 0 ? v / kCell : -((-v + kCell - 1) / kCell); };
    const auto forCells = [&](const TRect& box, const auto& each) {
        const int32_t x1 = cellOf(box.Right), y1 = cellOf(box.Bottom);
        // A box of many cells (a label far off the picture) is compared in its corner cell only.
        if (int64_t(x1) - cellOf(box.Left) > 16 || int64_t(y1) - cellOf(box.Top) > 16)
            return each((uint64_t(uint32_t(cellOf(box.Left))) << 32) | uint32_t(cellOf(box.Top)));
        for (int32_t cy = cellOf(box.Top); cy <= y1; ++cy)
            for (int32_t cx = cellOf(box.Left); cx <= x1; ++cx)
                if (each((uint64_t(uint32_t(cx)) << 32) | uint32_t(cy)))
                    return true;
        return false;
    };
    const int32_t halfLine = TextLineHeight / 2;
    // Where the window gives the structure only part of its room, the diagrams are drawn smaller and a
    // label two lines off stands beyond the next storey or bay: the reach shrinks with them, to a line.
    const double nearLines = std::max(1.0, kNearLines * std::clamp(PlotRoomShare, 0.0, 1.0));
    const int32_t reach = static_cast<int32_t>(std::lround(nearLines * std::max<int32_t>(TextLineHeight, 1)));
    for (const TPendingLabel& l : g_PendingLabels) {
        const int32_t halfWidth = DevTextWidth(l.Text) / 2 + 1;
        const auto boxAt = [&](TPoint c) {
            return TRect{c.X - halfWidth, c.Y - halfLine - 1, c.X + halfWidth, c.Y + halfLine + 1};
        };
        // Laid out with a gap of a narrow letter at either side, so that two labels side by side never read as
        // one number.
        const auto layoutBoxAt = [&](TPoint c) {
            const TRect b = boxAt(c);
            return TRect{b.Left - kSideGap, b.Top, b.Right + kSideGap, b.Bottom};
        };
        const TRect meant = boxAt(l.Centre);
        const bool repeated = forCells(meant, [&](uint64_t key) {
            const auto it = writtenCells.find(key);
            if (it == writtenCells.end())
                return false;
            return std::any_of(it->second.begin(), it->second.end(), [&](size_t i) {
                const TRect& w = written[i].first;
                return w.Left < meant.Right && meant.Left < w.Right && w.Top < meant.Bottom && meant.Top < w.Bottom &&
                       *written[i].second == l.Text;
            });
        });
        if (repeated)
            continue;
        TPoint centre = l.Centre;
        const int32_t chain = chainOf(l.Bar);
        // The label takes the box it is written in, a pixel round its text: in a bay of a dense frame on paper
        // there is no room for more.
        const auto ownPoint = [&](const TRect& layoutBox) {
            const TRect box{layoutBox.Left + kSideGap, layoutBox.Top, layoutBox.Right - kSideGap, layoutBox.Bottom};
            return PointToBox(l.Base, box) <= reach && bars.NearestToOwnPoint(box, l.Base, l.Tip, chain);
        };
        if (!PlaceValueTextNear(l.Text, l.Base, l.Tip, centre, reach, layoutBoxAt, ownPoint))
            continue;
        const TRect box = boxAt(centre);
        DrawTextCentredBoth(false, centre.X, centre.Y, l.Text, false);
        written.push_back({box, &l.Text});
        forCells(box, [&](uint64_t key) {
            writtenCells[key].push_back(written.size() - 1);
            return false;
        });
        if (WrittenValueLabels)
            WrittenValueLabels->push_back({l.Text, l.Base, box, TextLineHeight, l.Bar, l.Tip});
    }
    g_PendingLabels.clear();
}

void DrawValueLabels(const TValueLabelData& Data)
{
    g_Label = &Data;
    const TStationValues &L = Data.Lower, &U = Data.Upper;
    const double length = Data.RelativeMode ? BarLength(Data.Bar) : 1.0;
    for (int k = 2; k <= 10; ++k) {
        const int i = k - 1;
        if (L[i] < 0 && std::fabs(L[i]) * length > LabelThreshold && kExtremeFactor * L[i] < L[i - 1] &&
            L[i] <= L[i + 1])
            LabelInteriorExtreme(0, k, L[i], L[i] < L[i + 1] ? k : k + 0.5);
        if (U[i] > 0 && std::fabs(U[i]) * length > LabelThreshold && kExtremeFactor * U[i] > U[i - 1] &&
            U[i] >= U[i + 1])
            LabelInteriorExtreme(1, k, U[i], U[i] > U[i + 1] ? k : k + 0.5);
    }
    for (const bool atStart : {true, false}) {
        const int32_t neighbour = atStart ? Data.StartNeighbour : Data.EndNeighbour;
        if (Data.Displacement && neighbour == 0) {
            LabelDisplacementEnd(atStart ? 1 : 11);
            continue;
        }
        LabelEnd(true, atStart);
        LabelEnd(false, atStart);
    }
    g_Label = nullptr;
}

} // namespace veltrik
