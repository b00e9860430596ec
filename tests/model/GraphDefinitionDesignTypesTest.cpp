#include "model/DesignTypes.h"
#include "model/GraphDefinition.h"

#include <gtest/gtest.h>

#include "ModelTableFixtures.h"
#include "base/DrawingDevice.h"
#include "model/StructureModel.h"

namespace veltrik {
namespace {

TGraphDefinition Named(const std::string& name)
{
    TGraphDefinition g{};
    SetGraphDefinitionName(g, name);
    return g;
}

std::vector<std::string> Names(const TGraphDefinitionTable& t)
{
    std::vector<std::string> n;
    for (const auto& g : t.Items)
        n.push_back(GraphDefinitionName(g));
    return n;
}

TEST(GraphDefinitions, NewNameLandsInSortedPlaceAndBecomesCurrent)
{
    TGraphDefinitionTable t;
    t.Items = {Named("Alpha"), Named("Gamma")};
    t.Current = 1;
    t.CurrentItem()[GraphOptionOffset + 2] = 1; // the plot option of the definition copied
    ASSERT_TRUE(t.AddCopyOfCurrent("Beta"));
    EXPECT_EQ(Names(t), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(t.Current, 2);
    EXPECT_EQ(t.CurrentItem()[GraphOptionOffset + 2], 1);
    ASSERT_TRUE(t.AddCopyOfCurrent("Aaa"));
    EXPECT_EQ(t.Current, 1);
    // Renaming to its own name is taken; another definition's name is not.
    EXPECT_FALSE(t.NameExists("Aaa", 1));
    EXPECT_TRUE(t.NameExists("Beta", 1));
    // A renamed definition keeps its place even when the list is then not sorted.
    SetGraphDefinitionName(t.CurrentItem(), "Zulu");
    EXPECT_EQ(Names(t), (std::vector<std::string>{"Zulu", "Alpha", "Beta", "Gamma"}));
    // Deleting the last makes the one before current; the last one cannot go.
    t.Current = 4;
    ASSERT_TRUE(t.DeleteCurrent());
    EXPECT_EQ(t.Current, 3);
    EXPECT_EQ(GraphDefinitionName(t.CurrentItem()), "Beta");
    TGraphDefinitionTable single;
    single.Items = {Named("Only")};
    EXPECT_FALSE(single.DeleteCurrent());
    // A full table takes no more.
    TGraphDefinitionTable full;
    for (int i = 0; i < MaxGraphDefinitions; ++i)
        full.Items.push_back(Named("G" + std::to_string(i)));
    EXPECT_FALSE(full.AddCopyOfCurrent("New"));
}

TEST(GraphDefinitions, RecordLayout)
{
    TGraphDefinition g{};
    SetGraphDefinitionName(g, std::string(40, 'x'));
    EXPECT_EQ(g[0], 30);
    TPlotOptions o;
    o.SetW(0, 7);
    SetGraphPlotOptions(g, o);
    EXPECT_EQ(g[76], 7);
    EXPECT_EQ(GraphPlotOptions(g), o);
}

class DesignTypes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        InitializeStructureModel();
        // Bars of types 1..5, then one without a type.
        for (int i = 0; i < 6; ++i) {
            const int32_t b = test::AppendBarRecord(1, 2);
            BarTable[b]->DesignType = i < 5 ? i + 1 : 0;
        }
        MemberDesignSettings.DesignTypes.assign(5, TDesignTypeRecord{});
    }
    void TearDown() override { ResetStructureModel(); }
    std::vector<int32_t> BarTypes() const
    {
        std::vector<int32_t> t;
        for (int32_t i = 1; i <= BarCount; ++i)
            t.push_back(BarTable[i]->DesignType);
        return t;
    }
};

TEST_F(DesignTypes, DeletingType2TwiceRenumbersInTwoSteps)
{
    // Type 2 goes, then the new type 2 (the old type 3): bars of types 2 and 3 lose theirs, 4 and 5
    // move down by two.
    ApplyDesignTypeEdits({2, 2}, 0);
    EXPECT_EQ(BarTypes(), (std::vector<int32_t>{1, 0, 0, 2, 3, 0}));
}

TEST_F(DesignTypes, SelectedBarsTakeTheCurrentTypeAndColoursFollowTheirIndex)
{
    BarTable[1]->Selected[0] = 1;
    BarTable[6]->Selected[0] = 1;
    EXPECT_EQ(FirstSelectedDesignType(), 1);
    MemberDesignSettings.DesignTypes[0].TypeNumber = 3;
    MemberDesignSettings.DesignTypes[1].TypeNumber = 0;
    MemberDesignSettings.DesignTypes[1].Colour = 12345;
    ApplyDesignTypeEdits({}, 0); // "<nihil>" clears the type of the selected bars
    EXPECT_EQ(BarTypes(), (std::vector<int32_t>{0, 2, 3, 4, 5, 0}));
    EXPECT_EQ(static_cast<TColor>(MemberDesignSettings.DesignTypes[0].Colour), ColorTable[2]);
    EXPECT_EQ(MemberDesignSettings.DesignTypes[1].Colour, 12345); // index 0 keeps its colour
    ApplyDesignTypeEdits({}, 4);
    EXPECT_EQ(BarTable[6]->DesignType, 4);
    EXPECT_EQ(ReplacePointsByUnderscores("HE.200.A"), "HE_200_A");
}

} // namespace
} // namespace veltrik
