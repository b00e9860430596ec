// The link window's model: node groups from the selected bars, joint proposals per node, elements of
// nodes with equal proposals, the choice of a proposal and the progress each element shows.

#include <gtest/gtest.h>

#include "ConnectionLinkFixtures.h"
#include "connections/model/TNoeud.h"

namespace veltrik::test {
namespace {

class ConnectionLinkGroups : public ConnectionLinkFixture {};

TEST_F(ConnectionLinkGroups, ASingleBarMakesAGroupOnlyOnANodeFixedInXYAndZ)
{
    // Support values: 0 free, -1 restrained, above 0 a spring; only strictly inside (-0.01, 0.01) is free.
    struct TCase {
        double Value;
        bool Group;
    } cases[] = {{0.0, false}, {0.009, false}, {-0.009, false}, {0.01, true}, {-0.01, true}, {-1, true}, {5000, true}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Value);
        ResetStructureModel();
        const int32_t foot = Node(0, 0), head = Node(0, 4);
        const int32_t column = Bar(foot, head, HEB200);
        NodeTable[foot]->Support[0] = NodeTable[foot]->Support[1] = -1;
        NodeTable[foot]->Support[2] = c.Value;
        auto link = Link({column});
        EXPECT_EQ(link->BuildNodeGroups(), c.Group);
        if (c.Group) {
            ASSERT_EQ(link->NodeGroups.size(), 1u);
            EXPECT_EQ(link->NodeGroups[0].NodeNumber, foot);
            EXPECT_EQ(link->NodeGroups[0].Bars, std::vector<int32_t>{column});
        }
    }
}

TEST_F(ConnectionLinkGroups, BarsMeetingAtAFreeNodeFormOneGroupInSelectionOrder)
{
    const TKneeModel k = BuildKnee();
    auto link = Link({k.Beam, k.Column});
    ASSERT_TRUE(link->BuildNodeGroups());
    // The beam's knee first (another selected bar meets it), then the fixed foot of the column.
    ASSERT_EQ(link->NodeGroups.size(), 2u);
    EXPECT_EQ(link->NodeGroups[0].NodeNumber, k.Knee);
    EXPECT_EQ(link->NodeGroups[0].Bars, (std::vector<int32_t>{k.Beam, k.Column}));
    EXPECT_EQ(link->NodeGroups[1].NodeNumber, k.Foot);
    EXPECT_FALSE(Link({})->BuildNodeGroups());
}

// The recognisers are asked in their order: the joint of two members at an angle in their plane (21)
// answers before the rigid knee (22), so the rigid knee is the second proposal.
TEST_F(ConnectionLinkGroups, TheKneeIsOneElementProposingTheRigidKnee)
{
    const TKneeModel k = BuildKnee();
    auto link = Link({k.Column, k.Beam});
    ASSERT_TRUE(link->BuildNodeGroups());
    ASSERT_TRUE(link->BuildElementList());
    const int row = ElementAt(*link, k.Knee);
    ASSERT_GE(row, 0);
    const ElementListeFinal& E = link->Elements[static_cast<size_t>(row)];
    ASSERT_EQ(E.Places.size(), 1u);
    EXPECT_EQ(E.Places[0].Bars, (std::vector<int32_t>{k.Column, k.Beam}));
    ASSERT_GE(E.Joints.size(), 2u);
    EXPECT_EQ(E.Joints[0]->GetNodeType(), 21);
    EXPECT_EQ(E.Joints[1]->GetNodeType(), 22);
    EXPECT_EQ(E.CurrentJoint, 0);
    EXPECT_FALSE(E.FromLibrary);
    EXPECT_FALSE(E.CombinationsChosen || E.Calculated || E.InLibrary || E.Assigned);
    EXPECT_EQ(E.LibraryIndex, -1);
}

TEST_F(ConnectionLinkGroups, EqualKneesOfTwoFramesShareOneElementWithTwoPlaces)
{
    const TKneeModel a = BuildKnee(0), b = BuildKnee(10);
    auto link = Link({a.Column, a.Beam, b.Column, b.Beam});
    ASSERT_TRUE(link->BuildNodeGroups());
    ASSERT_TRUE(link->BuildElementList());
    const int row = ElementAt(*link, a.Knee);
    ASSERT_GE(row, 0);
    EXPECT_EQ(ElementAt(*link, b.Knee), row);
    const auto& places = link->Elements[static_cast<size_t>(row)].Places;
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[1].Bars, (std::vector<int32_t>{b.Column, b.Beam}));
}

TEST_F(ConnectionLinkGroups, SevenBarsAtANodeGetNoProposalWhileTheOtherNodesStillDo)
{
    const TKneeModel k = BuildKnee();
    const int32_t hub = Node(20, 0);
    std::vector<int32_t> bars{k.Column, k.Beam};
    for (int i = 0; i < 7; ++i)
        bars.push_back(Bar(hub, NodeAt(hub, 360.0 / 7 * i, 2), IPE300));
    auto link = Link(bars);
    ASSERT_TRUE(link->BuildNodeGroups());
    ASSERT_TRUE(link->BuildElementList());
    EXPECT_EQ(ElementAt(*link, hub), -1);
    EXPECT_GE(ElementAt(*link, k.Knee), 0);
}

TEST_F(ConnectionLinkGroups, LibraryElementsOfOneNameAreMergedIntoTheFirst)
{
    const TKneeModel a = BuildKnee(0), b = BuildKnee(10);
    auto joint = KneeJoint(a.Knee, a.Column, a.Beam);
    const int32_t index = Library().StoreProjectEntry("K1", "", joint.get());
    const uint32_t handle = ConnectionIdHandle(Library().ProjectEntry(index)->GetId());
    for (const TKneeModel* m : {&a, &b}) {
        SetReferenceAtNode(*BarTable[m->Column], m->Knee, handle);
        SetReferenceAtNode(*BarTable[m->Beam], m->Knee, handle);
    }
    auto link = Link({a.Column, a.Beam, b.Column, b.Beam});
    ASSERT_TRUE(link->BuildNodeGroups());
    ASSERT_TRUE(link->BuildElementList());
    const int row = ElementAt(*link, a.Knee);
    ASSERT_GE(row, 0);
    const ElementListeFinal& E = link->Elements[static_cast<size_t>(row)];
    EXPECT_TRUE(E.FromLibrary);
    EXPECT_EQ(E.Name, "K1");
    ASSERT_EQ(E.Places.size(), 2u);
    EXPECT_EQ(E.Places[1].NodeNumber, b.Knee);
    ASSERT_EQ(E.Joints.size(), 1u);
}

TEST(ConnectionLinkThumbnails, AClickPicksTheThumbnailUnderIt)
{
    // A row 400 pixels wide with three thumbnails of 80 pixels ending 25 pixels from the right edge:
    // boxes 135..215, 215..295, 295..375.
    struct TCase {
        int32_t X, Expected;
    } cases[] = {{380, 2}, {399, 2}, {376, 2}, {296, 2}, {295, 1}, {216, 1}, {215, 0}, {136, 0}, {135, -1}, {10, -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.X);
        EXPECT_EQ(ProposalAtX(400, c.X, 3), c.Expected);
    }
}

TEST(ConnectionLinkStiffness, StiffnessesShowWholeOrInf)
{
    EXPECT_EQ(StiffnessText(5000), "5000");
    EXPECT_EQ(StiffnessText(1234.6), "1235");
    EXPECT_EQ(StiffnessText(1e20), "100000000000000000000");
    EXPECT_EQ(StiffnessText(1.0000001e20), "inf");
}

TEST_F(ConnectionLinkGroups, ChangingTheProposalOfACalculatedElementAsksFirst)
{
    const TKneeModel k = BuildKnee();
    auto link = Link({k.Column, k.Beam});
    ASSERT_TRUE(link->BuildNodeGroups() && link->BuildElementList());
    ElementListeFinal& E = link->Elements[static_cast<size_t>(ElementAt(*link, k.Knee))];
    // Give the element a second proposal to choose.
    E.Joints.push_back(KneeJoint(k.Knee, k.Column, k.Beam));
    const int row = ElementAt(*link, k.Knee);
    E.CombinationsChosen = E.Calculated = E.InLibrary = true;
    int asked = 0;
    EXPECT_FALSE(link->ChooseProposal(row, 1, [&] { ++asked; return false; }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(E.CurrentJoint, 0);
    EXPECT_TRUE(E.Calculated);
    EXPECT_TRUE(link->ChooseProposal(row, 1, [&] { ++asked; return true; }));
    EXPECT_EQ(E.CurrentJoint, 1);
    EXPECT_FALSE(E.Calculated || E.CombinationsChosen || E.InLibrary);
    // Not calculated: no question; the same proposal or one outside: nothing.
    EXPECT_TRUE(link->ChooseProposal(row, 0, [&] { ++asked; return false; }));
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(link->ChooseProposal(row, 0, nullptr));
    EXPECT_FALSE(link->ChooseProposal(row, 5, nullptr));
}

TEST_F(ConnectionLinkGroups, TheButtonsFollowTheElementsProgress)
{
    const TKneeModel k = BuildKnee();
    auto link = Link({k.Column, k.Beam});
    ASSERT_TRUE(link->BuildNodeGroups() && link->BuildElementList());
    const int row = ElementAt(*link, k.Knee);
    ElementListeFinal& E = link->Elements[static_cast<size_t>(row)];
    struct TCase {
        const char* Name;
        bool Chosen, Calculated, InLibrary, Assigned;
        bool Choose, Calculate, Store, Assign, Stiffness, Save;
        std::array<bool, 4> Images;
    } cases[] = {
        {"nothing chosen", false, false, false, false, true, false, false, false, false, false, {0, 0, 0, 0}},
        {"chosen", true, false, false, false, true, true, false, false, false, true, {1, 0, 0, 0}},
        {"calculated", true, true, false, false, false, false, true, false, true, true, {1, 1, 0, 0}},
        {"in the library", true, true, true, false, false, false, true, true, true, true, {1, 1, 1, 0}},
        {"assigned", true, true, true, true, false, false, true, true, true, true, {1, 1, 1, 1}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        E.CombinationsChosen = c.Chosen;
        E.Calculated = c.Calculated;
        E.InLibrary = c.InLibrary;
        E.Assigned = c.Assigned;
        const TElementState s = link->ElementState(row);
        EXPECT_EQ(s.ChooseEnabled, c.Choose);
        EXPECT_EQ(s.CalculateEnabled, c.Calculate);
        EXPECT_EQ(s.StoreEnabled, c.Store);
        EXPECT_EQ(s.AssignEnabled, c.Assign);
        EXPECT_EQ(s.StiffnessShown, c.Stiffness);
        EXPECT_EQ(s.SaveShown, c.Save);
        EXPECT_EQ(s.Images, c.Images);
    }
}

} // namespace
} // namespace veltrik::test
