#include "concrete/ReinforcementDrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/DrawingDevice.h"
#include "base/LanguageTable.h"
#include "base/MainWindowLink.h"
#include "base/UnitTable.h"
#include "concrete/BarStatusHint.h"
#include "concrete/StationDesign.h"
#include "model/NationalCodeDefaults.h"
#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

using namespace rebarfield;
constexpr double kPi = 3.14159265358979323846;

TStationDesignSettings EnSettings()
{
    TStationDesignSettings s;
    s.Ctx.DesignCodeNumber = 10;
    s.Ctx.ConcreteFck = 30;
    s.Ctx.ConcreteFcd = 20;
    s.StirrupFywk = 500;
    s.StirrupFywd = 500 / 1.15;
    return s;
}

class ReinforcementDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetDrawingDevice();
        StartDrawingDevice();
        LanguageTableFileName = std::string(VELTRIK_DATA) + "/lang/Veltrik_strings.txt";
        ASSERT_TRUE(LoadLanguageTable());
        CurrentLanguage = lngEnglish;
        SetDefaultUnits();
        UnitTable[30].Choice = 1; // mm
        LoadUnitLabels();
    }
    void TearDown() override
    {
        ResetDrawingDevice();
        ResetUnitTable();
        ResetLanguageTable();
    }

    // A 300 x 400 section drawn one pixel per millimetre at (100, 50).
    static TReinforcementSectionInput Section()
    {
        TReinforcementSectionInput in;
        in.R = {100, 50, 400, 450};
        in.Length = 3;
        in.Width = 300;
        in.Depth = 400;
        in.Cover = 40;
        in.OriginX = 250;
        in.OriginY = 250;
        in.Rec.SetField(TopDiam1, 16);
        in.Rec.SetField(TopCount1, 3);
        in.Rec.SetField(BottomDiam1, 16);
        in.Rec.SetField(BottomCount1, 3);
        in.Rec.SetField(StirrupDiam, 8);
        in.Rec.SetField(StirrupCount, 1);
        in.Rec.SetStirrupSpacing(200);
        return in;
    }

    std::vector<TCanvasCall> Calls(TCanvasCall::TKind Kind) const
    {
        std::vector<TCanvasCall> out;
        for (const TCanvasCall& c : FCanvas.Calls)
            if (c.Kind == Kind)
                out.push_back(c);
        return out;
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TCanvasCall& c : Calls(TCanvasCall::RotatedTextOut))
            out.push_back(c.Text);
        return out;
    }
    bool HasText(const std::string& S) const
    {
        const auto t = Texts();
        return std::find(t.begin(), t.end(), S) != t.end();
    }
    void Draw(const TReinforcementSectionInput& In, TStationDesignSettings Settings = EnSettings())
    {
        FCanvas.Clear();
        DrawReinforcementSection(FCanvas, Settings, In);
    }

    TRecordingCanvas FCanvas;
};

TEST_F(ReinforcementDrawing, BendRadiiAndHooksFollowTheStirrupDiameter)
{
    // Bend 4 d / 2 below ø20 and 7 d / 2 from ø20 on with fywk 500; hooks 50 mm below ø10, 5 d above.
    struct Case {
        int diam;
        int radius, hook;
    };
    for (const Case c : {Case{8, 16, 50}, Case{12, 24, 60}, Case{20, 70, 100}}) {
        SCOPED_TRACE(c.diam);
        auto in = Section();
        in.Rec.SetField(StirrupDiam, c.diam);
        Draw(in);
        const auto arcs = Calls(TCanvasCall::Arc);
        ASSERT_EQ(arcs.size(), 4u);
        for (const auto& a : arcs)
            EXPECT_EQ(a.Args[2] - a.Args[0], 2 * c.radius);
        // The hooks follow the top-right bend: two lines of the hook length.
        std::vector<double> lengths;
        TPoint from{};
        for (const TCanvasCall& call : FCanvas.Calls) {
            if (call.Kind == TCanvasCall::MoveTo)
                from = {int32_t(call.Args[0]), int32_t(call.Args[1])};
            if (call.Kind == TCanvasCall::LineTo)
                lengths.push_back(std::hypot(call.Args[0] - from.X, call.Args[1] - from.Y));
        }
        EXPECT_EQ(std::count_if(lengths.begin(), lengths.end(), [&](double l) { return std::abs(l - c.hook) < 1.5; }),
                  2);
    }
}

TEST_F(ReinforcementDrawing, FirstLayerPlacesGroupOneOutsideAndTheOddBarInTheMiddle)
{
    auto in = Section();
    in.Rec.SetField(TopCount1, 3);
    in.Rec.SetField(TopDiam2, 12);
    in.Rec.SetField(TopCount2, 2);
    in.Rec.SetField(StirrupDiam, 0);
    in.Rec.SetField(StirrupCount, 0);
    auto diameters = [&] {
        std::vector<std::pair<int64_t, int64_t>> dots; // centre x, width, on the top layer
        for (const auto& e : Calls(TCanvasCall::Ellipse))
            if ((e.Args[1] + e.Args[3]) / 2 == 50 + 40)
                dots.push_back({(e.Args[0] + e.Args[2]) / 2, e.Args[2] - e.Args[0]});
        std::sort(dots.begin(), dots.end());
        std::vector<int64_t> out;
        for (auto [x, w] : dots)
            out.push_back(w);
        return out;
    };
    Draw(in);
    EXPECT_EQ(diameters(), (std::vector<int64_t>{16, 12, 16, 12, 16}));
    EXPECT_TRUE(HasText("3ø16 + 2ø12"));

    // Both groups odd: no position twice, the innermost pair one bar of each, group 1 on the left.
    in.Rec.SetField(TopCount2, 3);
    Draw(in);
    EXPECT_EQ(diameters(), (std::vector<int64_t>{16, 12, 16, 12, 12, 16}));
}

TEST_F(ReinforcementDrawing, StirrupLabelCountsTheReducedEndSpacing)
{
    // 3 m, 300 x 400, s 200 without a requirement: e = 2 (trunc(400 / 120) + 1) = 8 and
    // n = trunc((3000 - 960) / 200) + 8 + 1 = 19.
    EXPECT_EQ(StirrupCountAlongBar(3, 200, 300, 400, 0), 19);
    EXPECT_EQ(StirrupCountAlongBar(3, 200, 300, 400, 300), 16);
    EXPECT_EQ(StirrupCountAlongBar(0.9, 200, 300, 400, 0), 8); // short: trunc(900 / 120) + 1
    auto in = Section();
    Draw(in);
    EXPECT_TRUE(HasText("19 stirrups ø8 120/200/120")) << ::testing::PrintToString(Texts());
    in.AsStirrups = 300;
    in.Rec.SetField(StirrupCount, 2);
    Draw(in);
    EXPECT_TRUE(HasText("16 x 2 stirrups ø8 200")) << ::testing::PrintToString(Texts());
    in.HideTexts = true;
    Draw(in);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(ReinforcementDrawing, LanguageTextOfTheStirrupsIsFilledWithoutTrustingIt)
{
    // An edited text with a stray specifier keeps it as it stands.
    LanguageTable = {"0\t593\t%x bars %d %s %%\t\t\t%x bars %d %s %%"};
    EXPECT_EQ(StirrupLabel(1, 200, 300, 400, 100, 8, 1), "6 %x bars 8  % 200");
}

TEST_F(ReinforcementDrawing, RedCrossOnlyWhenTheBarsDoNotCover)
{
    auto in = Section();
    in.AsTop = 500; // 3ø16 = 603 mm²
    in.AsBottom = 500;
    in.Rec.SetStirrupSpacing(150); // at most 12 x 16 mm without a requirement
    Draw(in);
    auto red = [&] {
        int n = 0;
        for (const auto& c : Calls(TCanvasCall::SetPenColor))
            n += c.Args[0] == clRed;
        return n;
    };
    EXPECT_EQ(red(), 0);
    in.AsBottom = 700;
    in.HideTexts = true;
    Draw(in);
    EXPECT_EQ(red(), 1);
    const std::string log = FCanvas.Log();
    EXPECT_NE(log.find("MoveTo(100,50)\nLineTo(400,450)"), std::string::npos);
    EXPECT_NE(log.find("MoveTo(400,50)\nLineTo(100,450)"), std::string::npos);
    // Any other shape draws only the check.
    in.ShapeCode = 2;
    Draw(in);
    EXPECT_TRUE(Calls(TCanvasCall::Ellipse).empty());
    EXPECT_EQ(red(), 1);
}

TEST_F(ReinforcementDrawing, ActiveGroupInRedOnlyOverAFilledBackground)
{
    auto in = Section();
    in.AsTop = in.AsBottom = 100;
    in.ActivePage = 0;
    Draw(in);
    for (const auto& c : Calls(TCanvasCall::SetBrushColor))
        EXPECT_NE(c.Args[0], clRed);
    in.FillBackground = true;
    Draw(in);
    EXPECT_EQ(Calls(TCanvasCall::FillRect).size(), 1u);
    int redDots = 0;
    TColor brush = clWhite;
    for (const auto& c : FCanvas.Calls) {
        if (c.Kind == TCanvasCall::SetBrushColor)
            brush = TColor(c.Args[0]);
        if (c.Kind == TCanvasCall::Ellipse && brush == clRed)
            ++redDots;
    }
    EXPECT_EQ(redDots, 3);
}

TEST_F(ReinforcementDrawing, TurnedBendsStayArcsAndRoundOutlineStaysACircle)
{
    for (double angle : {kPi / 3, -kPi / 2, kPi / 2, 0.0}) {
        SCOPED_TRACE(angle);
        auto in = Section();
        in.Angle = angle;
        Draw(in);
        // An arc whose ends coincide would be a whole ellipse.
        for (const auto& a : Calls(TCanvasCall::Arc))
            EXPECT_FALSE(a.Args[4] == a.Args[6] && a.Args[5] == a.Args[7]) << a.Describe();
        EXPECT_EQ(Calls(TCanvasCall::Arc).size(), 4u);

        in.ShapeCode = 10;
        in.Depth = in.Width = 300;
        in.R = {100, 50, 400, 350};
        in.Rec.SetField(StirrupCount, 0);
        Draw(in);
        const auto arcs = Calls(TCanvasCall::Arc);
        ASSERT_EQ(arcs.size(), 2u);
        // The two halves meet: the end of one is the start of the other.
        EXPECT_EQ(arcs[0].Args[6], arcs[1].Args[4]);
        EXPECT_EQ(arcs[0].Args[7], arcs[1].Args[5]);
        EXPECT_EQ(arcs[1].Args[6], arcs[0].Args[4]);
        EXPECT_EQ(arcs[1].Args[7], arcs[0].Args[5]);
    }
}

TEST_F(ReinforcementDrawing, TextsTurnWithThePictureAndNeverReadUpsideDown)
{
    struct Case {
        double angle;
        int tenths;
    };
    for (const Case c : {Case{0, 0}, Case{kPi, 3600}, Case{-kPi / 2, 900}, Case{3 * kPi / 2, 900}, Case{kPi / 3, 600},
                         Case{2 * kPi / 3, 3000}}) {
        FCanvas.Clear();
        DrawRotatedText(FCanvas, {10, 20}, "a", true, c.angle);
        ASSERT_EQ(FCanvas.Calls.size(), 1u);
        EXPECT_EQ(FCanvas.Calls[0].Args, (std::vector<int64_t>{10, 20, c.tenths})) << c.angle;
    }
    // Standing on end, the labels go beyond the left face; the extra bars one line below the stirrups.
    auto in = Section();
    in.Angle = kPi / 2;
    in.AsStirrups = -500;
    in.TextHeight = 12;
    Draw(in);
    const auto texts = Calls(TCanvasCall::RotatedTextOut);
    const auto find = [&](const std::string& s) {
        for (const auto& t : texts)
            if (t.Text == s)
                return t;
        ADD_FAILURE() << s << " in " << ::testing::PrintToString(Texts());
        return TCanvasCall{};
    };
    // Depth 400 - 2 (40 - 8) = 336 over s 200: two segments, one level of 2 bars per stirrup.
    const TCanvasCall stirrups = find("16 stirrups ø8 200");
    const TCanvasCall bars = find("2ø8");
    ASSERT_EQ(stirrups.Args.size(), 3u);
    ASSERT_EQ(bars.Args.size(), 3u);
    EXPECT_EQ(stirrups.Args[2], 900);
    // Anchors (95, 250) and (95, 262) turned by 90 degrees about (250, 250).
    EXPECT_EQ(stirrups.Args[0], 250);
    EXPECT_EQ(stirrups.Args[1], 95);
    EXPECT_EQ(bars.Args[0], 238);
    EXPECT_EQ(bars.Args[1], 95);
}

TEST_F(ReinforcementDrawing, SlabSidesDottedAndBarsPerMetre)
{
    auto in = Section();
    auto settings = EnSettings();
    settings.Ctx.ConcreteSlab = true;
    in.Rec.SetField(StirrupDiam, 0);
    in.Rec.SetField(StirrupCount, 0);
    in.Rec.SetStirrupSpacing(0);
    Draw(in, settings);
    EXPECT_EQ(std::count_if(FCanvas.Calls.begin(), FCanvas.Calls.end(),
                            [](const TCanvasCall& c) {
                                return c.Kind == TCanvasCall::SetPenStyle && c.Args[0] == int(TPenStyle::Dot);
                            }),
              2);
    EXPECT_TRUE(HasText("3ø16 /m"));
    EXPECT_TRUE(Calls(TCanvasCall::Arc).empty()); // no stirrups, no stirrup label
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(ReinforcementDrawing, SolidEllipseKeepsThreePixelsAndTheCoordinateLimit)
{
    DevSetCanvas(&FCanvas);
    DevSolidEllipse(10, 10, 11, 20);
    DevSolidEllipse(10, 10, 20, 20);
    DevSolidEllipse(31990, 0, 32010, 10);
    DevSolidEllipse(-32010, 0, -31990, 10);
    ASSERT_EQ(FCanvas.Calls.size(), 2u);
    EXPECT_EQ(FCanvas.Calls[0].Args, (std::vector<int64_t>{9, 10, 12, 20}));
    EXPECT_EQ(FCanvas.Calls[1].Args, (std::vector<int64_t>{10, 10, 20, 20}));
    FCanvas.Clear();
    FCanvas.SetPenColor(clBlue);
    FCanvas.SetBrushColor(clWhite);
    DevBarDot(50, 50, 4);
    EXPECT_EQ(FCanvas.Log(), "SetPenColor(" + std::to_string(clBlue) + ")\nSetBrushColor(" + std::to_string(clWhite) +
                                 ")\nSetBrushColor(" + std::to_string(clBlue) + ")\nEllipse(46,46,54,54)\nSetBrushColor(" +
                                 std::to_string(clWhite) + ")\n");
}

// The main window's texts, each its number in brackets.
struct TNumberedTexts : IMainWindowLink {
    TNumberedTexts() { SetMainWindowLink(this); }
    ~TNumberedTexts() override { SetMainWindowLink(nullptr); }
    std::string GetMessageText(int number) override { return "[" + std::to_string(number) + "]"; }
};

TEST_F(ReinforcementDrawing, StatusHintTellsTheLowestFailedCheck)
{
    TNumberedTexts captions;
    SteelCodeId = 10;
    LanguageTable = {"0\t367\tA %s\t\t\tfails: %s", "0\t368\t\t\t\tstress: %s", "0\t370\t\t\t\tslender",
                     "0\t371\t\t\t\tstruts"};
    auto clear = [](std::initializer_list<int> bits) {
        uint8_t f = 0xFF;
        for (int b : bits)
            ClearStatusBit(f, b);
        return f;
    };
    struct Case {
        std::initializer_list<int> bits;
        const char* hint;
    };
    const Case cases[] = {
        {{}, "unchanged"},
        {{1, 4}, "fails: [444] [168]"},
        {{6, 1}, "fails: [444] [883]"},
        {{2}, "stress: [169]"},
        {{3, 5}, "stress: [170]"},
        {{4, 5}, "slender"},
        {{5, 8}, "struts"},
        {{7}, "?"},
    };
    for (const Case& c : cases) {
        std::string text = "unchanged";
        GetBarStatusHint(clear(c.bits), text);
        EXPECT_EQ(text, c.hint);
    }
    ResetNationalCodeDefaults();
}

// The DXF variant: every callback recorded with its arguments.
struct TDxfCall {
    std::string Kind;
    int32_t Extra, Layer;
    double A, B, C, D;
    std::string Text;
};

class ReinforcementDrawingDxf : public ReinforcementDrawing {
protected:
    TDxfSectionCallbacks Callbacks()
    {
        auto make = [this](const char* kind) {
            return [this, kind](int32_t e, int32_t l, double a, double b, double c, double d, const std::string& t) {
                FDxf.push_back({kind, e, l, a, b, c, d, t});
            };
        };
        return {make("Line"), make("Begin"), make("Vertex"), make("End"), make("Circle"), make("Text")};
    }
    // A 300 x 400 section, one unit per millimetre, its bottom-left corner at (1000, 2000).
    static TReinforcementSectionDxfInput Section()
    {
        TReinforcementSectionDxfInput in;
        in.X1 = 1000, in.Y1 = 2400, in.X2 = 1300, in.Y2 = 2000;
        in.Length = 3, in.Width = 300, in.Depth = 400, in.Cover = 40;
        in.OriginX = 1000, in.OriginY = 2000;
        in.TextHeight = 20, in.TextGap = 10;
        in.Rec.SetField(TopDiam1, 16);
        in.Rec.SetField(TopCount1, 5);
        return in;
    }
    void Write(const TReinforcementSectionDxfInput& In, TStationDesignSettings Settings = EnSettings())
    {
        FDxf.clear();
        DrawReinforcementSectionDxf(Settings, In, Callbacks());
    }
    std::vector<TDxfCall> Of(const std::string& Kind, int Layer = 0) const
    {
        std::vector<TDxfCall> out;
        for (const auto& c : FDxf)
            if (c.Kind == Kind && (Layer == 0 || c.Layer == Layer))
                out.push_back(c);
        return out;
    }
    std::vector<TDxfCall> FDxf;
};

TEST_F(ReinforcementDrawingDxf, BarsAreOpenCirclesAndTheOutlineAPolyline)
{
    auto in = Section();
    Write(in);
    const auto circles = Of("Circle");
    ASSERT_EQ(circles.size(), 5u);
    for (const auto& c : circles) {
        EXPECT_EQ(c.Extra, 0);
        EXPECT_EQ(c.Layer, 4);
        EXPECT_DOUBLE_EQ(c.C, 8);
        EXPECT_DOUBLE_EQ(c.B, 2400 - 40); // y upwards: the top layer lies below the top face
    }
    ASSERT_EQ(Of("Vertex", 3).size(), 4u);
    EXPECT_EQ(Of("Begin", 3).size(), 1u);
    EXPECT_EQ(Of("End", 3).size(), 1u);
    const auto texts = Of("Text", 5);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Text, "5ø16");
    EXPECT_DOUBLE_EQ(texts[0].A, 1310);
    EXPECT_DOUBLE_EQ(texts[0].B, 2410);

    in.ShowOutline = false;
    Write(in);
    EXPECT_TRUE(Of("Vertex").empty());
    in.ShapeCode = 10;
    in.Depth = 300, in.Y1 = 2300;
    Write(in);
    EXPECT_EQ(Of("Circle", 4).size(), 2u + 5u); // the outline in two halves and the bars
}

TEST_F(ReinforcementDrawingDxf, SlabStripHasDottedSidesAndBarsPerMetre)
{
    auto in = Section();
    in.Rec.SetField(BottomDiam1, 12);
    in.Rec.SetField(BottomCount1, 4);
    auto settings = EnSettings();
    settings.Ctx.ConcreteSlab = true;
    Write(in, settings);
    const auto lines = Of("Line", 3);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const TDxfCall& c) { return c.Text == "psDot"; }), 2);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const TDxfCall& c) { return c.Text.empty(); }), 2);
    EXPECT_TRUE(Of("Vertex").empty());
    const auto texts = Of("Text", 5);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, "5ø16 /m");
    EXPECT_EQ(texts[1].Text, "4ø12 /m");
}

TEST_F(ReinforcementDrawingDxf, TurnedByNinetyDegreesTheLabelsGoLeftOfTheFrame)
{
    auto in = Section();
    in.Angle = kPi / 2;
    Write(in);
    const auto texts = Of("Text", 5);
    ASSERT_EQ(texts.size(), 1u);
    // (X1 - G, Y1 - T/2) = (990, 2390) turned counter-clockwise about (1000, 2000): (610, 1990).
    EXPECT_NEAR(texts[0].A, 610, 1e-9);
    EXPECT_NEAR(texts[0].B, 1990, 1e-9);
    EXPECT_DOUBLE_EQ(texts[0].C, kPi / 2);
}

TEST_F(ReinforcementDrawingDxf, CrossOnlyWithTheReinforcementLayer)
{
    auto in = Section();
    in.AsBottom = 500; // no bottom bars
    Write(in);
    EXPECT_EQ(Of("Line", 4).size(), 2u);
    in.ShowReinforcement = false;
    Write(in);
    EXPECT_TRUE(Of("Line", 4).empty());
    EXPECT_TRUE(Of("Circle").empty());
    EXPECT_EQ(DxfLabelText("a\r\nb\tc\x7f" "ø"), "a  b c ø");
}


// The elevation of a 300 x 500 member, R 60 x 100 pixels (0.2 pixel per mm), 400 pixels long.
TReinforcementElevationInput Elevation(double Length, double Width, double Depth, double Spacing)
{
    TReinforcementElevationInput in;
    in.Bar = 7;
    in.R = {0, 0, int32_t(Width / 5), int32_t(Depth / 5)};
    in.Length = Length;
    in.Width = Width;
    in.Depth = Depth;
    in.Cover = 40;
    in.Y0 = 100;
    in.DimLength = Length;
    in.PixLen = 400;
    in.Rec.SetField(TopDiam1, 16);
    in.Rec.SetField(TopCount1, 2);
    in.Rec.SetField(BottomDiam1, 20);
    in.Rec.SetField(BottomCount1, 3);
    in.Rec.SetField(StirrupDiam, 8);
    in.Rec.SetField(StirrupCount, 1);
    in.Rec.SetStirrupSpacing(Spacing);
    return in;
}

TEST_F(ReinforcementDrawing, ElevationDrawsEndZonesOfReducedSpacing)
{
    auto stirrupXs = [&](const TReinforcementElevationInput& in) {
        std::vector<int64_t> xs;
        const int64_t top = in.Y0 + 4, bottom = in.Y0 + (in.R.Bottom - in.R.Top) - 4;
        for (size_t i = 0; i + 1 < FCanvas.Calls.size(); ++i) {
            const auto& a = FCanvas.Calls[i];
            const auto& b = FCanvas.Calls[i + 1];
            if (a.Kind == TCanvasCall::MoveTo && b.Kind == TCanvasCall::LineTo && a.Args[1] == top &&
                b.Args[1] == bottom && a.Args[0] == b.Args[0])
                xs.push_back(a.Args[0]);
        }
        return xs;
    };
    // 4 m, 300 x 500, s 250, minimum stirrups: 4 + 12 + 4, the first 50 mm from the end (5 pixels).
    auto in = Elevation(4, 300, 500, 250);
    FCanvas.Clear();
    EXPECT_EQ(DrawReinforcementElevation(FCanvas, EnSettings(), in), 100 + 100 + 30);
    const auto xs = stirrupXs(in);
    ASSERT_EQ(xs.size(), 20u);
    EXPECT_EQ(xs.front(), 85);
    EXPECT_TRUE(std::is_sorted(xs.begin(), xs.end()));
    const std::string end = FormatQuantity(10001, 0.45) + UnitTable[1].Label;
    const std::string middle = FormatQuantity(10001, 3.0) + UnitTable[1].Label;
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), end), 2) << ::testing::PrintToString(texts);
    EXPECT_TRUE(HasText(middle));
    EXPECT_TRUE(HasText("Bar [7]"));
    EXPECT_TRUE(HasText("20 stirrups ø8 150/250/150"));
    EXPECT_TRUE(HasText("2ø16"));
    EXPECT_TRUE(HasText("3ø20"));

    // One stirrup per end zone (250 mm < 0.6 x 500): it stands alone, no division by zero.
    in = Elevation(3, 300, 300, 500);
    FCanvas.Clear();
    DrawReinforcementElevation(FCanvas, EnSettings(), in);
    EXPECT_EQ(stirrupXs(in).size(), 1u + 4u + 1u);

    // No stirrups: the lower dimension with DimLength - 0.1 all the same.
    in.Rec.SetField(StirrupDiam, 0);
    FCanvas.Clear();
    DrawReinforcementElevation(FCanvas, EnSettings(), in);
    EXPECT_TRUE(stirrupXs(in).empty());
    EXPECT_TRUE(HasText(FormatQuantity(10001, 2.9) + UnitTable[1].Label));
}

TEST_F(ReinforcementDrawing, RisingMemberTurnsAboutTheBottomOfItsElevation)
{
    auto in = Elevation(4, 300, 500, 250);
    in.Angle = kPi / 2;
    FCanvas.Clear();
    DrawReinforcementElevation(FCanvas, EnSettings(), in);
    // The dotted top edge starts at (80, 100); turned about (80, 200) by 90 degrees it lands at (180, 200).
    const std::string log = FCanvas.Log();
    EXPECT_NE(log.find("MoveTo(180,200)"), std::string::npos) << log.substr(0, 400);
    in.Angle = -kPi / 2;
    FCanvas.Clear();
    DrawReinforcementElevation(FCanvas, EnSettings(), in);
    // About the top-left corner (80, 100): the bottom edge's start (80, 200) goes to (180, 100).
    EXPECT_NE(FCanvas.Log().find("MoveTo(180,100)"), std::string::npos);
    // The axes of members meeting the ends: one line each.
    in.Angle = 0;
    in.StartAngles = {kPi / 2};
    FCanvas.Clear();
    DrawReinforcementElevation(FCanvas, EnSettings(), in);
    EXPECT_NE(FCanvas.Log().find("MoveTo(80,80)\nLineTo(80,220)"), std::string::npos);
}

// The side bars' text "2 x 2ø8" stands beyond the end at mid-height, where the axis of a member continuing
// the bar runs: the axis stops before the text instead of running on under it and past it. The axis of a
// column meeting the end keeps its whole length. Level and turned alike.
TEST_F(ReinforcementDrawing, AnEndAxisStopsBeforeTheSideBarsText)
{
    struct TCase {
        const char* Name;
        double Angle; // of the bar
    };
    for (const TCase c : {TCase{"level", 0.0}, TCase{"rising", 0.3}, TCase{"falling", -0.3}}) {
        SCOPED_TRACE(c.Name);
        auto in = Elevation(4, 300, 500, 250);
        in.Rec.SetField(SideDiam, 8);
        in.Rec.SetField(SideCount, 2);
        in.Angle = c.Angle;
        in.EndAngles = {c.Angle, c.Angle + kPi / 2}; // the beam going on, and a column
        FCanvas.Clear();
        DrawReinforcementElevation(FCanvas, EnSettings(), in);
        // The text's cell: the recording canvas writes 7 x 16 pixels a character, from the left end of the
        // baseline, turned with the bar.
        const TCanvasCall* text = nullptr;
        for (const TCanvasCall& call : FCanvas.Calls)
            if (call.Text == "2 x 2ø8")
                text = &call;
        ASSERT_NE(text, nullptr);
        const double a = text->Args[2] / 10.0 * kPi / 180, cs = std::cos(a), sn = std::sin(a);
        const double width = 7.0 * 7, height = 16;
        // Whether the point at P lies in the text's cell, turned back about its anchor.
        const auto inCell = [&](double x, double y) {
            const double dx = x - text->Args[0], dy = y - text->Args[1];
            const double u = dx * cs - dy * sn, v = dx * sn + dy * cs;
            return u > 0 && u < width && v > -height * 0.75 && v < height * 0.25;
        };
        TPoint at{};
        int crossings = 0;
        size_t longest = 0;
        for (const TCanvasCall& call : FCanvas.Calls) {
            if (call.Kind == TCanvasCall::MoveTo)
                at = {int32_t(call.Args[0]), int32_t(call.Args[1])};
            if (call.Kind != TCanvasCall::LineTo)
                continue;
            const TPoint to{int32_t(call.Args[0]), int32_t(call.Args[1])};
            for (int k = 0; k <= 100; ++k)
                if (inCell(at.X + (to.X - at.X) * k / 100.0, at.Y + (to.Y - at.Y) * k / 100.0)) {
                    ++crossings;
                    break;
                }
            longest = std::max<size_t>(longest, std::lround(std::hypot(to.X - at.X, to.Y - at.Y)));
            at = to;
        }
        EXPECT_EQ(crossings, 0);
        EXPECT_GE(longest, 159u) << "the column's axis keeps its 2 x 80";
    }
}

TEST_F(ReinforcementDrawing, LegendNamesTheSectionAndItsQuantities)
{
    TReinforcementLegendInput in;
    in.R = {100, 100, 160, 200};
    in.GroupName = "@P@";
    in.SectionName = "R300x500";
    in.SectionArea = 150000;
    in.ConcreteLength = 4;
    in.SteelWeight = 1.5;
    in.Fck = 30;
    in.Fyk = 500;
    FCanvas.Clear();
    DrawReinforcementLegend(FCanvas, in);
    EXPECT_TRUE(HasText("R300x500"));
    // 150000 mm² x 4 m = 0.6 m³.
    EXPECT_TRUE(HasText("Concrete volume: " + FormatQuantity(10025, 0.6) + UnitTable[25].Label));
    EXPECT_TRUE(HasText("Concrete fck: 30 N/mm²"));
    EXPECT_TRUE(HasText("Steel fyk: 500 N/mm²"));
    in.GroupName = "Rect";
    FCanvas.Clear();
    DrawReinforcementLegend(FCanvas, in);
    EXPECT_TRUE(HasText("Rect-R300x500"));
    // No title and no lines: nothing at all.
    in.OmitLines = true;
    FCanvas.Clear();
    DrawReinforcementLegend(FCanvas, in);
    EXPECT_TRUE(Texts().empty());
    in.Title = "Frame A";
    FCanvas.Clear();
    DrawReinforcementLegend(FCanvas, in);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Frame A"});
    EXPECT_NE(FCanvas.Log().find("SetFontSize(14)"), std::string::npos);
}

} // namespace
} // namespace veltrik
