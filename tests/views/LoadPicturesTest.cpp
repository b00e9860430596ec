#include "views/LoadPictures.h"

#include <gtest/gtest.h>

#include <regex>

#include <algorithm>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ViewFixture.h"
#include "analysis/ResultWorkArrays.h"
#include "model/CraneRunwayPaths.h"
#include "model/LoadGroupFlags.h"
#include "model/LoadMasses.h"
#include "model/NationalCodeDefaults.h"
#include "model/ShownResults.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TSectie.h"
#include "views/LoadSymbols.h"
#include "views/SupportSymbols.h"
#include "views/ViewProjection.h"

namespace veltrik::test {
namespace {

// The loads view as a front view at 0.1 m per pixel, the plane origin at pixel (100, 500): the longest
// arrow is 25 pixels, 2.5 m.
class LoadPictures : public ViewFixture {
protected:
    void SetUp() override
    {
        ViewFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(UseEnglishTexts());
        RegisterLoadAndResultPictures();
        ClearCraneRunwayPaths();
        ResetMassSettings();
        ModelViewState.MaxLoadPoints = 20;
        ModelViewState.MaxReactionPoints = 20;
        SetLoadValuesShown(true);
        PlaneView(2, 3, 0.1, {100, 500});
        PlaneView(3, 3, 0.1, {100, 500});
        CurrentLoadGroup = 1;
        ShownCombination = 0;
    }
    void TearDown() override
    {
        ClearCraneRunwayPaths();
        ResetMassSettings();
        for (int g = 0; g < LoadGroupTableSize; ++g) {
            LoadGroupExcluded[g] = 0;
            LoadGroupKinds[g] = 0;
        }
        FreeResultWorkArrays();
        NodeResultBlocks.reset();
        ShownResultKind = 0;
        CurrentLoadGroup = 1;
        ViewFixture::TearDown();
    }
    static void NodeLoad(int32_t n, int32_t g, char kind, double x, double y, double z)
    {
        TNodeLoadItemData d{};
        d.Kind = kind;
        d.ValueX = DoubleToReal48(x);
        d.ValueY = DoubleToReal48(y);
        d.ValueZ = DoubleToReal48(z);
        AppendToChain(NodeTable[n]->LoadChain[g - 1], d);
    }
    static void BarLoad(int32_t b, int32_t g, char kind, double v1, double v2, double v3, double v4, double v5 = 0)
    {
        TBarLoadItemData d{};
        d.Kind = kind;
        d.Value1 = DoubleToReal48(v1);
        d.Value2 = DoubleToReal48(v2);
        d.Value3 = DoubleToReal48(v3);
        d.Value4 = DoubleToReal48(v4);
        d.Value5 = DoubleToReal48(v5);
        AppendToChain(BarTable[b]->LoadChain[g - 1], d);
    }
    // The value texts drawn, without the reactions' legend line.
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> out;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut && !IsReactionLegend(c.Text))
                out.push_back(c.Text);
        return out;
    }
    static std::string ReactionLegend() { return GetLanguageText(0, 33870, CurrentLanguage); }
    static bool IsReactionLegend(const std::string& Text)
    {
        return !ReactionLegend().empty() && Text.rfind(ReactionLegend(), 0) == 0;
    }
    // The legend lines drawn.
    std::vector<std::string> Legends() const
    {
        std::vector<std::string> out;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut && IsReactionLegend(c.Text))
                out.push_back(c.Text);
        return out;
    }
    // Every line drawn, as (from, to), with the pen colour it was drawn in.
    struct TLine {
        TPoint From, To;
        TColor Colour;
    };
    std::vector<TLine> Lines() const
    {
        std::vector<TLine> out;
        TPoint pos{};
        TColor colour = 0;
        for (const TCanvasCall& c : Canvas.Calls) {
            if (c.Kind == TCanvasCall::SetPenColor)
                colour = static_cast<TColor>(c.Args[0]);
            if (c.Kind == TCanvasCall::MoveTo)
                pos = {static_cast<int32_t>(c.Args[0]), static_cast<int32_t>(c.Args[1])};
            if (c.Kind == TCanvasCall::LineTo) {
                const TPoint to{static_cast<int32_t>(c.Args[0]), static_cast<int32_t>(c.Args[1])};
                out.push_back({pos, to, colour});
                pos = to;
            }
        }
        return out;
    }
    int Count(TCanvasCall::TKind kind) const
    {
        int n = 0;
        for (const TCanvasCall& c : Canvas.Calls)
            n += c.Kind == kind;
        return n;
    }
};

TEST_F(LoadPictures, TwoEqualNodeForcesAreOneArrowOfTheirSum)
{
    const int32_t n = AddNode(2, 0, 0); // pixel (120, 500)
    NodeLoad(n, 1, 'p', 0, 10, 0);      // 10 kN downwards, twice
    NodeLoad(n, 1, 'p', 0, 10, 0);
    DrawLoadGroupLoads();
    EXPECT_DOUBLE_EQ(MaxLoadValue, 20.0);
    EXPECT_DOUBLE_EQ(ArrowLength, 2.5);
    const std::vector<TLine> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    // The largest load at the full arrow length, ending at the node from above.
    EXPECT_EQ(lines[0].From, (TPoint{120, 475}));
    EXPECT_EQ(lines[0].To, (TPoint{120, 500}));
    EXPECT_EQ(lines[0].Colour, LoadColour);
    EXPECT_EQ(Count(TCanvasCall::Polygon), 1); // one closed head
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatQuantityShort(QuantityForce, 20.0)});
}

TEST_F(LoadPictures, OppositeNodeForcesStayTwoArrows)
{
    const int32_t n = AddNode(2, 0, 0);
    NodeLoad(n, 1, 'p', 0, 10, 0);
    NodeLoad(n, 1, 'p', 0, -5, 0);
    DrawLoadGroupLoads();
    const std::vector<TLine> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].From, (TPoint{120, 475})); // 10 kN down: 25 pixels
    EXPECT_EQ(lines[1].From, (TPoint{120, 512})); // 5 kN up: 12.5 pixels, halves to even
    EXPECT_EQ(lines[1].To, (TPoint{120, 500}));
}

TEST_F(LoadPictures, FlaggedGroupsAreGreyAndMissFromCombinations)
{
    AddNode(0, 0, 0);
    AddNode(4, 0, 0);
    const int32_t b = AddBar(1, 2);
    BarLoad(b, 1, 'Y', 0, 0, 5, 5);
    BarLoad(b, 1, 't', 0, 0, 30, 0); // a temperature: red unless the group is flagged
    LoadGroupExcluded[1] = 1;
    DrawLoadGroupLoads();
    for (const TLine& l : Lines())
        EXPECT_EQ(l.Colour, FlaggedLoadColour);

    // In a combination the flagged group is left out; another group counts with its factor.
    BarLoad(b, 2, 'Y', 0, 0, 2, 2);
    CurrentCombinaties = std::make_unique<TCombinaties>();
    auto c = std::make_unique<TCombinatie>();
    c->MaxFactor.fill(1.0);
    c->PsiFactor.fill(1.0);
    c->MaxFactor[2] = 1.5;
    c->MaxFactor[0] = 0.0; // no self weight
    CurrentCombinaties->StaticCombinations.push_back(std::move(c));
    ShownCombination = 1;
    Canvas.Clear();
    DrawCombinationLoads();
    EXPECT_DOUBLE_EQ(MaxLoadValue, 3.0); // 1.5 x 2 kN/m
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatQuantityShort(QuantityLineLoad, 3.0)});
    for (const TLine& l : Lines())
        EXPECT_EQ(l.Colour, LoadColour);
    EXPECT_EQ(CurrentLoadGroup, 1); // restored after the collection
    ShownCombination = 0;
    CurrentCombinaties.reset();
}

TEST_F(LoadPictures, OnlyFireLoadsGiveScaleZeroAndStillTheirPictures)
{
    AddNode(0, 0, 0);
    AddNode(6, 0, 0); // pixels 100 and 160: the pictures at 120 and 140
    const int32_t b = AddBar(1, 2);
    BarLoad(b, 1, 'F', 0, 0, 0, 0);
    DrawLoadGroupLoads();
    EXPECT_EQ(LoadScale, 0.0);
    std::vector<std::string> pictures;
    for (const TCanvasCall& c : Canvas.Calls)
        if (c.Kind == TCanvasCall::StretchBitmap)
            pictures.push_back(c.Describe());
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_NE(pictures[0].find("116,494,124,506"), std::string::npos) << pictures[0];
    EXPECT_NE(pictures[1].find("136,494,144,506"), std::string::npos) << pictures[1];
}

TEST_F(LoadPictures, ALineLoadFromZeroShowsATenthAtItsZeroEnd)
{
    AddNode(0, 0, 0);
    AddNode(10, 0, 0); // pixels 100 .. 200
    const int32_t b = AddBar(1, 2);
    BarLoad(b, 1, 'Y', 0, 0, 0, 8); // 0 at the start, 8 kN/m at the end
    DrawLoadGroupLoads();
    const std::vector<TLine> lines = Lines();
    // End arrows first: the zero end drawn with a tenth of the other end (2.5 pixels), the far end full.
    ASSERT_GE(lines.size(), 12u);
    EXPECT_EQ(lines[0].To, (TPoint{100, 500}));
    EXPECT_EQ(lines[0].From, (TPoint{100, 498}));
    EXPECT_EQ(lines[1].From, (TPoint{200, 475}));
    // The line through the tails closes the picture.
    EXPECT_EQ(lines.back().From, (TPoint{100, 498}));
    EXPECT_EQ(lines.back().To, (TPoint{200, 475}));
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1], FormatQuantityShort(QuantityLineLoad, 8.0));
}

// Snow on a rafter rising 3 in 4 (cos = 0.8), 3.2 kN/m per projected length: the arrows show its
// intensity along the rafter, 3.2 x 0.8 = 2.56 kN/m, but the value written is the load as given and as the
// load lists show it, 3.2; a load along the global axis keeps its value as before.
TEST_F(LoadPictures, ALoadPerProjectedLengthIsWrittenAsGiven)
{
    AddNode(0, 0, 0);
    AddNode(4, 3, 0);
    AddNode(10, 0, 0);
    AddNode(14, 3, 0);
    BarLoad(AddBar(1, 2), 1, 'y', 0, 0, 3.2, 3.2); // per projected length
    BarLoad(AddBar(3, 4), 1, 'Y', 0, 0, 3.2, 3.2); // per length of the bar
    DrawLoadGroupLoads();
    const std::string given = FormatQuantityShort(QuantityLineLoad, 3.2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{given, given}));
}

// A temperature difference across the height is split at the centroid: each face takes the share of its
// distance from it. T 200 x 200, web 20, flange 20 on top: centroid (4000 x 190 + 3600 x 90) / 7600 =
// 142.63 mm above the foot, 57.37 mm below the top; of 30 degrees the top takes 30 x 57.37 / 200 = 8.61 and
// the foot 8.61 - 30 = -21.39. A rectangle splits half and half.
TEST_F(LoadPictures, ATemperatureDifferenceIsSplitAtTheCentroid)
{
    struct Case {
        const char* Name;
        TSectionShape Shape;
        std::vector<double> Dimensions;
        double Top, Foot;
    } cases[] = {{"tee, flange on top", shape::kTeeTop, {20, 200, 200, 20}, 30 * (200 - 1084000.0 / 7600) / 200,
                  30 * (200 - 1084000.0 / 7600) / 200 - 30},
                 {"rectangle", shape::kRectangle, {200, 400}, 15, -15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        FreeModelTables();
        Canvas.Clear();
        AddNode(0, 0, 0);
        AddNode(6, 0, 0);
        const int32_t bar = AddBar(1, 2);
        TSectie section;
        section.SetShape(c.Shape);
        for (size_t k = 0; k < c.Dimensions.size(); ++k)
            section.SetDimension(static_cast<int>(k + 1), c.Dimensions[k]);
        BarTable[bar]->Section = section.ToFixedRecord();
        BarLoad(bar, 1, 'E', 0, 0, 30, 0);
        DrawLoadGroupLoads();
        std::vector<std::string> texts = Texts(), expected = {FormatQuantityShort(QuantityTemperature, c.Top),
                                                              FormatQuantityShort(QuantityTemperature, c.Foot)};
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
}

TEST_F(LoadPictures, DrawingTheLoadsRemovesLoadsOfAShortenedBar)
{
    AddNode(0, 0, 0);
    AddNode(3, 0, 0); // the bar was 5 m long when its loads were given
    const int32_t b = AddBar(1, 2);
    BarLoad(b, 1, 'Y', 2, 3, 1, 1);    // no loaded length left
    BarLoad(b, 1, 'p', 4, 0, 0, 2, 0); // beyond the end
    BarLoad(b, 1, 'Y', 0, 0, 1, 1);    // stays
    DrawLoadGroupLoads();
    EXPECT_EQ(ChainLength(BarTable[b]->LoadChain[0]), 1);
}

TEST_F(LoadPictures, MomentArrowheadAndTextChangeEndsWithTheSign)
{
    const int32_t n = AddNode(2, 0, 0);
    for (const double m : {5.0, -5.0}) {
        SCOPED_TRACE(m);
        NodeTable[n]->ClearChain(1);
        NodeLoad(n, 1, 'm', 0, 0, m); // about Z: the arc lies in the view
        Canvas.Clear();
        DrawLoadGroupLoads();
        // Arc points at angle a of signed radius r = 2.5 m (25 pixels): (-r cos a, r sin a) in the plane.
        // The head sits on the 210-degree end for a positive moment, on the -30-degree end for a negative
        // one; the text beyond the other end. With the sign of r both land at the right and the left.
        const std::vector<TLine> lines = Lines();
        ASSERT_GE(lines.size(), 9u);
        const TLine head = lines[8]; // the shaft the arrowhead sits on
        EXPECT_NEAR(head.To.X, 141.65, 1);
        EXPECT_NEAR(head.To.Y, m > 0 ? 512.5 : 487.5, 1);
        int32_t textX = 0;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut)
                textX = static_cast<int32_t>(c.Args[0]);
        EXPECT_LT(textX, 100);
    }
}

TEST_F(LoadPictures, AMovingLoadShowsItsPositionsGreenGreyAndRed)
{
    AddNode(0, 0, 0);
    AddNode(8, 0, 0);
    AddBar(1, 2);
    const int32_t g = 3;
    LoadGroupKinds[g] = MovingLoadGroupKind;
    TKraanbaanPad p;
    p.EntryNodes = {1};
    p.Bars = {1};
    p.WheelKinds = {'p'};
    p.Force1 = {0};
    p.Force2 = {10};
    p.Force3 = {0};
    p.Moment1 = p.Moment2 = p.Moment3 = {0};
    p.Spacings = {0};
    p.Positions = 5;
    CraneRunwayPaths.resize(g + 1);
    CraneRunwayPaths[g] = {p};
    CurrentLoadGroup = g;
    DrawLoadsPicture();
    // Five arrows at 0, 2, 4, 6 and 8 m: pixels 100, 120, ..., 180.
    const std::vector<TLine> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    const TColor expected[] = {FirstPositionColour, OtherPositionColour, OtherPositionColour, OtherPositionColour,
                               LastPositionColour};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(lines[i].To, (TPoint{100 + 20 * i, 500}));
        EXPECT_EQ(lines[i].Colour, expected[i]) << i;
    }
    // Values only on the first and the last position; the option comes back.
    EXPECT_EQ(Texts().size(), 2u);
    EXPECT_TRUE(LoadValuesShown());
}

TEST_F(LoadPictures, TheMassesViewShowsNodeMassesAsWeights)
{
    const int32_t n = AddNode(2, 0, 0);
    NodeLoad(n, 1, 'p', 0, 10, 0); // 10 kN down: 1019.716 kg
    MassRuleMode = 2;
    LoadGroupKinds[2] = 5; // a mass group shown
    CurrentLoadGroup = 2;
    DrawLoadsPicture();
    EXPECT_NEAR(MaxLoadValue, 1019.716, 5e-4);
    const std::vector<TLine> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].From, (TPoint{120, 475}));
    EXPECT_EQ(Texts(), std::vector<std::string>{FormatQuantityShort(QuantityWeight, 10.0)});
}

TEST_F(LoadPictures, ReactionsOfATwoSpanBeam)
{
    // Spans L = 4 under q = 10 kN/m: end reactions 3qL/8 = 15 kN, middle 5qL/4 = 50 kN, upwards on the beam;
    // the entries hold the forces on the supports, pressed down.
    for (double x : {0.0, 4.0, 8.0})
        AddNode(x, 0, 0);
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    const double R[] = {-15, -50, -15};
    for (int32_t n = 1; n <= 3; ++n) {
        TNodeReactionEntry e;
        e.Key = 6 * (n - 1) + 2;
        for (auto& pair : e.Pairs) {
            pair[0] = DoubleToReal48(R[n - 1]);
            pair[1] = DoubleToReal48(R[n - 1]);
        }
        NodeResultBlocks->push_back(e);
    }
    ShownResultKind = 21;
    DrawReactionArrows();
    EXPECT_DOUBLE_EQ(MaxLoadValue, 50.0);
    // Every arrow is drawn at the full length; the true-scale part of 15 kN is 15/50 of 25 pixels.
    std::vector<TLine> coloured, silver;
    for (const TLine& l : Lines())
        (l.Colour == clSilver ? silver : coloured).push_back(l);
    ASSERT_EQ(coloured.size(), 3u);
    ASSERT_EQ(silver.size(), 3u);
    // The arrows push up into the beam: their tails stand below the supports (y = 500).
    EXPECT_EQ(coloured[0].From, (TPoint{100, 508})); // 7.5 pixels, halves to even
    EXPECT_EQ(silver[0].From, (TPoint{100, 525}));
    EXPECT_EQ(coloured[1].From, (TPoint{140, 525}));
    const std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    // Each value names its component: the vertical reaction Ry, upwards on the beam and so positive.
    EXPECT_EQ(texts[0], "Ry = " + FormatQuantityShort(QuantityForce, 15.0));
    EXPECT_EQ(texts[1], "Ry = " + FormatQuantityShort(QuantityForce, 50.0));
    EXPECT_EQ(texts[2], "Ry = " + FormatQuantityShort(QuantityForce, 15.0));
    // The window says how the values read; a single series has no bounds to explain.
    EXPECT_EQ(Legends(), std::vector<std::string>{ReactionLegend()});
}

// The entries hold each reaction component as the force on the support (a support pressed down holds a
// negative Ry, one lifted a positive). Every series is drawn alike: the arrow is the reaction on the
// structure and its text the reaction with its sign, positive along the global axis. A compression of 60 kN
// reads "Ry = 60.0" and an uplift of 60 kN "Ry = -60.0", with their arrows opposite: upwards into the
// pressed support, downwards at the lifted one.
TEST_F(LoadPictures, EverySeriesWritesTheReactionWithItsSignBesideItsArrow)
{
    for (double x : {0.0, 4.0})
        AddNode(x, 0, 0);
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    struct TEntry {
        int32_t Node, Freedom;
        double First, Second; // the envelope's least and greatest force on the support; once for one series
    };
    const auto fill = [](std::initializer_list<TEntry> entries) {
        NodeResultBlocks->clear();
        for (const TEntry& entry : entries) {
            TNodeReactionEntry e;
            e.Key = 6 * (entry.Node - 1) + entry.Freedom;
            for (auto& pair : e.Pairs) {
                pair[0] = DoubleToReal48(entry.First);
                pair[1] = DoubleToReal48(entry.Second);
            }
            NodeResultBlocks->push_back(e);
        }
    };
    // The arrows of the vertical forces: whether the one at a node points up (its tail below the node).
    const auto pointsUp = [this](int32_t Node) {
        const int32_t x = Node == 1 ? 100 : 140;
        for (const TLine& l : Lines())
            if (l.Colour != clSilver && l.From.X == x && l.To.X == x && l.From.Y != l.To.Y)
                return std::max(l.From.Y, l.To.Y) > 500;
        ADD_FAILURE() << "no vertical arrow at node " << Node;
        return false;
    };
    const std::string pressed = "Ry = " + FormatQuantityShort(QuantityForce, 60.0);
    const std::string lifted = "Ry = " + FormatQuantityShort(QuantityForce, -60.0);
    fill({{1, 2, -60, -60}, {2, 2, 60, 60}});
    for (int32_t kind : {21, 22}) {
        SCOPED_TRACE(kind);
        Canvas.Calls.clear();
        ShownResultKind = kind;
        DrawReactionArrows();
        EXPECT_EQ(Texts(), (std::vector<std::string>{pressed, lifted}));
        EXPECT_TRUE(pointsUp(1));
        EXPECT_FALSE(pointsUp(2));
    }
}

// The two bounds of an envelope: the first button ("Minimum reactions") draws the arrow of each reaction's
// least value, the second ("Maximum reactions") that of its greatest; the text gives both bounds, the least
// first, under either. The reaction is the opposite of the force on the support: a bearing pressed with 40
// to 118.9 kN reads "40.0 .. 118.9", an inner support pressed with up to 72 kN and lifted with up to 6 kN
// "-6.0 .. 72.0", its arrow down (the uplift) under the first button and up under the second. The legend
// says the values are an envelope's bounds.
TEST_F(LoadPictures, AnEnvelopeWritesBothBoundsAndEachButtonDrawsTheArrowOfItsBound)
{
    for (double x : {0.0, 4.0})
        AddNode(x, 0, 0);
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    struct TEntry {
        int32_t Node, Freedom;
        double Least, Greatest; // force on the support
    };
    const TEntry entries[] = {{1, 2, -118.9, -40}, {2, 2, -72, 6}};
    for (const TEntry& entry : entries) {
        TNodeReactionEntry e;
        e.Key = 6 * (entry.Node - 1) + entry.Freedom;
        for (auto& pair : e.Pairs) {
            pair[0] = DoubleToReal48(entry.Least);
            pair[1] = DoubleToReal48(entry.Greatest);
        }
        NodeResultBlocks->push_back(e);
    }
    struct TCase {
        int32_t Kind;
        bool Node2Up;
    };
    const auto F = [](double v) { return FormatQuantityShort(QuantityForce, v); };
    for (const TCase& c : {TCase{21, false}, TCase{22, true}}) {
        SCOPED_TRACE(c.Kind);
        Canvas.Calls.clear();
        ShownResultKind = c.Kind;
        DrawReactionArrows();
        EXPECT_EQ(Texts(),
                  (std::vector<std::string>{"Ry = " + F(40) + " .. " + F(118.9), "Ry = " + F(-6) + " .. " + F(72)}));
        EXPECT_EQ(Legends(), std::vector<std::string>{ReactionLegend() + GetLanguageText(0, 33871, CurrentLanguage)});
        bool node2Up = false, found = false;
        for (const TLine& l : Lines())
            if (l.Colour != clSilver && l.From.X == 140 && l.To.X == 140 && l.From.Y != l.To.Y) {
                node2Up = std::max(l.From.Y, l.To.Y) > 500;
                found = true;
            }
        ASSERT_TRUE(found);
        EXPECT_EQ(node2Up, c.Node2Up);
    }
}

// A fixed support shows every component it holds, a zero as 0: a foot pushed along x with 0 to 5 kN (a
// reaction of -5 to 0) and turned with -3 to 0 kNm (a reaction of 0 to 3) writes Rx, Ry and Mz with both
// bounds under both buttons; and a held component without an entry (zero in every combination) is written
// as 0 too.
TEST_F(LoadPictures, AFixedSupportShowsEveryComponentItHoldsAZeroAsZero)
{
    for (double x : {0.0, 4.0})
        AddNode(x, 0, 0);
    for (int32_t n : {1, 2})
        for (int k : {0, 1, 5})
            NodeTable[n]->Support[k] = SupportRestrained;
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    struct TEntry {
        int32_t Node, Freedom;
        double Least, Greatest;
    };
    // Node 2 has no Rx entry: no combination loads it along x.
    const TEntry entries[] = {{1, 1, 0, 5}, {1, 2, -50, -20}, {1, 6, -3, 0}, {2, 2, -30, -10}, {2, 6, 1, 2}};
    for (const TEntry& entry : entries) {
        TNodeReactionEntry e;
        e.Key = 6 * (entry.Node - 1) + entry.Freedom;
        for (auto& pair : e.Pairs) {
            pair[0] = DoubleToReal48(entry.Least);
            pair[1] = DoubleToReal48(entry.Greatest);
        }
        NodeResultBlocks->push_back(e);
    }
    const auto F = [](double v) { return FormatQuantityShort(QuantityForce, v); };
    const auto M = [](double v) { return FormatQuantityShort(QuantityMoment, v); };
    struct TCase {
        int32_t Kind;
        std::vector<std::string> Texts;
    };
    const std::vector<std::string> both = {"Rx = " + F(-5) + " .. " + F(0),  "Ry = " + F(20) + " .. " + F(50),
                                           "Mz = " + M(0) + " .. " + M(3),   "Rx = " + F(0),
                                           "Ry = " + F(10) + " .. " + F(30), "Mz = " + M(-2) + " .. " + M(-1)};
    const TCase cases[] = {{21, both}, {22, both}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Kind);
        Canvas.Calls.clear();
        ShownResultKind = c.Kind;
        DrawReactionArrows();
        std::vector<std::string> texts = Texts(), expected = c.Texts;
        std::sort(texts.begin(), texts.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(texts, expected);
    }
}

// A spatial support carries six reactions whose symbols share a few pixels round the node (they have a
// fixed screen size), at every zoom: their six value texts lie clear of each other, in a free 3D view and
// in a front view that sees the Z force end-on.
// Point loads that meet at one place: the end of one bar, the start of the next and the node between them,
// each loaded downwards. Their arrows fall on each other; their value texts stand apart, each legible, and
// the node's own load is written as well ("22" and "215" once stood over each other as "22215").
// A clamped foot whose results report all six components, those out of the frame's plane as zeros: a frame
// in the plane XY writes Rx, Ry and Mz only, a spatial frame all six; a component out of the plane that
// does not vanish is written all the same.
TEST_F(LoadPictures, APlaneFrameWritesTheReactionsItHas)
{
    const int32_t foot = AddNode(0, 0, 0);
    AddNode(0, 4, 0);
    AddNode(6, 4, 0);
    AddBar(1, 2);
    AddBar(2, 3);
    for (int k = 0; k < 6; ++k)
        NodeTable[foot]->Support[k] = SupportRestrained;
    struct TCase {
        const char* name;
        bool Spatial; // a node 3 m out of the plane XY (the cases run in this order)
        double Rz;    // the force on the support along z
        std::vector<std::string> names;
    };
    const TCase cases[] = {
        {"frame in the plane XY", false, 0, {"Rx", "Ry", "Mz"}},
        {"frame in the plane XY, a force along z", false, 2, {"Rx", "Ry", "Rz", "Mz"}},
        {"spatial frame", true, 0, {"Rx", "Ry", "Rz", "Mx", "My", "Mz"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.Spatial && NodeCount == 3)
            AddBar(3, AddNode(6, 4, 3));
        NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
        const double onSupport[6] = {-12.1, -40, c.Rz, 0, 0, 8.5};
        for (int f = 1; f <= 6; ++f) {
            TNodeReactionEntry e;
            e.Key = 6 * (foot - 1) + f;
            for (auto& pair : e.Pairs)
                pair[0] = pair[1] = DoubleToReal48(onSupport[f - 1]);
            NodeResultBlocks->push_back(e);
        }
        ShownResultKind = 21;
        Canvas.Calls.clear();
        DrawReactionArrows();
        std::vector<std::string> names;
        for (const std::string& t : Texts())
            names.push_back(t.substr(0, t.find(' ')));
        EXPECT_EQ(names, c.names);
        // The foot pushed along -x takes a reaction of +12.1 on the structure.
        ASSERT_FALSE(Texts().empty());
        EXPECT_EQ(Texts().front(), "Rx = " + FormatQuantityShort(QuantityForce, 12.1));
    }
}

TEST_F(LoadPictures, ValueTextsOfLoadsAtOnePlaceStandApart)
{
    AddNode(0, 0, 0);
    const int32_t middle = AddNode(3, 0, 0);
    AddNode(6, 0, 0);
    const int32_t left = AddBar(1, 2), right = AddBar(2, 3);
    BarLoad(left, 1, 'p', 3.0, 0, 0, -22);  // at the end of the left bar
    BarLoad(right, 1, 'p', 0.0, 0, 0, -215); // at the start of the right bar
    NodeLoad(middle, 1, 'p', 0, 15, 0);      // and on the node itself
    for (const double metresPerPixel : {0.1, 0.02}) {
        SCOPED_TRACE(metresPerPixel);
        PlaneView(2, 3, metresPerPixel, {100, 500});
        PlaneView(3, 3, metresPerPixel, {100, 500});
        Canvas.Calls.clear();
        DrawLoadsPicture();
        std::vector<std::pair<std::string, TRect>> boxes;
        for (const TCanvasCall& c : Canvas.Calls)
            if (c.Kind == TCanvasCall::TextOut) {
                const int32_t x = int32_t(c.Args[0]), y = int32_t(c.Args[1]);
                boxes.push_back({c.Text, TRect{x, y - Canvas.TextHeight, x + Canvas.TextExtent(c.Text).Cx, y}});
            }
        ASSERT_EQ(boxes.size(), 3u);
        for (size_t i = 0; i < boxes.size(); ++i)
            for (size_t j = i + 1; j < boxes.size(); ++j) {
                const TRect &a = boxes[i].second, &b = boxes[j].second;
                EXPECT_TRUE(a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top)
                    << boxes[i].first << " and " << boxes[j].first << " overlap";
            }
    }
}

TEST_F(LoadPictures, TheSixReactionTextsOfASpatialSupportDoNotOverlap)
{
    AddNode(0, 0, 0);
    AddNode(6, 0, 0);
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    // Rx, Ry, Rz (kN) and Mx, My, Mz (kNm) of node 1, and the vertical reaction of node 2.
    const std::pair<int32_t, double> reactions[] = {{1, 12.5}, {2, 40.0},  {3, -7.25}, {4, 3.5},
                                                     {5, -8.0}, {6, 15.75}, {8, 22.0}};
    for (const auto& [key, value] : reactions) {
        TNodeReactionEntry e;
        e.Key = key;
        for (auto& pair : e.Pairs)
            pair[0] = pair[1] = DoubleToReal48(value);
        NodeResultBlocks->push_back(e);
    }
    ShownResultKind = 21;
    struct View {
        const char* Name;
        int Type;
    };
    for (const View& v : {View{"free 3D view", 1}, View{"front view", 3}})
        for (const double metresPerPixel : {0.002, 0.02, 0.2, 2.0}) {
            SCOPED_TRACE(std::string(v.Name) + " at " + std::to_string(metresPerPixel) + " m per pixel");
            if (v.Type == 1)
                SetViewAngles(3, 30, 20);
            PlaneView(3, v.Type, metresPerPixel, {400, 300});
            Canvas.Calls.clear();
            DrawReactionArrows();
            std::vector<std::pair<std::string, TRect>> boxes;
            for (const TCanvasCall& c : Canvas.Calls)
                if (c.Kind == TCanvasCall::TextOut && !IsReactionLegend(c.Text)) {
                    const int32_t x = int32_t(c.Args[0]), y = int32_t(c.Args[1]);
                    const int32_t w = Canvas.TextExtent(c.Text).Cx;
                    boxes.push_back({c.Text, TRect{x, y - Canvas.TextHeight, x + w, y}});
                }
            // The Z force is seen end-on in the front view: no arrow, but its text all the same.
            ASSERT_EQ(boxes.size(), 7u);
            const auto far = [](const TRect& a, const TRect& b) {
                return a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            };
            // The six of node 1 (drawn first) keep clear of each other.
            for (size_t i = 0; i < 6; ++i)
                for (size_t j = i + 1; j < 6; ++j)
                    EXPECT_TRUE(far(boxes[i].second, boxes[j].second))
                        << boxes[i].first << " and " << boxes[j].first << " overlap";
            // And each stays near its node: within a few text heights of the symbols.
            const TPoint node = WorldPixel(3, {0, 0, 0});
            for (size_t i = 0; i < 6; ++i) {
                const TRect& b = boxes[i].second;
                EXPECT_LT(std::abs((b.Left + b.Right) / 2 - node.X) + std::abs((b.Top + b.Bottom) / 2 - node.Y), 250)
                    << boxes[i].first;
            }
        }
}

// Three clamped frames behind each other (columns 4 m high at z = 0, 5 and 10 m): in a front view their
// supports fall on one pixel. The value texts of all supports keep clear of each other, of the support
// symbols and of the column lines, in the front view and in a free 3D view, at every zoom; where supports
// coincide on the screen each value is written, led by the number of its node.
TEST_F(LoadPictures, ReactionTextsOfSupportsThatCoincideOnTheScreenKeepApart)
{
    RegisterSymbolPictures();
    std::vector<int32_t> bases;
    std::vector<std::pair<int32_t, int32_t>> columns;
    for (double z : {0.0, 5.0, 10.0}) {
        const int32_t base = AddNode(0, 0, z);
        const int32_t top = AddNode(0, 4, z);
        for (int k = 0; k < 6; ++k)
            NodeTable[base]->Support[k] = SupportRestrained;
        AddBar(base, top);
        bases.push_back(base);
        columns.emplace_back(base, top);
    }
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    // Rx, Ry (kN) and Mz (kNm) per frame; the first and the last frame alike.
    const double values[3][3] = {{12.5, 40.0, 8.0}, {-12.5, 45.0, -8.5}, {12.5, 40.0, 8.0}};
    for (size_t f = 0; f < 3; ++f)
        for (const auto& [freedom, value] : {std::pair{1, values[f][0]}, {2, values[f][1]}, {6, values[f][2]}}) {
            TNodeReactionEntry e;
            e.Key = 6 * (bases[f] - 1) + freedom;
            for (auto& pair : e.Pairs)
                pair[0] = pair[1] = DoubleToReal48(value);
            NodeResultBlocks->push_back(e);
        }
    ShownResultKind = 21;
    struct View {
        const char* Name;
        int Type;
        size_t Texts; // drawn
    };
    for (const View& v : {View{"front view", 3, 9}, View{"free 3D view", 1, 9}})
        for (const double metresPerPixel : {0.005, 0.05, 0.5}) {
            SCOPED_TRACE(std::string(v.Name) + " at " + std::to_string(metresPerPixel) + " m per pixel");
            if (v.Type == 1)
                SetViewAngles(3, 30, 20);
            PlaneView(3, v.Type, metresPerPixel, {400, 300});
            ComputeSupportAngles(3);
            // What the supports draw, as the structure drawing puts them under the reactions.
            Canvas.Calls.clear();
            for (int32_t n : bases)
                DrawNodeSupport(3, n);
            std::vector<TRect> symbols;
            for (const TCanvasCall& c : Canvas.Calls)
                if (c.Kind == TCanvasCall::StretchBitmap)
                    symbols.push_back({int32_t(c.Args[4]), int32_t(c.Args[5]), int32_t(c.Args[6]), int32_t(c.Args[7])});
            ASSERT_EQ(symbols.size(), 3u);
            Canvas.Calls.clear();
            DrawReactionArrows();
            std::vector<std::pair<std::string, TRect>> boxes;
            for (const TCanvasCall& c : Canvas.Calls)
                if (c.Kind == TCanvasCall::TextOut && !IsReactionLegend(c.Text)) {
                    const int32_t x = int32_t(c.Args[0]), y = int32_t(c.Args[1]);
                    boxes.push_back({c.Text, TRect{x, y - Canvas.TextHeight, x + Canvas.TextExtent(c.Text).Cx, y}});
                }
            ASSERT_EQ(boxes.size(), v.Texts);
            const auto apart = [](const TRect& a, const TRect& b) {
                return a.Right <= b.Left || b.Right <= a.Left || a.Bottom <= b.Top || b.Bottom <= a.Top;
            };
            for (size_t i = 0; i < boxes.size(); ++i) {
                const auto& [text, box] = boxes[i];
                for (size_t j = i + 1; j < boxes.size(); ++j)
                    EXPECT_TRUE(apart(box, boxes[j].second)) << text << " and " << boxes[j].first << " overlap";
                for (const TRect& symbol : symbols)
                    EXPECT_TRUE(apart(box, symbol)) << text << " lies on a support symbol";
                // A column line through the box: sampled along the line.
                for (const auto& [a, b] : columns) {
                    const TPoint p = Pixel(3, a), q = Pixel(3, b);
                    for (int k = 0; k <= 200; ++k) {
                        const double t = k / 200.0;
                        const double x = p.X + t * (q.X - p.X), y = p.Y + t * (q.Y - p.Y);
                        const bool inside = x > box.Left && x < box.Right - 1 && y > box.Top && y < box.Bottom - 1;
                        EXPECT_FALSE(inside) << text << " is cut by the column from node " << a;
                        if (inside)
                            break;
                    }
                }
            }
        }
}

// The spatial frame of the example projects seen from the front, its supports near the bottom edge of a
// small window: three frames behind each other, each support with its six reactions. Every value lies
// inside the part of the window that is seen (not under the scroll bars), beside its support, and says
// which component of which support it is; in a free 3D view each support's values stand beside it.
TEST_F(LoadPictures, ReactionValuesStayInTheWindowBesideTheirSupportAndNameTheirComponent)
{
    RegisterSymbolPictures();
    std::vector<int32_t> bases;
    for (double z : {0.0, 5.0, 10.0})
        for (double x : {0.0, 8.0, 16.0}) {
            const int32_t base = AddNode(x, 0, z);
            const int32_t top = AddNode(x, 4, z);
            for (int k = 0; k < 6; ++k)
                NodeTable[base]->Support[k] = SupportRestrained;
            AddBar(base, top);
            bases.push_back(base);
        }
    NodeResultBlocks = std::make_unique<std::vector<TNodeReactionEntry>>();
    for (int32_t base : bases)
        for (int freedom = 1; freedom <= 6; ++freedom) {
            TNodeReactionEntry e;
            e.Key = 6 * (base - 1) + freedom;
            for (auto& pair : e.Pairs)
                pair[0] = pair[1] = DoubleToReal48(2.5 * freedom + 0.1 * base);
            NodeResultBlocks->push_back(e);
        }
    ShownResultKind = 21;
    WindowRects[3] = {0, 0, 1100, 400};
    // What of the window is seen: less the readout row along the top and the scroll bars.
    const TRect seen{0, 18, 1100 - 15, 400 - 15};
    const std::regex named(R"(^(\d+: )?[RM][xyz] = -?[0-9.]+$)");
    for (const int type : {3, 1}) {
        SCOPED_TRACE(type == 3 ? "front view" : "free 3D view");
        if (type == 1)
            SetViewAngles(3, 30, 20);
        // 0.02 m a pixel: the 16 m wide frame spans 800 pixels, its supports 20 pixels above the bottom of
        // the front view.
        PlaneView(3, type, type == 3 ? 0.02 : 0.03, {100, 365});
        ComputeSupportAngles(3);
        Canvas.Calls.clear();
        DrawReactionArrows();
        size_t texts = 0;
        std::map<std::pair<int32_t, int32_t>, TRect> blocks; // the texts of each place of supports together
        // The distance from P to the nearest point of Box, along the axes.
        const auto distance = [](const TRect& Box, TPoint P) {
            return std::max({Box.Left - P.X, P.X - Box.Right, 0}) + std::max({Box.Top - P.Y, P.Y - Box.Bottom, 0});
        };
        for (const TCanvasCall& c : Canvas.Calls) {
            if (c.Kind != TCanvasCall::TextOut || IsReactionLegend(c.Text))
                continue;
            ++texts;
            const int32_t x = int32_t(c.Args[0]), y = int32_t(c.Args[1]);
            const TRect box{x, y - Canvas.TextHeight, x + Canvas.TextExtent(c.Text).Cx, y};
            EXPECT_TRUE(box.Left >= seen.Left && box.Top >= seen.Top && box.Right <= seen.Right &&
                        box.Bottom <= seen.Bottom)
                << c.Text << " at " << box.Left << "," << box.Top << " leaves the window";
            EXPECT_TRUE(std::regex_match(c.Text, named)) << c.Text;
            // Its support: named in the front view, where the supports coincide; else the nearest one.
            int32_t node = 0;
            if (type == 3)
                node = std::stoi(c.Text.substr(0, c.Text.find(':')));
            else {
                int32_t best = 1 << 30;
                for (int32_t b : bases)
                    if (const int32_t d = distance(box, Pixel(3, b)); d < best) {
                        best = d;
                        node = b;
                    }
            }
            const TPoint at = Pixel(3, node);
            TRect& block = blocks.try_emplace({at.X, at.Y}, box).first->second;
            block = {std::min(block.Left, box.Left), std::min(block.Top, box.Top), std::max(block.Right, box.Right),
                     std::max(block.Bottom, box.Bottom)};
        }
        // The values of a support in the window stand together beside it (a block that found no room beside
        // it is tied to it by a line, and stays near); those of a support outside stay in the window all the same.
        for (const auto& [at, block] : blocks)
            if (at.first >= seen.Left && at.first <= seen.Right && at.second >= seen.Top && at.second <= seen.Bottom)
                EXPECT_LT(distance(block, {at.first, at.second}), 150) << "the values at " << at.first << "," << at.second;
        EXPECT_EQ(texts, 9u * 6u);
    }
}

} // namespace
} // namespace veltrik::test

namespace veltrik::test {
namespace {

// Value texts crowded round one point among lines: each stands where it covers no other text, and near the
// point while room is left there; once the room near the point is taken by texts, a text keeps clear of the
// others first (over a line if it must), since two numbers written over each other are misread.
TEST_F(LoadPictures, CrowdedValueTextsStandApartAndNearTheirPointWhileThereIsRoom)
{
    // The box a text takes, as the layout measures it: its width and a line's height, with margins.
    const auto boxOf = [](const std::string& s, TPoint c) {
        const int32_t w = DevTextWidth(s) + 8, h = TextLineHeight + 6;
        return TRect{c.X - w / 2, c.Y - h / 2, c.X - w / 2 + w, c.Y - h / 2 + h};
    };
    const auto overlap = [](const TRect& a, const TRect& b) {
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    struct TCase {
        const char* Name;
        int Texts;
        bool Lines; // a grid of lines every 12 pixels round the point: no place free of lines near it
    };
    const TCase cases[] = {{"a few texts, open room", 6, false},
                           {"a few texts among lines", 6, true},
                           {"more texts than the room near the point holds", 60, false}};
    const TPoint point{400, 300};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TValueTextLayout layout;
        layout.KeepInside({0, 0, 800, 600});
        if (c.Lines)
            for (int32_t k = -20; k <= 20; ++k) {
                layout.KeepClearOfLine({point.X + 12 * k, 0}, {point.X + 12 * k, 600});
                layout.KeepClearOfLine({0, point.Y + 12 * k}, {800, point.Y + 12 * k});
            }
        std::vector<TRect> boxes;
        for (int i = 0; i < c.Texts; ++i) {
            const std::string text = std::to_string(10 + i) + ".5";
            TPoint centre{point.X, point.Y - TextLineHeight};
            ASSERT_TRUE(PlaceValueText(text, point, {point.X, point.Y + 10}, centre));
            const TRect box = boxOf(text, centre);
            for (const TRect& other : boxes)
                EXPECT_FALSE(overlap(box, other)) << text << " over another text";
            // Within six lines of text of where it was meant, while the near rings have room.
            const double moved = std::hypot(centre.X - point.X, centre.Y - (point.Y - TextLineHeight));
            if (c.Texts <= 6)
                EXPECT_LE(moved, 6 * TextLineHeight * std::sqrt(2.0) + 2) << text;
            boxes.push_back(box);
        }
    }
}

} // namespace
} // namespace veltrik::test
