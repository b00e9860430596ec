// Two separate simply supported beams designed from the analysis palette, as the engineer starts the
// concrete and the steel design runs: the runs compute the beams' buckling lengths with the supports
// relaxed as the method asks, and show no message, least of all one about the stiffness matrix, which
// is sound for the model the engineer gave.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <memory>
#include <string>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "analysis/ResultsState.h"
#include "base/Real48.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "model/TCombinaties.h"
#include "model/TableRemoval.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using namespace test;

// The bar whose steel section the beams take: the example's left column, an HEA 200. Whether the relaxed
// supports' mechanism reached the engineer as a box hung on the round-off of the factorisation: with this
// section and these beams it did, as a negative pivot.
constexpr int32_t kSteelSection = 1;
constexpr double kSpan = 6.0;
// The design run's message that a relative deflection exceeds its limit.
constexpr int kDeflectionExceeded = 689;

class DesignRunBucklingLengthsTest : public TMainWindowFixture {
protected:
    // The example project's structure replaced by two beams of two bars each along X, 3 m apart: a pin
    // (X, Y and Z held) at the start and a roller (Y and Z held) at the end of each, as the support buttons
    // of a plane frame give them, and a uniform load in the example's first two load groups. Template: the
    // bar whose section the new bars copy (0: none, a bar without a section).
    void BuildTwoBeams(int32_t Template)
    {
        OpenExampleCopy("portal.hqx");
        ASSERT_EQ(BarCount, 5);
        const int32_t oldBars = BarCount;
        for (int beam = 0; beam < 2; ++beam) {
            const double y = 3.0 * beam;
            const int32_t a = AddModelNode(100, y, 0), m = AddModelNode(100 + kSpan / 2, y, 0),
                          b = AddModelNode(100 + kSpan, y, 0);
            for (int k = 0; k < 3; ++k)
                NodeTable[a]->Support[k] = SupportRestrained;
            NodeTable[b]->Support[1] = NodeTable[b]->Support[2] = SupportRestrained;
            for (const auto& [from, to] : {std::pair{a, m}, std::pair{m, b}}) {
                int32_t bar = 0;
                ASSERT_TRUE(AddBar(from, to, Template, bar, true));
                for (int group = 0; group < 2; ++group) {
                    TBarLoadItemData load{};
                    load.Kind = 'q';
                    load.Value3 = DoubleToReal48(group == 0 ? -5.0 : -3.0);
                    AppendToChain(BarTable[bar]->LoadChain[static_cast<size_t>(group)], load);
                }
            }
        }
        for (int32_t b = oldBars; b >= 1; --b)
            DeleteBar(b);
        ASSERT_EQ(BarCount, 4);
        ASSERT_EQ(NodeCount, 6);
        // The run makes the combinations by code; none of the example's own is left for it to ask about.
        CurrentCombinaties->Clear(true);
        ModelChanged = true;
    }

    // Opens the design dialog of analysis palette button Button and runs it with "Bereken".
    void RunDesign(const char* Button, const char* Dialog, bool CurrentSections)
    {
        bool opened = false;
        WithModalDialog(
            [&](QWidget* d) {
                ASSERT_NE(d, nullptr);
                ASSERT_EQ(d->objectName().toStdString(), Dialog);
                opened = true;
                if (CurrentSections)
                    d->findChild<QRadioButton*>("RadioButton1")->click();
                d->findChild<QPushButton*>("Button4")->click(); // "Bereken"
            },
            [this, Button] {
                Window->StradStaticTextClick(1);
                Window->Button(Button)->click();
            },
            5000);
        ASSERT_TRUE(opened);
    }

    // Every bar carries its beam's length about both axes: k = 1 over the 6 m span (the search ends less
    // than 0.001 L below it). Without the lengths of its own, a run gives the bars their own 3 m out of the
    // plane.
    static void ExpectSimplySupportedLengths()
    {
        for (int32_t b = 1; b <= BarCount; ++b) {
            SCOPED_TRACE(testing::Message() << "bar " << b);
            EXPECT_NEAR(BarTable[b]->BucklingLengthY, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
            EXPECT_NEAR(BarTable[b]->BucklingLengthZ, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
        }
    }

    void ExpectNoMessage() const
    {
        for (const auto& m : Messages.Shown)
            ADD_FAILURE() << "message " << m.Number << ": " << m.Text;
    }

    TRecordingMessageUi Messages;
};

TEST_F(DesignRunBucklingLengthsTest, TheConcreteDesignRunOfTwoSimplySupportedBeamsSaysNothingAboutTheMatrix)
{
    BuildTwoBeams(0);
    Messages.Shown.clear();
    RunDesign("ButtonAna02", "q7_HalbekBetonAnalyseDlg", false);
    ExpectNoMessage();
    ASSERT_TRUE(ResultsAvailable);
    for (int32_t b = 1; b <= BarCount; ++b)
        EXPECT_EQ(TDesignWorkflowDialog::MaterialKindOfBar(b), 2) << "bar " << b << " has its concrete section";
    ExpectSimplySupportedLengths();
}

TEST_F(DesignRunBucklingLengthsTest, TheSteelDesignRunOfTwoSimplySupportedBeamsSaysNothingAboutTheMatrix)
{
    BuildTwoBeams(kSteelSection);
    Messages.Shown.clear();
    RunDesign("ButtonAna01", "q7_HalbekStaalAnalyse", true);
    ExpectNoMessage();
    ASSERT_TRUE(ResultsAvailable);
    ExpectSimplySupportedLengths();
}

// The example portal on pinned feet (X, Y and Z held, free to turn): its relaxed analysis is sound as it
// stands, nothing is held for it, and the steel design run says nothing about the matrix. (It does say
// what is true of the frame: on pinned feet it sways more than L/200.)
TEST_F(DesignRunBucklingLengthsTest, TheSteelDesignRunOfAPortalOnPinnedFeetSaysNothingAboutTheMatrix)
{
    OpenExampleCopy("portal.hqx");
    ASSERT_EQ(BarCount, 5);
    int feet = 0;
    for (int32_t n = 1; n <= NodeCount; ++n) {
        if (NodeTable[n]->Support[1] == 0.0)
            continue;
        ++feet;
        for (int k = 0; k < 6; ++k)
            NodeTable[n]->Support[k] = k < 3 ? SupportRestrained : 0.0;
    }
    ASSERT_EQ(feet, 3);
    CurrentCombinaties->Clear(true);
    ModelChanged = true;
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->BucklingLengthY = BarTable[b]->BucklingLengthZ = -1.0;
    Messages.Shown.clear();
    RunDesign("ButtonAna01", "q7_HalbekStaalAnalyse", true);
    for (const auto& m : Messages.Shown)
        EXPECT_TRUE(m.Number == kDeflectionExceeded) << "message " << m.Number << ": " << m.Text;
    ASSERT_TRUE(ResultsAvailable);
    for (int32_t b = 1; b <= BarCount; ++b) {
        EXPECT_GT(BarTable[b]->BucklingLengthY, 0.0) << "bar " << b << ": computed, absolute";
        EXPECT_GT(BarTable[b]->BucklingLengthZ, 0.0) << "bar " << b;
    }
}

} // namespace
} // namespace veltrik
