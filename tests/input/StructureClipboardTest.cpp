// The structure window's copy and paste of sections (held for the whole program), supports and loads, and
// the commands on the selection that go with it.

#include "InputFixture.h"

#include <array>
#include <functional>

#include "input/StructureClipboard.h"
#include "input/StructureWindowCommands.h"
#include "model/NationalCodeDefaults.h"
#include "model/BarSectionRecord.h"
#include "model/SelectionCounts.h"
#include "model/TDiafragma.h"
#include "model/TSectie.h"
#include "model/TableRemoval.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"

namespace veltrik::test {
namespace {

class StructureClipboardTest : public InputFixture {
protected:
    void SetUp() override
    {
        InputFixture::SetUp();
        TStructureClipboard::ForgetHeldSection();
        // A row of five nodes joined by four bars along x.
        for (int i = 0; i < 5; ++i)
            AddModelNode(2.0 * i, 0, 0);
        for (int i = 1; i < 5; ++i)
            NewBar(i, i + 1);
        CurrentLoadGroup = 2;
    }
    static void SelectNodes(std::initializer_list<int32_t> nodes, int view = -1)
    {
        for (int32_t n = 1; n <= NodeCount; ++n)
            for (int v = 0; v < 3; ++v)
                NodeTable[n]->Selected[v] = 0;
        for (int32_t n : nodes)
            for (int v = 0; v < 3; ++v)
                if (view < 0 || v == view)
                    NodeTable[n]->Selected[v] = 1;
        Recount();
    }
    static void SelectBars(std::initializer_list<int32_t> bars)
    {
        for (int32_t b = 1; b <= BarCount; ++b)
            for (int v = 0; v < 3; ++v)
                BarTable[b]->Selected[v] = 0;
        for (int32_t b : bars)
            for (int v = 0; v < 3; ++v)
                BarTable[b]->Selected[v] = 1;
        Recount();
    }
    static void Recount()
    {
        for (int v = 0; v < 3; ++v) {
            SelectedNodeCounts[v] = SelectedBarCounts[v] = 0;
            for (int32_t n = 1; n <= NodeCount; ++n)
                SelectedNodeCounts[v] += NodeTable[n]->Selected[v];
            for (int32_t b = 1; b <= BarCount; ++b)
                SelectedBarCounts[v] += BarTable[b]->Selected[v];
        }
    }
    static int32_t NodeLoads(int32_t n, int32_t g) { return ChainLength(NodeTable[n]->LoadChain[g - 1]); }
    static int32_t BarLoads(int32_t b, int32_t g) { return ChainLength(BarTable[b]->LoadChain[g - 1]); }
    static void GiveSection(int32_t b, const std::string& name, double w, double h)
    {
        auto s = std::make_unique<TSectie>();
        s->SetGroupName("RECT");
        s->SetName(name);
        s->SetShape(shape::kRectangle);
        s->SetDimension(1, w);
        s->SetDimension(2, h);
        s->SetArea(w * h);
        s->GetMaterial().SetName("S235");
        BarTable[b]->Section = s->ToFixedRecord();
        TSectie* raw = s.release();
        BarTable[b]->SectionObject = raw;
        AnalyseModel->AddSection(raw, b, true);
    }
};

TEST_F(StructureClipboardTest, ACopiedSectionOutlivesItsBarAndEachPastedBarGetsItsOwn)
{
    GiveSection(1, "100x300", 100, 300);
    SelectBars({1});
    TStructureClipboard clip;
    clip.CopySection();
    ASSERT_EQ(clip.Flags() & 1, 1);
    // The bar goes, and with it the section object it used.
    DeleteBar(1);
    AnalyseModel->RebuildSectionUsage(true);
    ASSERT_EQ(BarCount, 3);
    SelectBars({1, 2});
    clip.PasteSection();
    EXPECT_EQ(UndoActionCode, 13);
    for (int32_t b : {1, 2}) {
        const TSectie* s = BarTable[b]->SectionObject;
        ASSERT_NE(s, nullptr) << b;
        EXPECT_EQ(s->GetName(), "100x300");
        EXPECT_DOUBLE_EQ(s->GetArea(), 30000);
        EXPECT_GE(AnalyseModel->IndexOfSection(s), 0) << "registered with the model";
    }
    EXPECT_EQ(BarTable[1]->SectionObject, BarTable[2]->SectionObject) << "equal sections are joined";
    // The held copy is the clipboard's: forgetting it leaves the bars' sections alone.
    TStructureClipboard::ForgetHeldSection();
    EXPECT_EQ(BarTable[2]->SectionObject->GetName(), "100x300");
    EXPECT_EQ(BarTable[3]->SectionObject, nullptr) << "an unselected bar keeps what it had";
}

TEST_F(StructureClipboardTest, PastesWithNothingHeldStillRecordTheirUndoStep)
{
    struct Case {
        const char* Name;
        void (TStructureClipboard::*Paste)();
        int Undo;
    } cases[] = {
        {"section", &TStructureClipboard::PasteSection, 13},
        {"support (copied with no node selected)", &TStructureClipboard::PasteSupport, 11},
        {"loads (copied with two nodes selected)", &TStructureClipboard::PasteLoads, 27},
    };
    SelectNodes({});
    TStructureClipboard empty;
    empty.CopySupport(); // no node selected: nothing held
    SelectNodes({1, 2}, 1);
    empty.CopyLoads();
    EXPECT_EQ(empty.LoadSourceNode(), -1);
    SelectNodes({3, 4});
    SelectBars({3});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        UndoActionCode = 0;
        const double before = NodeTable[3]->Support[0];
        (empty.*c.Paste)();
        EXPECT_EQ(UndoActionCode, c.Undo);
        EXPECT_EQ(NodeTable[3]->Support[0], before);
        EXPECT_EQ(NodeLoads(3, 2), 0);
    }
}

TEST_F(StructureClipboardTest, ASupportPastesItsSixValuesAndFlagsOnly)
{
    NodeTable[1]->Support[0] = -1;
    NodeTable[1]->Support[1] = 250.0; // a spring
    NodeTable[1]->Support[5] = -1;
    NodeTable[1]->OneSided[1] = 1;
    AppendToChain(NodeTable[3]->LoadChain[1], NodeItem('F', 0, -10, 0));
    SelectNodes({1});
    TStructureClipboard clip;
    clip.CopySupport();
    SelectNodes({3, 5});
    clip.PasteSupport();
    EXPECT_EQ(UndoActionCode, 11);
    for (int32_t n : {3, 5}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(NodeTable[n]->Support[0], -1);
        EXPECT_EQ(NodeTable[n]->Support[1], 250.0);
        EXPECT_EQ(NodeTable[n]->Support[2], 0);
        EXPECT_EQ(NodeTable[n]->Support[5], -1);
        EXPECT_EQ(NodeTable[n]->OneSided[1], 1);
        EXPECT_DOUBLE_EQ(NodeTable[n]->X, 2.0 * (n - 1)) << "the coordinates stay";
    }
    EXPECT_EQ(NodeLoads(3, 2), 1) << "the loads stay";
    EXPECT_EQ(NodeTable[4]->Support[0], 0);
}

TEST_F(StructureClipboardTest, NodeLoadsPasteIntoTheCurrentGroupAndSkipTheirOwnSource)
{
    AppendToChain(NodeTable[5]->LoadChain[1], NodeItem('F', 0, -10, 0));
    AppendToChain(NodeTable[5]->LoadChain[1], NodeItem('F', 5, 0, 0));
    AppendToChain(NodeTable[2]->LoadChain[1], NodeItem('F', 0, -1, 0));
    AppendToChain(NodeTable[2]->LoadChain[0], NodeItem('F', 0, -7, 0));
    SelectNodes({5});
    TStructureClipboard clip;
    clip.CopyLoads();
    ASSERT_EQ(clip.LoadSourceNode(), 5);
    EXPECT_EQ(clip.LoadSourceGroup(), 2);
    // Later changes to the source are pasted as they are then.
    AppendToChain(NodeTable[5]->LoadChain[1], NodeItem('F', 0, 0, 3));

    SelectNodes({2, 4, 5});
    clip.PasteLoads();
    EXPECT_EQ(UndoActionCode, 26);
    EXPECT_EQ(NodeLoads(5, 2), 3) << "the source keeps its own chain";
    EXPECT_EQ(NodeLoads(4, 2), 3);
    EXPECT_EQ(NodeLoads(2, 2), 3) << "the whole chain of the group is replaced";
    EXPECT_DOUBLE_EQ(Real48ToDouble(NodeTable[2]->LoadChain[1]->ValueY), -10);
    EXPECT_NE(NodeTable[2]->LoadChain[1], NodeTable[5]->LoadChain[1]) << "a copy, not the source's items";
    EXPECT_EQ(NodeLoads(2, 1), 1) << "other groups stay";

    // Into group 3: the source gets its own group-2 loads too.
    CurrentLoadGroup = 3;
    clip.PasteLoads();
    EXPECT_EQ(NodeLoads(5, 3), 3);
    EXPECT_EQ(NodeLoads(4, 3), 3);
}

// A paste with something held but nothing selected (the popup also opens on the empty paper) pastes nothing:
// the results are not thrown away and the undo step of the last edit stays. Selected again, each pastes.
TEST_F(StructureClipboardTest, PastesOntoNoSelectionLeaveTheResultsAndTheLastUndoStep)
{
    GiveSection(1, "100x300", 100, 300);
    NodeTable[1]->Support[0] = -1;
    AppendToChain(BarTable[4]->LoadChain[1], BarItem('P', -10, 0.5, 0));
    TStructureClipboard clip;
    SelectBars({1});
    clip.CopySection();
    SelectNodes({1});
    clip.CopySupport();
    SelectNodes({});
    SelectBars({4});
    clip.CopyLoads();
    ASSERT_EQ(clip.LoadSourceBar(), 4);

    struct Case {
        const char* Name;
        void (TStructureClipboard::*Paste)();
        int Undo;
        std::function<void()> Select;
    } cases[] = {
        {"section", &TStructureClipboard::PasteSection, 13, [] { SelectBars({2}); }},
        {"support", &TStructureClipboard::PasteSupport, 11, [] { SelectNodes({3}); }},
        {"loads", &TStructureClipboard::PasteLoads, 27, [] { SelectBars({2}); }},
    };
    constexpr int kLastEdit = 24; // a node moved in its dialog
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SelectNodes({});
        SelectBars({});
        UndoActionCode = kLastEdit;
        Window.Discards.clear();
        (clip.*c.Paste)();
        EXPECT_EQ(UndoActionCode, kLastEdit);
        EXPECT_TRUE(Window.Discards.empty()) << "the results went with a paste onto nothing";
        c.Select();
        (clip.*c.Paste)();
        EXPECT_EQ(UndoActionCode, c.Undo);
        EXPECT_FALSE(Window.Discards.empty());
    }
    EXPECT_EQ(BarTable[2]->SectionObject->GetName(), "100x300");
    EXPECT_EQ(NodeTable[3]->Support[0], -1);
    EXPECT_EQ(BarLoads(2, 2), 1);
}

TEST_F(StructureClipboardTest, BarLoadsPasteUntilBarsOrNodesComeOrGo)
{
    AppendToChain(BarTable[4]->LoadChain[1], BarItem('P', -10, 0.5, 0));
    SelectBars({4});
    TStructureClipboard clip;
    clip.CopyLoads();
    ASSERT_EQ(clip.LoadSourceBar(), 4);
    SelectBars({2, 3});
    clip.PasteLoads();
    EXPECT_EQ(UndoActionCode, 27);
    EXPECT_EQ(BarLoads(2, 2), 1);
    EXPECT_EQ(BarLoads(3, 2), 1);

    // Bar 1 goes: bar 4 is now numbered 3, and the number held names no bar or another. Nothing is pasted.
    DeleteBar(1);
    SelectBars({1});
    UndoActionCode = 0;
    clip.PasteLoads();
    EXPECT_EQ(UndoActionCode, 27) << "the undo step is still offered";
    EXPECT_EQ(BarLoads(1, 2), 1) << "unchanged";
    EXPECT_FALSE(clip.HasBarSource());
    // An undo exchange leaves no source either.
    SelectBars({1});
    clip.CopyLoads();
    ASSERT_TRUE(clip.HasBarSource());
    TakeUndoStep();
    EXPECT_FALSE(clip.HasBarSource());
}

TEST_F(StructureClipboardTest, TheMenusFollowTheSelectionAndWhatIsHeld)
{
    GiveSection(2, "100x300", 100, 300);
    TStructureClipboard clip;
    SelectBars({2});
    TClipboardMenuState s = clip.MenuState("Plakken sectie", false, false);
    EXPECT_TRUE(s.CopySection);
    EXPECT_FALSE(s.PasteSection);
    EXPECT_FALSE(s.CopySupport);
    EXPECT_FALSE(s.CopyLoads) << "the bar has no loads in the current group";
    clip.CopySection();
    s = clip.MenuState("Plakken sectie", false, false);
    EXPECT_TRUE(s.PasteSection);
    EXPECT_EQ(s.PasteSectionCaption, "Plakken sectie - RECT-100x300");
    SelectBars({2, 3});
    EXPECT_FALSE(clip.MenuState("x", false, false).CopySection);
    // Loads: copy offered for one loaded object; paste only while a source of the selected kind is held.
    AppendToChain(NodeTable[3]->LoadChain[1], NodeItem('F', 0, -1, 0));
    SelectBars({});
    SelectNodes({3});
    EXPECT_TRUE(clip.MenuState("x", false, false).CopyLoads);
    EXPECT_FALSE(clip.MenuState("x", false, true).PasteLoads);
    clip.CopyLoads();
    EXPECT_TRUE(clip.MenuState("x", false, false).PasteLoads);
    SelectNodes({});
    EXPECT_TRUE(clip.MenuState("x", true, true).PasteLoads) << "nothing selected: the items keep their state";
    // Activation drops the support, not the section (held for the program) nor the loads source.
    SelectNodes({2});
    clip.CopySupport();
    EXPECT_EQ(clip.Flags(), 3);
    clip.DropSupport();
    EXPECT_EQ(clip.Flags(), 1);
    EXPECT_TRUE(clip.HasNodeSource());
}

TEST_F(StructureClipboardTest, ABarWithoutASectionGivesNoneToPaste)
{
    // Bar 1 has a section, bar 3 keeps the placeholder of a bar drawn by hand.
    GiveSection(1, "100x300", 100, 300);
    ASSERT_TRUE(IsPlaceholderSection(BarTable[3]->Section));
    TStructureClipboard clip;
    SelectBars({1});
    clip.CopySection();
    ASSERT_TRUE(clip.MenuState("Plakken sectie", false, false).PasteSection);
    // Copying from the bar without a section forgets the held one: the menu offers nothing to paste, and
    // its caption names no section (it read " - ?" before).
    SelectBars({3});
    clip.CopySection();
    const TClipboardMenuState s = clip.MenuState("Plakken sectie", false, false);
    EXPECT_FALSE(s.PasteSection);
    EXPECT_EQ(s.PasteSectionCaption, "");
    EXPECT_EQ(clip.Flags() & 1, 0);
    // A paste all the same leaves the selected bar's section as it was.
    SelectBars({1});
    clip.PasteSection();
    ASSERT_NE(BarTable[1]->SectionObject, nullptr);
    EXPECT_EQ(BarTable[1]->SectionObject->GetName(), "100x300");
    EXPECT_FALSE(IsPlaceholderSection(BarTable[1]->Section));
}

TEST_F(StructureClipboardTest, ACopiedSectionIsHeldAcrossWindowsAndModels)
{
    GiveSection(2, "100x300", 100, 300);
    SelectBars({2});
    {
        TStructureClipboard first; // the window the section is copied in, closed afterwards
        first.CopySection();
    }
    // Another window, on a structure made afresh (as after opening another file): every bar and section
    // object of the first model is gone.
    ResetStructureModel();
    for (int i = 0; i < 3; ++i)
        AddModelNode(3.0 * i, 0, 0);
    NewBar(1, 2);
    NewBar(2, 3);
    TStructureClipboard second;
    SelectBars({1, 2});
    const TClipboardMenuState s = second.MenuState("Plakken sectie", false, false);
    EXPECT_TRUE(s.PasteSection);
    EXPECT_EQ(s.PasteSectionCaption, "Plakken sectie - RECT-100x300");
    EXPECT_EQ(second.Flags(), 1) << "a section, and no support of this window";
    second.PasteSection();
    for (int32_t b : {1, 2}) {
        const TSectie* section = BarTable[b]->SectionObject;
        ASSERT_NE(section, nullptr) << b;
        EXPECT_EQ(section->GetName(), "100x300");
        // 100 mm x 300 mm
        EXPECT_DOUBLE_EQ(section->GetArea(), 30000);
        EXPECT_GE(AnalyseModel->IndexOfSection(section), 0);
    }
}

TEST_F(StructureClipboardTest, DeletingLoadsAndDiaphragmsOfTheSelection)
{
    AppendToChain(NodeTable[1]->LoadChain[1], NodeItem('F', 0, -1, 0));
    AppendToChain(BarTable[2]->LoadChain[1], BarItem('Q', -5, 0, 1));
    AppendToChain(BarTable[2]->LoadChain[0], BarItem('Q', -5, 0, 1));
    // Nothing selected: no undo step.
    SelectNodes({});
    UndoActionCode = 0;
    EXPECT_FALSE(DeleteSelectedLoads(0));
    EXPECT_EQ(UndoActionCode, 0);
    SelectNodes({1});
    SelectBars({2});
    NodeTable[1]->Mass = 250;
    NodeTable[3]->Mass = 100;
    EXPECT_FALSE(DeleteSelectedLoads(3)) << "a combination is shown";
    EXPECT_TRUE(DeleteSelectedLoads(0));
    EXPECT_EQ(UndoActionCode, 17);
    EXPECT_EQ(NodeLoads(1, 2), 0);
    EXPECT_EQ(BarLoads(2, 2), 0);
    EXPECT_EQ(BarLoads(2, 1), 1) << "only the current group";
    EXPECT_EQ(NodeTable[1]->Mass, 250) << "a load group of an ordinary kind leaves the added mass";
    // A mass group (kinds 4 and 5) also takes the added mass of the selected nodes, of no other node.
    const int16_t kind = LoadGroupKinds[CurrentLoadGroup];
    for (const int16_t massKind : {4, 5}) {
        LoadGroupKinds[CurrentLoadGroup] = massKind;
        NodeTable[1]->Mass = 250;
        EXPECT_TRUE(DeleteSelectedLoads(0));
        EXPECT_EQ(NodeTable[1]->Mass, 0) << massKind;
        EXPECT_EQ(NodeTable[3]->Mass, 100) << massKind;
    }
    LoadGroupKinds[CurrentLoadGroup] = kind;

    // Two of three diaphragms selected: both go.
    TDiafragmaList& list = AnalyseModel->Diaphragms();
    for (int i = 0; i < 3; ++i)
        list.AddDiaphragm(new TDiafragma());
    AnalyseModel->Diaphragm(1)->SetSelected(true);
    AnalyseModel->Diaphragm(3)->SetSelected(true);
    TDiafragma* kept = AnalyseModel->Diaphragm(2);
    int refreshed = 0;
    EXPECT_EQ(DeleteSelectedDiaphragms([&] { ++refreshed; }), 2);
    EXPECT_EQ(refreshed, 2);
    ASSERT_EQ(AnalyseModel->DiaphragmCount(), 1);
    EXPECT_EQ(AnalyseModel->Diaphragm(1), kept);
}

TEST(StructureWindowRules, ClicksAndDroppedNames)
{
    struct Click {
        TPoint Release;
        bool NotMoved, RightNotMoved;
    } clicks[] = {
        {{2, 1}, true, true},   // 2 + 1 = 3
        {{3, 1}, false, true},  // 3 + 1 = 4, but each alone below 4
        {{3, 0}, true, true},   // a right click of 3 pixels opens the menu
        {{4, 0}, false, false}, // 4 starts the zoom drag
        {{-2, -1}, true, true},
    };
    for (const Click& c : clicks) {
        SCOPED_TRACE(std::to_string(c.Release.X) + "," + std::to_string(c.Release.Y));
        EXPECT_EQ(ClickNotMoved({100, 100}, {100 + c.Release.X, 100 + c.Release.Y}), c.NotMoved);
        EXPECT_EQ(RightClickNotMoved({100, 100}, {100 + c.Release.X, 100 + c.Release.Y}), c.RightNotMoved);
    }
    EXPECT_EQ(FirstDroppedProject({"/a/notes.txt", "/a/frame.hq!", "/a/other.hqx"}), "/a/frame.hq!");
    EXPECT_EQ(FirstDroppedProject({"/a/FRAME.HQX"}), "") << "the case counts";
    EXPECT_EQ(FirstDroppedProject({"/a.hqx/readme", "/b/x.hqx"}), "/b/x.hqx");
    EXPECT_EQ(FirstDroppedProject({}), "");
}

// Bars that continue each other in a straight line form one member.
void GroupStraightRuns()
{
    int16_t next = 0;
    for (int32_t b = 1; b <= BarCount; ++b) {
        TBarRecord& bar = *BarTable[b];
        if (bar.MemberNumber)
            continue;
        bar.MemberNumber = ++next;
        // Follow the run from this bar's end through bars in the same direction.
        int32_t at = bar.EndNode, from = b;
        for (bool more = true; more;) {
            more = false;
            const TNodeRecord& s = *NodeTable[BarTable[from]->StartNode];
            const TNodeRecord& e = *NodeTable[BarTable[from]->EndNode];
            for (int32_t c = 1; c <= BarCount && !more; ++c) {
                TBarRecord& other = *BarTable[c];
                if (other.MemberNumber || other.StartNode != at)
                    continue;
                const TNodeRecord& oe = *NodeTable[other.EndNode];
                const double cross = (e.X - s.X) * (oe.Y - e.Y) - (e.Y - s.Y) * (oe.X - e.X);
                if (std::abs(cross) > 1e-9)
                    continue;
                other.MemberNumber = next;
                at = other.EndNode;
                from = c;
                more = true;
            }
        }
    }
    MemberGroupCounter() = next;
}

TEST_F(StructureClipboardTest, APlanePortalGetsItsOutOfPlaneSupportsFromItsMembers)
{
    // Clear the row of the fixture: a portal 6 m wide and 4 m high, its beam in two bars, with a
    // cantilever out of the right knee.
    while (BarCount)
        DeleteBar(BarCount);
    while (NodeCount)
        RemoveNodeRecord(NodeCount);
    const int32_t footL = AddModelNode(0, 0, 0), kneeL = AddModelNode(0, 4, 0), mid = AddModelNode(3, 4, 0),
                  kneeR = AddModelNode(6, 4, 0), footR = AddModelNode(6, 0, 0), tip = AddModelNode(6, 6, 0);
    NewBar(footL, kneeL);
    NewBar(kneeL, mid);
    NewBar(mid, kneeR);
    NewBar(footR, kneeR);
    NewBar(kneeR, tip); // continues the right column: one member with it
    NodeTable[footL]->Support[0] = NodeTable[footL]->Support[1] = NodeTable[footL]->Support[5] = -1;
    NodeTable[footR]->Support[1] = -1;
    UndoActionCode = 0;
    // The grouping of this test and the strict grouping of the buckling lengths give the same members.
    for (const bool own : {true, false}) {
        SCOPED_TRACE(own ? "straight runs" : "buckling-length members");
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->MemberNumber = 40 + b;
        MemberGroupCounter() = 45;
        NodeTable[mid]->Support[2] = -1; // whatever it had out of plane is replaced
        if (own)
            MakeStructure2D(&GroupStraightRuns);
        else
            MakeStructure2D();
        struct Expect {
            int32_t Node;
            double OutOfPlane;
            const char* Why;
        } expected[] = {
            {footL, -1, "supported foot"},
            {footR, -1, "supported foot (Y only)"},
            {kneeL, -1, "column and beam are two members"},
            {kneeR, -1, "beam and column"},
            {mid, 0, "inside the beam"},
            {tip, 0, "free cantilever end"},
        };
        for (const Expect& e : expected) {
            SCOPED_TRACE(e.Why);
            for (int f : {2, 3, 4})
                EXPECT_EQ(NodeTable[e.Node]->Support[f], e.OutOfPlane) << f;
        }
        for (int32_t b = 1; b <= BarCount; ++b)
            EXPECT_EQ(BarTable[b]->MemberNumber, 40 + b) << "member numbers put back";
        EXPECT_EQ(MemberGroupCounter(), 45);
        EXPECT_EQ(UndoActionCode, 0) << "no undo step";
    }
}

// The out-of-plane restraints are for a frame in the plane XY only. A portal turned into the plane XZ, and
// one with a bar that leaves the plane, keep every support value the user gave; a line along X (a beam
// in the plane XY) still gets them.
TEST_F(StructureClipboardTest, OnlyAStructureAtOneZGetsOutOfPlaneSupports)
{
    using P = std::array<double, 3>;
    struct Case {
        const char* Name;
        P Knee, Far, Tip;
        double FootZ, KneeRotX; // expected afterwards
    } cases[] = {
        {"portal in the plane XZ", {0, 0, 4}, {6, 0, 4}, {6, 0, 0}, 0, 5},
        {"one bar leaves the plane", {0, 4, 0}, {6, 4, 0}, {6, 4, 2}, 0, 5},
        {"beam along X (knee inside one member)", {3, 0, 0}, {6, 0, 0}, {9, 0, 0}, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        while (BarCount)
            DeleteBar(BarCount);
        while (NodeCount)
            RemoveNodeRecord(NodeCount);
        const int32_t foot = AddModelNode(0, 0, 0), knee = AddModelNode(c.Knee[0], c.Knee[1], c.Knee[2]),
                      far = AddModelNode(c.Far[0], c.Far[1], c.Far[2]), tip = AddModelNode(c.Tip[0], c.Tip[1], c.Tip[2]);
        NewBar(foot, knee);
        NewBar(knee, far);
        NewBar(far, tip);
        NodeTable[foot]->Support[0] = NodeTable[foot]->Support[1] = -1; // a hinge with Z free
        NodeTable[knee]->Support[3] = 5.0;                               // a user's spring about X
        MakeStructure2D();
        EXPECT_EQ(NodeTable[foot]->Support[2], c.FootZ);
        EXPECT_EQ(NodeTable[knee]->Support[3], c.KneeRotX);
    }
}

} // namespace
} // namespace veltrik::test
