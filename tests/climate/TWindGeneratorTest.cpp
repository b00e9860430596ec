#include "climate/TWindGenerator.h"

#include <gtest/gtest.h>

#include <map>

#include "SnowFixtures.h"
#include "analysis/TResultaten.h"

namespace veltrik::test {
namespace {

// A code that hands out scripted zones per bar and builds the outline when its dialog would show.
class TScriptedWind : public TWindGenerator {
public:
    void ShowForm() override
    {
        ++Shown;
        BuildOutlineFromChain();
    }
    void Generate(int32_t Bar, WindBarZones& Zones, int32_t& ZoneCount) override
    {
        const auto it = Script.find(Bar);
        if (it == Script.end())
            return;
        ZoneCount = static_cast<int32_t>(it->second.size());
        for (size_t j = 0; j < it->second.size() && j < Zones.size(); ++j)
            Zones[j] = it->second[j];
    }
    std::map<int32_t, std::vector<TWindZone>> Script;
    int Shown = 0;
};

struct TItem {
    char Kind;
    double FromStart, ToEnd, Start, End;
};

std::vector<TItem> Items(int32_t bar)
{
    std::vector<TItem> out;
    for (const TBarLoadItem* i = BarTable[bar]->LoadChain[static_cast<size_t>(CurrentLoadGroup - 1)]; i; i = i->Next)
        out.push_back({static_cast<char>(i->Kind), Real48ToDouble(i->Value1), Real48ToDouble(i->Value2),
                       Real48ToDouble(i->Value3), Real48ToDouble(i->Value4)});
    return out;
}

class WindBase : public SnowFixture {
protected:
    void Run(TScriptedWind& g)
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            g.AddBar(b);
        g.BuildChains();
        ASSERT_TRUE(g.SelectFirstChain());
        g.OrientChain();
        g.CheckFrameAndShow();
    }
    void TearDown() override
    {
        NationalWindCase = 1;
        SnowFixture::TearDown();
    }
};

TEST_F(WindBase, AFlatRoofCarriesTheWindAcrossItsLocalAxes)
{
    const TPortal p = NewPortal(10, 4, 0);
    TScriptedWind g;
    // One zone over the whole roof, only piece 1: one load per component, 'W' the whole value for a bar
    // without rotation, 'V' zero.
    g.Script[p.Rafter1] = {{500, 0, 0, 0, 0, 0}};
    // Two zones on the left column: piece 1 of 1 m and piece 2 to the zone's end in the first zone.
    g.Script[p.Column1] = {{200, 300, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 100}};
    NationalWindCase = 1;
    Run(g);
    ASSERT_EQ(g.Shown, 1);
    EXPECT_FALSE(g.IsFrameAlongZ());
    EXPECT_DOUBLE_EQ(g.BarFrameLength(p.Rafter1), 5); // the roof runs to the ridge node at mid-span
    EXPECT_DOUBLE_EQ(g.GetBarAngle(p.Column1), 90);
    g.WriteLoads();
    const auto roof = Items(p.Rafter1);
    ASSERT_EQ(roof.size(), 2u);
    EXPECT_EQ(roof[0].Kind, 'W');
    EXPECT_NEAR(roof[0].Start, 0.5, 1e-9);
    EXPECT_NEAR(roof[0].FromStart, 0, 1e-9);
    EXPECT_NEAR(roof[0].ToEnd, 0, 1e-9);
    EXPECT_EQ(roof[1].Kind, 'V');
    EXPECT_NEAR(roof[1].Start, 0, 1e-9);
    // The column (4 m, two zones of 2 m): 0.2 over 0..1 m, 0.3 over 1..2 m, each twice, and the zone-wide
    // value 0.1 over 2..4 m.
    const auto column = Items(p.Column1);
    ASSERT_EQ(column.size(), 5u);
    EXPECT_NEAR(column[0].FromStart, 0, 1e-9);
    EXPECT_NEAR(column[0].ToEnd, 3, 1e-9);
    EXPECT_NEAR(column[2].FromStart, 1, 1e-9);
    EXPECT_NEAR(column[2].ToEnd, 2, 1e-9);
    EXPECT_EQ(column[4].Kind, 'U');
    EXPECT_NEAR(column[4].FromStart, 2, 1e-9);
    EXPECT_NEAR(column[4].ToEnd, 0, 1e-9);
    EXPECT_NEAR(std::fabs(column[4].Start), 0.1, 1e-9);
}

TEST_F(WindBase, TooManyZonesStopTheWriterAndKeepWhatWasWritten)
{
    const TPortal p = NewPortal(10, 4, 0);
    TScriptedWind g;
    g.Script[p.Column1] = {{100, 0, 0, 0, 0, 0}};
    g.Script[p.Rafter1] = std::vector<TWindZone>(21, TWindZone{100, 0, 0, 0, 0, 0});
    g.Script[p.Column2] = {{100, 0, 0, 0, 0, 0}};
    Run(g);
    g.WriteLoads();
    EXPECT_TRUE(Messages.WasShown(458));
    EXPECT_EQ(Items(p.Column1).size(), 2u);
    EXPECT_TRUE(Items(p.Rafter1).empty());
    EXPECT_TRUE(Items(p.Column2).empty());
}

TEST_F(WindBase, AFrameAlongZ)
{
    // A portal in the plane x = 5: S is the global z.
    const int32_t a = NewNode(5, 0, 0, true), b = NewNode(5, 4, 0), c = NewNode(5, 4, -10), d = NewNode(5, 0, -10, true);
    NewBar(a, b);
    const int32_t roof = NewBar(b, c);
    NewBar(c, d);
    TScriptedWind g;
    g.Script[roof] = {{500, 0, 0, 0, 0, 0}};
    Run(g);
    ASSERT_EQ(g.Shown, 1);
    EXPECT_TRUE(g.IsFrameAlongZ());
    double S = 0, H = 0;
    g.GetNodeFrameCoordinates(c, S, H);
    EXPECT_DOUBLE_EQ(S, -10);
    EXPECT_DOUBLE_EQ(H, 4);
    EXPECT_DOUBLE_EQ(g.BarFrameLength(roof), 10);
    EXPECT_NE(g.FindOutlineEntryOfBar(roof), 0);
    g.WriteLoads();
    EXPECT_EQ(Items(roof).size(), 2u);
}

TEST_F(WindBase, OnlyVerticalPlanesAndOrientation)
{
    // A frame tilted about x: its plane's normal has a vertical component.
    const int32_t a = NewNode(0, 0, 0, true), b = NewNode(0, 4, 1), c = NewNode(10, 4, 1), d = NewNode(10, 0, 0, true);
    NewBar(a, b);
    NewBar(b, c);
    NewBar(c, d);
    TScriptedWind g;
    Run(g);
    EXPECT_EQ(g.Shown, 0);
    EXPECT_TRUE(Messages.WasShown(27));
    // The chain holds exactly the selected bars: never turned round.
    const int32_t first = g.Chain().GetItem(1);
    g.OrientChain();
    EXPECT_EQ(g.Chain().GetItem(1), first);
}

TEST(WindBaseHelpers, LineCoverageRoundingAndModePeriod)
{
    TLigneDroite line;
    line.SetLine(0, 10);
    for (int i = 0; i < TLigneDroite::SlotCount; ++i)
        line.AddInterval(i, i + 0.1);
    line.AddInterval(50, 60); // all slots in use: nothing changes
    EXPECT_DOUBLE_EQ(line.Interval(40).first, 39);
    line.Clear();
    line.SetLine(2, 12);
    line.AddInterval(2, 6);
    EXPECT_FALSE(line.CheckCovered(3));
    line.AddInterval(6, 11.9991); // 9.9991 in all: within 0.001 of the length 10
    EXPECT_TRUE(line.CheckCovered(3));
    EXPECT_EQ(line.GetFinished(3), 3);
    EXPECT_EQ(line.GetFinished(4), 0);
    EXPECT_DOUBLE_EQ(line.Interval(1).first, 0); // cleared
    line.ClearFinished();
    EXPECT_EQ(line.GetFinished(1), 0);

    EXPECT_DOUBLE_EQ(RoundToThousandths(3.14159), 3.142);
    EXPECT_DOUBLE_EQ(RoundToThousandths(-2.71828), -2.718);
    EXPECT_DOUBLE_EQ(RoundToThousandths(7), 7);

    bool available = true;
    double period = 1;
    const auto saved = ModelResults;
    ModelResults.reset();
    GetFirstModePeriod(available, period);
    EXPECT_FALSE(available);
    EXPECT_EQ(period, 0);
    TResultaten& r = InitializeModelResults();
    r.SetDynamicResults(true);
    r.DynamicResults().SetModeCount(2);
    r.DynamicResults().SetFrequency(1, 4);
    GetFirstModePeriod(available, period);
    EXPECT_TRUE(available);
    EXPECT_DOUBLE_EQ(period, 0.25);
    ModelResults = saved;
}

} // namespace
} // namespace veltrik::test
