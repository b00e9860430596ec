// The truss assistant "trusswiz.so" listed and run by the program as the user runs it, and the truss it
// hands over analysed under panel loads.

#include "exchange/TWizzardConstruct.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <set>

#include "AssistantRunDriver.h"
#include "base/LanguageTable.h"
#include "input/AssistantPlugins.h"
#include "mainwindow/AnalysisDriverFixture.h"
#include "model/ByteImage.h"
#include "model/StructureTables.h"
#include "model/TFixedSectionRecord.h"

namespace veltrik::test {
namespace {

class TrusswizRunTest : public AnalysisDriverTest {
protected:
    void TearDown() override
    {
        CurrentLanguage = FLanguage;
        AnalysisDriverTest::TearDown();
    }
    TAssistantProgramFolder Plugins;
    int FLanguage = CurrentLanguage;
};

TEST_F(TrusswizRunTest, ListedAndFinishedWithTheDefaultTruss)
{
    CurrentLanguage = 4;
    const std::vector<TAssistantPlugin> list = FindAssistantPlugins();
    const auto truss =
        std::find_if(list.begin(), list.end(), [](const TAssistantPlugin& p) { return p.FileName == "trusswiz.so"; });
    ASSERT_NE(truss, list.end());
    EXPECT_EQ(truss->Name, "Lattice work");
    ASSERT_GT(truss->Picture.size(), 8u);
    EXPECT_EQ(truss->Picture[1], 'P'); // a PNG

    TWizzardConstruct run;
    ClickInWizard("TrusswizForm", "BtnEnde");
    ASSERT_TRUE(run.RunAssistant("trusswiz.so"));
    ASSERT_TRUE(run.ReadResultFile());
    ASSERT_EQ(run.Nodes().size(), 18u);
    ASSERT_EQ(run.Bars().size(), 33u);
    EXPECT_DOUBLE_EQ(run.Nodes()[4].Y, 2.0);
    // Chords hinged at every joint but their first, verticals and diagonals at both ends; no groups.
    const auto& bars = run.Bars();
    for (size_t b = 0; b < bars.size(); ++b) {
        SCOPED_TRACE(b + 1);
        const bool chordStart = b == 0 || b == 8;
        EXPECT_EQ(bars[b].SpringStart, chordStart ? RigidEndSpring : 0.0);
        EXPECT_EQ(bars[b].SpringEnd, b < 16 ? RigidEndSpring : 0.0);
        EXPECT_EQ(bars[b].Group, -1);
    }
    ASSERT_TRUE(run.ApplyToModel());
    EXPECT_EQ(NodeCount, 18);
    EXPECT_EQ(BarCount, 33);
    // Group -1: each new bar a member of its own.
    std::set<int32_t> members;
    for (int32_t b = 1; b <= BarCount; ++b) {
        EXPECT_GT(BarTable[b]->MemberNumber, 0) << b;
        members.insert(BarTable[b]->MemberNumber);
    }
    EXPECT_EQ(members.size(), static_cast<size_t>(BarCount));
    EXPECT_EQ(NodeTable[10]->Support[0], SupportRestrained);
    EXPECT_EQ(NodeTable[18]->Support[0], SupportRestrained);
}

// Parallel chords, 8 panels of 1.25 m, 1 m deep, pinned left and free along x at the right, IPE 300 in
// every slot; 10 kN down at each of the seven inner top nodes. Reactions 70 / 2 = 35 kN. By the method of
// sections (lever arm h = 1 m):
// - top chord in panels 4 and 5: moment at mid-span about the bottom node, 35 * 5 - 10 * (3.75 + 2.5 + 1.25)
//   = 100 kNm, so -100 kN;
// - bottom chord in panels 4 and 5: moment about the top node at 3.75 m, 35 * 3.75 - 10 * (2.5 + 1.25)
//   = 93.75 kNm, so +93.75 kN;
// - end diagonals: the shear of the end panel, 35 kN, over their slope, 35 * sqrt(1.25^2 + 1^2) / 1 = 56.03 kN
//   in tension (they fall towards mid-span);
// - end verticals carry the reaction: -35 kN.
TEST_F(TrusswizRunTest, ParallelTrussCarriesItsPanelLoadsAsTheMethodOfSectionsGives)
{
    InWizard("TrusswizForm", [](QWidget& w) {
        w.findChild<QRadioButton*>("RBParallel")->click();
        w.findChild<QRadioButton*>("RBAFrei")->click();
        ChooseInSectionDialog("IPE", "IPE 300");
        w.findChild<QPushButton*>("BtnQOG")->click();
        w.findChild<QPushButton*>("BtnEnde")->click();
    });
    TWizzardConstruct run;
    ASSERT_TRUE(run.RunAssistant("trusswiz.so"));
    ASSERT_TRUE(run.ReadResultFile()) << (Ui.Shown.empty() ? "" : Ui.Shown[0].Text);
    ASSERT_TRUE(run.ApplyToModel());
    ASSERT_EQ(NodeCount, 18);
    ASSERT_EQ(BarCount, 33);
    using R = TFixedSectionRecord;
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(byteimage::GetShortString(BarTable[b]->Section.Bytes, R::kName, R::kNameLength), "IPE 300") << b;
    for (int32_t n = 1; n <= 9; ++n)
        EXPECT_DOUBLE_EQ(NodeTable[n]->Y, 1.0) << n;
    EXPECT_EQ(NodeTable[18]->Support[0], 0.0); // free along x

    for (int32_t n = 2; n <= 8; ++n)
        AddNodeLoad(n, 1, 'p', 0, 10, 0);
    LoadGroupTable[1].SetName("Q");
    AddCombination("Q", {{1, 1.0}});
    RunAnalysis(Headless());
    ASSERT_TRUE(ResultsAvailable) << (Ui.Shown.empty() ? "" : Ui.Shown[0].Text);

    EXPECT_NEAR(ReactionY(1, 10), -35, 1e-3);
    EXPECT_NEAR(ReactionY(1, 18), -35, 1e-3);
    const double diagonal = 35 * std::sqrt(1.25 * 1.25 + 1.0);
    struct TCase {
        int32_t Bar;
        double N;
    };
    const TCase cases[] = {{4, -100},      {5, -100},      {12, 93.75}, {13, 93.75},
                           {26, diagonal}, {33, diagonal}, {17, -35},   {25, -35}};
    EXPECT_NEAR(diagonal, 56.03, 0.005);
    for (const TCase& c : cases) {
        const TResultatenStaaf* bar = CombinationSeriesOf(1).GetBar(c.Bar);
        ASSERT_NE(bar, nullptr) << c.Bar;
        for (int32_t station : {1, 6, 11})
            EXPECT_NEAR(bar->GetN(station), c.N, 0.01) << c.Bar << " at " << station;
    }
}

} // namespace
} // namespace veltrik::test
