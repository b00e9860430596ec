// The combination choice of a joint: the items per (place, ultimate combination) and the percentage
// criteria on the extreme member forces, against the knee's hand statics (30 kNm per unit factor).

#include <gtest/gtest.h>

#include "ConnectionLinkFixtures.h"
#include "connections/link/CombinationChoice.h"
#include "connections/model/TNoeud.h"

namespace veltrik::test {
namespace {

class CombinationChoiceTest : public ConnectionLinkFixture {
public:
    // The knee's choice: one assignment, members column then beam.
    std::unique_ptr<TCombinationChoice> KneeChoice(const TKneeModel& k)
    {
        auto choice = std::make_unique<TCombinationChoice>();
        auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
        choice->AddJoint(*joint);
        choice->AddBars({k.Column, k.Beam});
        choice->AddNode(k.Knee);
        choice->BuildItems("Node ", "Bars ");
        return choice;
    }
    static std::vector<bool> Checks(const TCombinationChoice& c)
    {
        std::vector<bool> out;
        for (int i = 0; i < c.ItemCount(); ++i)
            out.push_back(c.Checked(i));
        return out;
    }
};

TEST_F(CombinationChoiceTest, NinetyPercentOfTheExtremesSelectsOnlyTheGoverningCombination)
{
    const TKneeModel k = BuildKnee();
    // 1.2 gives 36 kNm, 1.5 gives 45 kNm: 90 % of 45 is 40.5, above 36. The serviceability combination
    // is no item at all.
    SetCombinations({{"ULS 1.2", 1.2}, {"SLS 1.0", 1.0, ckServiceability}, {"ULS 1.5", 1.5}});
    auto choice = KneeChoice(k);
    ASSERT_EQ(choice->ItemCount(), 2);
    EXPECT_EQ(choice->ItemText(0), "Node 2  Bars 1, 2 : ULS 1.2");
    EXPECT_EQ(choice->ItemText(1), "Node 2  Bars 1, 2 : ULS 1.5");
    choice->ApplyCriteria();
    EXPECT_EQ(Checks(*choice), (std::vector<bool>{false, true}));
    EXPECT_EQ(choice->CheckedCount(), 1);
}

// A node that one bar meets is headed "Bar", two or more "Bars"; without a word of its own for one bar the
// plural stands, as before.
TEST_F(CombinationChoiceTest, AnItemNamesOneBarInTheSingular)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.5", 1.5}});
    struct TCase {
        std::vector<int32_t> Bars;
        const char* BarText;
        const char* Item;
    } cases[] = {
        {{k.Column}, "Bar ", "Node 2  Bar 1 : ULS 1.5"},
        {{k.Column, k.Beam}, "Bar ", "Node 2  Bars 1, 2 : ULS 1.5"},
        {{k.Column}, "", "Node 2  Bars 1 : ULS 1.5"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Item);
        TCombinationChoice choice;
        auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
        choice.AddJoint(*joint);
        choice.AddBars(c.Bars);
        choice.AddNode(k.Knee);
        choice.BuildItems("Node ", "Bars ", c.BarText);
        ASSERT_EQ(choice.ItemCount(), 1);
        EXPECT_EQ(choice.ItemText(0), c.Item);
    }
}

TEST_F(CombinationChoiceTest, PercentagesAtTheEndsOfTheirRange)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 0", 0.0}, {"ULS 1.2", 1.2}, {"ULS 1.5", 1.5}});
    auto choice = KneeChoice(k);
    struct TCase {
        int32_t Percentage;
        std::vector<bool> Expected;
    } cases[] = {
        // 0 %: every combination with any force; the zero combination stays in the dead band.
        {0, {false, true, true}},
        // 100 %: only the one reaching the extreme within 0.00001.
        {100, {false, false, true}},
        // 80 % of 45 = 36: the 1.2 combination reaches it exactly and qualifies through the slack.
        {80, {false, true, true}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Percentage);
        for (int q = 0; q < ccCount; ++q)
            EXPECT_TRUE(choice->SetPercentage(q, c.Percentage));
        choice->ApplyCriteria();
        EXPECT_EQ(Checks(*choice), c.Expected);
    }
    EXPECT_FALSE(choice->SetPercentage(ccMaxM, 101));
    EXPECT_FALSE(choice->SetPercentage(ccMaxM, -1));
    EXPECT_EQ(choice->Percentages[ccMaxM], 80);
}

TEST_F(CombinationChoiceTest, AnEarlierChoiceComesBackOnlyWithTheSameItemCount)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.2", 1.2}, {"ULS 1.5", 1.5}});
    auto choice = KneeChoice(k);
    choice->SetSelection({1, 0});
    EXPECT_EQ(Checks(*choice), (std::vector<bool>{true, false}));
    choice->Invert();
    EXPECT_EQ(Checks(*choice), (std::vector<bool>{false, true}));
    choice->SetSelection({1, 1, 1});
    EXPECT_EQ(Checks(*choice), (std::vector<bool>{false, false}));
}

TEST_F(CombinationChoiceTest, WithoutUltimateCombinationsTheListIsEmpty)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"SLS", 1.0, ckServiceability}});
    auto choice = KneeChoice(k);
    choice->ApplyCriteria();
    EXPECT_EQ(choice->ItemCount(), 0);
    EXPECT_EQ(choice->CheckedCount(), 0);
}

TEST_F(CombinationChoiceTest, CriterionBoxesWorkInPairsAndOnePairStaysOn)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.2", 1.2}, {"ULS 1.5", 1.5}});
    auto choice = KneeChoice(k);
    std::array<bool, ccCount> boxes{true, true, true, true, true, true};
    boxes[ccMinM] = false; // the user unchecks the minimum moment: the maximum follows
    choice->CriterionClicked(ccMinM, boxes);
    EXPECT_EQ(boxes, (std::array<bool, ccCount>{false, true, true, false, true, true}));
    EXPECT_EQ(choice->Criteria, boxes);
    boxes[ccMaxN] = false;
    choice->CriterionClicked(ccMaxN, boxes);
    boxes[ccMaxV] = false; // the last pair: everything returns to the switches
    choice->CriterionClicked(ccMaxV, boxes);
    EXPECT_EQ(boxes, (std::array<bool, ccCount>{false, false, true, false, false, true}));
    EXPECT_EQ(choice->Criteria, boxes);
    // Shear only: 90 % of the beam's 15 kN is 13.5, above the 12 kN of 1.2.
    EXPECT_EQ(Checks(*choice), (std::vector<bool>{false, true}));
}

TEST_F(CombinationChoiceTest, TubeJointsOnlyAxialMomentFreeTypesNoMoment)
{
    const TKneeModel k = BuildKnee();
    struct TCase {
        int32_t Type;
        bool Tubular, OnlyAxial, NoMoment;
    } cases[] = {{22, false, false, false}, {25, false, false, true}, {301, false, false, true},
                 {101, true, true, false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Type);
        TCombinationChoice choice;
        auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
        joint->SetNodeType(c.Type);
        joint->SetTubular(c.Tubular);
        choice.AddJoint(*joint);
        EXPECT_EQ(choice.OnlyAxial(), c.OnlyAxial);
        EXPECT_EQ(choice.NoMoment(), c.NoMoment);
    }
    EXPECT_TRUE(TCombinationChoice().OnlyAxial()); // no joint at all
}

} // namespace
} // namespace veltrik::test
