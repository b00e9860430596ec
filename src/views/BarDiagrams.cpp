// Bar diagrams of forces, stresses, check ratios and reinforcement, and the drawing of one bar's diagram
// that the displacement diagrams follow too.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <type_traits>
#include <vector>

#include "analysis/ResultWorkArrays.h"
#include "base/DrawingDevice.h"
#include "base/PackedFields.h"
#include "codes/SteelCheckRun.h"
#include "codes/TimberCheckEC5.h"
#include "model/BarGeometry.h"
#include "model/BarOrientation.h"
#include "model/BarReinforcement.h"
#include "model/BarSectionRecord.h"
#include "model/ByteImage.h"
#include "model/SectionAtStation.h"
#include "model/StructureTables.h"
#include "views/ResultDiagramParts.h"
#include "views/ResultDiagrams.h"
#include "views/ViewProjection.h"
#include "views/ViewText.h"

namespace veltrik {

namespace {

constexpr int kSteel = 1, kConcrete = 2, kTimber = 3;
constexpr int kFailedReinforcementBitmap = 138;
// A shear design below this marks a station that found no solution.
constexpr double kFailedShear = -0.001;
constexpr double kStressPerKiloPascal = 1000.0; // kN/m² to N/mm²

// Force slot q (1 N .. 6 Mz) and fibre-stress slots 7..10 as stored quantities.
TBarResultQuantity SlotQuantity(int q)
{
    constexpr TBarResultQuantity slots[] = {
        brqN,           brqN, brqVy, brqVz, brqMt, brqMy, brqMz, brqStressMyMinus, brqStressMzPlus, brqStressMzMinus,
        brqStressMyPlus};
    return slots[q];
}

int ForceSlotOf(char Quantity)
{
    switch (Quantity) {
    case 'N':
        return 1;
    case 'D':
        return 2;
    case 'W':
        return 3;
    case 'X':
        return 4;
    case 'Y':
        return 5;
    case 'Z':
        return 6;
    default:
        return 0;
    }
}

// The first set (0-based row) of the pair a result-set field chooses; -1 for none.
int PairRow(int16_t ResultSet)
{
    switch (ResultSet) {
    case 1:
        return 4;
    case 2:
        return 0;
    case 3:
        return 2;
    default:
        return -1;
    }
}

int MaterialKind(int32_t Bar)
{
    return byteimage::Get<int16_t>(BarTable[Bar]->Section.Bytes,
                                   TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
}

TStationValues Negated(TStationValues v)
{
    for (double& x : v)
        x = -x;
    return v;
}

TStationValues Times(TStationValues v, double k)
{
    for (double& x : v)
        x *= k;
    return v;
}

// The lower and upper arrays of one bar and of its chain neighbours.
struct TBarArrays {
    TStationValues Lower{}, Upper{};
};

// Bars ahead of the one drawn whose values are asked for from memory.
constexpr size_t kPrefetchAhead = 4;

// Asks the memory for the Count values of Bar's block from FirstPosition on, a few bars before they are
// read: the blocks of a large frame lie 16 KB apart, too far apart for the processor to foresee.
void PrefetchStations(int32_t Bar, int32_t FirstPosition, int Count)
{
    const double* block = BarResultBlock(Bar);
    if (!block || FirstPosition < 0 || Count < 1 || FirstPosition + Count > BarResultBlockSize)
        return;
    const char* first = reinterpret_cast<const char*>(block + FirstPosition);
    const char* last = reinterpret_cast<const char*>(block + FirstPosition + Count - 1);
    for (const char* p = first; p < last; p += 64)
        __builtin_prefetch(p);
    __builtin_prefetch(last);
}

// The bar and node records bar I of Bars draws from, asked for ahead of their use: first the bar's
// record (ends and roll), a few bars later its nodes (coordinates and pixels).
void PrefetchBarRecords(const std::vector<int32_t>& Bars, size_t I)
{
    if (I + 4 * kPrefetchAhead < Bars.size()) {
        const char* bar = reinterpret_cast<const char*>(BarTable[Bars[I + 4 * kPrefetchAhead]]);
        __builtin_prefetch(bar);
        __builtin_prefetch(bar + offsetof(TBarData, RotationAngle));
        __builtin_prefetch(bar + offsetof(TBarData, RotationAngle) + sizeof(double) - 1);
    }
    if (I + kPrefetchAhead < Bars.size()) {
        const TBarRecord& bar = *BarTable[Bars[I + kPrefetchAhead]];
        for (const int32_t n : {bar.StartNode, bar.EndNode}) {
            const char* node = reinterpret_cast<const char*>(NodeTable[n]);
            __builtin_prefetch(node);
            __builtin_prefetch(node + offsetof(TNodeData, ScreenPoint) + sizeof(TNodeData::ScreenPoint[0]) * 2);
        }
    }
}

// The result row of the moment plot being drawn whose slopes the labels may read (-1: none).
int g_MomentSlopeRow = -1;

// What the labels of the moment diagram Letter ('Y' or 'Z') of bar B at result row Row know between the
// stations, Own being its bounds: of one result the peaks its loads give, or where they are not known its
// slopes dM_y/dx = V_z and dM_z/dx = V_y (an envelope's bounds, which differ, have none), of an envelope
// the peaks its results had between the stations.
void MomentBetweenStationsData(int32_t B, char Letter, int Row, const TBarArrays& Own, TValueLabelData& D)
{
    const int shear = Letter == 'Y' ? 3 : 2;
    const TStationValues lower = SlotArray(B, shear, Row);
    const TStationValues upper = SlotArray(B, shear, Row + 1);
    const bool fromLoads = static_cast<size_t>(B) < ShownPeaksFromLoads.size() &&
                           ShownPeaksFromLoads[static_cast<size_t>(B)] &&
                           static_cast<size_t>(B) < DisplayStretchPeaks.size();
    if (Own.Lower == Own.Upper && lower == upper && !fromLoads) {
        // The shown rows hold the shear of a bar that is not mirrored turned round.
        D.HasSlopes = true;
        D.Slope = BarTable[B]->Mirrored != 0 ? lower : Negated(lower);
    } else if (static_cast<size_t>(B) < DisplayStretchPeaks.size()) {
        D.HasPeaks = true;
        D.Peaks = DisplayStretchPeaks[static_cast<size_t>(B)][static_cast<size_t>(Row / 2)][Letter == 'Y' ? 0 : 1];
    }
}

// The largest magnitude of the moment diagram Letter of bar B between its stations where it passes them,
// as the labels find it; 0 where nothing between passes the stations.
double LargestMomentBetweenStations(int32_t B, char Letter, int Row, const TBarArrays& Own)
{
    TValueLabelData d;
    MomentBetweenStationsData(B, Letter, Row, Own, d);
    double largest = 0;
    if (d.HasSlopes) {
        const double step = BarLength(B) / 10;
        const std::array<bool, 10> pointLoad = PointLoadStretches(B);
        const std::array<double, 10> pointLoadAt = PointLoadPlaces(B);
        for (size_t a = 0; a < 10; ++a) {
            const TSegmentExtreme e =
                SegmentExtreme(Own.Upper[a], d.Slope[a], Own.Upper[a + 1], d.Slope[a + 1], step, pointLoad[a], pointLoadAt[a]);
            if (e.Found)
                largest = std::max(largest, std::fabs(e.Moment));
        }
    }
    // An envelope's peak counts on its own side, above 0 for the upper bound and below for the lower, as
    // the labels take it.
    if (d.HasPeaks)
        for (const TStretchPeaks& peaks : d.Peaks) {
            if (peaks.Upper.Found && peaks.Upper.Moment > 0)
                largest = std::max(largest, peaks.Upper.Moment);
            if (peaks.Lower.Found && peaks.Lower.Moment < 0)
                largest = std::max(largest, -peaks.Lower.Moment);
        }
    return largest;
}

template <typename F, typename P = std::nullptr_t>
void DrawBarsWithLabels(char Letter, const std::vector<int32_t>& Bars, F arrays, char Axis, bool MirrorVertical,
                        P prefetch = nullptr)
{
    for (size_t i = 0; i < Bars.size(); ++i) {
        PrefetchBarRecords(Bars, i);
        if constexpr (!std::is_same_v<P, std::nullptr_t>) {
            if (i + kPrefetchAhead < Bars.size())
                prefetch(Bars[i + kPrefetchAhead]);
        }
        const int32_t b = Bars[i];
        TBarArrays own = arrays(b);
        // N, Vy and Vz of a bar drawn from top to bottom: negated, the lower array on the upper side.
        const bool mirrored = MirrorVertical && BarDrawnDownwards(b);
        if (mirrored)
            own = {Negated(own.Upper), Negated(own.Lower)};
        BeginBarDiagram(b);
        DrawBarDiagramMinSide(b, own.Lower, Axis);
        DrawBarDiagramMaxSide(b, own.Upper, Axis);
        if (ShowValueLabels) {
            // The labels judge the bar's ends by the arrays of its chain neighbours, mirrored alike.
            TValueLabelData d;
            d.Bar = b;
            d.Letter = Letter;
            d.StartNeighbour = FindChainNeighbourAtStart(b, d.StartSameDirection);
            d.EndNeighbour = FindChainNeighbourAtEnd(b, d.EndSameDirection);
            const auto neighbour = [&](int32_t n) {
                if (n == 0)
                    return own;
                const TBarArrays a = arrays(n);
                return mirrored ? TBarArrays{Negated(a.Upper), Negated(a.Lower)} : a;
            };
            const TBarArrays start = neighbour(d.StartNeighbour), end = neighbour(d.EndNeighbour);
            d.Lower = own.Lower;
            d.Upper = own.Upper;
            d.StartLower = start.Lower;
            d.StartUpper = start.Upper;
            d.EndLower = end.Lower;
            d.EndUpper = end.Upper;
            if (g_MomentSlopeRow >= 0 && !mirrored && (Letter == 'Y' || Letter == 'Z'))
                MomentBetweenStationsData(b, Letter, g_MomentSlopeRow, own, d);
            DrawValueLabels(d);
        }
        SetDiagramColour();
    }
}

std::vector<int32_t> BarsWhere(bool (*Take)(int32_t))
{
    std::vector<int32_t> bars;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Visible && BarResultBlock(b) && Take(b))
            bars.push_back(b);
    return bars;
}

bool AnyBar(int32_t)
{
    return true;
}
bool SteelOrTimber(int32_t b)
{
    const int k = MaterialKind(b);
    return k == kSteel || k == kTimber;
}
bool NotConcrete(int32_t b)
{
    return MaterialKind(b) != kConcrete;
}
bool Checkable(int32_t b)
{
    return IsSteelSectionCheckable(BarTable[b]->Section, b) || IsTimberSectionCheckable(BarTable[b]->Section);
}
bool ReinforcedShape(int32_t b)
{
    constexpr int shapes[] = {1, 2, 3, 5, 7, 9, 10, 11};
    return MaterialKind(b) == kConcrete &&
           std::find(std::begin(shapes), std::end(shapes), RecordShape(BarTable[b]->Section)) != std::end(shapes);
}

// The area at station k (mm²) for the percentages of reinforcement.
double StationArea(int32_t Bar, int k)
{
    const TBarRecord& b = *BarTable[Bar];
    if (!b.Tapered)
        return RecordStoredValues(b.Section).A;
    double A = 0, Wy = 0, Wy2 = 0, Wz = 0, Wz2 = 0, IT = 0, Iy = 0, Iz = 0;
    ComputeBarSectionAt(Bar, k, false, A, Wy, Wy2, Wz, Wz2, IT, Iy, Iz);
    return A * 1e6;
}

// Concrete bars that cannot be drawn: the failed-design picture, or "??" for a shape without a rule.
void MarkConcreteBars()
{
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        if (!bar.Visible || MaterialKind(b) != kConcrete)
            continue;
        const TPoint s{NodeTable[bar.StartNode]->ScreenPoint[2][0], NodeTable[bar.StartNode]->ScreenPoint[2][1]};
        const TPoint e{NodeTable[bar.EndNode]->ScreenPoint[2][0], NodeTable[bar.EndNode]->ScreenPoint[2][1]};
        const int32_t x = (s.X + e.X) / 2, y = (s.Y + e.Y) / 2;
        if (!ReinforcedShape(b)) {
            if (DeviceCanvas)
                DeviceCanvas->SetBackgroundMode(TBackgroundMode::Opaque);
            DrawTextCentredBoth(false, x, y, "??", false);
            if (DeviceCanvas)
                DeviceCanvas->SetBackgroundMode(TBackgroundMode::Transparent);
            continue;
        }
        if (BarReinforcementResults().IsBarReinforcementValid(b))
            continue;
        const TRect marker{x - 10, y - 16, x + 11, y + 15};
        if (const auto picture = LoadBitmapNr(kFailedReinforcementBitmap))
            DevDrawBitmap(*picture, marker);
        // The hover text tells what failed, from the bar's design status byte.
        if (ResultMarkers)
            ResultMarkers->AddMarker(marker, bar.RebarState);
    }
}

} // namespace

// ---- block access
double StationValue(int32_t Bar, int32_t Position)
{
    const double* block = BarResultBlock(Bar);
    return block && Position >= 0 && Position < BarResultBlockSize ? block[Position] : 0.0;
}

TStationValues StationArray(int32_t Bar, int32_t FirstPosition)
{
    TStationValues v{};
    const double* block = BarResultBlock(Bar);
    if (!block || FirstPosition < 0 || FirstPosition + 11 > BarResultBlockSize)
        return v;
    for (int k = 0; k < 11; ++k)
        v[k] = block[FirstPosition + k];
    return v;
}

TStationValues SlotArray(int32_t Bar, int Slot, int Row)
{
    return StationArray(Bar, BarResultPosition(SlotQuantity(Slot), Row, 1));
}

bool BarDrawnDownwards(int32_t Bar)
{
    double plan = 0;
    const double slope = BarSlopeAndPlanLength(Bar, plan);
    return std::fabs(std::cos(slope)) < 1e-7 && slope < 0;
}

// ---- the plots
void DrawForcePlot(char Quantity, int16_t ResultSet, char Axis)
{
    const int slot = ForceSlotOf(Quantity);
    const int row = PairRow(ResultSet);
    PlotMax = 0;
    if (slot == 0 || row < 0)
        return;
    const std::vector<int32_t> bars = BarsWhere(AnyBar);
    // The two sets lie one after the other in a bar's block.
    const int32_t first = BarResultPosition(SlotQuantity(slot), row, 1);
    const auto prefetch = [first](int32_t b) { PrefetchStations(b, first, 22); };
    // Reading the maximum takes little time per bar: the values are asked for further ahead.
    for (size_t i = 0; i < bars.size(); ++i) {
        if (i + 4 * kPrefetchAhead < bars.size())
            prefetch(bars[i + 4 * kPrefetchAhead]);
        MaxAbsOfStations(SlotArray(bars[i], slot, row));
        MaxAbsOfStations(SlotArray(bars[i], slot, row + 1));
    }
    ComputePlotScale();
    const auto arrays = [&](int32_t b) { return TBarArrays{SlotArray(b, slot, row), SlotArray(b, slot, row + 1)}; };
    if (DiagramColouring) {
        // The legend's classes reach the largest moment the labels show, which may lie between stations;
        // the diagram keeps the scale of its stations, through which it is drawn.
        if (Quantity == 'Y' || Quantity == 'Z')
            for (const int32_t b : bars)
                PlotMax = std::max(PlotMax, LargestMomentBetweenStations(b, Quantity, row, arrays(b)));
        UpdatePlotMaximum();
    }
    g_MomentSlopeRow = row;
    DrawBarsWithLabels(Quantity, bars, arrays, Axis, slot <= 3, prefetch);
    g_MomentSlopeRow = -1;
    FlushDiagramLines();
    DevSetColor(0x0000FF);
}

void DrawForcePlotSecondOrder(char Quantity, char Axis)
{
    const int q = ForceSlotOf(Quantity);
    PlotMax = 0;
    if (q == 0)
        return;
    const auto sets = [q](int32_t b) {
        std::array<TStationValues, 8> s{};
        for (int m = 1; m <= 8; ++m)
            s[m - 1] = StationArray(b, 825 + 88 * q + 11 * m);
        return s;
    };
    const std::vector<int32_t> bars = BarsWhere(SteelOrTimber);
    for (int32_t b : bars)
        for (const TStationValues& s : sets(b))
            MaxAbsOfStations(s);
    ComputePlotScale();
    if (DiagramColouring)
        UpdatePlotMaximum();
    const auto arrays = [&](int32_t b) {
        TBarArrays a;
        const auto s = sets(b);
        StationwiseMin8(a.Lower, s);
        StationwiseMax8(a.Upper, s);
        return a;
    };
    DrawBarsWithLabels(Quantity, bars, arrays, Axis, q <= 3);
    FlushDiagramLines();
    DevSetColor(0x0000FF);
}

namespace {

// Fibre stresses of the two faces: compression from the lower sets, tension from the upper; the second
// face negated so that the two faces lie on opposite sides of the bar.
void DrawFibrePlot(char Sense, const std::vector<int32_t>& bars, char Letter, char Axis,
                   const std::function<TBarArrays(int32_t)>& fibres)
{
    PlotMax = 0;
    for (int32_t b : bars) {
        const TBarArrays f = fibres(b);
        if (Sense == 'D') {
            MinOfStations(f.Lower);
            MinOfStations(f.Upper);
        } else {
            MaxOfStations(f.Lower);
            MaxOfStations(f.Upper);
        }
    }
    PlotMax = std::fabs(PlotMax / kStressPerKiloPascal);
    ComputePlotScale();
    if (DiagramColouring)
        UpdatePlotMaximum();
    const auto arrays = [&](int32_t b) {
        const TBarArrays f = fibres(b);
        const double k = 1 / kStressPerKiloPascal;
        if (Sense == 'D')
            return TBarArrays{Times(f.Lower, k), Times(f.Upper, -k)};
        return TBarArrays{Times(f.Lower, -k), Times(f.Upper, k)};
    };
    DrawBarsWithLabels(Letter, bars, arrays, Axis, false);
    FlushDiagramLines();
    DevSetColor(0x0000FF);
}

} // namespace

void DrawStressPlot(char Sense, char Plane, int16_t ResultSet, char Axis)
{
    const int row = PairRow(ResultSet);
    PlotMax = 0;
    if (row < 0)
        return;
    const int first = Plane == 'B' ? 7 : 9, second = Plane == 'B' ? 10 : 8;
    // Compression reads the lower sets of both fibres, tension the upper.
    const int r = Sense == 'D' ? row : row + 1;
    DrawFibrePlot(Sense, BarsWhere(NotConcrete), Plane, Axis, [=](int32_t b) {
        return TBarArrays{SlotArray(b, first, r), SlotArray(b, second, r)};
    });
}

void DrawStressPlotSecondOrder(char Sense, char Plane, char Axis)
{
    // The eight second-order fibre arrays: plane B compression 1 and 7, tension 2 and 8; plane L
    // compression 5 and 3, tension 6 and 4.
    int j1 = 0, j2 = 0;
    if (Plane == 'B') {
        j1 = Sense == 'D' ? 1 : 2;
        j2 = Sense == 'D' ? 7 : 8;
    } else {
        j1 = Sense == 'D' ? 5 : 6;
        j2 = Sense == 'D' ? 3 : 4;
    }
    DrawFibrePlot(Sense, BarsWhere(SteelOrTimber), Plane, Axis, [=](int32_t b) {
        return TBarArrays{StationArray(b, 1528 + 11 * j1 + 1), StationArray(b, 1528 + 11 * j2 + 1)};
    });
}

void DrawCheckRatioPlot(int Which)
{
    PlotMax = 0;
    const std::vector<int32_t> bars = BarsWhere(Checkable);
    const auto ratios = [Which](int32_t b) { return StationArray(b, 648 + 11 * Which + 1); };
    for (int32_t b : bars)
        MaxAbsOfStations(Times(ratios(b), 100));
    ComputePlotScale();
    if (DiagramColouring)
        UpdatePlotMaximum();
    for (int32_t b : bars) {
        // Ratios are drawn along local z of the bar without its roll.
        TBarRecord& bar = *BarTable[b];
        const double roll = bar.RotationAngle;
        const std::array<double, 3> point = LoadPacked(bar, &TBarData::OrientationPoint);
        bar.RotationAngle = 0;
        BeginBarDiagram(b);
        bar.RotationAngle = roll;
        StorePacked(bar, &TBarData::OrientationPoint, point);
        const bool down = BarDrawnDownwards(b);
        const double sense = down ? 100 : -100;
        const TStationValues v = Times(ratios(b), sense);
        if (down)
            DrawBarDiagramMaxSide(b, v, 'Z');
        else
            DrawBarDiagramMinSide(b, v, 'Z');
        if (ShowValueLabels) {
            // A beam of several bars labels each joint once, with the larger ratio of its two ends, as the
            // force diagrams do: two labels at one joint would be drawn over each other, the later one
            // hiding the other. A neighbour's ratios are taken on this bar's side (a utilisation has no
            // direction); a neighbour that is not checked has no ratios and leaves the end to this bar.
            TValueLabelData d;
            d.Bar = b;
            d.Letter = 'S';
            d.Lower = d.Upper = v;
            const auto neighbour = [&](int32_t& n, bool& same) {
                if (n != 0 && !(BarResultBlock(n) && Checkable(n)))
                    n = 0;
                if (n == 0)
                    same = false;
                return n == 0 ? v : Times(ratios(n), sense);
            };
            d.StartNeighbour = FindChainNeighbourAtStart(b, d.StartSameDirection);
            d.EndNeighbour = FindChainNeighbourAtEnd(b, d.EndSameDirection);
            d.StartLower = d.StartUpper = neighbour(d.StartNeighbour, d.StartSameDirection);
            d.EndLower = d.EndUpper = neighbour(d.EndNeighbour, d.EndSameDirection);
            DrawValueLabels(d);
        }
        SetDiagramColour();
    }
    FlushDiagramLines();
    DevSetColor(0x0000FF);
}

namespace {

// Reinforcement of the two faces of one axis in both passes: the first-pass arrays thin, the final ones
// heavy with labels. Shear reinforcement hands minus its magnitude to both sides.
void DrawReinforcementPasses(char Axis, bool PercentMode, bool Shear)
{
    const int d = Axis == 'Y' ? 1 : 2;
    const int f1 = Axis == 'Z' ? 1 : 2, f2 = Axis == 'Z' ? 4 : 3;
    const std::vector<int32_t> bars = BarsWhere(ReinforcedShape);
    const auto value = [&](int32_t b, int position, int k) {
        const double v = StationValue(b, position + k);
        return PercentMode ? v * 100 / std::max(StationArea(b, k), 1e-12) : v;
    };
    const auto array = [&](int32_t b, int firstPosition) {
        TStationValues v{};
        for (int k = 1; k <= 11; ++k)
            v[k - 1] = value(b, firstPosition, k);
        return v;
    };
    const auto faces = [&](int32_t b, int base) -> TBarArrays {
        if (Shear) {
            const int arrayNr = base == 648 ? d + 2 : d;
            TStationValues v = array(b, 780 + 11 * arrayNr);
            for (double& x : v)
                x = -std::fabs(x);
            return {v, v};
        }
        return {Negated(array(b, base + 11 * f1)), array(b, base + 11 * f2)};
    };
    PlotMax = 0;
    for (int32_t b : bars) {
        if (Shear) {
            MaxOfStations(Negated(faces(b, 714).Lower));
        } else {
            MaxOfStations(array(b, 714 + 11 * f1));
            MaxOfStations(array(b, 714 + 11 * f2));
        }
    }
    PlotMax = std::fabs(PlotMax);
    ComputePlotScale();
    if (DiagramColouring)
        UpdatePlotMaximum();
    ThinLines = true;
    for (int32_t b : bars) {
        const TBarArrays a = faces(b, 648);
        BeginBarDiagram(b);
        DrawBarDiagramMinSide(b, a.Lower, Axis);
        DrawBarDiagramMaxSide(b, a.Upper, Axis);
    }
    ThinLines = false;
    if (Shear) {
        // A failed shear design shows at its stations.
        for (int32_t b : bars) {
            for (int k = 1; k <= 11; ++k)
                StationMarks[k - 1] = StationValue(b, 780 + 11 * d + k) < kFailedShear;
            DrawBarsWithLabels(
                Axis, {b}, [&](int32_t bb) { return faces(bb, 714); }, Axis, false);
            StationMarks.fill(false);
        }
    } else {
        DrawBarsWithLabels(
            Axis, bars, [&](int32_t b) { return faces(b, 714); }, Axis, false);
    }
    FlushDiagramLines();
    MarkConcreteBars();
    FlushDiagramLines();
    DevSetColor(0x0000FF);
}

} // namespace

void DrawReinforcementPlot(char Axis, bool PercentMode)
{
    DrawReinforcementPasses(Axis, PercentMode, false);
}

void DrawShearReinforcementPlot(char Axis, bool PercentMode)
{
    DrawReinforcementPasses(Axis, PercentMode, true);
}

// ---- one bar's diagram

std::array<bool, 11> StationMarks{};

namespace {

// The bar's local-to-world matrix (origin at 0) of the bar being drawn, for BarLocalToWorld: set by
// BeginBarDiagram where the projection is not affine (the affine drawing places points by the plane
// vectors of the local axes instead).
TMatrix4 DiagramBarTransform;

// Station k (1..11) of the bar from S to E.
TVector3 StationBetween(const TNodeRecord& S, const TNodeRecord& E, int k)
{
    const double t = (k - 1) / 10.0;
    return {S.X + t * (E.X - S.X), S.Y + t * (E.Y - S.Y), S.Z + t * (E.Z - S.Z)};
}

// The bar being drawn: its axis points and, with an affine projection, the plane vectors of its local
// axes, so that a diagram point is its axis point plus the ordinate times that vector.
struct TBarScratch {
    int32_t Bar = 0;
    bool Affine = false;
    // With an affine projection: the bar's axis points and local axes as placed (g_Placed).
    const std::array<TDiagramPoint, 11>* Axis = nullptr;
    const TPoint2D* Local = nullptr;
    // The pixels of the bar's end nodes in view 3.
    TPoint Start{}, End{};
    // The points of the side being drawn, kept here so that each side fills them without clearing them.
    std::array<TDiagramPoint, 11> Side, SideAxis;
    // What the affine Side was placed from: one load case gives both sides the same values.
    bool SideValid = false;
    char SideAxisLetter = 0;
    double SideScale = 0;
    TStationValues SideValues{};
} g_Bar;

} // namespace

namespace {

// The local axes of the bars drawn, by bar number, with the ends and roll they were computed from: a
// redraw reuses them while those stay the same (compared bit for bit), and computes them again otherwise.
struct TBarFrame {
    std::array<double, 7> From{};
    bool Valid = false;
    TMatrix4 Transform;
};
std::vector<TBarFrame> g_Frames;

const TMatrix4& BarFrame(int32_t Bar)
{
    const TBarRecord& bar = *BarTable[Bar];
    const TNodeRecord& s = *NodeTable[bar.StartNode];
    const TNodeRecord& e = *NodeTable[bar.EndNode];
    const std::array<double, 7> from{s.X, s.Y, s.Z, e.X, e.Y, e.Z, bar.RotationAngle};
    if (static_cast<size_t>(Bar) >= g_Frames.size())
        g_Frames.resize(static_cast<size_t>(std::max(Bar, BarCount)) + 1);
    TBarFrame& f = g_Frames[static_cast<size_t>(Bar)];
    if (!f.Valid || std::memcmp(f.From.data(), from.data(), sizeof from) != 0) {
        f.Transform = BarTransform(Bar, {0, 0, 0});
        f.From = from;
        f.Valid = true;
    }
    return f.Transform;
}

// The stations of the bars drawn placed by the affine projection, by bar number, with the ends and roll
// and the projection they were placed from: the frame's stations and local axes depend on those alone, so a
// redraw in the same view of the same bars reuses them, and places them again once an end, the roll or the
// view has changed (ends and roll compared bit for bit).
struct TPlacedBar {
    std::array<double, 7> From{};
    uint64_t Projection = 0; // the projection's generation; 0: not placed
    std::array<TDiagramPoint, 11> Axis;
    TPoint2D Local[3];
};
std::vector<TPlacedBar> g_Placed;

} // namespace

void BeginBarDiagram(int32_t Bar)
{
    const TBarRecord& bar = *BarTable[Bar];
    const TNodeRecord& start = *NodeTable[bar.StartNode];
    const TNodeRecord& end = *NodeTable[bar.EndNode];
    g_Bar.Bar = Bar;
    g_Bar.SideValid = false;
    g_Bar.Start = {start.ScreenPoint[2][0], start.ScreenPoint[2][1]};
    g_Bar.End = {end.ScreenPoint[2][0], end.ScreenPoint[2][1]};
    g_Bar.Affine = DiagramProjectionAffine();
    if (!g_Bar.Affine) {
        DiagramBarTransform = BarFrame(Bar);
        g_Bar.Axis = nullptr;
        g_Bar.Local = nullptr;
        return;
    }
    const std::array<double, 7> from{start.X, start.Y, start.Z, end.X, end.Y, end.Z, bar.RotationAngle};
    if (static_cast<size_t>(Bar) >= g_Placed.size())
        g_Placed.resize(static_cast<size_t>(std::max(Bar, BarCount)) + 1);
    TPlacedBar& p = g_Placed[static_cast<size_t>(Bar)];
    const uint64_t projection = AffineDiagramProjection.Generation;
    if (p.Projection != projection || std::memcmp(p.From.data(), from.data(), sizeof from) != 0) {
        DiagramBarTransform = BarFrame(Bar);
        for (int k = 1; k <= 11; ++k)
            p.Axis[k - 1] = ProjectDiagramPoint(StationBetween(start, end, k));
        const TMatrix4& m = DiagramBarTransform;
        for (int i = 0; i < 3; ++i)
            p.Local[i] = DiagramPlaneVector({m(1, i + 1), m(2, i + 1), m(3, i + 1)});
        p.From = from;
        p.Projection = projection;
    }
    // g_Placed grows only here, so the pointers hold while the bar is drawn.
    g_Bar.Axis = &p.Axis;
    g_Bar.Local = p.Local;
}

TVector3 BarLocalToWorld(const TVector3& Local, const TVector3& Station)
{
    const TMatrix4& m = DiagramBarTransform;
    return {m(1, 1) * Local.x + m(1, 2) * Local.y + m(1, 3) * Local.z + Station.x,
            m(2, 1) * Local.x + m(2, 2) * Local.y + m(2, 3) * Local.z + Station.y,
            m(3, 1) * Local.x + m(3, 2) * Local.y + m(3, 3) * Local.z + Station.z};
}

TVector3 StationPoint(int32_t Bar, int k)
{
    return StationBetween(*NodeTable[BarTable[Bar]->StartNode], *NodeTable[BarTable[Bar]->EndNode], k);
}

TPoint NodePixel3(int32_t Node)
{
    return {NodeTable[Node]->ScreenPoint[2][0], NodeTable[Node]->ScreenPoint[2][1]};
}

namespace {

int HeavyWidth()
{
    return ThinLines ? 1 : 2;
}

void SetWidth(int w)
{
    DiagramPenWidth(w);
}

void LineOrColoured(const TDiagramPoint& from, const TDiagramPoint& to, double v1, double v2)
{
    if (DiagramColouring) {
        DrawColouredSegment(from.Plane, to.Plane, v1, v2);
        SetDiagramPenColour();
        return;
    }
    DiagramLineTo(to.Pixel.X, to.Pixel.Y);
}

void AxisLine(const TDiagramPoint& d, const TDiagramPoint& axis)
{
    DiagramLineTo(axis.Pixel.X, axis.Pixel.Y);
    DiagramMoveTo(d.Pixel.X, d.Pixel.Y);
}

} // namespace

namespace {

// DrawDiagramSide for a bar whose end nodes lie on pixels Start and End.
void DrawDiagramSideBetween(TPoint start, TPoint end, const TStationValues& Values,
                            const std::array<TDiagramPoint, 11>& D, const std::array<TDiagramPoint, 11>& S, int Sign,
                            bool AlwaysClose)
{
    // A displacement diagram (the one drawn closing on its nodes) counts zero with the positive side: its
    // upper side draws a stretch that does not move heavy on the axis, where a force diagram draws none.
    const bool zeroOnUpperSide = AlwaysClose && Sign > 0;
    const auto unfavourable = [Sign, zeroOnUpperSide](double v) { return zeroOnUpperSide ? v >= 0 : Sign * v > 0; };
    SetDiagramPenColour();
    SetWidth(1);
    DiagramMoveTo(start.X, start.Y);
    if (unfavourable(Values[0]) || ShowFavourable || AlwaysClose)
        DiagramLineTo(D[0].Pixel.X, D[0].Pixel.Y);
    else
        DiagramMoveTo(D[0].Pixel.X, D[0].Pixel.Y);
    SetWidth(unfavourable(Values[0]) ? HeavyWidth() : 1);
    const auto markStation = [&](int i, TColor colour, int width) {
        if (!StationMarks[i])
            return;
        SetWidth(width);
        DiagramPenColour(colour);
        AxisLine(D[i], S[i]);
        SetWidth(HeavyWidth());
        SetDiagramPenColour();
    };
    markStation(0, 0x0000FF, 3);
    bool previousLight = !unfavourable(Values[0]);
    for (int i = 1; i < 11; ++i) {
        const double c = Values[i - 1], g = Values[i];
        const bool uc = unfavourable(c), ug = unfavourable(g);
        if (!uc && !ug) {
            SetWidth(1);
            if (ShowFavourable)
                LineOrColoured(D[i - 1], D[i], std::fabs(c), std::fabs(g));
            else
                DiagramMoveTo(D[i].Pixel.X, D[i].Pixel.Y);
            previousLight = true;
            continue;
        }
        if (uc && ug) {
            SetWidth(HeavyWidth());
            LineOrColoured(D[i - 1], D[i], std::fabs(c), std::fabs(g));
            if (Hatching) {
                SetWidth(1);
                SetDiagramPenColour();
                AxisLine(D[i], S[i]);
                SetWidth(HeavyWidth());
            }
            markStation(i, 0x0000FF, 3);
            previousLight = false;
            continue;
        }
        // The sign changes: split at the zero point on the bar axis.
        const double f = std::fabs(c) / (std::fabs(c) + std::fabs(g));
        TDiagramPoint Z;
        Z.Plane = {S[i - 1].Plane.x + f * (S[i].Plane.x - S[i - 1].Plane.x),
                   S[i - 1].Plane.y + f * (S[i].Plane.y - S[i - 1].Plane.y)};
        Z.Pixel = DiagramPixel(Z.Plane);
        if (previousLight && !ShowFavourable)
            DiagramMoveTo(Z.Pixel.X, Z.Pixel.Y);
        else
            LineOrColoured(D[i - 1], Z, std::fabs(c), 0.0);
        if (ug) {
            SetWidth(HeavyWidth());
            LineOrColoured(Z, D[i], 0.0, std::fabs(g));
            if (Hatching) {
                SetWidth(1);
                SetDiagramPenColour();
                AxisLine(D[i], S[i]);
                SetWidth(HeavyWidth());
            }
            if (StationMarks[i]) {
                SetWidth(1);
                DiagramPenColour(clBlack);
                AxisLine(D[i], S[i]);
                SetWidth(HeavyWidth());
                SetDiagramPenColour();
            }
            previousLight = false;
        } else {
            SetWidth(1);
            if (ShowFavourable)
                LineOrColoured(Z, D[i], 0.0, std::fabs(g));
            else
                DiagramMoveTo(D[i].Pixel.X, D[i].Pixel.Y);
            previousLight = true;
        }
    }
    SetWidth(1);
    SetDiagramPenColour();
    if (unfavourable(Values[10]) || ShowFavourable || AlwaysClose)
        DiagramLineTo(end.X, end.Y);
}

} // namespace

// One side of a diagram: Sign -1 for the lower envelope (heavy where negative), +1 for the upper (heavy
// where positive). D and S are the diagram and the axis points of the 11 stations.
void DrawDiagramSide(int32_t Bar, const TStationValues& Values, const std::array<TDiagramPoint, 11>& D,
                     const std::array<TDiagramPoint, 11>& S, int Sign, bool AlwaysClose)
{
    DrawDiagramSideBetween(NodePixel3(BarTable[Bar]->StartNode), NodePixel3(BarTable[Bar]->EndNode), Values, D, S,
                           Sign, AlwaysClose);
}

namespace {

// The diagram and axis points of one side; the axis points are the bar's own when it was begun with an
// affine projection.
void DrawBarDiagramSide(int32_t Bar, const TStationValues& Values, char Axis, int Sign)
{
    std::array<TDiagramPoint, 11>& D = g_Bar.Side;
    std::array<TDiagramPoint, 11>& S = g_Bar.SideAxis;
    const std::array<TDiagramPoint, 11>* axis = &S;
    const bool begun = g_Bar.Bar == Bar && g_Bar.Affine && DiagramProjectionAffine();
    if (begun) {
        axis = g_Bar.Axis;
        const bool same = g_Bar.SideValid && g_Bar.SideAxisLetter == Axis && g_Bar.SideScale == PlotScale &&
                          std::memcmp(g_Bar.SideValues.data(), Values.data(), sizeof Values) == 0;
        if (!same) {
            const TPoint2D& l = g_Bar.Local[Axis == 'X' ? 0 : Axis == 'Y' ? 1 : 2];
            for (int k = 0; k < 11; ++k) {
                const double o = -Values[k] * PlotScale;
                D[k].Plane = {(*axis)[k].Plane.x + o * l.x, (*axis)[k].Plane.y + o * l.y};
                D[k].Pixel = DiagramPixel(D[k].Plane);
            }
            g_Bar.SideValid = true;
            g_Bar.SideAxisLetter = Axis;
            g_Bar.SideScale = PlotScale;
            g_Bar.SideValues = Values;
        }
    } else {
        g_Bar.SideValid = false;
        for (int k = 1; k <= 11; ++k) {
            const TVector3 station = StationPoint(Bar, k);
            const double o = -Values[k - 1] * PlotScale;
            const TVector3 local{Axis == 'X' ? o : 0, Axis == 'Y' ? o : 0, Axis == 'Z' ? o : 0};
            D[k - 1] = ProjectDiagramPoint(BarLocalToWorld(local, station));
            S[k - 1] = ProjectDiagramPoint(station);
        }
    }
    TDiagramPixels& px = DiagramPixels[Sign < 0 ? 0 : 1];
    for (int i = 0; i < 11; ++i) {
        px.Diagram[i] = D[i].Pixel;
        px.Axis[i] = (*axis)[i].Pixel;
    }
    // The end pixels read when the bar was begun.
    if (begun)
        DrawDiagramSideBetween(g_Bar.Start, g_Bar.End, Values, D, *axis, Sign, false);
    else
        DrawDiagramSide(Bar, Values, D, *axis, Sign);
}

} // namespace

void DrawBarDiagramMinSide(int32_t Bar, const TStationValues& Values, char Axis)
{
    DrawBarDiagramSide(Bar, Values, Axis, -1);
}

void DrawBarDiagramMaxSide(int32_t Bar, const TStationValues& Values, char Axis)
{
    DrawBarDiagramSide(Bar, Values, Axis, +1);
}

} // namespace veltrik
