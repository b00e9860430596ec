// What the engineer made is kept unless the program said it would go: the kind of a structure chosen in the
// "Structuur" tool bar (its list and its menu), the factor test of a project opened, and the member checks
// after bars are grouped into other members. Each path runs in the real main window on copies of the
// shipped examples, and the tables are compared before and after, also over undo, save and open.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>

#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "ModelTableFixtures.h"
#include "analysis/ResultsState.h"
#include "model/ByteImage.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TFixedSectionRecord.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/TGeometry.h"
#include "project/TGeometryCollection.h"
#include "project/TStructureW.h"

namespace veltrik {
namespace {

using namespace test;

constexpr int kKindQuestion = 632;
constexpr int kFactorsInvalid = 994;

int32_t ActiveKind()
{
    return GetGeometryCollection().ActiveGeometry()->StructureKind;
}

// What the engineer made of the live structure, as far as a change of kind may touch it.
struct TMade {
    int32_t Kind = 0;
    int32_t Nodes = 0;
    int32_t Loads = 0; // load items of groups 1..50 on nodes and bars
    std::vector<std::string> Sections;
    std::vector<int32_t> Members;
    std::vector<double> BucklingY;
    int32_t OwnSettings = 0; // bars with a design setting of their own
    int32_t Combinations = 0;

    static TMade Now()
    {
        TMade m;
        m.Kind = ActiveKind();
        m.Nodes = NodeCount;
        for (int32_t n = 1; n <= NodeCount; ++n)
            for (const TNodeLoadItem* head : NodeTable[n]->LoadChain)
                m.Loads += ChainLength(head);
        for (int32_t b = 1; b <= BarCount; ++b) {
            const TBarRecord& bar = *BarTable[b];
            for (const TBarLoadItem* head : bar.LoadChain)
                m.Loads += ChainLength(head);
            m.Sections.push_back(byteimage::GetShortString(bar.Section.Bytes, TFixedSectionRecord::kName,
                                                           TFixedSectionRecord::kNameLength));
            m.Members.push_back(bar.MemberNumber);
            m.BucklingY.push_back(bar.BucklingLengthY);
            m.OwnSettings += BarHasOwnDesignSettings(b) ? 1 : 0;
        }
        m.Combinations = CurrentCombinaties ? CurrentCombinaties->Count() : 0;
        return m;
    }
    bool operator==(const TMade&) const = default;
};

void PrintTo(const TMade& m, std::ostream* out)
{
    *out << "kind " << m.Kind << ", " << m.Nodes << " nodes, " << m.Sections.size() << " bars, " << m.Loads
         << " loads, " << m.OwnSettings << " bars with own design settings, " << m.Combinations << " combinations";
}

class StructureKindTest : public TMainWindowFixture {
protected:
    void SetUp() override
    {
        TMainWindowFixture::SetUp();
        Messages.Clear();
    }
    // The engineer's buckling lengths on the first bar, as the buckling dialog leaves them.
    static void GiveOwnBucklingLengths()
    {
        BarTable[1]->BucklingLengthY = 3.2;
        BarTable[1]->LateralFactorK = 0.8;
    }
    // A new project with one bare beam: no load, no result, no setting of its own.
    void BareBeam()
    {
        New();
        AddModelNode(0, 0, 0);
        AddModelNode(5, 0, 0);
        AppendBarRecord(1, 2);
        QApplication::processEvents();
    }
    void ChooseKind(int Kind, bool Menu)
    {
        if (Menu) {
            Window->Action(QString("SoortStructuur%1").arg(Kind))->trigger();
        } else {
            auto* list = Window->findChild<QComboBox*>("ComboBox2");
            list->setCurrentIndex(Kind - 1);
            emit list->activated(Kind - 1);
        }
        QApplication::processEvents();
    }
    static std::string LoadsCaption()
    {
        const TGeometryCollection& project = GetGeometryCollection();
        return project.GetWindow(project.ActiveIndex())->GetCaption();
    }
    int Asked(int Number) const
    {
        int n = 0;
        for (const TMessageRequest& r : Messages.Shown)
            n += r.Number == Number ? 1 : 0;
        return n;
    }
    // F3 on a project taken as saved.
    void Check()
    {
        ModelChanged = false;
        Window->MenuClick("ID_13310");
    }

    TRecordingMessageUi Messages;
};

// The kind of the active structure from the type list and the type menu. Another kind deletes every load
// and resets the bars' design settings (buckling lengths), and nothing else: the sections, members and
// combinations stay. It asks first whenever something would go (from the list also without results), the
// menu always; No, or the kind in force, changes nothing. The change is one undo step (undo and redo bring
// the loads, the settings and the kind), and what it left is what a save and an open give back.
TEST_F(StructureKindTest, AnotherKindTakesTheLoadsAndBucklingLengthsAfterAQuestionAndIsOneUndoStep)
{
    enum TStart { Portal, ThreeStorey, Bare };
    struct TCase {
        const char* Name;
        TStart Start;
        bool Menu;
        int Kind;
        int Answer;
        bool Asked;
        bool Changes;
    };
    const TCase cases[] = {
        {"list, results, yes", Portal, false, RepeatingStructure, mrYes, true, true},
        {"list, results, no", Portal, false, RepeatingStructure, mrNo, true, false},
        {"list, loads without results, yes", ThreeStorey, false, ConcreteSlab, mrYes, true, true},
        {"list, loads without results, no", ThreeStorey, false, RepeatingStructure, mrNo, true, false},
        {"menu, results, yes", Portal, true, ConcreteSlab, mrYes, true, true},
        {"menu, nothing to lose, no", Bare, true, RepeatingStructure, mrNo, true, false},
        {"menu, nothing to lose, yes", Bare, true, RepeatingStructure, mrYes, true, true},
        {"list, nothing to lose", Bare, false, ConcreteSlab, mrYes, false, true},
        {"list, the kind in force", Portal, false, SingleStructure, mrYes, false, false},
        {"menu, the kind in force", ThreeStorey, true, SingleStructure, mrYes, false, false},
    };
    const std::string saved = Dir.File("changed.hqx");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A case that failed leaves nothing for the next one to answer.
        Messages.Answers.clear();
        ModelChanged = false;
        if (c.Start == Bare) {
            BareBeam();
        } else {
            OpenExampleCopy(c.Start == Portal ? "portal.hqx" : "three-storey-frame.hqx");
            ASSERT_GT(TMade::Now().Loads, 0);
            ASSERT_EQ(ResultsAvailable, c.Start == Portal) << "the example opens with its results";
            GiveOwnBucklingLengths();
        }
        ASSERT_EQ(ActiveKind(), SingleStructure);
        Window->StradStaticTextClick(2); // the loads step, whose caption says how the loads are given
        const std::string caption = LoadsCaption();
        ModelChanged = false;
        const bool hadResults = ResultsAvailable;
        const int32_t undoBefore = UndoActionCode;
        const TMade before = TMade::Now();
        Messages.Clear();
        Messages.Answer(c.Answer);

        ChooseKind(c.Kind, c.Menu);

        EXPECT_EQ(Asked(kKindQuestion), c.Asked ? 1 : 0);
        const TMade after = TMade::Now();
        auto* list = Window->findChild<QComboBox*>("ComboBox2");
        EXPECT_EQ(list->currentIndex(), after.Kind - 1) << "the list shows the kind in force";
        if (!c.Changes) {
            EXPECT_EQ(after, before);
            EXPECT_EQ(ResultsAvailable, hadResults);
            EXPECT_FALSE(ModelChanged);
            EXPECT_EQ(UndoActionCode, undoBefore);
            continue;
        }
        TMade expected = before;
        expected.Kind = c.Kind;
        expected.Loads = 0;
        expected.OwnSettings = 0;
        expected.BucklingY.assign(before.BucklingY.size(), -1.0);
        EXPECT_EQ(after, expected) << "only the loads and the design settings go";
        EXPECT_FALSE(ResultsAvailable);
        EXPECT_TRUE(ModelChanged);

        if (c.Kind == RepeatingStructure)
            EXPECT_NE(LoadsCaption(), caption);
        Window->MenuClick("ID_13001"); // undo
        EXPECT_EQ(TMade::Now(), before);
        EXPECT_EQ(list->currentIndex(), SingleStructure - 1);
        EXPECT_EQ(LoadsCaption(), caption);
        Window->MenuClick("ID_13001"); // redo
        EXPECT_EQ(TMade::Now(), after);

        SaveAs(saved);
        New();
        Open(saved);
        EXPECT_EQ(TMade::Now(), after) << "saved and opened again";
    }
}

// The factor test of a project opened drops the results of a file whose ultimate combinations let the self
// weight act without its minimum factor, and says so once. Every shipped example keeps its results, and so
// do combinations that leave the self weight out on purpose: the group switched off before the generation
// (no factor at all), a psi of 0, a serviceability combination, the self weight taken load by load.
TEST_F(StructureKindTest, AProjectOpenedKeepsItsResultsUnlessItsUltimateFactorsLackTheSelfWeight)
{
    for (const char* example : {"portal.hqx", "spatial-frame.hqx", "three-storey-frame.hqx", "dynamic-portal.hqx"}) {
        SCOPED_TRACE(example);
        const std::string shipped = std::string(VELTRIK_DATA) + "/examples/" + example;
        const bool withResults = example == std::string("portal.hqx") || example == std::string("spatial-frame.hqx");
        Messages.Clear();
        New();
        Open(shipped);
        EXPECT_EQ(ResultsAvailable, withResults);
        EXPECT_EQ(Asked(kFactorsInvalid), 0);
    }

    // Max, min and psi of the self weight in every ultimate (or, for one case, serviceability) combination.
    struct TCase {
        const char* Name;
        double Max, Min, Psi;
        uint8_t Mode;
        bool Serviceability;
        bool Kept;
    };
    const TCase cases[] = {
        {"as generated", 1.35, 1.0, 1.0, gmWhole, false, true},
        {"self weight switched off: no factor", 0.0, 0.0, 0.0, gmWhole, false, true},
        {"self weight with a psi of 0", 1.35, 0.0, 0.0, gmPattern, false, true},
        {"self weight load by load", 1.35, 0.0, 1.0, gmSeparate, false, true},
        {"serviceability without minimum", 1.0, 0.0, 1.0, gmPattern, true, true},
        {"self weight acting without its minimum", 1.35, 0.0, 1.0, gmPattern, false, false},
        {"self weight with a minimum below the tolerance", 1.0, 0.0005, 1.0, gmPattern, false, false},
    };
    const std::string file = Dir.File("factors.hqx");
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenExampleCopy("portal.hqx");
        ASSERT_TRUE(ResultsAvailable);
        const uint8_t kind = c.Serviceability ? ckServiceability : ckUltimate;
        // The combinations edited are named as the engineer's own: one the program made that takes the self
        // weight (always together) otherwise than its kind would be brought in line on reading, and say so,
        // before the factor test looks at it.
        char own = 'A';
        for (const auto& comb : CurrentCombinaties->StaticCombinations) {
            if (!comb || comb->Kind != kind)
                continue;
            comb->Name = std::string("Own ") + own++;
            comb->MaxFactor[0] = c.Max;
            comb->MinFactor[0] = c.Min;
            comb->PsiFactor[0] = c.Psi;
            comb->GroupModes[0] = c.Mode;
        }
        SaveAs(file);
        Messages.Clear();
        New();
        Open(file);
        EXPECT_EQ(ResultsAvailable, c.Kept);
        EXPECT_EQ(Asked(kFactorsInvalid), c.Kept ? 0 : 1);
        // Opened once more, the file (saved again without the results it lost) has nothing to discard.
        if (!c.Kept) {
            SaveAs(file);
            Messages.Clear();
            New();
            Open(file);
            EXPECT_EQ(Asked(kFactorsInvalid), 0) << "no results were saved";
        }
    }
}

// Grouping or ungrouping bars into other members drops the member checks made on the old members: their
// buckling lengths and positions ran over those members. A command that leaves every member as it was (only
// its number changes) keeps them, and F3 checks the new members.
TEST_F(StructureKindTest, RegroupedBarsLoseTheChecksOfTheirOldMembers)
{
    struct TCase {
        const char* Name;
        std::vector<int32_t> Selected;
        const char* Command;
        bool GroupedFirst; // the two beams made one member (and checked) before the command
        bool Dropped;
    };
    const TCase cases[] = {
        {"the two beams grouped into one member", {4, 5}, "ID_13114", false, true},
        {"one post grouped alone", {1}, "ID_13114", false, false},
        {"one post ungrouped", {1}, "ID_13115", false, false},
        {"the beams of one member ungrouped", {4, 5}, "ID_13115", true, true},
        {"the beams of one member grouped again", {4, 5}, "ID_13114", true, false},
        {"nothing selected", {}, "ID_13114", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelChanged = false; // the checks of the case before are new results, not to be saved
        OpenExampleCopy("portal.hqx");
        ASSERT_TRUE(ResultsAvailable);
        const auto select = [](const std::vector<int32_t>& Bars) {
            for (int32_t b = 1; b <= BarCount; ++b)
                BarTable[b]->Selected[0] = 0;
            for (int32_t b : Bars)
                BarTable[b]->Selected[0] = 1;
            SelectedBarCounts[0] = static_cast<int32_t>(Bars.size());
        };
        if (c.GroupedFirst) {
            select({4, 5});
            Window->MenuClick("ID_13114");
            ASSERT_EQ(BarTable[4]->MemberNumber, BarTable[5]->MemberNumber);
        }
        Check();
        ASSERT_TRUE(MemberChecksDone);
        select(c.Selected);
        Window->MenuClick(c.Command);
        EXPECT_EQ(MemberChecksDone, !c.Dropped);
        EXPECT_TRUE(ResultsAvailable) << "the analysis does not rest on the members";
        Check();
        EXPECT_TRUE(MemberChecksDone);
    }
}

} // namespace
} // namespace veltrik
