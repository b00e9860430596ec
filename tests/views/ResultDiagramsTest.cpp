#include "views/ResultDiagrams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "ViewFixture.h"
#include "views/LoadSymbols.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/PlotColours.h"
#include "model/ShownResults.h"
#include "model/TPlotOptions.h"

namespace veltrik::test {
namespace {

// The results view as a front view at 0.01 m per pixel with the plane origin at pixel (100, 300).
class ResultDiagramsTest : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ModelViewState.MaxDisplacementPoints = 40;
        ModelViewState.MaxReactionPoints = 20;
        PlotOptions = TPlotOptions{};
        ResetPlotColours();
        RegisterLoadAndResultPictures();
        DiagramColouring = false;
    }
    void TearDown() override
    {
        FreeResultWorkArrays();
        ResultsAvailable = false;
        MemberChecksDone = false;
        ShownResultKind = 0;
        PlotOptions = TPlotOptions{};
        DiagramColouring = false;
        ViewFixture::TearDown();
    }
    void Project() { PlaneView(3, 3, 0.01, {100, 300}); }
    static void SetEntry(int32_t kind, int16_t set, int16_t labels, int16_t favourable, int16_t colourMode,
                         double ownMax = 0)
    {
        const int o = PlotSlotOffset(kind);
        PlotOptions.SetW(o + 0, set);
        PlotOptions.SetW(o + 2, 1);
        PlotOptions.SetW(o + 4, labels);
        PlotOptions.SetW(o + 6, favourable);
        PlotOptions.SetW(o + 8, colourMode);
        std::memcpy(PlotOptions.Bytes.data() + o + 12, &ownMax, sizeof ownMax);
    }
    // Quantity Q of bar B, the same values in all six sets.
    static void Fill(int32_t B, TBarResultQuantity Q, const TStationValues& v)
    {
        double* block = BarResultBlock(B);
        for (int r = 0; r < 6; ++r)
            for (int k = 1; k <= 11; ++k)
                block[BarResultPosition(Q, r, k)] = v[k - 1];
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut)
                out.push_back(c.Text);
        return out;
    }
    struct TLine {
        TPoint From, To;
        int Width;
        TColor Colour;
    };
    std::vector<TLine> Lines() const
    {
        std::vector<TLine> out;
        TPoint pos{};
        int width = 1;
        TColor colour = 0;
        for (const TCanvasCall& c : Canvas.Calls) {
            if (c.Kind == TCanvasCall::SetPenWidth)
                width = static_cast<int>(c.Args[0]);
            if (c.Kind == TCanvasCall::SetPenColor)
                colour = static_cast<TColor>(c.Args[0]);
            if (c.Kind == TCanvasCall::MoveTo)
                pos = {static_cast<int32_t>(c.Args[0]), static_cast<int32_t>(c.Args[1])};
            if (c.Kind == TCanvasCall::LineTo) {
                const TPoint to{static_cast<int32_t>(c.Args[0]), static_cast<int32_t>(c.Args[1])};
                out.push_back({pos, to, width, colour});
                pos = to;
            }
            // The diagrams reach the device as polylines of one width and colour.
            if (c.Kind == TCanvasCall::Polyline)
                for (size_t i = 1; i < c.Points.size(); ++i)
                    out.push_back({c.Points[i - 1], c.Points[i], width, colour});
        }
        return out;
    }
};

TEST_F(ResultDiagramsTest, PlotScaleFitsTheLargestValueToTheDiagramPixels)
{
    AddNode(0, 0, 0);
    AddNode(8, 0, 0);
    Project(); // the nodes at pixels 100 and 900 on row 300
    PlotMax = 20;
    ComputePlotScale();
    // By hand: margin Round(max(760 / 1024 x 40, 560 / 768 x 40)) = Round(29.69) = 30; inset
    // max(30, 20) + 3 x 18 = 84 on each side of 800 x 600: 632 x 432. rx = 632 / (900 + 1 - 100),
    // ry = 432 / 1, fit scale 0.01 / rx; PlotScale = 40 x fit scale / 20.
    const double rx = 632.0 / 801.0;
    EXPECT_NEAR(PlotScale, 40 * (0.01 / rx) / 20, 1e-12);

    // Colouring keeps 90 pixels for the legend: 542 wide.
    DiagramColouring = true;
    ComputePlotScale();
    EXPECT_NEAR(PlotScale, 40 * (0.01 / (542.0 / 801.0)) / 20, 1e-12);
    EXPECT_EQ(PlotRoomShare, 1.0) << "the whole room";

    // A narrow window (windows tiled side by side) gives the room round the structure a third of its width at
    // each side: 240 less the legend's 90 is 150, an inset of 50 of the 83 wanted (margin Round(max(200 / 1024
    // x 40, 560 / 768 x 40)) = 29; max(29, 20) + 3 x 18 = 83), a room of 50 x 500; the diagrams shrink to
    // 50/83 of their pixels with the room they get.
    const TRect wide = WindowRects[3];
    WindowRects[3] = {0, 0, 240, 600};
    ComputePlotScale();
    EXPECT_NEAR(PlotRoomShare, 50.0 / 83.0, 1e-12);
    EXPECT_NEAR(PlotScale, 40 * (50.0 / 83.0) * (0.01 / (50.0 / 801.0)) / 20, 1e-12);
    WindowRects[3] = wide;
    DiagramColouring = false;

    // A structure without nodes scales as if it spanned -5 to 20 m: the fit of the plane pixels 50..300.
    FreeModelTables();
    PlotMax = 20;
    ComputePlotScale();
    const double rxEmpty = 632.0 / (PlaneXToScreen(3, 20) + 1 - PlaneXToScreen(3, -5));
    const double ryEmpty = 432.0 / (PlaneYToScreen(3, -5) + 1 - PlaneYToScreen(3, 20));
    EXPECT_NEAR(PlotScale, 40 * (0.01 / std::min(rxEmpty, ryEmpty)) / 20, 1e-12);
}

TEST_F(ResultDiagramsTest, AnAllZeroResultRunsTheLegendFrom0To0001)
{
    AddNode(0, 0, 0);
    AddNode(8, 0, 0);
    AddBar(1, 2);
    Project();
    AllocateResultWorkArrays(BarCount);
    ResultsAvailable = true;
    ShownResultKind = 7;
    SetEntry(7, 2, 1, 0, 1);
    DrawResultPlot();
    EXPECT_DOUBLE_EQ(PlotMax, 0.001);
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 16u); // the header and the lower edges of bands 16 .. 2
    EXPECT_EQ(texts[0], FormatQuantityShort(10013, 0.001));
    EXPECT_EQ(texts[1], FormatQuantityShort(10013, 0.001 * 15 / 16));
    // Zero values never give a heavy segment: nothing drawn wider than 1.
    for (const TLine& l : Lines())
        EXPECT_EQ(l.Width, 1);
}

// A displacement field of 0.1 mm in millimetres without decimals: the legend's edges 0.1 / 16 mm apart
// take the digits that tell them apart, as large values keep the unit's own.
// A label written with other decimals than its quantity's own rounds as the notes do: a quarter-point
// moment of -56.25 (15 kN x 3.75 m) reads -56.3 however the last bits of its arithmetic fell, as the check
// note beside the diagram prints it.
TEST_F(ResultDiagramsTest, ALabelWithItsOwnDecimalsRoundsAHalfAsTheNotesDo)
{
    const int savedDecimals = UnitTable[0].Decimals;
    UnitTable[0].Decimals = 3;
    for (const double value : {-56.25, std::nextafter(-56.25, -100.0), std::nextafter(-56.25, 0.0)}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(QuantityTextWithDecimals(10000, value, 1), "-56.3");
    }
    EXPECT_EQ(QuantityTextWithDecimals(10000, -1e-3, 1), "0.0");
    EXPECT_EQ(QuantityTextWithDecimals(10000, 18.7499, 1), "18.7");
    UnitTable[0].Decimals = savedDecimals;
}

TEST_F(ResultDiagramsTest, TheLegendShowsTheDigitsItsClassesNeed)
{
    const int savedDecimals = UnitTable[2].Decimals;
    UnitTable[2].Decimals = 0;
    ShownResultKind = 2;
    SetEntry(2, 2, 0, 0, 1);
    PlotUnitCode = 10002;
    PlotMin = 0;
    PlotMax = 0.0001;
    DrawColourLegend();
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 16u);
    EXPECT_EQ(texts[0], "0.100"); // 0.1 / 16 mm apart: three decimals
    EXPECT_EQ(texts[1], "0.094");
    EXPECT_NE(texts[0], FormatQuantityShort(10002, 0.0001)) << "no longer every edge the same";
    for (size_t i = 1; i < texts.size(); ++i)
        EXPECT_NE(texts[i], texts[i - 1]) << i;

    Canvas.Calls.clear();
    PlotMax = 0.16;
    DrawColourLegend();
    const std::vector<std::string> large = Texts();
    ASSERT_EQ(large.size(), 16u);
    EXPECT_EQ(large[0], FormatQuantityShort(10002, 0.16));
    EXPECT_EQ(large[1], FormatQuantityShort(10002, 0.15));
    UnitTable[2].Decimals = savedDecimals;
}

// The colours stand for sizes. Where every value lies on the negative side (a mode shape swaying against
// the axis, its heads at -1656) the legend writes the values with their sign, as the labels on the bars do;
// where the values have both signs it gives the sizes, which stand for either.
TEST_F(ResultDiagramsTest, TheLegendKeepsTheSignOfValuesAllOnOneSide)
{
    AddNode(0, 0, 0);
    AddNode(8, 0, 0);
    AddBar(1, 2);
    Project();
    AllocateResultWorkArrays(BarCount);
    ResultsAvailable = true;
    ShownResultKind = 1; // displacements along x
    SetEntry(1, 2, 0, 0, 1);
    struct TCase {
        const char* Name;
        double Start, End; // the values run linearly from Start to End along the bar
        double Header;     // the legend's first text, the largest size with the sign it stands for
    };
    const TCase cases[] = {
        {"all negative", 0.0, -0.016, -0.016},
        {"all positive", 0.0, 0.016, 0.016},
        {"both signs", 0.008, -0.016, 0.016},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStationValues v{};
        for (int k = 0; k < 11; ++k)
            v[size_t(k)] = c.Start + (c.End - c.Start) * k / 10.0;
        Fill(1, brqDisplacement1, v);
        Canvas.Calls.clear();
        DrawResultPlot();
        const std::vector<std::string> texts = Texts();
        ASSERT_GE(texts.size(), 16u);
        // The legend's texts are the last sixteen: the header and the lower edges of bands 16 .. 2.
        const std::vector<std::string> legend(texts.end() - 16, texts.end());
        EXPECT_EQ(legend[0], FormatQuantityShort(10002, c.Header));
        EXPECT_EQ(legend[1], FormatQuantityShort(10002, c.Header * 15 / 16));
    }
}

TEST_F(ResultDiagramsTest, ColourBandsAndTheOwnMaximum)
{
    PlotMin = 0;
    PlotMax = 16;
    struct TCase {
        double value;
        int32_t band;
    };
    for (const TCase c : {TCase{-0.1, 0}, {0, 1}, {0.999, 1}, {1, 2}, {7.5, 8}, {15, 16}, {16, 16}, {100, 16}})
        EXPECT_EQ(ColourBandOf(c.value), c.band) << c.value;

    // Colour mode 2 with an own maximum below the maximum found: the own maximum becomes the lower edge of
    // band 16; above the maximum found it replaces it.
    ShownResultKind = 7;
    SetEntry(7, 2, 0, 0, 2, 60.0);
    PlotMax = 100;
    UpdatePlotMaximum();
    EXPECT_DOUBLE_EQ(SavedPlotMax, 100);
    EXPECT_DOUBLE_EQ(PlotMax, 64);
    EXPECT_DOUBLE_EQ(PlotMin + (PlotMax - PlotMin) * 15 / 16, 60);
    EXPECT_EQ(ColourBandOf(99), 16);
    SetEntry(7, 2, 0, 0, 2, 120.0);
    PlotMax = 100;
    UpdatePlotMaximum();
    EXPECT_DOUBLE_EQ(PlotMax, 120);

    // The legend of mode 2: the true maximum at the top, the own maximum at band 16's edge.
    SetEntry(7, 2, 0, 0, 2, 60.0);
    PlotMax = 100;
    PlotUnitCode = 10013;
    UpdatePlotMaximum();
    DrawColourLegend();
    const std::vector<std::string> texts = Texts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0], FormatQuantityShort(10013, 100.0));
    EXPECT_EQ(texts[1], FormatQuantityShort(10013, 60.0));
    // Band 16 is filled in red first.
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Kind == TCanvasCall::SetBrushColor && c.Args[0] != static_cast<int64_t>(clWhite)) {
            EXPECT_EQ(c.Args[0], 0x0000FF);
            break;
        }

    // Mode 3 of a displacement kind without a deflection limit keeps the maximum found.
    ShownResultKind = 2;
    SetEntry(2, 2, 0, 0, 3);
    PlotMax = 0.02;
    UpdatePlotMaximum();
    EXPECT_DOUBLE_EQ(PlotMax, 0.02 / 15 * 16);
}

// A two-span continuous beam, spans L = 4 m under q = 10 kN/m, in two bars meeting at the middle support:
// M(x) = 3qLx/8 - qx²/2 with x from the end support; -qL²/8 = -20 kNm at the middle support and
// 0.07qL² = 11.2 kNm at 0.4L, next to the true maximum 9qL²/128 between the stations.
class TwoSpanBeam : public ResultDiagramsTest {
protected:
    static constexpr double q = 10, L = 4;
    static double M(double x) { return 3 * q * L * x / 8 - q * x * x / 2; }
    void SetUp() override
    {
        ResultDiagramsTest::SetUp();
        AddNode(0, 0, 0);
        AddNode(L, 0, 0);
        AddNode(2 * L, 0, 0);
        AddBar(1, 2);
        AddBar(2, 3);
        Project(); // pixels 100, 500 and 900 on row 300
        AllocateResultWorkArrays(BarCount);
        TStationValues m1{}, m2{};
        for (int k = 1; k <= 11; ++k) {
            m1[k - 1] = M((k - 1) * L / 10);
            m2[k - 1] = M(L - (k - 1) * L / 10);
        }
        Fill(1, brqMy, m1);
        Fill(2, brqMy, m2);
        ResultsAvailable = true;
        ShownResultKind = 7;
        SetEntry(7, 2, 1, 0, 0);
    }
};

TEST_F(TwoSpanBeam, OneLoadCaseIsDrawnHeavySplitAtTheZeroPoint)
{
    DrawResultPlot();
    const std::vector<TLine> lines = Lines();
    // Every diagram segment is heavy; only the closing lines between the diagram and the node of the
    // middle support are light.
    int heavy = 0;
    for (const TLine& l : lines) {
        if (l.Colour != 0x0000FF)
            continue; // the structure drawn over it
        if (l.Width == 2) {
            ++heavy;
            continue;
        }
        EXPECT_TRUE(l.To == (TPoint{500, 300}) || l.From == (TPoint{500, 300})) << l.From.X << "," << l.From.Y;
    }
    EXPECT_GE(heavy, 20);
    // Bar 1 changes sign between 0.7L and 0.8L (M = 0.0175qL² and -0.02qL²): the zero point on the axis
    // at 0.7L + 0.0175 / 0.0375 x 0.1L = 0.74667L, pixel 100 + 298.67.
    const TPoint zero{399, 300};
    bool reached = false, left = false;
    for (const TLine& l : lines) {
        reached = reached || (l.To == zero && l.Width == 2);
        left = left || (l.From == zero && l.Width == 2);
    }
    EXPECT_TRUE(reached);
    EXPECT_TRUE(left);
}

TEST_F(TwoSpanBeam, LabelsAtTheMiddleSupportAndAtTheStationsNextToTheSpanMaxima)
{
    DrawResultPlot();
    const std::string support = FormatQuantityShort(10013, -q * L * L / 8);
    const std::string span = FormatQuantityShort(10013, 0.07 * q * L * L);
    std::vector<TPoint> supportAt, spanAt;
    for (const TCanvasCall& c : Canvas.Calls) {
        if (c.Kind != TCanvasCall::TextOut)
            continue;
        const TPoint p{static_cast<int32_t>(c.Args[0]), static_cast<int32_t>(c.Args[1])};
        if (c.Text == support)
            supportAt.push_back(p);
        else if (c.Text == span)
            spanAt.push_back(p);
        else
            ADD_FAILURE() << "unexpected label " << c.Text;
    }
    // The two bars end on the same value at the support: each compares with the neighbour's next
    // station, so the one label is drawn by each bar at the same place.
    ASSERT_FALSE(supportAt.empty());
    for (const TPoint& p : supportAt)
        EXPECT_EQ(p, supportAt[0]);
    EXPECT_NEAR(supportAt[0].X, 500, 40);
    // 0.07qL² at 0.4L from each end: pixels 260 and 740.
    ASSERT_EQ(spanAt.size(), 2u);
    EXPECT_NEAR(spanAt[0].X, 260, 40);
    EXPECT_NEAR(spanAt[1].X, 740, 40);
}

// With the shear that belongs to it, the span moment is labelled where it is largest, between the stations
// at 0.3L and 0.4L: 9qL²/128 = 11.25 kNm at 3L/8 = 1.5 m (pixel 250), not the 0.07qL² of the station, and
// its place is named. Bar 2 is drawn from the middle support: its top at 2.5 m from its start (pixel 750).
TEST_F(TwoSpanBeam, WithItsShearTheSpanMomentIsLabelledAtItsTopBetweenStations)
{
    // The shown rows hold the shear of a bar that is not mirrored turned round: -dM/dx.
    TStationValues v1{}, v2{};
    for (int k = 1; k <= 11; ++k) {
        const double x = (k - 1) * L / 10;
        v1[k - 1] = -(3 * q * L / 8 - q * x);   // dM/dx of bar 1
        v2[k - 1] = 3 * q * L / 8 - q * (L - x); // bar 2 runs the other way
    }
    Fill(1, brqVz, v1);
    Fill(2, brqVz, v2);
    DrawResultPlot();
    const std::string top = FormatQuantityShort(10013, 9 * q * L * L / 128);
    const std::string first = top + " (x = " + FormatQuantityShort(10001, 1.5) + ")";
    const std::string second = top + " (x = " + FormatQuantityShort(10001, 2.5) + ")";
    std::vector<TPoint> firstAt, secondAt;
    for (const TCanvasCall& c : Canvas.Calls) {
        if (c.Kind != TCanvasCall::TextOut)
            continue;
        const TPoint p{static_cast<int32_t>(c.Args[0]), static_cast<int32_t>(c.Args[1])};
        if (c.Text == first)
            firstAt.push_back(p);
        else if (c.Text == second)
            secondAt.push_back(p);
        EXPECT_NE(c.Text, FormatQuantityShort(10013, 0.07 * q * L * L)) << "the station's value labelled";
    }
    ASSERT_EQ(firstAt.size(), 1u);
    ASSERT_EQ(secondAt.size(), 1u);
    // The text stands beyond the place, over it along the bar (moved in where the window's edge is near).
    EXPECT_LE(firstAt[0].X, 250);
    EXPECT_GE(firstAt[0].X + Canvas.TextExtent(first).Cx, 250);
    EXPECT_LE(secondAt[0].X, 750);
    EXPECT_GE(secondAt[0].X + Canvas.TextExtent(second).Cx, 750);
}

// An envelope has no slope of its own: its span moment is labelled at the peak its combinations had
// between the stations, where it passes the envelope's stations (kept beside the envelope as it was folded,
// here 9qL²/128 = 11.25 kNm at 1.5 m on bar 1), with its place; bar 2, without kept peaks, keeps its
// station's 0.07qL².
TEST_F(TwoSpanBeam, AnEnvelopeIsLabelledAtThePeakItsCombinationsHadBetweenStations)
{
    double* block = BarResultBlock(1);
    for (int k = 1; k <= 11; ++k)
        block[BarResultPosition(brqMy, 0, k)] *= 0.2;
    DisplayStretchPeaks.assign(3, {});
    DisplayStretchPeaks[1][0][0][3].Upper = {true, 0.3f, 9 * q * L * L / 128};
    DrawResultPlot();
    const std::string peak = FormatQuantityShort(10013, 9 * q * L * L / 128) + " (x = " + FormatQuantityShort(10001, 1.5) + ")";
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), peak), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), FormatQuantityShort(10013, 0.07 * q * L * L)), 1);
    // The envelope of another pair of rows (another limit state) has none: its stations are labelled.
    DisplayStretchPeaks[1][0][0][3] = {};
    DisplayStretchPeaks[1][1][0][3].Upper = {true, 0.3f, 9 * q * L * L / 128};
    Canvas.Clear();
    DrawResultPlot();
    const std::vector<std::string> again = Texts();
    EXPECT_EQ(std::count(again.begin(), again.end(), peak), 0);
    EXPECT_EQ(std::count(again.begin(), again.end(), FormatQuantityShort(10013, 0.07 * q * L * L)), 2);
}

// A coloured diagram's legend names the largest value at its top, and its top class is never below the
// largest label, also where that lies between stations: of one result by its shear, of an envelope by the
// peak its combinations had there. Here each bar carries q and a moment of qL²/16 at its far end beside the
// beam's own: M(x) = 3qLx/8 - qx²/2 + qLx/16, whose top 49qL²/512 = 15.3125 kNm lies at 7L/16 = 1.75 m,
// between the stations at 1.6 and 2.0 m (15.2 and 15 kNm), above the -qL²/16 = -10 kNm at the support.
TEST_F(TwoSpanBeam, TheLegendReachesTheLargestLabelBetweenStations)
{
    const auto moment = [](double x) { return 3 * q * L * x / 8 - q * x * x / 2 + q * L * x / 16; };
    const auto slope = [](double x) { return 3 * q * L / 8 - q * x + q * L / 16; };
    const double top = 49 * q * L * L / 512;
    for (const bool envelope : {false, true}) {
        SCOPED_TRACE(envelope ? "an envelope with its peaks" : "one result with its shear");
        TStationValues m1{}, m2{}, v1{}, v2{};
        for (int k = 1; k <= 11; ++k) {
            const double x = (k - 1) * L / 10;
            m1[k - 1] = moment(x);
            m2[k - 1] = moment(L - x);
            // The shown rows hold the shear of a bar that is not mirrored turned round: -dM/dx; bar 2 runs
            // the other way.
            v1[k - 1] = -slope(x);
            v2[k - 1] = slope(L - x);
        }
        Fill(1, brqMy, m1);
        Fill(2, brqMy, m2);
        Fill(1, brqVz, v1);
        Fill(2, brqVz, v2);
        DisplayStretchPeaks.clear();
        if (envelope) {
            for (int32_t b : {1, 2})
                for (int k = 1; k <= 11; ++k)
                    BarResultBlock(b)[BarResultPosition(brqMy, 0, k)] *= 0.2;
            DisplayStretchPeaks.assign(3, {});
            DisplayStretchPeaks[1][0][0][4].Upper = {true, 0.15f, top};
        }
        SetEntry(7, 2, 1, 0, 1); // labels, coloured with the legend
        Canvas.Clear();
        DrawResultPlot();
        EXPECT_NEAR(PlotMax, top, 1e-9);
        const std::string label = FormatQuantityShort(10013, top);
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), label + " (x = " + FormatQuantityShort(10001, 1.75) + ")"), 1);
        const double largestLabel = std::stod(label);
        Canvas.Clear();
        DrawColourLegend();
        const std::vector<std::string> legend = Texts();
        ASSERT_FALSE(legend.empty());
        EXPECT_GE(std::stod(legend.front()), largestLabel) << legend.front();
    }
}

TEST_F(TwoSpanBeam, AnEnvelopeShowsOnlyTheUnfavourableSidesUnlessAsked)
{
    // The minimum a fifth of the moments, the maximum the moments: the lower side is heavy only where the
    // minimum is negative, the upper only where the maximum is positive.
    double* block = BarResultBlock(1);
    for (int k = 1; k <= 11; ++k)
        block[BarResultPosition(brqMy, 0, k)] *= 0.2;
    DrawResultPlot();
    int lightDiagram = 0;
    for (const TLine& l : Lines())
        lightDiagram += l.Colour == 0x0000FF && l.Width == 1 && l.To != TPoint{500, 300} && l.From != TPoint{500, 300};
    EXPECT_EQ(lightDiagram, 0);
    SetEntry(7, 2, 0, 1, 0); // favourable side on: the rest drawn thin
    Canvas.Clear();
    DrawResultPlot();
    lightDiagram = 0;
    for (const TLine& l : Lines())
        lightDiagram += l.Colour == 0x0000FF && l.Width == 1;
    EXPECT_GE(lightDiagram, 10);
}

TEST_F(TwoSpanBeam, LabelsFollowTheUnitsOfEachDrawing)
{
    // -qL²/8 = -20 kNm at the middle support, drawn again after the moment unit's decimals changed: the
    // labels are formatted anew, not taken from the drawing before.
    TUnitEntry& moment = UnitTable[10013 - kFirstQuantityCode];
    for (const int decimals : {1, 3, 0}) {
        moment.Decimals = decimals;
        Canvas.Clear();
        DrawResultPlot();
        const std::string support = FormatQuantityShort(10013, -q * L * L / 8);
        const std::vector<std::string> texts = Texts();
        EXPECT_NE(std::find(texts.begin(), texts.end(), support), texts.end()) << support;
    }
}

TEST_F(TwoSpanBeam, ColouredDiagramsCloseAndHatchInTheOutlineColour)
{
    // Colour bands with hatching: the heavy segments take the band colours, while the thin lines between
    // the diagram and the bar axis (the closing line at the middle support and the hatching at each
    // station) keep the outline colour, whatever band the segment before them ended in.
    const int o = PlotSlotOffset(7);
    PlotOptions.SetW(o + 8, 1);
    PlotOptions.SetW(o + 20, 1);
    DrawResultPlot();
    int thin = 0, banded = 0;
    for (const TLine& l : Lines()) {
        if (l.From.Y == 300 && l.To.Y == 300)
            continue; // the bars drawn over it
        if (l.Width == 2) {
            banded += l.Colour != PlotOutlineColour;
            continue;
        }
        if (l.From.Y != 300 && l.To.Y != 300)
            continue;
        ++thin;
        EXPECT_EQ(l.Colour, PlotOutlineColour) << l.From.X << "," << l.From.Y << " to " << l.To.X << "," << l.To.Y;
    }
    // Eighteen hatched stations inside the spans and the closing lines at the middle support.
    EXPECT_GE(thin, 18);
    EXPECT_GE(banded, 20);
}

TEST_F(ResultDiagramsTest, CheckRatiosOfHandFilledBlocksOnCheckableBars)
{
    AddNode(0, 0, 0);
    AddNode(4, 0, 0);
    AddNode(4, 4, 0);
    AddNode(8, 4, 0);
    AddBar(1, 2); // steel, checkable
    AddBar(3, 4); // concrete: no check-ratio diagram whatever its values
    using R = TFixedSectionRecord;
    byteimage::Put<R::kSize, int16_t>(BarTable[1]->Section.Bytes, R::kShape, 4);
    byteimage::Put<R::kSize, int16_t>(BarTable[1]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, 1);
    byteimage::Put<R::kSize, int16_t>(BarTable[2]->Section.Bytes, R::kShape, 4);
    byteimage::Put<R::kSize, int16_t>(BarTable[2]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, 2);
    Project();
    AllocateResultWorkArrays(BarCount);
    for (int32_t b = 1; b <= 2; ++b)
        for (int k = 1; k <= 11; ++k)
            BarResultBlock(b)[648 + 11 * 1 + k] = 0.85;
    ShownResultKind = 14;
    SetEntry(14, 0, 1, 0, 0);
    DrawResultPlot(); // no check results: nothing but black
    EXPECT_TRUE(Texts().empty());
    MemberChecksDone = true;
    Canvas.Clear();
    DrawResultPlot();
    EXPECT_DOUBLE_EQ(PlotMax, 85);
    // Drawn below the bar, labelled as the utilisation 85 (a plateau over the whole bar is labelled at its
    // ends only when they are extremes).
    EXPECT_FALSE(Texts().empty());
    for (const std::string& t : Texts())
        EXPECT_EQ(t, FormatQuantityShort(10000, 85.0));
    int diagramLines = 0;
    for (const TLine& l : Lines())
        diagramLines += l.Colour == 0x0000FF && l.From.Y < 300 + 1 && l.From.X <= 500; // only the first bar
    EXPECT_GT(diagramLines, 0);
}

// A beam of two checked bars meeting at a support, as the interior support of a continuous beam after a
// member check: the first bar ends with 43.55 %, the second starts with 42.55 %. The joint is labelled once,
// with the larger ratio, which is the legend's top: two labels at one place were drawn over each other, and
// the later 42.55 hid the 43.55 the legend names. The same along a column whose upper bar is drawn from the
// top down, whatever the direction of the bars; a neighbour that is not checked (concrete, whose blocks hold
// reinforcement in the places of the ratios) leaves the joint to the checked bar.
TEST_F(ResultDiagramsTest, AJointOfTwoCheckedBarsIsLabelledOnceWithTheLegendsTop)
{
    struct TCase {
        const char* Name;
        double X2, Y2, X3, Y3; // the joint (node 2) and the far end of the second bar (node 3), m
        bool SecondReversed;   // the second bar runs from node 3 to the joint
        int16_t SecondMaterial;
    };
    const TCase cases[] = {
        {"beam, both bars one way", 2.5, 0, 5, 0, false, 1},
        {"beam, second bar the other way", 2.5, 0, 5, 0, true, 1},
        {"column, upper bar drawn from the top", 0, 2, 0, 4, true, 1},
        {"beam, second bar of concrete", 2.5, 0, 5, 0, false, 2},
    };
    using R = TFixedSectionRecord;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeModelTables();
        FreeResultWorkArrays();
        Canvas.Clear();
        AddNode(0, 0, 0);
        AddNode(c.X2, c.Y2, 0);
        AddNode(c.X3, c.Y3, 0);
        AddBar(1, 2);
        c.SecondReversed ? AddBar(3, 2) : AddBar(2, 3);
        for (int32_t b = 1; b <= 2; ++b) {
            byteimage::Put<R::kSize, int16_t>(BarTable[b]->Section.Bytes, R::kShape, 4);
            byteimage::Put<R::kSize, int16_t>(BarTable[b]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind,
                                              b == 1 ? 1 : c.SecondMaterial);
        }
        PlaneView(3, 3, 0.01, {100, 500});
        AllocateResultWorkArrays(BarCount);
        // Ratios falling from each support to the span's middle: bar 1 from 0.20 to 0.4355 at the joint,
        // bar 2 from 0.4255 at the joint to 0.20. A concrete bar holds 5 cm2 of reinforcement there.
        for (int k = 1; k <= 11; ++k) {
            const double towardsJoint = (k - 1) / 10.0;
            BarResultBlock(1)[648 + 11 + k] = 0.20 + (0.4355 - 0.20) * towardsJoint * towardsJoint;
            const double fromJoint = c.SecondReversed ? (11 - k) / 10.0 : (k - 1) / 10.0;
            BarResultBlock(2)[648 + 11 + k] =
                c.SecondMaterial == 2 ? 5.0 : 0.4255 - (0.4255 - 0.20) * fromJoint * fromJoint;
        }
        MemberChecksDone = true;
        ShownResultKind = 14;
        SetEntry(14, 0, 1, 0, 1); // labels, coloured with the legend
        DrawResultPlot();
        EXPECT_NEAR(PlotMax, 43.55, 1e-9);

        // The legend stands right of x = 700; the labels beside the bars.
        const TPoint joint = Pixel(3, 2);
        std::vector<std::string> atJoint, legend;
        for (const TCanvasCall& call : Canvas.Calls) {
            if (call.Kind != TCanvasCall::TextOut)
                continue;
            if (call.Args[0] >= 700) {
                legend.push_back(call.Text);
                continue;
            }
            if (std::abs(call.Args[0] - joint.X) <= 90 && std::abs(call.Args[1] - joint.Y) <= 90)
                atJoint.push_back(call.Text);
        }
        ASSERT_FALSE(legend.empty());
        EXPECT_EQ(legend.front(), "43.55"); // the header: the largest ratio
        EXPECT_EQ(atJoint, std::vector<std::string>{"43.55"});
    }
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

// A cantilever along X from (0, 0) to (4, 0), clamped at node 1: pixels 100 and 500 on row 300.
class Displacements : public ResultDiagramsTest {
protected:
    void SetUp() override
    {
        ResultDiagramsTest::SetUp();
        AddNode(0, 0, 0);
        AddNode(4, 0, 0);
        AddBar(1, 2);
        Project();
        AllocateResultWorkArrays(BarCount);
        ResultsAvailable = true;
    }
    // Direction q (1..3), 0-based set row r.
    static void Set(int q, int r, const TStationValues& v)
    {
        for (int k = 1; k <= 11; ++k)
            BarResultBlock(1)[BarResultPosition(static_cast<TBarResultQuantity>(brqDisplacement1 + q - 1), r, k)] =
                v[k - 1];
    }
    static TStationValues Ramp(double end)
    {
        TStationValues v{};
        for (int k = 0; k < 11; ++k)
            v[k] = end * k / 10.0;
        return v;
    }
};

TEST_F(Displacements, KindOneMovesTheBarOnlyInGlobalX)
{
    for (int r = 0; r < 6; ++r)
        Set(1, r, Ramp(0.01));
    ShownResultKind = 1;
    SetEntry(1, 2, 1, 0, 0);
    DrawResultPlot();
    // Every diagram point stays on the bar's row: an axial displacement is a shift along the bar.
    int diagram = 0;
    for (const TLine& l : Lines())
        if (l.Colour == 0x0000FF) {
            ++diagram;
            EXPECT_EQ(l.From.Y, 300);
            EXPECT_EQ(l.To.Y, 300);
        }
    EXPECT_GT(diagram, 0);
    // The free end has no neighbour: Dx is labelled with its sign, as every displacement is (an envelope's
    // two sides at one end often have the same magnitude).
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatQuantityShort(10002, 0.01)});
    for (int r = 0; r < 6; ++r)
        Set(1, r, Ramp(-0.01));
    Canvas.Clear();
    DrawResultPlot();
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatQuantityShort(10002, -0.01)});
}

// An envelope that swings both ways (a time history along x): both sides of the free end keep their sign.
TEST_F(Displacements, BothSidesOfAnEnvelopeKeepTheirSigns)
{
    for (const int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        for (int r = 0; r < 6; ++r)
            Set(kind, r, Ramp(r % 2 == 0 ? -0.004483 : 0.004483));
        ShownResultKind = kind;
        SetEntry(kind, 2, 1, 0, 0);
        Canvas.Clear();
        DrawResultPlot();
        std::vector<std::string> texts = Texts();
        std::sort(texts.begin(), texts.end());
        std::vector<std::string> expected{FormatQuantityShort(10002, -0.004483), FormatQuantityShort(10002, 0.004483)};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
        for (int r = 0; r < 6; ++r)
            Set(kind, r, Ramp(0));
    }
}

TEST_F(Displacements, KindTwoKeepsTheSignAndClosesOnTheSupportedEnd)
{
    for (int r = 0; r < 6; ++r)
        Set(2, r, Ramp(-0.02));
    ShownResultKind = 2;
    SetEntry(2, 2, 1, 0, 0);
    DrawResultPlot();
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatQuantityShort(10002, -0.02)});
    // The line from the clamped node to the first displaced point is drawn, also with nothing to close.
    bool closes = false;
    for (const TLine& l : Lines())
        closes = closes || (l.From == TPoint{100, 300} && l.Colour == 0x0000FF);
    EXPECT_TRUE(closes);
    // Downwards: the displaced free end lies below the node, PlotScale x 0.02 m further down.
    const int32_t drop = RoundHalfEven(0.02 * PlotScale / 0.01);
    bool reachesEnd = false;
    for (const TLine& l : Lines())
        reachesEnd = reachesEnd || l.To == TPoint{500, 300 + drop};
    EXPECT_TRUE(reachesEnd) << drop;
}

// A displacement diagram counts zero with its upper side: a bar that does not move in the direction shown
// gets its diagram heavy on its axis, from end to end; a force diagram of zeros draws nothing heavy.
TEST_F(Displacements, AStretchThatDoesNotMoveIsDrawnHeavyOnTheAxis)
{
    for (int r = 0; r < 6; ++r)
        Set(2, r, Ramp(0));
    ShownResultKind = 2;
    SetEntry(2, 2, 0, 0, 0);
    DrawResultPlot();
    int32_t from = 1 << 30, to = -(1 << 30);
    for (const TLine& l : Lines())
        if (l.Colour == 0x0000FF && l.Width == 2) {
            EXPECT_EQ(l.From.Y, 300);
            EXPECT_EQ(l.To.Y, 300);
            from = std::min({from, l.From.X, l.To.X});
            to = std::max({to, l.From.X, l.To.X});
        }
    EXPECT_EQ(from, 100);
    EXPECT_EQ(to, 500);
}

// The deflection line peaks between two stations as often as at one: its label is the peak, with its
// place. The bar of 4 m as a beam pinned at its start and clamped at its end under a uniform load,
// w = -c xi (1 - 3 xi^2 + 2 xi^3) / 48, lowest at xi = 0.4215 (1.686 m): c / 184.6, 0.3 % beyond the station
// at 1.6 m. Then as a column head turned back by a beam, w = 2.88 xi^2 - 2 xi^3 (m), furthest at xi = 0.96
// (3.84 m), inside the last stretch: 885 mm for the 875 mm of the station at 3.6 m (the head's own 880 mm
// keeps its label, as every free end does).
TEST_F(Displacements, TheLargestDisplacementIsLabelledAtItsPeakAlongTheBar)
{
    // Large, so that the labels (whole millimetres) tell the peak from the station beside it.
    const double c = 184.6; // 1 m at the lowest point
    TStationValues beam{}, column{};
    for (int k = 0; k < 11; ++k) {
        const double x = k / 10.0;
        beam[k] = -c * x * (1 - 3 * x * x + 2 * x * x * x) / 48;
        column[k] = 2.88 * x * x - 2 * x * x * x;
    }
    struct TCase {
        const char* Name;
        const TStationValues& Line;
        double Peak, At; // closed form: value (m), place (m)
        double Station;  // the largest station value beside the peak, which is not labelled in its place
    } cases[] = {
        {"beam", beam, -c / 184.6, 4 * (1 + std::sqrt(33.0)) / 16, beam[4]},
        {"column head", column, 0.884736, 3.84, column[9]},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.Name);
        for (int r = 0; r < 6; ++r)
            Set(2, r, k.Line);
        ShownResultKind = 2;
        SetEntry(2, 2, 1, 0, 0);
        Canvas.Clear();
        DrawResultPlot();
        const std::vector<std::string> texts = Texts();
        const std::string label =
            FormatQuantityShort(10002, k.Peak) + " (x = " + FormatQuantityShort(10001, k.At) + ")";
        EXPECT_EQ(std::count(texts.begin(), texts.end(), label), 1) << ::testing::PrintToString(texts);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), FormatQuantityShort(10002, k.Station)), 0)
            << ::testing::PrintToString(texts);
    }
}

// A label never reads coarser than the colour legend beside it: the cantilever's tip moves 4.49 mm, and in
// millimetres without decimals the legend's classes (4.49 / 16 = 0.28 mm apart) take one decimal, "4.5" at
// its top; the tip's label takes that decimal too. Without the legend the label keeps the unit's own digits.
TEST_F(Displacements, ALabelCarriesAtLeastTheDecimalsOfTheLegend)
{
    const int savedDecimals = UnitTable[2].Decimals;
    UnitTable[2].Decimals = 0;
    for (int r = 0; r < 6; ++r)
        Set(2, r, Ramp(0.00449));
    struct TCase {
        const char* Name;
        int16_t Colour;
        const char* Tip;
    };
    for (const TCase& c : {TCase{"coloured, with the legend", 1, "4.5"}, TCase{"plain", 0, "4"}}) {
        SCOPED_TRACE(c.Name);
        ShownResultKind = 2;
        SetEntry(2, 2, 1, 0, c.Colour);
        Canvas.Clear();
        DrawResultPlot();
        const std::vector<std::string> texts = Texts();
        EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(c.Tip)), c.Colour ? 2 : 1)
            << ::testing::PrintToString(texts);
        if (c.Colour)
            EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string("4")), 0) << ::testing::PrintToString(texts);
    }
    UnitTable[2].Decimals = savedDecimals;
}

// The legend's top reaches the largest displacement labelled, also where the line peaks between stations:
// the beam pinned at its start and clamped at its end, w = -c xi (1 - 3 xi^2 + 2 xi^3) / 48 with c = 184.6 mm,
// is lowest at xi = 0.4215 with -1.000 mm, where its stations reach -0.998 mm (xi = 0.4). The values lie on
// the negative side: the legend writes its top as the value, the label's "-1.000", not "-0.998".
TEST_F(Displacements, TheLegendReachesThePeakLabelledBetweenStations)
{
    const int savedDecimals = UnitTable[2].Decimals;
    UnitTable[2].Decimals = 3;
    const double c = 0.1846; // m
    TStationValues beam{};
    for (int k = 0; k < 11; ++k) {
        const double x = k / 10.0;
        beam[k] = -c * x * (1 - 3 * x * x + 2 * x * x * x) / 48;
    }
    for (int r = 0; r < 6; ++r)
        Set(2, r, beam);
    ShownResultKind = 2;
    SetEntry(2, 2, 1, 0, 1); // labels, coloured with the legend
    Canvas.Clear();
    DrawResultPlot();
    const std::string peak = FormatQuantityShort(10002, -c / 184.6);
    EXPECT_EQ(peak, "-1.000");
    EXPECT_NE(FormatQuantityShort(10002, beam[4]), peak);
    const std::vector<std::string> texts = Texts();
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.rfind(peak + " (x", 0) == 0; }), 1)
        << ::testing::PrintToString(texts);
    Canvas.Clear();
    DrawColourLegend();
    const std::vector<std::string> legend = Texts();
    ASSERT_FALSE(legend.empty());
    EXPECT_EQ(legend.front(), peak);
    UnitTable[2].Decimals = savedDecimals;
}

TEST_F(Displacements, TheDeflectedShapeOfAnEnvelopeTakesXFromTheLowerAndYFromTheUpperSet)
{
    Set(1, 0, Ramp(0.01));
    Set(1, 1, Ramp(0.05));
    Set(2, 0, Ramp(0.0));
    Set(2, 1, Ramp(-0.02));
    ShownResultKind = 20;
    SetEntry(2, 2, 0, 0, 0);
    DrawResultPlot();
    // PlotMax is the largest resultant of both sets: the upper one at the end, sqrt(0.05² + 0.02²).
    const double end = PlotScale;
    const TPoint tip{RoundHalfEven((4 + 0.01 * end) / 0.01) + 100, 300 - RoundHalfEven(-0.02 * end / 0.01)};
    bool reached = false;
    for (const TLine& l : Lines())
        reached = reached || l.To == tip;
    EXPECT_TRUE(reached) << tip.X << "," << tip.Y;
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

TEST_F(ResultDiagramsTest, ReinforcementOfHandFilledBlocksInTwoPasses)
{
    AddNode(0, 0, 0);
    AddNode(4, 0, 0);
    AddNode(4, 2, 0);
    AddNode(8, 2, 0);
    AddBar(1, 2); // a concrete rectangle
    AddBar(3, 4); // a concrete I-section: no rule for its reinforcement
    using R = TFixedSectionRecord;
    for (const auto& [b, shape] : {std::pair{1, 1}, std::pair{2, 4}}) {
        byteimage::Put<R::kSize, int16_t>(BarTable[b]->Section.Bytes, R::kShape, static_cast<int16_t>(shape));
        byteimage::Put<R::kSize, int16_t>(BarTable[b]->Section.Bytes, R::kMaterial + TFixedMaterialRecord::kKind, 2);
    }
    Project();
    AllocateResultWorkArrays(BarCount);
    for (int k = 1; k <= 11; ++k) {
        double* block = BarResultBlock(1);
        block[648 + 11 * 1 + k] = 400; // first pass, faces 1 and 4
        block[648 + 11 * 4 + k] = 200;
        block[714 + 11 * 1 + k] = 500; // final
        block[714 + 11 * 4 + k] = 300;
    }
    // Row 72 (stirrups) failed at a station: the rectangle's reinforcement is not valid.
    BarResultBlock(1)[11 * 72 + 4] = -1;
    BarTable[1]->RebarState = 255 - 16;
    ReinforcementDesignDone = true;
    ShownResultKind = 16; // Ay: faces 1 and 4
    SetEntry(16, 0, 1, 0, 0);
    struct TMarkers : IResultMarkerSink {
        void ClearMarkers() override { Kinds.clear(); }
        void AddMarker(const TRect& R, uint8_t Kind) override
        {
            Rects.push_back(R);
            Kinds.push_back(Kind);
        }
        std::vector<TRect> Rects;
        std::vector<uint8_t> Kinds;
    } markers;
    ResultMarkers = &markers;
    DrawResultPlot();
    ResultMarkers = nullptr;
    ReinforcementDesignDone = false;
    // The warning picture is the bar's hover spot, with its status byte (the I-section gets "??" only).
    ASSERT_EQ(markers.Kinds, (std::vector<uint8_t>{255 - 16}));
    EXPECT_EQ(markers.Rects[0].Left, 290);
    EXPECT_EQ(markers.Rects[0].Top, 284);
    EXPECT_EQ(markers.Rects[0].Right, 311);
    EXPECT_EQ(markers.Rects[0].Bottom, 315);
    EXPECT_DOUBLE_EQ(PlotMax, 500);
    // The first pass thin, the final heavy; the negated face labelled with its minus sign, at the two
    // ends of the plateau.
    int thin = 0, heavy = 0;
    for (const TLine& l : Lines())
        if (l.Colour == 0x0000FF)
            (l.Width == 1 ? thin : heavy) += 1;
    EXPECT_GE(thin, 20);
    EXPECT_GE(heavy, 20);
    std::vector<std::string> texts = Texts();
    std::sort(texts.begin(), texts.end());
    const std::vector<std::string> expected = [] {
        std::vector<std::string> e = {"??", FormatQuantityShort(10042, -500.0), FormatQuantityShort(10042, -500.0),
                                      FormatQuantityShort(10042, 300.0), FormatQuantityShort(10042, 300.0)};
        std::sort(e.begin(), e.end());
        return e;
    }();
    EXPECT_EQ(texts, expected);
    // No design found for the rectangle: the warning picture at its middle (pixel 300, 300).
    bool warned = false;
    for (const TCanvasCall& c : Canvas.Calls)
        warned = warned ||
                 (c.Kind == TCanvasCall::StretchBitmap && c.Describe().find("290,284,311,315") != std::string::npos);
    EXPECT_TRUE(warned);
}


// A gable of two rafters meeting at a ridge, 4 m each way rising 1.5 m: the rafters are not in line, so
// each labels its own end at the ridge. Labels of one place never stand over each other: the same value
// over itself is written once, two values stand apart, each legible ("-3" and "-39.396" once read
// "-3-39.396").
TEST_F(ResultDiagramsTest, LabelsAtARidgeStandFreeOfEachOther)
{
    AddNode(0, 0, 0);
    AddNode(4, 1.5, 0);
    AddNode(8, 0, 0);
    AddBar(1, 2);
    AddBar(2, 3);
    PlaneView(3, 3, 0.05, {100, 300}); // a small drawing: 80 pixels a rafter, the labels crowd
    AllocateResultWorkArrays(BarCount);
    ResultsAvailable = true;
    ShownResultKind = 7;
    SetEntry(7, 2, 1, 0, 0);
    struct TCase {
        const char* Name;
        double LeftAtRidge, RightAtRidge;
    };
    const TCase cases[] = {{"the same moment from both rafters", -39.396, -39.396},
                           {"two moments at one place", -39.396, -3.0},
                           {"two close moments", -39.396, -39.0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TStationValues m1{}, m2{};
        for (int k = 1; k <= 11; ++k) {
            m1[k - 1] = 10 + (c.LeftAtRidge - 10) * (k - 1) / 10.0;   // start 10 kNm, the ridge at its end
            m2[k - 1] = c.RightAtRidge + (10 - c.RightAtRidge) * (k - 1) / 10.0; // the ridge at its start
        }
        Fill(1, brqMy, m1);
        Fill(2, brqMy, m2);
        Canvas.Calls.clear();
        DrawResultPlot();
        struct TBox {
            std::string Text;
            int32_t Left, Top, Right, Bottom;
        };
        std::vector<TBox> boxes;
        for (const TCanvasCall& call : Canvas.Calls)
            if (call.Kind == TCanvasCall::TextOut) {
                const int32_t x = static_cast<int32_t>(call.Args[0]), y = static_cast<int32_t>(call.Args[1]);
                const TSize size = Canvas.TextExtent(call.Text);
                boxes.push_back({call.Text, x, y, x + size.Cx, y + size.Cy});
            }
        const std::string left = FormatQuantityShort(10013, c.LeftAtRidge);
        const std::string right = FormatQuantityShort(10013, c.RightAtRidge);
        const auto count = [&](const std::string& t) {
            return std::count_if(boxes.begin(), boxes.end(), [&](const TBox& b) { return b.Text == t; });
        };
        // Each value stays shown: a label is left out only where the same text stands already.
        EXPECT_GE(count(left), 1);
        EXPECT_GE(count(right), 1);
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const TBox &a = boxes[i], &b = boxes[j];
                const bool overlap = a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
                EXPECT_FALSE(overlap) << a.Text << " at " << a.Left << "," << a.Top << " over " << b.Text << " at "
                                      << b.Left << "," << b.Top;
            }
    }
}

} // namespace
} // namespace veltrik::test
