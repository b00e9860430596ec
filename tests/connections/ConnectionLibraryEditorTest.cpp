// The connection library window's work without its controls: which entries it lists for the selected
// bars, edits that reach the libraries only on apply, the view switch, joint files in and out, and
// assigning an entry to bars with its stiffness and one undo step.

#include <gtest/gtest.h>

#include "ConnectionLibraryFixtures.h"
#include "connections/exchange/ExchangeDocument.h"
#include "connections/exchange/JointConversion.h"
#include "connections/library/AssignedNodes.h"
#include "connections/library/ConnectionLibraryEditor.h"
#include "connections/recognition/JointRecognisers.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"

namespace veltrik::test {
namespace {

// Project entries N1 (the knee, Sj 5000 of class 2, with results) and N2 (a column base), user entries
// N2 (the same id) and U1 (the knee under an id of its own, with two comment lines).
class ConnectionLibraryEditing : public ConnectionLibraryFixture {
public:
    void SetUp() override
    {
        ConnectionLibraryFixture::SetUp();
        Knee = Column(0);
        Beam = Bar(Knee.Node, Node(6, 4), IPE300);
        Base = Column(10);
        Support(Base.Foot, 1);

        auto knee = KneeJoint(Knee.Node, Knee.Column, Beam);
        // As the connection program gives it back: the smaller stiffness applied.
        TConnexion& c = *knee->GetConnection(0);
        c.SetStiffnessPositive(5000);
        c.SetStiffnessClassPositive(2);
        c.SetStiffnessNegative(6000);
        c.SetStiffnessClassNegative(3);
        c.SetDesignStiffness(5000);
        c.SetDesignStiffnessClass(2);
        knee->SetWithResults(true);
        recognition::TJointOut base;
        ASSERT_TRUE(recognition::TestNoeud10(Base.Foot, Base.Column, base));

        TJointLibrary& lib = Library();
        lib.StoreProjectEntry("N1", "{N1}", knee.get());
        lib.StoreProjectEntry("N2", "{N2}", base.get());
        lib.StoreUserEntry("N2", "{N2}", base.get());
        lib.StoreUserEntry("U1", "{U1}", knee.get());
        lib.AddUserEntryComment(1, "bolted end plate");
        lib.AddUserEntryComment(1, "M20 10.9");
        Messages.Shown.clear();
    }

    static TConnectionLibraryEditor Opened(std::vector<int32_t> selected)
    {
        TConnectionLibraryEditor editor(Library(), std::move(selected));
        editor.BuildEntryList();
        return editor;
    }
    static std::vector<std::string> Names(const TConnectionLibraryEditor& e)
    {
        std::vector<std::string> names;
        for (const auto& entry : e.Entries)
            names.push_back(entry->GetName());
        return names;
    }
    static int32_t RowOf(const TConnectionLibraryEditor& e, const std::string& name)
    {
        for (int32_t i = 0; i < e.EntryCount(); ++i)
            if (e.Entry(i)->GetName() == name)
                return i;
        return -1;
    }
    // Name, id and comment lines of every entry of a list, in order.
    static std::vector<std::vector<std::string>> Contents(const TEntryList& list)
    {
        std::vector<std::vector<std::string>> rows;
        for (const auto& e : list) {
            std::vector<std::string> row{e->GetName(), e->GetId()};
            for (int32_t k = 0; k < e->CommentCount(); ++k)
                row.push_back(e->GetComment(k));
            rows.push_back(row);
        }
        return rows;
    }
    static std::string StreamBytes(const TNoeud& joint, const std::string& path)
    {
        {
            BlockFile F;
            F.OpenWrite(path);
            joint.WriteToStream(F);
        }
        return FileBytes(path);
    }

    TKnee Knee;
    int32_t Beam = 0;
    TKnee Base;
};

TEST_F(ConnectionLibraryEditing, BrowsingListsEachIdOnceWithTheFlagsOfBothLibraries)
{
    TConnectionLibraryEditor e = Opened({});
    EXPECT_EQ(e.Mode(), TLibraryMode::Browse);
    EXPECT_EQ(e.JointNode, -1);
    ASSERT_EQ(Names(e), (std::vector<std::string>{"N1", "N2", "U1"}));
    const bool flags[3][2] = {{true, false}, {true, true}, {false, true}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e.Entry(i)->GetInProject(), flags[i][0]) << i;
        EXPECT_EQ(e.Entry(i)->GetInUserLibrary(), flags[i][1]) << i;
    }
    EXPECT_EQ(e.DeleteMarks, std::vector<uint8_t>(3, 0));

    // Selections that form no joint at one node browse as well.
    const TKnee far = Column(20);
    for (const std::vector<int32_t>& selection :
         {std::vector<int32_t>{Knee.Column, far.Column}, std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7}}) {
        TConnectionLibraryEditor other = Opened(selection);
        EXPECT_EQ(other.Mode(), TLibraryMode::Browse);
        EXPECT_EQ(other.JointNode, -1);
        EXPECT_EQ(other.EntryCount(), 3);
    }
}

TEST_F(ConnectionLibraryEditing, NamesWithASlashABackslashAPointOrABlankAreRefused)
{
    TConnectionLibraryEditor e = Opened({});
    for (const char* name : {"a.b", "a/b", "a\\b", "a b", " "}) {
        EXPECT_FALSE(e.RenameEntry(0, name)) << name;
        EXPECT_EQ(e.Entry(0)->GetName(), "N1");
    }
    EXPECT_FALSE(e.Changed);
    EXPECT_TRUE(e.RenameEntry(0, ""));
    EXPECT_TRUE(e.Changed);
    EXPECT_FALSE(e.RenameEntry(3, "Knee")); // no such row
}

TEST_F(ConnectionLibraryEditing, EditsReachTheLibrariesOnlyOnApply)
{
    const auto projectBefore = Contents(Library().GetProjectNodes());
    const auto userBefore = Contents(Library().GetUserNodes());
    TConnectionLibraryEditor e = Opened({});
    e.SetEntryComments(RowOf(e, "U1"), {"end plate 20 mm"});
    ASSERT_TRUE(e.RenameEntry(RowOf(e, "N1"), "Knee"));
    ASSERT_TRUE(e.SetDeleteMark(RowOf(e, "N2"), true));

    // Nothing has reached the libraries yet: closing with Cancel leaves them so.
    EXPECT_EQ(Contents(Library().GetProjectNodes()), projectBefore);
    EXPECT_EQ(Contents(Library().GetUserNodes()), userBefore);

    e.ApplyChanges();
    using TRows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Contents(Library().GetProjectNodes()), (TRows{{"Knee", "{N1}"}}));
    EXPECT_EQ(Contents(Library().GetUserNodes()), (TRows{{"U1", "{U1}", "end plate 20 mm"}}));
    // The stored joint is not replaced by the working copy.
    EXPECT_DOUBLE_EQ(Library().ProjectEntry(0)->GetNode()->GetConnection(0)->GetDesignStiffness(), 5000);
    EXPECT_EQ(UndoActionCode, kLibraryUndoAction);
}

TEST_F(ConnectionLibraryEditing, LibraryFlagsMoveEntriesButAnAssignedOneStaysInTheProject)
{
    AssignEntry("Base", *Library().ProjectEntry(1)->GetNode(), Base.Foot, {Base.Column});
    TConnectionLibraryEditor e = Opened({});
    const int32_t n1 = RowOf(e, "N1"), u1 = RowOf(e, "U1");
    EXPECT_TRUE(e.ProjectFlagEditable(n1));
    EXPECT_TRUE(e.UpdateEntryFlags(n1, true, true));   // N1 copied into the user library
    EXPECT_TRUE(e.UpdateEntryFlags(u1, true, false));  // U1 moved into the project library
    e.ApplyChanges();
    using TRows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Contents(Library().GetProjectNodes()),
              (TRows{{"N1", "{N1}"}, {"N2", "{N2}"}, {"Base", Library().ProjectEntry(2)->GetId()},
                     {"U1", "{U1}", "bolted end plate", "M20 10.9"}}));
    EXPECT_EQ(Contents(Library().GetUserNodes()), (TRows{{"N2", "{N2}"}, {"N1", "{N1}"}}));

    // An entry a bar end refers to keeps its project flag, whatever the check box says.
    TConnectionLibraryEditor again = Opened({});
    const int32_t base = RowOf(again, "Base");
    EXPECT_FALSE(again.ProjectFlagEditable(base));
    EXPECT_TRUE(again.UpdateEntryFlags(base, false, true));
    EXPECT_TRUE(again.Entry(base)->GetInProject());
}

TEST_F(ConnectionLibraryEditing, AViewSwitchAsksAboutPendingChangesAndKeepsOneLibraryShown)
{
    TConnectionLibraryEditor e = Opened({});
    ASSERT_TRUE(e.RenameEntry(RowOf(e, "U1"), "Corner"));
    // Escape (or the close box) goes back: nothing switches, the edit is still there to apply.
    Messages.AnswerEscape();
    EXPECT_FALSE(e.ToggleLibraryView(false));
    ASSERT_TRUE(Messages.WasShown(librarytext::ApplyChangesQuestion));
    EXPECT_EQ(Messages.Shown.back().Buttons,
              (std::vector<TMsgDlgBtn>{TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo, TMsgDlgBtn::mbCancel}));
    EXPECT_TRUE(e.Changed);
    EXPECT_TRUE(e.ShowProjectLibrary);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"N1", "N2", "Corner"}));

    Messages.Answer(mrNo);
    ASSERT_TRUE(e.ToggleLibraryView(false)); // hide the project library
    EXPECT_FALSE(e.Changed);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"N2", "U1"})); // the rename was dropped

    // Only the user library is shown: it cannot be switched off.
    Messages.Shown.clear();
    EXPECT_FALSE(e.ToggleLibraryView(true));
    EXPECT_TRUE(e.ShowUserLibrary);

    ASSERT_TRUE(e.RenameEntry(RowOf(e, "U1"), "Corner"));
    Messages.Answer(mrYes);
    ASSERT_TRUE(e.ToggleLibraryView(false)); // the project library again, after applying
    EXPECT_EQ(Library().UserEntry(1)->GetName(), "Corner");
    EXPECT_EQ(Names(e), (std::vector<std::string>{"N1", "N2", "Corner"}));

    // Without a change nothing is asked.
    Messages.Shown.clear();
    ASSERT_TRUE(e.ToggleLibraryView(true));
    EXPECT_TRUE(Messages.Shown.empty());
    EXPECT_EQ(Names(e), (std::vector<std::string>{"N1", "N2"}));
}

TEST_F(ConnectionLibraryEditing, TheBarsOfAnUnassignedKneeListTheKneeEntries)
{
    TConnectionLibraryEditor e = Opened({Beam, Knee.Column});
    EXPECT_EQ(e.Mode(), TLibraryMode::Candidate);
    EXPECT_EQ(e.JointNode, Knee.Node);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"N1", "U1"}));
    EXPECT_FALSE(e.SetDeleteMark(0, true)); // no deletion outside browsing
    EXPECT_FALSE(e.ProjectFlagEditable(0));
    EXPECT_FALSE(e.UserFlagEditable());

    // With the user library hidden, only the project's knee.
    TConnectionLibraryEditor project(Library(), {Knee.Column, Beam});
    project.ShowUserLibrary = false;
    project.BuildEntryList();
    EXPECT_EQ(Names(project), (std::vector<std::string>{"N1"}));
}

TEST_F(ConnectionLibraryEditing, AUserEntryAssignedIsCopiedIntoTheProjectWithItsIdAndComments)
{
    TConnectionLibraryEditor e = Opened({Knee.Column, Beam});
    ASSERT_TRUE(e.AssignOrRemove(RowOf(e, "U1")));
    ASSERT_EQ(Library().ProjectEntryCount(), 3);
    const TNodeInList& copied = *Library().ProjectEntry(2);
    EXPECT_EQ(copied.GetName(), "U1");
    EXPECT_EQ(copied.GetId(), "{U1}");
    EXPECT_EQ(copied.CommentCount(), 2);
    EXPECT_EQ(copied.GetComment(1), "M20 10.9");
    const uint32_t handle = ConnectionIdHandle("{U1}");
    EXPECT_EQ(ReferenceAtNode(*BarTable[Knee.Column], Knee.Node), handle);
    EXPECT_EQ(ReferenceAtNode(*BarTable[Beam], Knee.Node), handle);
}

TEST_F(ConnectionLibraryEditing, AssigningSetsReferencesAndTheBeamSpringAndOneUndoPutsThemBack)
{
    TRedrawCounter redraws;
    ResetUndoState();
    const double springBefore = BarTable[Beam]->BendingReleaseY[0];
    TConnectionLibraryEditor e = Opened({Knee.Column, Beam});
    ASSERT_TRUE(e.AssignOrRemove(RowOf(e, "N1")));
    EXPECT_GE(redraws.Redraws, 1);
    const uint32_t handle = ConnectionIdHandle("{N1}");
    EXPECT_EQ(BarTable[Knee.Column]->EndConnection, handle); // the column's top is the knee
    EXPECT_EQ(BarTable[Beam]->StartConnection, handle);
    // The beam's end at the knee takes the joint's stiffness; the column is the continuous member.
    EXPECT_DOUBLE_EQ(BarTable[Beam]->BendingReleaseY[0], 5000);
    EXPECT_EQ(BarTable[Beam]->ConnectionKind[0], 2);
    EXPECT_DOUBLE_EQ(BarTable[Beam]->BendingReleaseY[1], springBefore);
    EXPECT_EQ(UndoActionCode, kLibraryUndoAction);
    EXPECT_EQ(Library().ProjectEntryCount(), 2); // no copy: the project entry itself is referred to

    TakeUndoStep();
    EXPECT_EQ(BarTable[Knee.Column]->EndConnection, 0u);
    EXPECT_EQ(BarTable[Beam]->StartConnection, 0u);
    EXPECT_DOUBLE_EQ(BarTable[Beam]->BendingReleaseY[0], springBefore);
    EXPECT_EQ(BarTable[Beam]->ConnectionKind[0], 0);
}

TEST_F(ConnectionLibraryEditing, UndoAfterApplyAndAssignmentRestoresTheLibraryAsOpened)
{
    ResetUndoState();
    const auto projectBefore = Contents(Library().GetProjectNodes());
    TConnectionLibraryEditor e = Opened({Knee.Column, Beam});
    // A view switch that applies a rename, then an assignment that copies U1 into the project.
    ASSERT_TRUE(e.RenameEntry(RowOf(e, "N1"), "Knee"));
    Messages.Answer(mrYes);
    ASSERT_TRUE(e.ToggleLibraryView(false));
    ASSERT_EQ(Names(e), (std::vector<std::string>{"U1"}));
    ASSERT_TRUE(e.AssignOrRemove(0));
    EXPECT_EQ(Library().ProjectEntryCount(), 3);

    TakeUndoStep();
    EXPECT_EQ(Contents(Library().GetProjectNodes()), projectBefore);
    EXPECT_EQ(BarTable[Beam]->StartConnection, 0u);
}

TEST_F(ConnectionLibraryEditing, AnAssignmentTheBarsDoNotFormShows715AndChangesNothing)
{
    TConnectionLibraryEditor e = Opened({Knee.Column, Beam});
    // The project entry went away behind the window's back.
    Library().DeleteProjectEntry(0);
    ResetUndoState();
    EXPECT_FALSE(e.AssignOrRemove(RowOf(e, "N1")));
    EXPECT_TRUE(Messages.WasShown(librarytext::NotFormedBySelection));
    EXPECT_EQ(BarTable[Beam]->StartConnection, 0u);
    EXPECT_EQ(UndoActionCode, 0);

    // A knee entry offered for the wrong bars: the column base's column with the knee's beam.
    TConnectionLibraryEditor wrong = Opened({Knee.Column, Beam});
    wrong.Entry(0)->GetNode()->SetNodeType(20);
    Messages.Shown.clear();
    EXPECT_FALSE(wrong.AssignOrRemove(0));
    EXPECT_TRUE(Messages.WasShown(librarytext::NotFormedBySelection));
}

TEST_F(ConnectionLibraryEditing, AnAssignedColumnBaseIsShownAloneAndItsAssignmentRemoved)
{
    AssignEntry("Base", *Library().ProjectEntry(1)->GetNode(), Base.Foot, {Base.Column});
    TConnectionLibraryEditor e = Opened({Base.Column});
    EXPECT_EQ(e.Mode(), TLibraryMode::Assigned);
    EXPECT_EQ(e.JointNode, Base.Foot);
    EXPECT_EQ(Names(e), (std::vector<std::string>{"Base"}));
    EXPECT_TRUE(e.Entry(0)->GetInProject());
    ASSERT_TRUE(e.AssignOrRemove(0));
    EXPECT_EQ(BarTable[Base.Column]->StartConnection, 0u);
    EXPECT_EQ(BarTable[Base.Column]->EndConnection, 0u);

    // A bar whose end carries a joint that is no column base is looked at as a column base candidate.
    AssignEntry("Knee", *Library().ProjectEntry(0)->GetNode(), Knee.Node, {Knee.Column, Beam});
    TConnectionLibraryEditor knee = Opened({Knee.Column});
    EXPECT_NE(knee.Mode(), TLibraryMode::Assigned);

    // The knee's two bars, both carrying it, are in assigned mode; with a third bar at the node carrying
    // the same entry they are not.
    TConnectionLibraryEditor both = Opened({Knee.Column, Beam});
    EXPECT_EQ(both.Mode(), TLibraryMode::Assigned);
    const int32_t other = Bar(Knee.Node, Node(-6, 4), IPE300);
    SetReferenceAtNode(*BarTable[other], Knee.Node, BarTable[Beam]->StartConnection);
    EXPECT_NE(Opened({Knee.Column, Beam}).Mode(), TLibraryMode::Assigned);
}

TEST_F(ConnectionLibraryEditing, AnExportedJointImportsUnderTheNextFreeNName)
{
    TScriptedFileDialogs dialogs;
    TConnectionLibraryEditor e = Opened({});
    const std::string file = Folder.File("N1.qvr");
    dialogs.Choose(file);
    ASSERT_TRUE(e.ExportEntry(RowOf(e, "N1")));
    ASSERT_EQ(dialogs.Requests.size(), 1u);
    EXPECT_EQ(dialogs.Requests[0].FileName, "N1");
    EXPECT_EQ(dialogs.Requests[0].DefaultExt, "qvr");
    const std::string n1Stream = StreamBytes(*Library().ProjectEntry(0)->GetNode(), Folder.File("n1.bin"));
    EXPECT_EQ(FileBytes(file), n1Stream);

    dialogs.Choose(file);
    ASSERT_TRUE(e.ImportJoint());
    ASSERT_EQ(e.EntryCount(), 4);
    const TNodeInList& imported = *e.Entry(3);
    EXPECT_EQ(imported.GetName(), "N3"); // "N1" is taken, and so is "N2"
    EXPECT_FALSE(imported.GetInProject());
    EXPECT_TRUE(imported.GetInUserLibrary());
    EXPECT_EQ(imported.GetId().size(), 38u);
    EXPECT_EQ(StreamBytes(*imported.GetNode(), Folder.File("imported.bin")), n1Stream);
    EXPECT_TRUE(e.Changed);
    EXPECT_EQ(e.DeleteMarks.size(), 4u);

    e.ApplyChanges();
    EXPECT_EQ(Library().UserEntryCount(), 3);
    EXPECT_EQ(Library().UserEntry(2)->GetName(), "N3");
}

TEST_F(ConnectionLibraryEditing, ImportNamesThatAreTakenOrBlankAreAskedAgain)
{
    TConnectionLibraryEditor e = Opened({});
    Messages.AnswerInput(true, "N2");
    Messages.AnswerInput(true, "   ");
    Messages.AnswerInput(true, "Corner");
    EXPECT_EQ(e.AskImportName("/somewhere/Corner.qvr"), "Corner");
    EXPECT_EQ(std::count_if(Messages.Shown.begin(), Messages.Shown.end(),
                            [](const TMessageRequest& m) { return m.Number == librarytext::NameRefused; }),
              2);
    // A cancelled box takes the proposal, which is free.
    EXPECT_EQ(e.AskImportName("/somewhere/Corner.qvr"), "Corner");
    EXPECT_EQ(e.AskImportName("/somewhere/.qvr"), "N3");
}

TEST_F(ConnectionLibraryEditing, JointFilesThatCannotBeTakenAddNothing)
{
    TConnectionLibraryEditor e = Opened({});
    const TNoeud& knee = *Library().ProjectEntry(0)->GetNode();

    // Without results (the base has none): 716.
    ASSERT_TRUE(e.ExportEntryTo(RowOf(e, "N2"), Folder.File("base.QVR"))); // capitals count
    EXPECT_FALSE(e.ImportJointFrom(Folder.File("base.QVR")));
    EXPECT_TRUE(Messages.WasShown(librarytext::ImportWithoutResults));

    // Cut anywhere, or not a joint at all: 717.
    const std::string whole = StreamBytes(knee, Folder.File("knee.qvr"));
    for (size_t cut : {size_t{0}, size_t{3}, whole.size() / 2, whole.size() - 1}) {
        WriteFileBytes(Folder.File("cut.qvr"), whole.substr(0, cut));
        Messages.Shown.clear();
        EXPECT_FALSE(e.ImportJointFrom(Folder.File("cut.qvr"))) << cut;
        EXPECT_TRUE(Messages.WasShown(librarytext::ImportUnreadable)) << cut;
    }
    std::string huge = whole;
    huge[12] = '\x7f'; // the high byte of the connection count: past anything the file holds
    WriteFileBytes(Folder.File("huge.qvr"), huge);
    Messages.Shown.clear();
    EXPECT_FALSE(e.ImportJointFrom(Folder.File("huge.qvr")));
    EXPECT_TRUE(Messages.WasShown(librarytext::ImportUnreadable));
    // A file that is not there: the file's own error.
    Messages.Shown.clear();
    EXPECT_FALSE(e.ImportJointFrom(Folder.File("missing.qvr")));
    EXPECT_FALSE(Messages.Shown.empty());
    EXPECT_EQ(e.EntryCount(), 3);
    EXPECT_FALSE(e.Changed);

    // Another extension writes nothing and says so; an existing file stays.
    Messages.Shown.clear();
    WriteFileBytes(Folder.File("keep.txt"), "old");
    EXPECT_FALSE(e.ExportEntryTo(0, Folder.File("keep.txt")));
    EXPECT_TRUE(Messages.WasShown(librarytext::ExportExtension));
    EXPECT_EQ(FileBytes(Folder.File("keep.txt")), "old");
}

TEST_F(ConnectionLibraryEditing, ImportedStiffnessIsTheSmallerOfTheTwoWithItsClass)
{
    auto joint = std::make_unique<TNoeud>();
    joint->Assign(*Library().ProjectEntry(0)->GetNode());
    TConnexion& c = *joint->GetConnection(0);
    c.SetStiffnessPositive(8000);
    c.SetStiffnessClassPositive(1);
    c.SetStiffnessNegative(3000);
    c.SetStiffnessClassNegative(3);
    c.SetDesignStiffness(-99);
    StreamBytes(*joint, Folder.File("k.qvr"));
    TConnectionLibraryEditor e = Opened({});
    ASSERT_TRUE(e.ImportJointFrom(Folder.File("k.qvr")));
    const TConnexion& read = *e.Entry(3)->GetNode()->GetConnection(0);
    EXPECT_DOUBLE_EQ(read.GetDesignStiffness(), 3000);
    EXPECT_EQ(read.GetDesignStiffnessClass(), 3);

    // A stiffness that was never computed leaves Sj as it was.
    c.SetStiffnessNegative(1e99);
    StreamBytes(*joint, Folder.File("k2.qvr"));
    ASSERT_TRUE(e.ImportJointFrom(Folder.File("k2.qvr")));
    EXPECT_DOUBLE_EQ(e.Entry(4)->GetNode()->GetConnection(0)->GetDesignStiffness(), -99);
}

TEST_F(ConnectionLibraryEditing, TheExchangeDocumentExportReadsBackAsTheJoint)
{
    TConnectionLibraryEditor e = Opened({});
    const std::string file = Folder.File("N1.tbc");
    ASSERT_TRUE(e.ExportEntryTo(RowOf(e, "N1"), file));
    TDLL_Node exchange;
    ConvertJointToExchange(*Library().ProjectEntry(0)->GetNode(), exchange);
    std::string expected;
    ASSERT_TRUE(ExchangeDocumentBytes(exchange, expected));
    EXPECT_EQ(FileBytes(file), expected);
    // Upper-case extensions count too.
    EXPECT_TRUE(e.ExportEntryTo(RowOf(e, "N1"), Folder.File("N1.TBC")));
    EXPECT_EQ(FileBytes(Folder.File("N1.TBC")), expected);
}

TEST_F(ConnectionLibraryEditing, ADamagedUserFileIsReportedAndLeftAsItWas)
{
    const std::string path = TJointLibrary::UserLibraryPath();
    const std::string damaged("\x04\x00\x00\x00\x05\x00\x00\x00garbage", 15);
    WriteFileBytes(path, damaged);
    TConnectionLibraryEditor e(Library(), {});
    e.LoadUserLibrary();
    EXPECT_TRUE(Messages.WasShown(librarytext::UserLibraryUnreadable));
    e.BuildEntryList();
    EXPECT_EQ(Names(e), (std::vector<std::string>{"N1", "N2"}));
    e.SaveUserLibrary();
    EXPECT_EQ(FileBytes(path), damaged);

    // A good file replaces the user library held in memory; saving it unchanged writes nothing.
    Library().StoreUserEntry("U9", "{U9}", Library().ProjectEntry(0)->GetNode());
    e.SaveUserLibrary();
    Library().DeleteUserEntry(0);
    Messages.Shown.clear();
    e.LoadUserLibrary();
    EXPECT_TRUE(Messages.Shown.empty());
    ASSERT_EQ(Library().UserEntryCount(), 1);
    EXPECT_EQ(Library().UserEntry(0)->GetName(), "U9");
}

TEST_F(ConnectionLibraryEditing, AssignedNodesAreGroupedPerNodeWithTheirBars)
{
    EXPECT_TRUE(AssignedNodeGroups("{N1}").empty());
    // The knee, and a second knee at the far end of the beam: the beam carries the entry at both ends.
    const int32_t farColumn = Bar(Node(6, 0), BarTable[Beam]->EndNode, HEB200);
    const int32_t farNode = BarTable[Beam]->EndNode;
    const uint32_t handle = ConnectionIdHandle("{N1}");
    for (const auto& [bar, node] : {std::pair{Knee.Column, Knee.Node}, {Beam, Knee.Node}, {Beam, farNode}, {farColumn, farNode}})
        SetReferenceAtNode(*BarTable[bar], node, handle);
    // A third bar at the knee carrying it too.
    const int32_t third = Bar(Knee.Node, Node(0, 8), HEB200);
    SetReferenceAtNode(*BarTable[third], Knee.Node, handle);

    const std::vector<std::vector<int32_t>> groups = AssignedNodeGroups("{N1}");
    ASSERT_EQ(groups, (std::vector<std::vector<int32_t>>{{Knee.Node, Knee.Column, Beam, third}, {farNode, Beam, farColumn}}));
    EXPECT_EQ(AssignedNodeLine(groups[0], "Node", "Bars"),
              "Node " + std::to_string(Knee.Node) + "  Bars " + std::to_string(Knee.Column) + ", " +
                  std::to_string(Beam) + ", " + std::to_string(third));
}

TEST(ConnectionLibraryPanels, ResistancesShowByConnectionCountAndType)
{
    auto joint = [](int connections, int32_t code) {
        auto j = std::make_unique<TNoeud>();
        for (int i = 0; i < connections; ++i) {
            auto c = std::make_unique<TConnexion>();
            c->SetMRdPositive(100 + i);
            c->SetMRdNegative(-90.25 - i);
            c->SetNRdPositive(500);
            c->SetNRdNegative(450);
            c->SetVRdPositive(200);
            c->SetVRdNegative(210.06);
            j->AddConnection(std::move(c));
        }
        j->SetNodeType(code);
        return j;
    };
    using TValues = std::array<std::string, 6>;
    const TValues first{"100.0", "-90.2", "500.0", "450.0", "200.0", "210.1"};
    const TValues second{"101.0", "-91.2", "500.0", "450.0", "200.0", "210.1"};
    const TValues firstPinned{"0.0", "0.0", "500.0", "450.0", "200.0", "210.1"};
    const TValues secondPinned{"0.0", "0.0", "500.0", "450.0", "200.0", "210.1"};
    const struct {
        int Connections;
        int32_t Code;
        bool Right, Left;
        TValues RightValues, LeftValues;
    } cases[] = {
        {1, 22, true, false, first, {}},       {1, 301, true, false, first, {}},
        {1, 25, true, false, firstPinned, {}}, {1, 101, false, false, {}, {}},
        {2, 20, true, true, second, first},    {2, 43, true, true, secondPinned, firstPinned},
        {2, 22, false, false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        const TResistancePanels p = ResistancePanelsOf(*joint(c.Connections, c.Code));
        EXPECT_EQ(p.Right.Visible, c.Right);
        EXPECT_EQ(p.Left.Visible, c.Left);
        if (c.Right)
            EXPECT_EQ(p.Right.Values, c.RightValues);
        if (c.Left)
            EXPECT_EQ(p.Left.Values, c.LeftValues);
    }
    // A connection the connection program never computed keeps 1e99: shown as unknown, not as 100 digits.
    TNoeud base;
    base.AddConnection(std::make_unique<TConnexion>());
    base.SetNodeType(10);
    EXPECT_EQ(ResistancePanelsOf(base).Right.Values, (TValues{"?", "?", "?", "?", "?", "?"}));
}

} // namespace
} // namespace veltrik::test
