// Library joints assigned at nodes: the references name the entry's id, so they survive every copy of the
// model; geometry edits drop exactly the assignments the model no longer forms; the dispatch finds stored
// joints again with their bars in any order the recognisers allow.

#include <gtest/gtest.h>

#include "ConnectionLibraryFixtures.h"
#include "connections/library/ConnectionAssignments.h"
#include "connections/recognition/JointDispatch.h"
#include "input/LoadsOnPoint.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "model/ModelBlockSettings.h"
#include "model/TInstellingen.h"
#include "views/StructureDrawing.h"

namespace veltrik::test {
namespace {

using ConnectionAssignments = ConnectionLibraryFixture;

struct TKneeScene {
    ConnectionLibraryFixture::TKnee Knee;
    int32_t Beam = 0;
    uint32_t Handle = 0;
};

// A knee at (0, 4) with its beam to (6, 4), stored and assigned as "Knee".
TKneeScene AssignedKnee()
{
    TKneeScene s;
    s.Knee = ConnectionLibraryFixture::Column(0);
    s.Beam = ConnectionLibraryFixture::Bar(s.Knee.Node, ConnectionLibraryFixture::Node(6, 4), IPE300);
    s.Handle = ConnectionLibraryFixture::AssignEntry(
        "Knee", *ConnectionLibraryFixture::KneeJoint(s.Knee.Node, s.Knee.Column, s.Beam), s.Knee.Node,
        {s.Knee.Column, s.Beam});
    return s;
}

void ExpectAssigned(const TKneeScene& s)
{
    std::string name;
    EXPECT_TRUE(AnalyseModel->ConnectionLibrary().ReferenceName(BarTable[s.Beam]->StartConnection, name));
    EXPECT_EQ(name, "Knee");
    int32_t entry = -1;
    TNoeud joint;
    EXPECT_TRUE(GetAssignedJoint(ConnectionLibraryFixture::Library(), s.Knee.Column, s.Knee.Node, entry, joint));
    EXPECT_EQ(entry, 0);
    EXPECT_EQ(joint.GetNodeNumber(), s.Knee.Node);
}

TEST_F(ConnectionAssignments, ReferencesSurviveCopiesOfTheModel)
{
    const TKneeScene s = AssignedKnee();
    ExpectAssigned(s);

    // The load editor works on a copy of the model object and puts it back.
    TLoadsOnPointData loads;
    loads.OpenForNode(s.Knee.Node, NodeTable[s.Knee.Node]->LoadChain[0]);
    loads.ApplyNodeLoads(NodeTable[s.Knee.Node]->LoadChain[0]);
    ExpectAssigned(s);

    // Another structure made live and this one back: the tables and the model object are exchanged.
    auto asideModel = std::make_unique<TAnalyseModel>();
    asideModel->Assign(*AnalyseModel);
    std::vector<TBarRecord> asideBars;
    for (int32_t b = 1; b <= BarCount; ++b)
        asideBars.push_back(*BarTable[b]);
    AnalyseModel->Clear(false);
    for (int32_t b = 1; b <= BarCount; ++b)
        *BarTable[b] = asideBars[static_cast<size_t>(b) - 1];
    AnalyseModel->Assign(*asideModel);
    asideModel.reset();
    ExpectAssigned(s);

    // The undo snapshot's bars name the entries of the snapshot's own library.
    UndoActionCode = 1;
    SaveUndoSnapshot();
    std::string name;
    EXPECT_TRUE(UndoAnalyseModel->ConnectionLibrary().ReferenceName(UndoBarTable[s.Beam]->StartConnection, name));
    EXPECT_EQ(name, "Knee");
}

TEST_F(ConnectionAssignments, TheNodeLabelNamesTheJoint)
{
    const TKneeScene s = AssignedKnee();
    const auto previous = JointNameLookup;
    JointNameLookup = [](uint32_t ref, std::string& name) {
        return AnalyseModel->ConnectionLibrary().ReferenceName(ref, name);
    };
    Instellingen->SetNodeNamesShown(1, 1);
    ModelViewState.DisplayOptions[3 * doNodeNumbers] = 1;
    bool centred = false;
    EXPECT_EQ(NodeLabel(1, s.Knee.Node, centred), std::to_string(s.Knee.Node) + "-Knee");
    EXPECT_EQ(NodeLabel(1, s.Knee.Foot, centred), std::to_string(s.Knee.Foot));
    JointNameLookup = previous;
}

TEST_F(ConnectionAssignments, AnEditDropsOnlyTheAssignmentsTheModelNoLongerForms)
{
    const TKneeScene s = AssignedKnee();
    // A second knee elsewhere, assigned too: it must stay.
    const TKnee other = Column(20);
    const int32_t otherBeam = Bar(other.Node, Node(26, 4), IPE300);
    const uint32_t otherHandle = AssignEntry("Other", *KneeJoint(other.Node, other.Column, otherBeam), other.Node,
                                             {other.Column, otherBeam});
    TRedrawCounter redraws;

    RevalidateConnectionAssignments(); // nothing changed: nothing redrawn
    EXPECT_EQ(redraws.Redraws, 0);
    EXPECT_EQ(BarTable[s.Beam]->StartConnection, s.Handle);

    // The beam is moved off the knee to a new node at the same place as its far end's neighbour.
    BarTable[s.Beam]->StartNode = Node(0, 5);
    RevalidateConnectionAssignments();
    EXPECT_EQ(redraws.Redraws, 1);
    EXPECT_EQ(BarTable[s.Knee.Column]->EndConnection, 0u);
    EXPECT_EQ(BarTable[other.Column]->EndConnection, otherHandle);
    EXPECT_EQ(BarTable[otherBeam]->StartConnection, otherHandle);
    EXPECT_EQ(Library().ProjectEntryCount(), 2); // the entry itself stays in the library
}

TEST_F(ConnectionAssignments, CommonEntryAssignedNodesAndDeletion)
{
    // Bars 1, 2 and 3 meet at node 1 and carry one entry there; bar 4 carries it at both its ends.
    const int32_t n1 = Node(0, 0), n2 = Node(1, 0), n3 = Node(0, 1), n4 = Node(-1, 0), n5 = Node(5, 5);
    const int32_t b1 = Bar(n1, n2, IPE300), b2 = Bar(n3, n1, IPE300), b3 = Bar(n1, n4, IPE300);
    const int32_t b4 = Bar(n2, n5, IPE300);
    const uint32_t h = AssignEntry("Group", TNoeud(), n1, {b1, b2, b3});
    SetReferenceAtNode(*BarTable[b4], n2, h);
    SetReferenceAtNode(*BarTable[b4], n5, h);
    const uint32_t kept = AssignEntry("Kept", TNoeud(), n5, {});
    BarTable[b1]->EndConnection = kept;

    TNoeud* joint = nullptr;
    std::string name;
    EXPECT_FALSE(Library().GetCommonEntry(n1, {b1, b2, 0, 0, 0, 0}, joint, name)); // b3 outside the group
    EXPECT_TRUE(Library().GetCommonEntry(n1, {b1, b2, b3, 0, 0, 0}, joint, name));
    EXPECT_EQ(name, "Group");
    EXPECT_EQ(joint, Library().ProjectEntry(0)->GetNode());

    EXPECT_EQ(Library().AssignedNodeCount(0), 3); // node 1, and both ends of bar 4
    EXPECT_EQ(Library().AssignedNodeCount(1), 1);
    EXPECT_EQ(Library().AssignedNodeCount(2), 0);
    EXPECT_TRUE(IsEntryAssignedInModel(Library().ProjectEntry(0)->GetId()));

    Library().DeleteProjectEntry(0);
    for (int32_t b : {b1, b2, b3, b4}) {
        EXPECT_NE(BarTable[b]->StartConnection, h);
        EXPECT_NE(BarTable[b]->EndConnection, h);
    }
    EXPECT_EQ(BarTable[b1]->EndConnection, kept);
    EXPECT_EQ(Library().ProjectEntry(0)->GetName(), "Kept");
}

TEST_F(ConnectionAssignments, StoringByIdAndTheCombinedList)
{
    const TKnee k = Column(0);
    const int32_t beam = Bar(k.Node, Node(6, 4), IPE300);
    const auto knee = KneeJoint(k.Node, k.Column, beam);
    const int32_t i = Library().StoreProjectEntry("Knee", "", knee.get());
    const std::string id = Library().ProjectEntry(i)->GetId();
    Library().AddProjectEntryComment(i, "kept");
    EXPECT_EQ(Library().StoreProjectEntry("Renamed", id, nullptr), i); // same id: only the joint changes
    EXPECT_EQ(Library().ProjectEntry(i)->GetName(), "Knee");
    EXPECT_EQ(Library().ProjectEntry(i)->GetComment(0), "kept");
    EXPECT_EQ(Library().ProjectEntry(i)->GetNode(), nullptr);
    EXPECT_EQ(Library().StoreProjectEntry("Knee", "", knee.get()), 1); // empty id: always a new entry

    Library().StoreUserEntry("User copy", id, knee.get());
    Library().StoreUserEntry("User only", "", nullptr);
    TEntryList list;
    Library().BuildCombinedList(list, true, true);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[0]->GetInProject() && list[0]->GetInUserLibrary());
    EXPECT_EQ(list[0]->GetName(), "Knee"); // the project entry's data
    EXPECT_TRUE(!list[2]->GetInProject() && list[2]->GetInUserLibrary());
    Library().BuildCombinedList(list, false, false);
    EXPECT_TRUE(list.empty());

    TNodeInList entry;
    entry.SetComment(999, "last");
    EXPECT_EQ(entry.CommentCount(), 1000);
    entry.SetComment(1000, "ignored");
    EXPECT_EQ(entry.CommentCount(), 1000);
}

TEST_F(ConnectionAssignments, TheResultsMarkOfProjectJoints)
{
    const TKnee k = Column(0);
    const int32_t beam = Bar(k.Node, Node(6, 4), IPE300);
    auto knee = KneeJoint(k.Node, k.Column, beam);
    Library().StoreProjectEntry("Empty", "", nullptr);
    EXPECT_FALSE(Library().AnyProjectJointHasResults());
    knee->SetWithResults(true);
    Library().StoreProjectEntry("Designed", "", knee.get());
    EXPECT_TRUE(Library().AnyProjectJointHasResults());
    Library().SetProjectJointsWithResults(false);
    EXPECT_FALSE(Library().AnyProjectJointHasResults());
}

// ---- the dispatch

using JointDispatch = ConnectionLibraryFixture;

TEST_F(JointDispatch, AStoredKneeIsFoundWithItsBarsInEitherOrder)
{
    const TKnee k = Column(0);
    const int32_t beam = Bar(k.Node, Node(6, 4), IPE300);
    for (const std::array<int32_t, 9>& bars : {std::array<int32_t, 9>{k.Column, beam},
                                               std::array<int32_t, 9>{beam, k.Column}}) {
        auto stored = KneeJoint(k.Node, k.Column, beam);
        stored->GetConnection(0)->GetBar(0)->SetFirstBar(99);
        stored->SetNodeNumber(-1);
        int32_t node = 0;
        EXPECT_TRUE(CheckJointAgainstModel(*stored, node, bars));
        EXPECT_EQ(node, k.Node);
        EXPECT_EQ(stored->GetNodeNumber(), k.Node);
        EXPECT_EQ(stored->GetConnection(0)->GetBar(0)->GetFirstBar(), k.Column);
    }
    // Seven bars, or a code the table does not list: nothing, and no message.
    auto stored = KneeJoint(k.Node, k.Column, beam);
    int32_t node = 0;
    EXPECT_FALSE(CheckJointAgainstModel(*stored, node, {k.Column, beam, 1, 1, 1, 1, 1}));
    stored->SetNodeType(77);
    EXPECT_FALSE(CheckJointAgainstModel(*stored, node, {k.Column, beam}));
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(JointDispatch, ACrosswiseMatchSwapsTheBarsOfTheTwoConnections)
{
    // A straight splice of two different sections (21): the stored joint lists the connections the other
    // way round.
    const int32_t node = Node(0, 0);
    const int32_t left = Bar(Node(-3, 0), node, IPE300), right = Bar(node, Node(3, 0), HEB200);
    recognition::TJointOut rebuilt;
    ASSERT_TRUE(recognition::TestNoeud21(node, left, right, rebuilt));
    TNoeud stored;
    stored.SetNodeType(21);
    for (int c : {1, 0}) {
        auto connection = std::make_unique<TConnexion>();
        connection->Assign(*rebuilt->GetConnection(c));
        connection->GetBar(0)->SetFirstBar(0);
        stored.AddConnection(std::move(connection));
    }
    int32_t found = 0;
    ASSERT_TRUE(CheckJointAgainstModel(stored, found, {left, right}));
    EXPECT_EQ(stored.GetConnection(0)->GetBar(0)->GetFirstBar(), right);
    EXPECT_EQ(stored.GetConnection(1)->GetBar(0)->GetFirstBar(), left);
}

TEST_F(JointDispatch, AColumnBaseFittedOnTheColumnsTopGetsTheFootNode)
{
    const TKnee k = Column(0);
    Support(k.Foot, 1);
    recognition::TJointOut base;
    ASSERT_TRUE(recognition::TestNoeud10(k.Foot, k.Column, base));
    base->SetNodeNumber(-1);
    MettreNumeroBarresSurNoeud(*base, k.Node, {k.Column});
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(base->GetNodeNumber(), k.Foot);

    // Stored as code 11 and checked from its one bar: the node is the column's upper end.
    base->SetNodeType(11);
    int32_t node = 0;
    EXPECT_TRUE(CheckJointAgainstModel(*base, node, {k.Column}));
    EXPECT_EQ(node, k.Node);
    base->SetNodeType(10);
    EXPECT_TRUE(CheckJointAgainstModel(*base, node, {k.Column}));
    EXPECT_EQ(node, k.Foot);

    MettreNumeroBarresSurNoeud(*base, k.Node, {1, 1, 1, 1, 1, 1, 1});
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Text, "Problem in TestNodeForQuenbol.MettreNumeroBarresSurNoeud");
}

} // namespace
} // namespace veltrik::test
