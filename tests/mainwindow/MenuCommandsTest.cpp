#include <gtest/gtest.h>

#include "mainwindow/CodeMenus.h"

#include "analysis/ResultsState.h"
#include "input/SupportHingeSettings.h"
#include "input/VisibilityAndGrouping.h"
#include "model/DesignTypes.h"
#include "model/ModelBlockSettings.h"
#include "base/MainWindowLink.h"
#include "files/ModelBlock.h"
#include "files/Preferences.h"
#include "mainwindow/StartupState.h"
#include "files/ProjectTestSupport.h"
#include "files/StructureCaptions.h"
#include "model/TPlotOptions.h"
#include "model/FileState.h"
#include "mainwindow/MainFormHost.h"
#include "mainwindow/MainFormRefresh.h"
#include "files/PreferenceCommands.h"
#include "mainwindow/MenuCommands.h"
#include "model/ByteImage.h"
#include "model/NationalCodeDefaults.h"
#include "model/SelectionCounts.h"
#include "model/TableEditing.h"
#include "model/UndoSnapshot.h"
#include "platform/RunMonitor.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"

#include <cstring>
#include <functional>
#include <optional>

namespace veltrik {
namespace {
using namespace test;

// Counts what the commands ask of the window.
struct TRecordingHost : IMainFormHost {
    TRecordingHost() { SetMainFormHost(this); }
    ~TRecordingHost() override { SetMainFormHost(nullptr); }
    void SetMenuItemChecked(const std::string& name, bool checked) override { Checked[name] = checked; }
    std::string SubMenuItemCaption(int family, int n) override { return Captions[family][n]; }
    void BringWindowForward(int w) override { Forward.push_back(w); }
    std::map<std::string, bool> Checked;
    std::map<int, std::map<int, std::string>> Captions;
    std::vector<int> Forward;
};

struct TRecordingLink : IMainWindowLink {
    TRecordingLink() { SetMainWindowLink(this); }
    ~TRecordingLink() override { SetMainWindowLink(nullptr); }
    void UpdateControls() override { SeenBarCounts.push_back(BarCount); }
    void RedrawWindow(int n) override { Redrawn.push_back(n); }
    std::vector<int> SeenBarCounts;
    std::vector<int> Redrawn;
};

class MenuCommandsTest : public test::TProjectWindowsFixture {
protected:
    // Bar 1 horizontal, 2 vertical, 3 inclined, 4 rising exactly 0.0001 m.
    static void FourBars()
    {
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(4, 3, 0);
        AddModelNode(8, 0.0001, 0);
        AppendBarRecord(1, 2);
        AppendBarRecord(2, 3);
        AppendBarRecord(1, 3);
        AppendBarRecord(2, 4);
    }
    // Bars 1 and 2 in line along x, bar 3 upright at their joint; each bar a member of its own.
    static void JointOfThreeMembers()
    {
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AddModelNode(8, 0, 0);
        AddModelNode(4, 3, 0);
        AppendBarRecord(1, 2);
        AppendBarRecord(2, 3);
        AppendBarRecord(2, 4);
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->MemberNumber = b;
    }
    static std::vector<int> SelectedBars(int view = 1)
    {
        std::vector<int> bars;
        for (int32_t i = 1; i <= BarCount; ++i)
            if (BarTable[i]->Selected[view - 1])
                bars.push_back(i);
        return bars;
    }
    TRecordingMessageUi Messages;
};

TEST_F(MenuCommandsTest, SelectionByDirectionUsesTheTolerance)
{
    FourBars();
    ExecuteMenuCommand(136, 2);
    EXPECT_EQ(SelectedBars(), (std::vector<int>{1}));
    ExecuteMenuCommand(136, 3);
    EXPECT_EQ(SelectedBars(), (std::vector<int>{2}));
    ExecuteMenuCommand(136, 4); // bar 4 rises exactly 0.0001 m: neither horizontal nor inclined
    EXPECT_EQ(SelectedBars(), (std::vector<int>{3}));
    EXPECT_EQ(SelectedBarCounts[0], 1);
    EXPECT_EQ(SelectedNodeCounts[0], 2); // the end nodes of bar 3
    ExecuteMenuCommand(136, 1);
    EXPECT_EQ(SelectedBars(), (std::vector<int>{1, 2, 3, 4}));
    ExecuteMenuCommand(136, 1); // without Shift the selection is cleared first
    EXPECT_EQ(SelectedBars().size(), 4u);
    ShiftKeyState = 1;
    ExecuteMenuCommand(136, 1); // with Shift a second run deselects
    EXPECT_TRUE(SelectedBars().empty());
    EXPECT_EQ(SelectedNodeCounts[0], 0);
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(MenuCommandsTest, SelectionByNumber)
{
    FourBars();
    ExecuteMenuCommand(136, 1);
    Messages.AnswerInput(true, "9"); // above BarCount: only the clearing happens
    ExecuteMenuCommand(136, 5);
    EXPECT_TRUE(SelectedBars().empty());
    EXPECT_EQ(SelectedBarCounts[0], 0);
    Messages.AnswerInput(true, "3");
    ExecuteMenuCommand(136, 5);
    EXPECT_EQ(SelectedBars(), (std::vector<int>{3}));
    BarTable[2]->Visible = 0;
    Messages.AnswerInput(true, "2"); // hidden bar
    ExecuteMenuCommand(136, 5);
    EXPECT_TRUE(SelectedBars().empty());
    ExecuteMenuCommand(136, 1);
    Messages.AnswerInput(false, "1"); // cancelled: the selection was cleared before the question
    ExecuteMenuCommand(136, 5);
    EXPECT_TRUE(SelectedBars().empty());
    ExecuteMenuCommand(136, 1);
    ShiftKeyState = 1;
    Messages.AnswerInput(false, "1"); // with Shift nothing is cleared
    ExecuteMenuCommand(136, 5);
    EXPECT_EQ(SelectedBars().size(), 3u);
    ShiftKeyState = 0;
    Messages.AnswerInput(true, "4");
    ExecuteMenuCommand(136, 8);
    EXPECT_TRUE(NodeTable[4]->Selected[0]);
    EXPECT_TRUE(SelectedBars().empty());
}

TEST_F(MenuCommandsTest, SelectionBySectionAndMaterialName)
{
    FourBars();
    auto& s1 = BarTable[1]->Section.Bytes;
    byteimage::PutShortString(s1, TFixedSectionRecord::kGroupName, 10, "@S@");
    byteimage::PutShortString(s1, TFixedSectionRecord::kName, 20, "IPE 200");
    auto& s2 = BarTable[2]->Section.Bytes;
    byteimage::PutShortString(s2, TFixedSectionRecord::kGroupName, 10, "Eigen");
    byteimage::PutShortString(s2, TFixedSectionRecord::kName, 20, "IPE 200");
    byteimage::PutShortString(s2, TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kName, 20, "S235");
    EXPECT_EQ(BarSectionMenuName(1), "IPE 200");
    EXPECT_EQ(BarSectionMenuName(2), "Eigen-IPE 200");
    EXPECT_EQ(BarMaterialName(2), "S235");

    TRecordingHost host;
    host.Captions[142][1] = "Eigen-&IPE 200";
    host.Captions[143][1] = "S2&35";
    SectionMenuItemCount = 1;
    MaterialMenuItemCount = 1;
    ExecuteMenuCommand(142, 1);
    EXPECT_EQ(SelectedBars(), (std::vector<int>{2}));
    ExecuteMenuCommand(142, 2); // beyond the menu: nothing
    EXPECT_EQ(SelectedBars(), (std::vector<int>{2}));
    ExecuteMenuCommand(143, 1);
    EXPECT_EQ(SelectedBars(), (std::vector<int>{2}));
    SectionMenuItemCount = 1;
}

TEST_F(MenuCommandsTest, ConcreteCodeConvertsBetweenCylinderAndCubeStrengthOnce)
{
    TRecordingHost host;
    DesignCodeNumber = 1;
    ConcreteStrength = 25.0;
    ExecuteMenuCommand(145, 9); // to NEN 6720: cube strength, C25/30
    EXPECT_EQ(DesignCodeNumber, 9);
    EXPECT_DOUBLE_EQ(ConcreteStrength, 30.0);
    EXPECT_TRUE(host.Checked["ID_14509"]);
    EXPECT_FALSE(host.Checked["ID_14501"]);
    ExecuteMenuCommand(145, 8); // BS 8110 works with cube strength too
    EXPECT_DOUBLE_EQ(ConcreteStrength, 30.0);
    ExecuteMenuCommand(146, 2); // the NL annex switches to EN 1992-1-1 and back to cylinder strength
    EXPECT_EQ(DesignCodeNumber, 10);
    EXPECT_EQ(DesignCodeVariant, 2);
    EXPECT_DOUBLE_EQ(ConcreteStrength, 25.0);
    EXPECT_TRUE(host.Checked["ID_14602"]);
    ExecuteMenuCommand(145, 10); // the code already chosen: nothing
    EXPECT_EQ(DesignCodeVariant, 2);
}

TEST_F(MenuCommandsTest, CloseOnAnUnchangedModelAsksNothingAndCancelKeepsAChangedOne)
{
    AddRowToLiveModel(3, 0.0);
    ModelChanged = false;
    ExecuteMenuCommand(129, 3);
    EXPECT_EQ(NodeCount, 0);
    EXPECT_TRUE(Messages.Shown.empty());
    AddRowToLiveModel(3, 0.0);
    ModelChanged = true;
    Messages.Answer(mrRetry); // "Terug"
    ExecuteMenuCommand(129, 1);
    EXPECT_EQ(NodeCount, 3);
    EXPECT_TRUE(ModelChanged);
}

TEST_F(MenuCommandsTest, UnlistedCommandsDoNothingAndMissingOnesSaySo)
{
    AddRowToLiveModel(2, 0.0);
    ModelChanged = false;
    for (auto [family, item] : {std::pair{128, 2}, {135, 1}, {144, 3}, {129, 4}, {134, 8}, {150, 1}, {127, 1}, {136, 6},
                                {137, 1}, {138, 2}, {147, 1}}) { // the library and list dialogs cancelled
        ExecuteMenuCommand(family, item);
        EXPECT_TRUE(Messages.Shown.empty()) << family << "/" << item;
    }
    EXPECT_EQ(NodeCount, 2);
    EXPECT_FALSE(ModelChanged);
    for (auto [family, item] : {std::pair{131, 6}, {132, 1}, {133, 7}, {141, 2}}) {
        Messages.Clear();
        ExecuteMenuCommand(family, item);
        ASSERT_EQ(Messages.Shown.size(), 1u) << family << "/" << item;
        EXPECT_NE(Messages.Shown[0].Text.find("not in this build"), std::string::npos);
    }
    Messages.Clear();
    ExecuteMenuCommand(130, 3); // cut only beeps
    EXPECT_TRUE(Messages.Shown.empty());
}

TEST_F(MenuCommandsTest, NumberedButtonsMapOntoCommands)
{
    const int expected[][3] = {{1, 129, 1},   {2, 129, 2},  {3, 129, 5},   {4, 129, 13},  {5, 140, 1},  {6, 140, 2},
                               {7, 140, 3},   {8, 131, 1},  {9, 131, 2},   {10, 131, 3},  {11, 131, 4}, {12, 131, 6},
                               {13, 131, 7},  {14, 132, 1}, {15, 132, 2},  {16, 133, 1},  {17, 133, 5}, {18, 133, 10},
                               {19, 131, 14}, {20, 131, 15}, {21, 131, 17}};
    for (const auto& e : expected) {
        int32_t family = 0, item = 0;
        ASSERT_TRUE(ToolbuttonCommand(e[0], family, item));
        EXPECT_EQ(family, e[1]);
        EXPECT_EQ(item, e[2]);
    }
    int32_t family = 0, item = 0;
    EXPECT_FALSE(ToolbuttonCommand(22, family, item));
    EXPECT_FALSE(ToolbuttonCommand(0, family, item));
    EXPECT_TRUE(WindowButtonCommand(45, family, item));
    EXPECT_EQ(family * 100 + item, 13001);
    EXPECT_TRUE(WindowButtonCommand(49, family, item));
    EXPECT_EQ(family * 100 + item, 13406);
    EXPECT_FALSE(WindowButtonCommand(43, family, item));
    EXPECT_FALSE(WindowButtonCommand(46, family, item));
    EXPECT_EQ(NumberFromName("ID_13104"), 13104);
    EXPECT_EQ(NumberFromName("ID_"), 0);
    EXPECT_EQ(NumberFromName("ID_1Old"), 0);
}

TEST_F(MenuCommandsTest, TheTwentyFirstStructureIsRefusedWithMessage813)
{
    TGeometryCollection& project = GetGeometryCollection();
    for (int k = 2; k <= 20; ++k)
        NewStructureCommand();
    EXPECT_EQ(project.Count(), 20);
    EXPECT_EQ(project.GetGeometry(20)->GetName(), "Structure 20");
    EXPECT_TRUE(Messages.Shown.empty());
    NewStructureCommand();
    EXPECT_EQ(project.Count(), 20);
    ASSERT_EQ(Messages.Shown.size(), 1u);
    EXPECT_EQ(Messages.Shown[0].Number, 813);
    EXPECT_EQ(Messages.Shown[0].Text, "A project holds at most 20 structures.");
    EXPECT_EQ(Messages.Shown[0].Caption, "Halbek");
}

TEST_F(MenuCommandsTest, DeletingAsksAndTheOnlyStructureIsReplaced)
{
    TGeometryCollection& project = GetGeometryCollection();
    NewStructureCommand();
    ASSERT_EQ(project.Count(), 2);
    Messages.Answer(mrNo);
    DeleteStructureCommand();
    EXPECT_EQ(project.Count(), 2);
    EXPECT_EQ(Messages.Shown.at(0).Number, 615);
    EXPECT_EQ(Messages.Shown.at(0).Text, "Delete structure \"Structure 2\"? The deletion cannot be undone.");
    Messages.Answer(mrYes);
    DeleteStructureCommand();
    EXPECT_EQ(project.Count(), 1);
    Messages.Answer(mrYes);
    DeleteStructureCommand(); // the only one: a new one takes its place
    EXPECT_EQ(project.Count(), 1);
}

// Each structure keeps its own undo step. After a command of the structure list, Edit > Undo offers the
// step of the structure then live, and never a step that belongs to another: a copy or a new structure
// starts without one, and after a deletion (which is final) the neighbour now live offers none, though
// it had one, so that an Undo meant for the deletion takes back nothing else.
TEST_F(MenuCommandsTest, AfterEveryStructureListCommandUndoOffersOnlyTheLiveStructuresOwnStep)
{
    // Structure 1: two nodes and a bar, then one more node as an undoable edit.
    const auto editLive = [] {
        UndoActionCode = 5;
        SaveUndoSnapshot();
        AddModelNode(9.0, 0.0, 0.0);
    };
    struct Case {
        const char* Name;
        std::function<void(TRecordingMessageUi&)> Command;
        int32_t LiveIndex;
        bool UndoOffered;
        int32_t NodesAfterUndo; // nodes of the live structure after Edit > Undo
    };
    const auto copy = [] {
        GetGeometryCollection().CopyStructure(1, 2, "Structure 1 (copy)");
        StructureCopied();
    };
    const Case cases[] = {
        {"copy", [=](TRecordingMessageUi&) { copy(); }, 2, false, 3},
        {"new structure", [](TRecordingMessageUi&) { NewStructureCommand(); }, 2, false, 0},
        {"rename", [](TRecordingMessageUi&) { RenameStructureCommand("Hall A"); }, 1, true, 2},
        {"switch away and back",
         [](TRecordingMessageUi&) {
             NewStructureCommand();
             GetGeometryCollection().SwitchTo(1, false);
         },
         1, true, 2},
        // The copy is edited, the original deleted: the copy, now live, offers nothing.
        {"delete with Yes beside an edited copy",
         [=](TRecordingMessageUi& ui) {
             copy();
             AddModelNode(12.0, 0.0, 0.0);
             UndoActionCode = 5;
             SaveUndoSnapshot();
             AddModelNode(15.0, 0.0, 0.0);
             GetGeometryCollection().SwitchTo(1, false);
             ui.Answer(mrYes);
             DeleteStructureCommand();
         },
         1, false, 5},
        {"delete answered No",
         [](TRecordingMessageUi& ui) {
             ui.Answer(mrNo);
             DeleteStructureCommand();
         },
         1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        AddModelNode(0, 0, 0);
        AddModelNode(4, 0, 0);
        AppendBarRecord(1, 2);
        editLive();
        c.Command(Messages);
        TGeometryCollection& project = GetGeometryCollection();
        EXPECT_EQ(project.ActiveIndex(), c.LiveIndex);
        EXPECT_EQ(UndoAvailable != 0, c.UndoOffered);
        TRecordingRunMonitor monitor;
        ExecuteMenuCommand(130, 1); // Edit > Undo
        EXPECT_EQ(NodeCount, c.NodesAfterUndo);
        // A step taken back shows the busy cursor while it is taken, and the normal cursor after it.
        EXPECT_EQ(monitor.BusyRequests > 0, c.UndoOffered);
        EXPECT_EQ(monitor.BusyDepth, 0);
    }
}

// What the commands tell the file menu.
struct TRecordingFileMenu : IFileMenuLink {
    TRecordingFileMenu() : Previous(SetFileMenuLink(this)) {}
    ~TRecordingFileMenu() override { SetFileMenuLink(Previous); }
    void SetSaveItemEnabled(bool Enabled) override { SaveEnabled = Enabled; }
    std::optional<bool> SaveEnabled;
    IFileMenuLink* Previous;
};

// Every command that changes what the project file holds marks the project changed and enables Save, so
// that Close, Exit, New and Open ask before the change is lost; one that changes nothing leaves both alone.
TEST_F(MenuCommandsTest, ACommandMarksTheProjectChangedExactlyWhenItChangedWhatIsSaved)
{
    using TStep = std::function<void()>;
    struct Case {
        const char* Name;
        TStep Before; // brings the project to where the command is given
        TStep Command;
        bool Changes;
    };
    const auto selectBars = [](std::initializer_list<int32_t> Bars) {
        for (int32_t b : Bars)
            BarTable[b]->Selected[0] = 1;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"new structure", nothing, [] { NewStructureCommand(); }, true},
        {"new structure refused at 20",
         [] {
             for (int k = 2; k <= MaxStructures; ++k)
                 GetGeometryCollection().AddStructure(DefaultStructureName(k));
         },
         [] { NewStructureCommand(); }, false},
        {"delete structure, Yes", [this] { NewStructureCommand(); Messages.Answer(mrYes); },
         [] { DeleteStructureCommand(); }, true},
        {"delete structure, No", [this] { NewStructureCommand(); Messages.Answer(mrNo); },
         [] { DeleteStructureCommand(); }, false},
        {"rename structure", nothing, [] { RenameStructureCommand("Hall A"); }, true},
        {"rename to the name it has", nothing, [] { RenameStructureCommand("Structure 1"); }, false},
        {"rename with an empty name", nothing, [] { RenameStructureCommand(""); }, false},
        {"copy structure", [] { GetGeometryCollection().CopyStructure(1, 2, "Structure 1 (copy)"); },
         [] { StructureCopied(); }, true},
        {"group bars in line", [=] { selectBars({1, 2}); }, [] { ExecuteMenuCommand(131, 14); }, true},
        {"group with nothing selected", nothing, [] { ExecuteMenuCommand(131, 14); }, false},
        {"ungroup bars", [=] { selectBars({3}); }, [] { ExecuteMenuCommand(131, 15); }, true},
        {"ungroup with nothing selected", nothing, [] { ExecuteMenuCommand(131, 15); }, false},
        {"another concrete code", [] { DesignCodeNumber = 1; }, [] { ExecuteMenuCommand(145, 9); }, true},
        {"the concrete code in force", [] { DesignCodeNumber = 9; }, [] { ExecuteMenuCommand(145, 9); }, false},
        {"a national annex", [] { DesignCodeNumber = 1; }, [] { ExecuteMenuCommand(146, 2); }, true},
        {"another steel check code", [] { ASSERT_TRUE(ChooseSteelCodeItem("ID_13321")); },
         [] { ChooseSteelCodeItem("ID_133211"); }, true},
        {"another national choice of the steel code", [] { ASSERT_TRUE(ChooseSteelCodeItem("LandCodeA")); },
         [] { ChooseSteelCodeItem("LandCode1"); }, true},
        {"the steel check code in force", [] { ASSERT_TRUE(ChooseSteelCodeItem("ID_133211")); },
         [] { ChooseSteelCodeItem("ID_133211"); }, false},
        {"the steel code in force with typed partial factors",
         [] {
             ASSERT_TRUE(ChooseSteelCodeItem("LandCodeA"));
             SteelPartialFactors[0] = 1.05;
         },
         [] { ChooseSteelCodeItem("LandCodeA"); }, true},
        {"no steel code item", nothing, [] { ChooseSteelCodeItem("ID_13330"); }, false},
        {"design type given to a bar",
         [=] {
             MemberDesignSettings.DesignTypes.push_back(TDesignTypeRecord{});
             selectBars({2});
         },
         [] {
             const std::vector<TDesignTypeRecord> before = MemberDesignSettings.DesignTypes;
             ApplyDesignTypeEdits({}, 1, &before);
         },
         true},
        {"design types confirmed as they stand",
         [] { MemberDesignSettings.DesignTypes.push_back(TDesignTypeRecord{}); },
         [] {
             const std::vector<TDesignTypeRecord> before = MemberDesignSettings.DesignTypes;
             ApplyDesignTypeEdits({}, 0, &before);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        JointOfThreeMembers();
        c.Before();
        ModelChanged = false;
        Messages.Shown.clear();
        TRecordingFileMenu menu;
        c.Command();
        EXPECT_EQ(ModelChanged, c.Changes);
        EXPECT_EQ(menu.SaveEnabled == std::optional<bool>(true), c.Changes) << "Save is enabled with the change";
    }
}

// After Edit > Undo the step can be redone. A command that changes the model then takes the redo away (a redo
// would exchange the change for the undone action's model and lose it without a word); a command with an
// undo step of its own offers that step; one that changes nothing leaves the redo, which still works.
TEST_F(MenuCommandsTest, EveryCommandThatChangesTheModelTakesTheRedoAway)
{
    using TStep = std::function<void()>;
    struct Case {
        const char* Name;
        TStep Before;
        TStep Command;
        int32_t StepAfter; // the undo action offered afterwards: -5 the redo kept, 0 none
    };
    const auto selectBars = [](std::initializer_list<int32_t> Bars) {
        for (int32_t b : Bars)
            BarTable[b]->Selected[0] = 1;
    };
    const auto nothing = [] {};
    const Case cases[] = {
        {"supports of the selected node (a step of its own)", [] { NodeTable[1]->Selected[0] = 1; },
         [] {
             TSupportValues held{};
             held.fill(SupportRestrained);
             ApplySupportsToSelection(held);
         },
         11},
        {"group bars in line", [=] { selectBars({1, 2}); }, [] { ExecuteMenuCommand(131, 14); }, 0},
        {"ungroup bars", [=] { selectBars({3}); }, [] { ExecuteMenuCommand(131, 15); }, 0},
        {"another concrete code", [] { DesignCodeNumber = 1; }, [] { ExecuteMenuCommand(145, 9); }, 0},
        {"another steel check code", [] { ASSERT_TRUE(ChooseSteelCodeItem("ID_13321")); },
         [] { ChooseSteelCodeItem("ID_133211"); }, 0},
        {"design type given to a bar",
         [=] {
             MemberDesignSettings.DesignTypes.push_back(TDesignTypeRecord{});
             selectBars({2});
         },
         [] {
             const std::vector<TDesignTypeRecord> before = MemberDesignSettings.DesignTypes;
             ApplyDesignTypeEdits({}, 1, &before);
         },
         0},
        {"rename structure", nothing, [] { RenameStructureCommand("Hall A"); }, 0},
        {"results discarded by a change", nothing, [] { DiscardResults(0, -1); }, 0},
        {"group with nothing selected", nothing, [] { ExecuteMenuCommand(131, 14); }, -5},
        {"the concrete code in force", [] { DesignCodeNumber = 9; }, [] { ExecuteMenuCommand(145, 9); }, -5},
        {"rename to the name it has", nothing, [] { RenameStructureCommand("Structure 1"); }, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        JointOfThreeMembers();
        // A node moved as an undoable edit, then taken back: the move can be redone.
        UndoActionCode = 5;
        SaveUndoSnapshot();
        NodeTable[4]->Y = 5;
        ExecuteMenuCommand(130, 1);
        ASSERT_EQ(UndoActionCode, -5);
        ASSERT_DOUBLE_EQ(NodeTable[4]->Y, 3);
        c.Before();
        Messages.Shown.clear();
        c.Command();
        EXPECT_EQ(UndoActionCode, c.StepAfter);
        if (c.StepAfter != -5)
            continue;
        ExecuteMenuCommand(130, 1); // the redo
        EXPECT_EQ(UndoActionCode, 5);
        EXPECT_DOUBLE_EQ(NodeTable[4]->Y, 5) << "the redo still brings the move back";
    }
}

// Structures 1, 2 and 3; structure 2 deleted; a new structure: it is not a second "Structure 3".
TEST_F(MenuCommandsTest, ANewStructureAfterADeleteTakesANameNoOtherStructureHas)
{
    TGeometryCollection& project = GetGeometryCollection();
    NewStructureCommand();
    NewStructureCommand();
    project.SwitchTo(2, false);
    Messages.Answer(mrYes);
    DeleteStructureCommand();
    ASSERT_EQ(project.Count(), 2);
    NewStructureCommand();
    ASSERT_EQ(project.Count(), 3);
    std::vector<std::string> names;
    for (int32_t i = 1; i <= project.Count(); ++i)
        names.push_back(project.GetGeometry(i)->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Structure 1", "Structure 3", "Structure 4"}));
}

TEST_F(MenuCommandsTest, ResultsTableKindAndWindows)
{
    TRecordingHost host;
    TRecordingLink link;
    Prefs.ResultsKind = 1;
    ExecuteMenuCommand(139, 3);
    EXPECT_EQ(Prefs.ResultsKind, 3);
    EXPECT_EQ(link.Redrawn, (std::vector<int>{5}));
    EXPECT_TRUE(host.Checked["ID_13903"]);
    EXPECT_FALSE(host.Checked["ID_13901"]);
    link.Redrawn.clear();
    ExecuteMenuCommand(139, 3); // the same kind: no redraw
    EXPECT_TRUE(link.Redrawn.empty());
    ExecuteMenuCommand(134, 5);
    ExecuteMenuCommand(134, 2);
    EXPECT_EQ(host.Forward, (std::vector<int>{4, 2}));
}

TEST_F(MenuCommandsTest, DiscardResults)
{
    TRecordingLink link;
    // Without results: the flag, nothing repainted.
    ModelChanged = false;
    ShownCombination = 3;
    DiscardResults(0, -1);
    EXPECT_TRUE(ModelChanged);
    EXPECT_EQ(ShownCombination, 0);
    EXPECT_TRUE(link.Redrawn.empty());
    EXPECT_TRUE(link.SeenBarCounts.empty());

    // With results: check kinds fall back to kind 2, windows 3 and 5 repaint, the refresh sees the bar
    // count asked for and the real count comes back.
    AddRowToLiveModel(4, 0.0);
    for (int mode : {0, 1, 2, -1}) {
        SCOPED_TRACE(mode);
        link.Redrawn.clear();
        link.SeenBarCounts.clear();
        ResultsAvailable = true;
        MemberChecksDone = true;
        ShownResultKind = 15;
        DiscardResults(mode, 1);
        EXPECT_FALSE(ResultsAvailable); // no modal results are kept in this build
        EXPECT_FALSE(MemberChecksDone);
        EXPECT_EQ(ShownResultKind, 2);
        EXPECT_EQ(link.Redrawn, (std::vector<int>{3, 5}));
        EXPECT_EQ(link.SeenBarCounts, (std::vector<int>{1}));
        EXPECT_EQ(BarCount, 3);
    }
    ResultsAvailable = true;
    ShownResultKind = 7;
    DiscardResults(0, -1);
    EXPECT_EQ(ShownResultKind, 7);
    EXPECT_EQ(link.SeenBarCounts.back(), 3);
}

TEST(PlotOptions, QuantityStylesGoToTheirSlots)
{
    // The slots as the record lays them out: 36, 36, 36 bytes for K 1..3, 24 each for K 4, 6, 5, 7..15,
    // 32 each for K 16..19.
    const std::pair<int, int> offsets[] = {{1, 0},    {2, 36},   {3, 72},   {4, 108},  {6, 132},  {5, 156},
                                           {7, 180},  {15, 372}, {16, 396}, {17, 428}, {19, 492}, {20, 36}};
    for (auto [k, offset] : offsets) {
        TPlotOptions options;
        TPlotQuantityStyle style;
        for (int b = 0; b < 24; ++b)
            style.Bytes[b] = static_cast<uint8_t>(k * 10 + b);
        SetPlotQuantityStyle(k, style, options);
        EXPECT_EQ(options.Bytes[static_cast<size_t>(offset)], k * 10) << k;
        EXPECT_EQ(options.Bytes[static_cast<size_t>(offset + 23)], k * 10 + 23) << k;
        TPlotQuantityStyle back;
        GetResultPlotEntry(k, options, back);
        EXPECT_EQ(std::memcmp(back.Bytes, style.Bytes, 24), 0) << k;
    }
    TPlotOptions options;
    TPlotQuantityStyle style;
    style.Bytes[0] = 9;
    SetPlotQuantityStyle(21, style, options);
    SetPlotQuantityStyle(0, style, options);
    EXPECT_EQ(options, TPlotOptions{});
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

class MainFormRefreshTest : public test::TProjectFixture {};

TEST_F(MainFormRefreshTest, BarKindsOfEveryStructureCount)
{
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(3, 0.0);
    project.AddStructure("Concrete");
    AddRowToLiveModel(3, 0.0);
    int16_t concrete = 2;
    std::memcpy(BarTable[2]->Section.Bytes.data() + TFixedSectionRecord::kMaterial + TFixedMaterialRecord::kKind,
                &concrete, sizeof concrete);
    const uint32_t all = SteelBit | ConcreteBit | TimberBit;
    EXPECT_EQ(ProjectBarKinds(all, all), ConcreteBit); // the live structure, read from the live tables
    project.SwitchTo(1, false);
    EXPECT_EQ(ProjectBarKinds(all, all), ConcreteBit); // the stored copy of structure 2
    EXPECT_EQ(ProjectBarKinds(SteelBit, SteelBit), 0u);
    EXPECT_EQ(project.ActiveIndex(), 1);
}

TEST_F(MainFormRefreshTest, LoadGroupListAndItsCorrection)
{
    const std::vector<std::string> entries = LoadGroupListEntries();
    ASSERT_EQ(entries.size(), 9u);
    LoadGroupTable[4].Name[0] = 0; // an empty name is listed by its number
    EXPECT_EQ(LoadGroupListEntries()[4], "4");
    CurrentLoadGroup = 12;
    EXPECT_EQ(CorrectCurrentLoadGroup(9), -1);
    EXPECT_EQ(CurrentLoadGroup, 0);
    CurrentLoadGroup = -3;
    EXPECT_EQ(CorrectCurrentLoadGroup(9), -1);
    EXPECT_EQ(CurrentLoadGroup, 0);
    CurrentLoadGroup = 8;
    EXPECT_EQ(CorrectCurrentLoadGroup(9), 8);
}

TEST_F(MainFormRefreshTest, AFailingVisitOfEveryStructureLeavesTheActiveOneLive)
{
    TGeometryCollection& project = GetGeometryCollection();
    AddRowToLiveModel(3, 0.0);
    project.AddStructure("Two");
    AddRowToLiveModel(5, 0.0);
    int visits = 0;
    EXPECT_THROW(project.ForEachStructure([&visits] {
        if (++visits == 1)
            throw std::runtime_error("visit failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(project.ActiveIndex(), 2);
    EXPECT_EQ(NodeCount, 5);
}

} // namespace
} // namespace veltrik

namespace veltrik {
namespace {

TEST(PreferenceRestart, AFailedCopyIsShownWithTheFileNamesAndTheRestartStillRuns)
{
    TTempFolder dir;
    TRecordingMessageUi messages;
    const std::string keptFile = PreferencesFileName;
    PreferencesFileName = dir.File("Halbek.prf");
    PendingPreferenceFile = dir.File("missing.prf");
    RestartParameters.clear();
    int started = 0;
    RunPendingPreferenceRestart([&started](const std::string&, const std::vector<std::string>&) {
        ++started;
        return 1;
    });
    EXPECT_EQ(started, 1);
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_NE(messages.Shown[0].Text.find(dir.File("missing.prf")), std::string::npos);
    EXPECT_NE(messages.Shown[0].Text.find(dir.File("Halbek.prf")), std::string::npos);
    PendingPreferenceFile.clear();
    PreferencesFileName = keptFile;
}

} // namespace
} // namespace veltrik
