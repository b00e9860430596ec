// A designed joint stored in the project library, assigned to the model's bar ends with its stiffness as
// end spring, and saved to a file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "ConnectionLinkFixtures.h"
#include "base/BlockFile.h"
#include "connections/library/TJointLibrary.h"
#include "connections/link/ConnectionQuestions.h"
#include "connections/model/TNoeud.h"

namespace veltrik::test {
namespace {

class ConnectionStorageTest : public ConnectionLinkFixture {
public:
    void SetUp() override
    {
        ConnectionLinkFixture::SetUp();
        LinkTheKnee();
        Design(5000, 5000, 2);
        Messages.Clear();
    }
    // What the outside program gives back: stiffnesses and class on every connection.
    void Design(double positive, double negative, int32_t cls, int32_t type = -1)
    {
        TNoeud& J = *E().Current();
        J.SetWithResults(true);
        for (int c = 0; c < J.ConnectionCount(); ++c) {
            TConnexion& con = *J.GetConnection(c);
            con.SetStiffnessPositive(positive);
            con.SetStiffnessNegative(negative);
            con.SetStiffnessClassPositive(cls);
            con.SetStiffnessClassNegative(cls + 1);
            con.SetConnectionType(type);
        }
        E().CombinationsChosen = E().Calculated = true;
    }
    // The end of Bar at Node: 0 start, 1 end.
    static int EndAt(int32_t bar, int32_t node) { return BarTable[bar]->StartNode == node ? 0 : 1; }
};

TEST_F(ConnectionStorageTest, NewNamesTakeTheFirstFreeNumberAndBlankOrTakenNamesAreRefused)
{
    EXPECT_EQ(ProposedConnectionName(), "N1");
    auto joint = KneeJoint(K.Knee, K.Column, K.Beam);
    Library().StoreProjectEntry("N1", "", joint.get());
    Library().StoreUserEntry("N3", "", joint.get());
    EXPECT_EQ(ProposedConnectionName(), "N2");
    struct TCase {
        const char* Name;
        bool Refused;
    } cases[] = {{"", true}, {" ", true}, {"        ", true}, {"         ", false}, {"N1", true}, {"N3", true},
                 {"n1", false}, {"N2", false}, {" N1", false}};
    for (const TCase& c : cases)
        EXPECT_EQ(ConnectionNameRefused(c.Name), c.Refused) << '"' << c.Name << '"';
    // A refused answer is asked again (text 526); a cancelled box answers the proposal.
    Messages.AnswerInput(true, "N1");
    Messages.AnswerInput(true, " ");
    Messages.AnswerInput(false, "");
    EXPECT_EQ(AskNewConnectionName(), "N2");
    EXPECT_EQ(Messages.Queries.size(), 3u);
    EXPECT_EQ(std::count_if(Messages.Shown.begin(), Messages.Shown.end(), [](const TMessageRequest& r) { return r.Number == 526; }), 2);
}

TEST_F(ConnectionStorageTest, TheKneeIsStoredAsN1AndItsStiffnessBecomesTheBeamsSpring)
{
    const double columnSpring = BarTable[K.Column]->BendingReleaseY[EndAt(K.Column, K.Knee)];
    Messages.AnswerInput(true, "N1");
    L->PlaceInLibrary(Row);
    ASSERT_TRUE(E().InLibrary);
    EXPECT_TRUE(E().NewEntry);
    EXPECT_EQ(E().Name, "N1");
    ASSERT_EQ(Library().ProjectEntryCount(), 1);
    EXPECT_EQ(Library().ProjectEntry(E().LibraryIndex)->GetName(), "N1");
    EXPECT_TRUE(L->ElementState(Row).AssignEnabled);

    L->AssignToModel(Row, true, true);
    EXPECT_TRUE(E().Assigned);
    EXPECT_TRUE(L->ModelChanged);
    const int beamEnd = EndAt(K.Beam, K.Knee);
    EXPECT_DOUBLE_EQ(BarTable[K.Beam]->BendingReleaseY[beamEnd], 5000);
    EXPECT_EQ(BarTable[K.Beam]->ConnectionKind[beamEnd], 2);
    // Only the last member takes the spring; both ends refer to the entry.
    EXPECT_DOUBLE_EQ(BarTable[K.Column]->BendingReleaseY[EndAt(K.Column, K.Knee)], columnSpring);
    const uint32_t handle = ConnectionIdHandle(Library().ProjectEntry(E().LibraryIndex)->GetId());
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Beam], K.Knee), handle);
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Column], K.Knee), handle);
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Column], K.Foot), 0u);
    // The stored joint carries the applied stiffness.
    const TNoeud& stored = *Library().ProjectEntry(E().LibraryIndex)->GetNode();
    EXPECT_DOUBLE_EQ(stored.GetConnection(stored.ConnectionCount() - 1)->GetDesignStiffness(), 5000);
}

TEST_F(ConnectionStorageTest, TheSpringFollowsTheConnectionsStiffness)
{
    Messages.AnswerInput(true, "N1");
    L->PlaceInLibrary(Row);
    const int beamEnd = EndAt(K.Beam, K.Knee);
    constexpr double kBefore = 123;
    struct TCase {
        const char* Name;
        double Positive, Negative;
        int32_t Type;
        bool PositiveChosen;
        double Spring;
        int32_t Class;
        bool Changed;
    } cases[] = {
        {"positive moment", 5000, 7000, -1, true, 5000, 2, true},
        {"negative moment", 5000, 7000, -1, false, 7000, 3, true},
        {"1e20 stays", 1e20, 1e20, -1, true, 1e20, 2, true},
        {"above 1e20 is rigid", 2e20, 2e20, -1, true, 1e21, 2, true},
        {"no stiffness leaves the spring", 0.001, 0.0005, -1, true, kBefore, 0, false},
        {"one stiffness above 0.001 is enough", 0.0011, 0, -1, false, 0, 3, true},
        {"type 7: pinned, no model change", 5000, 5000, 7, true, kBefore, 3, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Design(c.Positive, c.Negative, 2, c.Type);
        BarTable[K.Beam]->BendingReleaseY[beamEnd] = kBefore;
        BarTable[K.Beam]->ConnectionKind[beamEnd] = 0;
        L->ModelChanged = false;
        L->AssignToModel(Row, c.PositiveChosen, true);
        EXPECT_DOUBLE_EQ(BarTable[K.Beam]->BendingReleaseY[beamEnd], c.Spring);
        EXPECT_EQ(BarTable[K.Beam]->ConnectionKind[beamEnd], c.Class);
        EXPECT_EQ(L->ModelChanged, c.Changed);
        EXPECT_NE(ReferenceAtNode(*BarTable[K.Beam], K.Knee), 0u); // the reference is set in every case
    }
}

TEST_F(ConnectionStorageTest, ALibraryElementIsUpdatedOrGivenANewEntry)
{
    auto joint = KneeJoint(K.Knee, K.Column, K.Beam);
    const uint32_t handle = AssignEntry("K1", *joint, K.Knee, {K.Column, K.Beam});
    L = Link({K.Column, K.Beam});
    ASSERT_TRUE(L->BuildNodeGroups() && L->BuildElementList());
    Row = ElementAt(*L, K.Knee);
    ASSERT_TRUE(E().FromLibrary);
    Design(5000, 5000, 2);
    std::vector<std::vector<std::string>> asked;
    int answer = 1;
    const TMultiChooser previous = SetMultiChooser([&](const std::vector<std::string>& c) {
        asked.push_back(c);
        return asked.size() == 1 ? -1 : answer; // a closed dialog is asked again
    });
    L->PlaceInLibrary(Row);
    EXPECT_EQ(asked.size(), 2u);
    // One place and one node in use: the question for all the entry's nodes (texts 704 and 705).
    EXPECT_EQ(asked[0][0], ConnectionText(704));
    EXPECT_EQ(Library().ProjectEntryCount(), 1);
    EXPECT_EQ(E().LibraryIndex, 0);
    EXPECT_FALSE(E().NewEntry);
    EXPECT_TRUE(Library().ProjectEntry(0)->GetNode()->GetWithResults());
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Beam], K.Knee), handle); // references stay

    answer = 2;
    asked.clear();
    Messages.AnswerInput(true, "K2");
    L->PlaceInLibrary(Row);
    EXPECT_EQ(Library().ProjectEntryCount(), 2);
    EXPECT_TRUE(E().NewEntry);
    EXPECT_EQ(E().Name, "K2");
    // The places wait for the new entry until the joint is assigned.
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Beam], K.Knee), 0u);
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Column], K.Knee), 0u);
    L->AssignToModel(Row, true, true);
    EXPECT_EQ(ReferenceAtNode(*BarTable[K.Beam], K.Knee), ConnectionIdHandle(Library().ProjectEntry(1)->GetId()));
    SetMultiChooser(previous);
}

TEST_F(ConnectionStorageTest, SavingFollowsTheExtensionInAnyCaseAndKeepsTheOldFileOnFailure)
{
    const std::string qvr = Folder.File("knee.QVR");
    ASSERT_TRUE(L->SaveJoint(Row, qvr));
    // The stream reads back into the same joint.
    {
        BlockFile F;
        F.OpenRead(qvr);
        TNoeud back;
        bool ok = true;
        back.ReadFromStream(ok, F);
        ASSERT_TRUE(ok);
        EXPECT_EQ(back.GetNodeType(), 22);
        EXPECT_TRUE(back.GetWithResults());
    }
    // Another extension: a message, nothing written.
    EXPECT_FALSE(L->SaveJoint(Row, Folder.File("knee.txt")));
    EXPECT_TRUE(Messages.WasShown(4));
    struct stat st {};
    EXPECT_NE(stat(Folder.File("knee.txt").c_str(), &st), 0);
    // A folder that cannot be written: a message, and the file there is kept.
    const std::string locked = Folder.File("locked/");
    ::mkdir(locked.c_str(), 0755);
    WriteFileBytes(locked + "old.qvr", "old");
    ::chmod(locked.c_str(), 0555);
    Messages.Clear();
    const bool written = L->SaveJoint(Row, locked + "old.qvr");
    ::chmod(locked.c_str(), 0755);
    if (::geteuid() != 0) {
        EXPECT_FALSE(written);
        EXPECT_TRUE(Messages.WasShown(5));
        EXPECT_EQ(ReadFileBytes(locked + "old.qvr"), "old");
    }
    EXPECT_EQ(L->ProposedFileName(Row), "Connection node " + std::to_string(K.Knee) + " 1,2");
}

} // namespace
} // namespace veltrik::test
