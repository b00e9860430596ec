#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "files/ProjectTestSupport.h"
#include "input/LoadGroupDialogData.h"
#include "mainwindow/MenuCommands.h"
#include "model/LoadGroupUserInput.h"
#include "model/StructureTables.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

namespace veltrik {
namespace {

// The load groups are the project's, while every structure keeps its own one step of undo. An engineer
// renames load groups in one structure, goes to the other and renames others there, comes back and
// presses Ctrl+Z: the step of the first structure may not give back the load groups as they were before
// the second structure's change.
class UndoAcrossStructuresTest : public test::TProjectWindowsFixture {
protected:
    // Load group Group renamed in the load-group dialog, then OK.
    static void Rename(int Group, const std::string& Name)
    {
        TLoadGroupDialogData d = LoadGroupDialogDataFromModel();
        d.Rows[Group].Name = Name;
        ASSERT_TRUE(ApplyLoadGroupDialogData(d));
    }
    static void Live(int32_t Structure) { GetGeometryCollection().SwitchTo(Structure, false); }
    static void CtrlZ() { ExecuteMenuCommand(130, 1); }
    // A bar drawn from the last node to a new one at (X, 0), with its undo step.
    static void DrawBar(double X)
    {
        UndoActionCode = 1;
        SaveUndoSnapshot();
        AddModelNode(X, 0, 0);
        test::AppendBarRecord(NodeCount - 1, NodeCount);
    }
    TRecordingMessageUi Messages;
};

TEST_F(UndoAcrossStructuresTest, ALoadGroupStepGivesBackOnlyTheLoadGroupsItsStructureLeft)
{
    const std::string default9 = DefaultLoadGroupName(9), default11 = DefaultLoadGroupName(11);
    struct Case {
        const char* Name;
        std::function<void()> Walk; // from structure 1 live, ends with structure 1 live again
        bool Offered;               // structure 1 offers its step on coming back
        std::string Group9, Group11; // after Ctrl+Z in structure 1
    };
    const Case cases[] = {
        {"structure 2 renames a load group meanwhile",
         [] {
             Rename(9, "Machine");
             Live(2);
             Rename(11, "Crane");
             Live(1);
         },
         false, "Machine", "Crane"},
        {"structure 2 only draws a bar meanwhile",
         [] {
             Rename(9, "Machine");
             Live(2);
             DrawBar(8);
             Live(1);
         },
         true, default9, default11},
        {"the renaming undone, then structure 2 renames a load group (no redo)",
         [] {
             Rename(9, "Machine");
             CtrlZ();
             Live(2);
             Rename(11, "Crane");
             Live(1);
         },
         false, default9, "Crane"},
        {"structure 2 renames a load group and undoes it meanwhile",
         [] {
             Rename(9, "Machine");
             Live(2);
             Rename(11, "Crane");
             CtrlZ();
             Live(1);
         },
         true, default9, default11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        ResetProgramWindows();
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        test::AppendBarRecord(1, 2);
        NewStructureCommand();
        AddModelNode(0, 0, 0);
        AddModelNode(0, 3, 0);
        test::AppendBarRecord(1, 2);
        Live(1);
        c.Walk();
        ASSERT_EQ(GetGeometryCollection().ActiveIndex(), 1);
        EXPECT_EQ(UndoAvailable != 0, c.Offered);
        CtrlZ();
        EXPECT_EQ(LoadGroupTable[9].GetName(), c.Group9);
        EXPECT_EQ(LoadGroupTable[11].GetName(), c.Group11);
        // The structures' own nodes and bars are where they were drawn.
        EXPECT_EQ(NodeCount, 2);
        EXPECT_EQ(BarCount, 1);
        EXPECT_DOUBLE_EQ(NodeTable[2]->X, 4.0);
        Live(2);
        EXPECT_EQ(LoadGroupTable[9].GetName(), c.Group9) << "the load groups are the project's";
        ASSERT_GE(NodeCount, 2);
        EXPECT_DOUBLE_EQ(NodeTable[2]->Y, 3.0);
    }
}

// What structure 2 still offers after structure 1 took its step: the step of structure 2 gives back the
// load groups as they were before structure 2's change, which keeps structure 1's.
TEST_F(UndoAcrossStructuresTest, TheOtherStructuresStepStaysWhereTheLoadGroupsAreAsItLeftThem)
{
    AddModelNode(0, 0, 0);
    NewStructureCommand();
    Live(1);
    Rename(9, "Machine");
    Live(2);
    Rename(11, "Crane");
    Live(1);
    EXPECT_EQ(UndoAvailable, 0) << "structure 2 changed the load groups after structure 1's step";
    Live(2);
    ASSERT_EQ(UndoAvailable, 1);
    CtrlZ();
    EXPECT_EQ(LoadGroupTable[9].GetName(), "Machine");
    EXPECT_EQ(LoadGroupTable[11].GetName(), DefaultLoadGroupName(11));
    CtrlZ(); // redo
    EXPECT_EQ(LoadGroupTable[11].GetName(), "Crane");
    EXPECT_EQ(LoadGroupTable[9].GetName(), "Machine");
}

} // namespace
} // namespace veltrik
