// The design runs on a frame of steel and concrete as the engineer gives them in the main window: F3 and F2
// after an analysis that made one combination per load group make the code's combinations and are each one
// undo step, a redo left from an earlier step goes with the first run, and the design dialog started from
// the analysis step on one selected bar changes what its scope names and nothing else, all of it taken back
// by one Undo.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "analysis/ResultsState.h"
#include "base/Real48.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "mainwindow/forms/TMainform.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "model/ByteImage.h"
#include "model/ConcreteStrength.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TAnalyseModel.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TFixedSectionRecord.h"
#include "model/TSectie.h"
#include "model/TSektieBibliotheek.h"
#include "model/UndoSnapshot.h"
#include "platform/Messages.h"
#include "project/DesignRunUndoStep.h"

namespace veltrik {
namespace {

using namespace test;
using R = TFixedSectionRecord;

TFixedSectionRecord WalkSection(const std::string& Group, const std::string& Name)
{
    static const std::unique_ptr<TSektieBibliotheek> catalogue = [] {
        auto library = std::make_unique<TSektieBibliotheek>(CurrentLanguage);
        library->LoadFromFile(true, std::string(VELTRIK_DATA) + "/Section_Library.mvl");
        return library;
    }();
    const int group = catalogue->FindGroup(Group);
    const TSectie* section = group >= 0 ? catalogue->FindSection(group, Name) : nullptr;
    EXPECT_NE(section, nullptr) << Group << " " << Name;
    return section ? section->ToFixedRecord() : TFixedSectionRecord{};
}

// One line per fact the runs may touch: the supports of every node; per bar its section, material, member
// and buckling lengths.
std::vector<std::string> WalkFacts()
{
    std::vector<std::string> lines;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        std::string line = "node " + std::to_string(n) + ":";
        for (double s : NodeTable[n]->Support)
            line += " " + std::to_string(s);
        lines.push_back(line);
    }
    for (int32_t b = 1; b <= BarCount; ++b) {
        const TBarRecord& bar = *BarTable[b];
        const auto& bytes = bar.Section.Bytes;
        lines.push_back("bar " + std::to_string(b) + ": " +
                        byteimage::GetShortString(bytes, R::kName, R::kNameLength) + " in " +
                        byteimage::GetShortString(bytes, R::kMaterial + TFixedMaterialRecord::kName,
                                                  TFixedMaterialRecord::kNameLength) +
                        ", E " +
                        std::to_string(Real48ToDouble(byteimage::GetReal48(bytes, R::kMaterial + TFixedMaterialRecord::kValues))) +
                        ", member " + std::to_string(bar.MemberNumber) + ", lengths " +
                        std::to_string(bar.BucklingLengthY) + " " + std::to_string(bar.BucklingLengthZ));
    }
    return lines;
}

class DesignRunUndoWalkTest : public TMainWindowFixture {
protected:
    void BeforeShowing() override
    {
        SetDefaultUnits();
        LoadUnitLabels();
    }
    // Two bays of 6 m, storeys of 4.0 and 3.5 m, clamped feet; columns R C30/37 300x300 (bars 1-6), beams
    // IPE 300 (bars 7-10), 10 kN/m imposed on the beams, 10 kN of wind at the left of each floor; analysed
    // with one combination per load group.
    void BuildFrame()
    {
        ModelChanged = false; // File > New asks nothing
        Window->MenuClick("ID_12901");
        const double levels[3] = {0.0, 4.0, 7.5};
        int32_t node[3][3] = {};
        for (int l = 0; l < 3; ++l)
            for (int c = 0; c < 3; ++c)
                node[l][c] = AddModelNode(6.0 * c, levels[l], 0);
        for (int c = 0; c < 3; ++c)
            Fix(node[0][c]);
        const TFixedSectionRecord column = WalkSection("R C30/37", "300x300");
        const TFixedSectionRecord beam = WalkSection("IPE", "IPE 300");
        for (int l = 1; l < 3; ++l)
            for (int c = 0; c < 3; ++c)
                BarTable[AppendBarRecord(node[l - 1][c], node[l][c])]->Section = column;
        for (int l = 1; l < 3; ++l) {
            for (int c = 0; c < 2; ++c) {
                const int32_t b = AppendBarRecord(node[l][c], node[l][c + 1]);
                BarTable[b]->Section = beam;
                AddBarLoad(b, 2, 'y', 0, 0, 10, 10);
            }
            AddNodeLoad(node[l][0], 5, 'p', 10, 0, 0);
        }
        AnalyseModel->RebuildSectionUsage(true);
        CurrentCombinaties->AddLoadGroupCombinations();
        ASSERT_GT(CurrentCombinaties->Count(), 0);
        ASSERT_EQ(CurrentCombinaties->CountFundamental(), 0);
        ModelChanged = false;
    }
    // A menu command, every dialog it opens (the analysis type, a question) confirmed.
    void Command(const char* Item)
    {
        ModelChanged = false;
        WithModalDialog(
            [](QWidget* d) {
                if (!d)
                    return;
                if (auto* ok = d->findChild<QPushButton*>("Button1"))
                    QTest::mouseClick(ok, Qt::LeftButton);
            },
            [this, Item] { Window->MenuClick(Item); }, 1500);
        QApplication::processEvents();
    }
    void Undo() { Window->MenuClick("ID_13001"); }

    TRecordingMessageUi Messages;
};

TEST_F(DesignRunUndoWalkTest, EachDesignRunIsOneStepAndTakesAwayAnOlderRedo)
{
    BuildFrame();
    const std::vector<std::string> drawn = WalkFacts();
    const int32_t byGroup = CurrentCombinaties->Count();

    // An earlier optimisation taken back: "Redo optimisation" is offered.
    UndoActionCode = kUndoDesignRun;
    SaveUndoSnapshot();
    BarTable[7]->Section = WalkSection("IPE", "IPE 360");
    Undo();
    ASSERT_EQ(UndoActionCode, -kUndoDesignRun);
    ASSERT_EQ(WalkFacts(), drawn);

    // F3 makes the code's combinations and checks; its step replaces the redo.
    Command("ID_13310");
    EXPECT_GT(CurrentCombinaties->CountFundamental(), 0);
    EXPECT_TRUE(MemberChecksDone);
    EXPECT_EQ(UndoActionCode, kUndoMemberCheck);
    EXPECT_EQ(WalkFacts(), drawn) << "the check changes no bar";
    Undo();
    EXPECT_EQ(CurrentCombinaties->Count(), byGroup) << "Undo takes the combinations F3 made away";
    EXPECT_EQ(CurrentCombinaties->CountFundamental(), 0);
    EXPECT_EQ(WalkFacts(), drawn) << "and brings back no old section";

    // F2 likewise: one step, no redo left, the reinforcement of the columns designed.
    Command("ID_13305");
    EXPECT_GT(CurrentCombinaties->CountFundamental(), 0);
    ASSERT_TRUE(ReinforcementDesignDone);
    EXPECT_EQ(UndoActionCode, kUndoReinforcementDesign);
    EXPECT_EQ(WalkFacts(), drawn);
    const int32_t withCode = CurrentCombinaties->Count();
    Undo();
    EXPECT_FALSE(ReinforcementDesignDone);
    EXPECT_EQ(CurrentCombinaties->Count(), byGroup);
    // The redo gives the combinations back; the results went with the step.
    Undo();
    EXPECT_EQ(UndoActionCode, kUndoReinforcementDesign);
    EXPECT_EQ(CurrentCombinaties->Count(), withCode);
    EXPECT_EQ(WalkFacts(), drawn);
}

// F3 makes the code's combinations as the design dialogs do: a combination the engineer made by hand stays
// when the engineer says so, and goes when not.
TEST_F(DesignRunUndoWalkTest, F3KeepsACombinationMadeByHandWhereTheEngineerSaysSo)
{
    for (const int answer : {mrYes, mrNo}) {
        SCOPED_TRACE(answer == mrYes ? "kept" : "not kept");
        BuildFrame();
        auto own = std::make_unique<TCombinatie>();
        own->Name = "Deflection of the floors";
        own->Kind = ckServiceability;
        own->LimitState = lsCharacteristic;
        for (const size_t g : {size_t{0}, size_t{2}}) {
            own->MaxFactor[g] = own->MinFactor[g] = 1.0;
            own->PsiFactor[g] = 1.0;
        }
        ASSERT_TRUE(CurrentCombinaties->AddCombination(std::move(own), false, false, false));
        Messages.Shown.clear();
        Messages.Answer(answer);
        Command("ID_13310");
        EXPECT_GT(CurrentCombinaties->CountFundamental(), 0);
        bool found = false;
        for (int32_t i = 1; i <= CurrentCombinaties->Count(); ++i)
            if (const TCombinatie* c = CurrentCombinaties->GetCombination(i))
                found = found || c->Name == "Deflection of the floors";
        EXPECT_EQ(found, answer == mrYes);
        EXPECT_TRUE(MemberChecksDone);
    }
}

TEST_F(DesignRunUndoWalkTest, TheTimberRunOnOneSelectedSteelBarChangesNothingOutsideIt)
{
    BuildFrame();
    Command("ID_13305"); // F2: the columns designed
    ASSERT_TRUE(ReinforcementDesignDone);
    const std::vector<std::string> before = WalkFacts();
    for (int32_t n = 4; n <= 9; ++n)
        ASSERT_EQ(NodeTable[n]->Support[2], 0.0) << "node " << n << " is free out of the plane before the run";
    std::vector<int> designed;
    for (int32_t b = 1; b <= 6; ++b)
        designed.push_back(BarTable[b]->RebarState);
    const int32_t selected = 8; // a beam of the first floor
    BarTable[selected]->Selected[0] = 1;
    SelectedBarCounts[0] = 1;

    // The analysis step's timber button: "Current sections", Calculate.
    Window->StradStaticTextClick(3);
    WithModalDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr) << "no design dialog";
            ASSERT_EQ(d->objectName().toStdString(), "q7_HalbekHoutAnalyseDlg");
            d->findChild<QTabWidget*>("PageIndex1")->setCurrentIndex(0);
            auto* current = d->findChild<QRadioButton*>("RadioButton1");
            ASSERT_TRUE(current->isEnabled());
            current->setChecked(true);
            d->findChild<QPushButton*>("Button4")->click();
        },
        [this] { Window->Button("ButtonAna03")->click(); }, 5000);
    QApplication::processEvents();
    EXPECT_EQ(UndoActionCode, kUndoDesignSizing);

    const std::vector<std::string> after = WalkFacts();
    ASSERT_EQ(after.size(), before.size());
    // Bars outside the selection keep section, member and lengths; the nodes where two members meet are
    // held out of the plane for the run, the free ones stay as they were.
    ASSERT_TRUE(ResultsAvailable) << "the run reached its end";
    const size_t selectedLine = static_cast<size_t>(NodeCount + selected - 1);
    EXPECT_NE(after[selectedLine], before[selectedLine]) << "the selected bar has its lengths computed";
    for (size_t i = static_cast<size_t>(NodeCount); i < before.size(); ++i)
        if (i != selectedLine) {
            EXPECT_EQ(after[i], before[i]);
        }
    // The column heads, where a column and a beam meet, are held out of the plane for the run.
    for (int32_t n = 4; n <= 9; ++n)
        EXPECT_EQ(NodeTable[n]->Support[2], SupportRestrained) << "node " << n;
    ASSERT_TRUE(ReinforcementDesignDone) << "the concrete columns are designed again, with the lengths they had";
    for (int32_t b = 1; b <= 6; ++b)
        EXPECT_EQ(BarTable[b]->RebarState, designed[static_cast<size_t>(b - 1)]) << "column " << b;

    Undo();
    EXPECT_EQ(WalkFacts(), before) << "one Undo takes back all the run changed, the supports too";
}

} // namespace
} // namespace veltrik
