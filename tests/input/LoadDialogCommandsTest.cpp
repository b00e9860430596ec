#include "input/LoadDialogCommands.h"

#include <gtest/gtest.h>

#include "LoadFixture.h"
#include "model/BarLoadTransfer.h"
#include "views/BarAxes.h"

namespace veltrik {
namespace {

class LoadDialogCommandsTest : public test::LoadFixture {};

TEST_F(LoadDialogCommandsTest, PointLoadPlacesByLengthOrFractionOnPlainAndReversedBars)
{
    struct Case {
        const char* text;
        double x1, x2; // the bar runs from x1 to x2 along the x axis
        double v1, v2;
    };
    const Case cases[] = {
        {"L/2", 0, 6, 3, 0.5},   {"L/2", 6, 0, 3, 0.5},     {"L/4", 8, 0, 6, 0.75}, {"L/4", 0, 8, 2, 0.25},
        {"2.5", 0, 6, 2.5, -1}, {"250", 6, 0, 3.5, -1}, // a length: 250 cm in the default unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.x1 > c.x2 ? " reversed" : ""));
        ResetStructureModel();
        const int32_t bar = FlaggedBar(c.x1, 0, c.x2, 0);
        ASSERT_EQ(IsBarReversed(bar), c.x1 > c.x2);
        TBarPointLoadInput in;
        in.Direction = 2;
        in.Magnitude = 10;
        const TPointPlaceText kind = ReadPointPlace(c.text, in.Distance, in.Place);
        ASSERT_NE(kind, TPointPlaceText::Invalid);
        if (kind == TPointPlaceText::Length && std::string(c.text) == "2.5")
            in.Distance = 2.5; // typed in metres here
        ApplyBarPointLoad(in);
        const auto items = test::BarLoads(bar, 1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Kind, 'p');
        EXPECT_NEAR(LoadValue(items[0], 1), c.v1, 1e-9);
        EXPECT_NEAR(LoadValue(items[0], 2), c.v2, 1e-9);
        EXPECT_NEAR(LoadValue(items[0], 4), 10, 1e-9);
        EXPECT_EQ(LoadValue(items[0], 3), 0);
        EXPECT_EQ(UndoActionCode, 21);
    }
}

TEST_F(LoadDialogCommandsTest, PositionTextsAndTheDistanceCheck)
{
    FlaggedBar(0, 0, 6, 0);
    FlaggedBar(0, 3, 8, 3);
    double d = -5, place = 0;
    EXPECT_EQ(ReadPointPlace("L/0.5", d, place), TPointPlaceText::FractionBelowOne);
    EXPECT_EQ(place, 1);
    EXPECT_EQ(ReadPointPlace("L/3", d, place), TPointPlaceText::Fraction);
    EXPECT_NEAR(place, 1.0 / 3, 1e-15);
    EXPECT_EQ(ReadPointPlace("L/2,5", d, place), TPointPlaceText::Fraction);
    EXPECT_NEAR(place, 0.4, 1e-15);
    for (const char* bad : {"L/", "L/x", "X/2", "abc", ""})
        EXPECT_EQ(ReadPointPlace(bad, d, place), TPointPlaceText::Invalid) << bad;
    // The shortest flagged bar is 6 m: 7 m lies beyond it, 6 m and 0 on it.
    EXPECT_EQ(ShortestFlaggedBarLength(2), 6);
    EXPECT_FALSE(PointDistanceFits(7));
    EXPECT_TRUE(PointDistanceFits(6));
    EXPECT_TRUE(PointDistanceFits(0));
    EXPECT_FALSE(PointDistanceFits(-0.5));
}

TEST_F(LoadDialogCommandsTest, FlaggedBarHelpers)
{
    EXPECT_EQ(SoleFlaggedBar(2), -1);
    EXPECT_EQ(ShortestFlaggedBarLength(2), 1e20);
    EXPECT_EQ(SoleBarLengthText(2), "");
    const int32_t b = FlaggedBar(0, 0, 3, 4);
    EXPECT_EQ(SoleFlaggedBar(2), b);
    EXPECT_EQ(SoleBarLengthText(2), "Lengte van de staaf: 500 cm");
    FlaggedBar(0, 0, 0, 2);
    EXPECT_EQ(SoleFlaggedBar(2), -1);
    EXPECT_EQ(ShortestFlaggedBarLength(2), 2);
}

TEST_F(LoadDialogCommandsTest, PointLoadNearAnEndGetsNoLoadDescentEntry)
{
    const int32_t bar = FlaggedBar(0, 0, 6, 0);
    for (double d : {0.0, 0.01, 3.0, 5.99, 6.0}) {
        TBarPointLoadInput in;
        in.Magnitude = 1;
        in.Distance = d;
        ApplyBarPointLoad(in);
    }
    const Tlastenklasse& store = AnalyseModel->LoadDescent();
    EXPECT_EQ(ChainLength(BarTable[bar]->LoadChain[0]), 5);
    for (int k : {1, 2, 4, 5})
        EXPECT_EQ(store.BarEntry(bar, 1, k), nullptr) << k;
    EXPECT_NE(store.BarEntry(bar, 1, 3), nullptr);
}

TEST_F(LoadDialogCommandsTest, NewItemsGetTheirLoadDescentEntryAtTheirPlace)
{
    const int32_t bar = FlaggedBar(0, 0, 6, 0);
    test::AddBarLoad(bar, 1, test::BarItem('Y', 0, 0, -2, -2, 0, 7));
    TLastendaling composition;
    composition.SetCount(1);
    TBelastingLastendaling row;
    row.Name = "Beton";
    row.SetVolumeWeight(25);
    composition.SetRecord(row, 1);
    TBarLineLoadInput in;
    in.Direction = 2;
    in.Q1 = in.Q2 = -5;
    in.Composition = &composition;
    ApplyBarLineLoad(in);
    const Tlastenklasse& store = AnalyseModel->LoadDescent();
    EXPECT_EQ(FirstRecord(store.BarEntry(bar, 1, 1)).Name, "item 7");
    EXPECT_EQ(FirstRecord(store.BarEntry(bar, 1, 2)).Name, "Beton");
    EXPECT_EQ(FirstRecord(store.BarEntry(bar, 1, 2)).VolumeWeight(), 25);
    // Without a composition an item gets one cleared record.
    TBarLocalLineLoadInput local;
    ApplyBarLocalLineLoad(local);
    ASSERT_NE(store.BarEntry(bar, 1, 3), nullptr);
    EXPECT_EQ(store.BarEntry(bar, 1, 3)->Count(), 1);
    EXPECT_EQ(FirstRecord(store.BarEntry(bar, 1, 3)).Name, "");
}

TEST_F(LoadDialogCommandsTest, LineLoadsOnlyWhenAnIntensityIsGivenExceptTheLocalDialog)
{
    const int32_t bar = FlaggedBar(0, 0, 6, 0);
    TBarLineLoadInput global;
    ApplyBarLineLoad(global);
    EXPECT_EQ(ChainLength(BarTable[bar]->LoadChain[0]), 0);
    EXPECT_EQ(UndoActionCode, 23);
    EXPECT_FALSE(Window.Discards.empty()); // the snapshot and the discard take place all the same
    TBarLocalLineLoadInput local;
    ApplyBarLocalLineLoad(local);
    ASSERT_EQ(ChainLength(BarTable[bar]->LoadChain[0]), 1);
    EXPECT_EQ(BarTable[bar]->LoadChain[0]->Kind, 'W');
    EXPECT_NE(AnalyseModel->LoadDescent().BarEntry(bar, 1, 1), nullptr);
}

TEST_F(LoadDialogCommandsTest, GlobalLineLoadKindsSignsAndReversal)
{
    struct Case {
        const char* name;
        int direction, projection;
        bool reversed, flipY;
        char kind;
        double v[4];
    };
    const Case cases[] = {
        {"Y per length", 2, 1, false, false, 'Y', {1, 2, -3, -4}},
        {"Y per projection", 2, 2, false, false, 'y', {1, 2, -3, -4}},
        {"X reversed bar", 1, 1, true, false, 'X', {2, 1, -4, -3}},
        {"Y axis pointing down", 2, 1, false, true, 'Y', {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        Instellingen->GlobaleAs().SetYSign(c.flipY ? -1 : 1);
        const int32_t bar = c.reversed ? FlaggedBar(6, 0, 0, 0) : FlaggedBar(0, 0, 6, 0);
        TBarLineLoadInput in;
        in.Direction = c.direction;
        in.Projection = c.projection;
        in.A1 = 1, in.A2 = 2, in.Q1 = -3, in.Q2 = -4;
        ApplyBarLineLoad(in);
        const auto items = test::BarLoads(bar, 1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Kind, c.kind);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(LoadValue(items[0], k + 1), c.v[k], 1e-9) << "value " << k + 1;
        EXPECT_EQ(LoadValue(items[0], 5), 0);
    }
    Instellingen->GlobaleAs().SetYSign(1);
}

TEST_F(LoadDialogCommandsTest, LocalLineLoadRules)
{
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int direction;
        char kind;
        double v[4];
        int mirror = -1; // -1: as the new bar has it
    };
    // a1 = 1, a2 = 2, q1 = 3, q2 = 4.
    const Case cases[] = {
        {"plain, across", 0, 0, 6, 0, 2, 'W', {1, 2, 3, 4}},
        {"reversed, across", 6, 0, 0, 0, 2, 'W', {2, 1, 4, 3}},
        {"reversed, out of plane", 6, 0, 0, 0, 3, 'U', {2, 1, -4, -3}},
        {"vertical down, across", 0, 6, 0, 0, 2, 'W', {2, 1, -4, -3}},
        {"vertical down, out of plane", 0, 6, 0, 0, 3, 'U', {2, 1, 4, 3}},
        // Along the bar the sign turns once more when the bar's pointing against its plan direction and
        // its mirroring disagree; a new bar drawn backwards is mirrored, so they agree.
        {"reversed, along", 6, 0, 0, 0, 1, 'V', {2, 1, -4, -3}},
        {"reversed, along, not mirrored", 6, 0, 0, 0, 1, 'V', {2, 1, 4, 3}, 0},
        {"plain, along", 0, 0, 6, 0, 1, 'V', {1, 2, 3, 4}},
        {"plain, along, mirrored", 0, 0, 6, 0, 1, 'V', {1, 2, -3, -4}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        const int32_t bar = FlaggedBar(c.x1, c.y1, c.x2, c.y2);
        if (c.mirror >= 0)
            BarTable[bar]->Mirrored = static_cast<uint8_t>(c.mirror);
        TBarLocalLineLoadInput in;
        in.Direction = c.direction;
        in.A1 = 1, in.A2 = 2, in.Q1 = 3, in.Q2 = 4;
        ApplyBarLocalLineLoad(in);
        const auto items = test::BarLoads(bar, 1);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].Kind, c.kind);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(LoadValue(items[0], k + 1), c.v[k], 1e-9) << "value " << k + 1;
    }
}

TEST_F(LoadDialogCommandsTest, TieRodsTakeNoLoad)
{
    const int32_t bar = FlaggedBar(0, 0, 6, 0);
    BarTable[bar]->TieRod = 1;
    TBarPointLoadInput point;
    point.Magnitude = 5;
    point.Distance = 3;
    ApplyBarPointLoad(point);
    TBarLineLoadInput line;
    line.Q1 = 1;
    ApplyBarLineLoad(line);
    TBarLocalLineLoadInput local;
    ApplyBarLocalLineLoad(local);
    EXPECT_EQ(BarTable[bar]->LoadChain[0], nullptr);
}

TEST_F(LoadDialogCommandsTest, PointLoadDirectionsAndAxisSigns)
{
    const int32_t bar = FlaggedBar(0, 0, 6, 0);
    Instellingen->GlobaleAs().SetZSign(-1);
    Instellingen->GlobaleAs().SetXSign(-1);
    TBarPointLoadInput in;
    in.Distance = 2;
    in.Magnitude = 3;
    in.Direction = 3;
    ApplyBarPointLoad(in);
    in.Direction = 1;
    ApplyBarPointLoad(in);
    const auto items = test::BarLoads(bar, 1);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Kind, 'm');
    EXPECT_EQ(LoadValue(items[0], 5), -3);
    EXPECT_EQ(items[1].Kind, 'p');
    EXPECT_EQ(LoadValue(items[1], 3), -3);
    Instellingen->GlobaleAs().SetZSign(1);
    Instellingen->GlobaleAs().SetXSign(1);
}

TEST_F(LoadDialogCommandsTest, NodeLoadsForceBeforeMomentWithAxisSigns)
{
    struct Case {
        const char* name;
        double fx, fy, m;
        int zSign;
        std::vector<char> kinds;
        double x, y, z; // of the last item
    };
    const std::vector<Case> cases = {
        {"force along X", 5, 0, 0, 1, {'p'}, 5, 0, 0},
        {"moment, Z reversed", 0, 0, 3, -1, {'m'}, 0, 0, -3},
        {"force and moment", 1, 0, 2, 1, {'p', 'm'}, 0, 0, 2},
        {"nothing", 0, 0, 0, 1, {}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetStructureModel();
        Instellingen->GlobaleAs().SetZSign(c.zSign);
        AddModelNode(0, 0, 0);
        AddModelNode(1, 0, 0);
        AddModelNode(2, 0, 0);
        NodeTable[1]->Selected[1] = 1;
        NodeTable[3]->Selected[1] = 1;
        TNodeLoadInput in{c.fx, c.fy, c.m, nullptr};
        ApplyNodeLoad(in);
        EXPECT_EQ(UndoActionCode, 18);
        EXPECT_EQ(NodeTable[2]->LoadChain[0], nullptr);
        for (int32_t n : {1, 3}) {
            std::vector<char> kinds;
            const TNodeLoadItem* last = nullptr;
            for (const TNodeLoadItem* i = NodeTable[n]->LoadChain[0]; i; i = i->Next) {
                kinds.push_back(i->Kind);
                last = i;
            }
            EXPECT_EQ(kinds, c.kinds);
            for (size_t k = 1; k <= kinds.size(); ++k)
                EXPECT_NE(AnalyseModel->LoadDescent().NodeEntry(n, 1, static_cast<int32_t>(k)), nullptr);
            if (!last)
                continue;
            EXPECT_EQ(Real48ToDouble(last->ValueX), c.x);
            EXPECT_EQ(Real48ToDouble(last->ValueY), c.y);
            EXPECT_EQ(Real48ToDouble(last->ValueZ), c.z);
        }
    }
    Instellingen->GlobaleAs().SetZSign(1);
}

} // namespace
} // namespace veltrik
