// Displacement diagrams (one global component of every bar as a displaced copy of the bar) and the
// deflected shape (all three components at once).

#include <algorithm>
#include <cmath>

#include "analysis/ResultWorkArrays.h"
#include "analysis/StationCurve.h"
#include "base/DrawingDevice.h"
#include "design/RelativeDeflection.h"
#include "model/BarGeometry.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "views/ResultDiagramParts.h"
#include "views/ResultDiagrams.h"
#include "views/ViewProjection.h"

namespace veltrik {

namespace {

// Displacements smaller than this are no displacement at all.
constexpr double kNoDisplacement = 1e-100;
constexpr double kUnorderedPair = 1e-10;

int DirectionOf(char Letter)
{
    return Letter == 'X' ? 1 : Letter == 'Y' ? 2 : Letter == 'Z' ? 3 : 0;
}

// Direction q (1..3) of set m (1..6).
TStationValues Displacements(int32_t Bar, int q, int m)
{
    return StationArray(Bar, BarResultPosition(static_cast<TBarResultQuantity>(brqDisplacement1 + q - 1), m - 1, 1));
}

TStationValues RelativeDeflections(int32_t Bar, int Set, int Direction)
{
    TStationValues v{};
    for (int k = 1; k <= 11; ++k)
    {
        // A station without a relative deflection (no held end) is drawn on the bar.
        const TRelativeDeflection r = BarRelativeDeflection(Bar, Set, k, Direction);
        v[k - 1] = r.Applicable ? r.Value : 0.0;
    }
    return v;
}

bool SteelOrTimberBar(int32_t b)
{
    const int kind = byteimage::Get<int16_t>(BarTable[b]->Section.Bytes,
                                             TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind);
    return kind == 1 || kind == 3;
}

void DrawDisplacementSide(int32_t Bar, const TStationValues& Values, char Letter, int Sign)
{
    const int q = DirectionOf(Letter);
    std::array<TDiagramPoint, 11> D, S;
    for (int k = 1; k <= 11; ++k) {
        const TVector3 station = StationPoint(Bar, k);
        TVector3 displaced = station;
        const double shift = Values[k - 1] * PlotScale;
        (q == 1 ? displaced.x : q == 2 ? displaced.y : displaced.z) += shift;
        D[k - 1] = ProjectDiagramPoint(displaced);
        S[k - 1] = ProjectDiagramPoint(station);
    }
    TDiagramPixels& px = DiagramPixels[Sign < 0 ? 0 : 1];
    for (int i = 0; i < 11; ++i) {
        px.Diagram[i] = D[i].Pixel;
        px.Axis[i] = S[i].Pixel;
    }
    // The lines from the nodes to the first and last displaced points are always drawn: a supported end
    // shows the diagram closing on its node.
    DrawDiagramSide(Bar, Values, D, S, Sign, true);
}

} // namespace

void DrawDisplacementMinSide(int32_t Bar, const TStationValues& Values, char Letter)
{
    DrawDisplacementSide(Bar, Values, Letter, -1);
}

void DrawDisplacementMaxSide(int32_t Bar, const TStationValues& Values, char Letter)
{
    DrawDisplacementSide(Bar, Values, Letter, +1);
}

void DrawDeflectedBar3D(int32_t Bar, const TStationValues& DX, const TStationValues& DY, const TStationValues& DZ)
{
    const auto clean = [](double v) { return std::fabs(v) < kNoDisplacement ? 0.0 : v; };
    SetDiagramColour();
    std::array<TDiagramPoint, 11> D, S;
    std::array<double, 11> r{};
    for (int k = 1; k <= 11; ++k) {
        const double dx = clean(DX[k - 1]), dy = clean(DY[k - 1]), dz = clean(DZ[k - 1]);
        const TVector3 station = StationPoint(Bar, k);
        D[k - 1] =
            ProjectDiagramPoint({station.x + PlotScale * dx, station.y + PlotScale * dy, station.z + PlotScale * dz});
        S[k - 1] = ProjectDiagramPoint(station);
        r[k - 1] = std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    const TPoint start = NodePixel3(BarTable[Bar]->StartNode), end = NodePixel3(BarTable[Bar]->EndNode);
    DiagramMoveTo(start.X, start.Y);
    DiagramLineTo(D[0].Pixel.X, D[0].Pixel.Y);
    const int heavy = ThinLines ? 1 : 2;
    for (int i = 1; i < 11; ++i) {
        DiagramPenWidth(heavy);
        if (DiagramColouring) {
            DrawColouredSegment(D[i - 1].Plane, D[i].Plane, r[i - 1], r[i]);
            SetDiagramColour();
        } else {
            DiagramLineTo(D[i].Pixel.X, D[i].Pixel.Y);
        }
        if (Hatching) {
            DiagramPenWidth(1);
            SetDiagramColour();
            DiagramLineTo(S[i].Pixel.X, S[i].Pixel.Y);
            DiagramMoveTo(D[i].Pixel.X, D[i].Pixel.Y);
        }
        DiagramMoveTo(D[i].Pixel.X, D[i].Pixel.Y);
    }
    DiagramPenWidth(1);
    SetDiagramColour();
    DiagramLineTo(end.X, end.Y);
}

void OrderStationPairs(TStationValues& Lower, TStationValues& Upper)
{
    for (size_t k = 0; k < Lower.size(); ++k)
        if (Lower[k] - Upper[k] > kUnorderedPair)
            std::swap(Lower[k], Upper[k]);
}

void DrawDisplacementPlot(char Letter, int16_t /*ResultSet*/, int16_t Order, bool RelativeMode)
{
    const bool all = Letter == 'A';
    const bool relative = RelativeMode && !all;
    const int q = DirectionOf(Letter);
    std::vector<int32_t> bars;
    for (int32_t b = 1; b <= BarCount; ++b)
        if (BarTable[b]->Visible && BarResultBlock(b) && (Order == 1 || SteelOrTimberBar(b)))
            bars.push_back(b);
    PlotMax = 0;
    double least = 0, greatest = 0;
    for (int32_t b : bars)
        for (int m = 1; m <= 2; ++m) {
            if (all) {
                const TStationValues x = Displacements(b, 1, m), y = Displacements(b, 2, m), z = Displacements(b, 3, m);
                for (int k = 0; k < 11; ++k)
                    PlotMax = std::max(PlotMax, std::sqrt(x[k] * x[k] + y[k] * y[k] + z[k] * z[k]));
            } else {
                const TStationValues v = Displacements(b, q, m);
                MaxAbsOfStations(v);
                for (double x : v) {
                    least = std::min(least, x);
                    greatest = std::max(greatest, x);
                }
            }
        }
    // Every value on the negative side: the legend's sizes are written as the values they stand for.
    PlotLegendSign = !all && !relative && greatest <= 0 && least < 0 ? -1 : 1;
    if (relative) {
        PlotMax = 0;
        for (int32_t b : bars)
            for (int m = 1; m <= 2; ++m)
                PlotMax = std::max(PlotMax, MaxBarRelativeDeflection(b, m, q));
    }
    ComputePlotScale();
    if (DiagramColouring) {
        // The legend's classes reach the largest displacement the labels show, which may lie between
        // stations (a mode labelled 101 at its crest between stations of 100); the diagram keeps the scale
        // of its stations, through which it is drawn.
        if (!all && !relative && ShownRowsFollowOneLine())
            for (int32_t b : bars) {
                const double step = BarLength(b) / 10;
                for (int m = 1; m <= 2; ++m) {
                    const TStationValues v = Displacements(b, q, m);
                    for (int a = 1; a <= 10; ++a) {
                        const TStretchPeaks p = CurveStretchPeaks(v, a, step);
                        for (const TStretchPeak& peak : {p.Lower, p.Upper})
                            if (peak.Found)
                                PlotMax = std::max(PlotMax, std::fabs(peak.Moment));
                    }
                }
            }
        UpdatePlotMaximum();
    }
    const auto arrays = [&](int32_t b, TStationValues& lower, TStationValues& upper) {
        if (relative) {
            lower = RelativeDeflections(b, 1, q);
            upper = RelativeDeflections(b, 2, q);
            OrderStationPairs(lower, upper);
        } else {
            lower = Displacements(b, q, 1);
            upper = Displacements(b, q, 2);
        }
    };
    for (int32_t b : bars) {
        if (all) {
            // An envelope takes X from the lower set, Y and Z from the upper.
            DrawDeflectedBar3D(b, Displacements(b, 1, 1), Displacements(b, 2, 2), Displacements(b, 3, 2));
            continue;
        }
        TValueLabelData d;
        d.Bar = b;
        d.Letter = Letter;
        d.Displacement = true;
        d.RelativeMode = relative;
        arrays(b, d.Lower, d.Upper);
        d.StartNeighbour = FindChainNeighbourAtStart(b, d.StartSameDirection);
        d.EndNeighbour = FindChainNeighbourAtEnd(b, d.EndSameDirection);
        if (d.StartNeighbour)
            arrays(d.StartNeighbour, d.StartLower, d.StartUpper);
        else
            d.StartLower = d.Lower, d.StartUpper = d.Upper;
        if (d.EndNeighbour)
            arrays(d.EndNeighbour, d.EndLower, d.EndUpper);
        else
            d.EndLower = d.Lower, d.EndUpper = d.Upper;
        DrawDisplacementMinSide(b, d.Lower, Letter);
        DrawDisplacementMaxSide(b, d.Upper, Letter);
        if (ShowValueLabels) {
            // The deflection line peaks between two stations as often as at one: its labels stand at the peak.
            d.HasPeaks = ShownRowsFollowOneLine();
            const double step = BarLength(b) / 10;
            for (int a = 1; a <= 10; ++a) {
                TStretchPeaks& p = d.Peaks[static_cast<size_t>(a - 1)];
                p.Lower = CurveStretchPeaks(d.Lower, a, step).Lower;
                p.Upper = CurveStretchPeaks(d.Upper, a, step).Upper;
            }
            DrawValueLabels(d);
        }
        SetDiagramColour();
    }
    FlushDiagramLines();
    DevSetColor(0x0000FF);
}

} // namespace veltrik
