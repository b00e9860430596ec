// Two separate simply supported beams designed from the analysis palette, as the engineer starts the
// concrete and the steel design runs: the runs compute the beams' buckling lengths with the supports
// relaxed as the method asks, and show no message, least of all one about the stiffness matrix, which
// is sound for the model the engineer gave.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "analysis/ResultsState.h"
#include "design/BucklingLengthRun.h"
#include "platform/PreferenceFolder.h"
#include "platform/TIniFile.h"
#include "base/Real48.h"
#include "design/forms/TDesignWorkflowDialog.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/StructureTables.h"
#include "model/TableEditing.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenLastenReeksen.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "model/TCombinatie.h"
#include "model/TCombinaties.h"
#include "model/TableRemoval.h"
#include "model/BarSectionRecord.h"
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

    // Every bar carries its beam's length in the plane: k = 1 over the 6 m span (the search ends less than
    // 0.001 L below it). Out of the plane the bars keep what was entered: once the member length.
    static void ExpectSimplySupportedLengths()
    {
        for (int32_t b = 1; b <= BarCount; ++b) {
            SCOPED_TRACE(testing::Message() << "bar " << b);
            EXPECT_NEAR(BarTable[b]->BucklingLengthY, kSpan - 0.0005 * kSpan, 0.0006 * kSpan);
            EXPECT_EQ(BarTable[b]->BucklingLengthZ, -1.0);
        }
    }

    // The steel design run on the live frame, with the combinations it makes by code and every buckling
    // length at -1 before it. It may say that a deflection is exceeded, nothing else.
    void RunSteelDesignOnItsOwnLengths()
    {
        CurrentCombinaties->Clear(true);
        ModelChanged = true;
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->BucklingLengthY = BarTable[b]->BucklingLengthZ = -1.0;
        Messages.Shown.clear();
        RunDesign("ButtonAna01", "q7_HalbekStaalAnalyseDlg", true);
        for (const auto& m : Messages.Shown)
            EXPECT_TRUE(m.Number == kDeflectionExceeded) << "message " << m.Number << ": " << m.Text;
        ASSERT_TRUE(ResultsAvailable);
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
    RunDesign("ButtonAna01", "q7_HalbekStaalAnalyseDlg", true);
    ExpectNoMessage();
    ASSERT_TRUE(ResultsAvailable);
    ExpectSimplySupportedLengths();
}

// The example portal on pinned feet (X, Y and Z held, free to turn): its relaxed analysis is sound as it
// stands, nothing is held for it, and the steel design run says nothing about the matrix. (It does say
// what is true of the frame: on pinned feet it sways more than L/200.)
// The steel design run computes the lengths of the unbraced structure. The example portal (two bays of
// 6 m, columns of 4 m, HEA 200 columns and IPE 300 beams; the right beam hinged at the right column) sways
// as a whole: its columns share the sway resistance in proportion to the axial forces they carry, so every
// swaying column has its critical force alpha N with one alpha, the frame's elastic critical factor under
// the combination that loads it most: pi^2 E I / (l^2 N) is the same for all of them. The right column,
// hinged at its top, carries its share: on its fixed foot it sways with the others; on a pinned foot it cannot
// sway on its own and leans on the frame, buckling between its ends, h. The portal as shipped stands on
// fixed feet; also on pinned ones. Without a column leaning on them, the portal's first two columns would
// buckle as hand worked for a frame whose columns all carry the same force (x tan x = r on pinned feet,
// x / tan x = -r on fixed ones, r = c (Ib / Lb) h / Ic with c = 6 at the left top and 9 at the middle one):
// a column that carries more than its share, or has a leaning column beside it, is longer than that.
TEST_F(DesignRunBucklingLengthsTest, TheSteelDesignRunGivesThePortalsSwayingColumnsTheirHandLengths)
{
    constexpr double kPi = 3.14159265358979323846, h = 4.0;
    for (const bool pinned : {false, true}) {
        SCOPED_TRACE(pinned ? "pinned feet" : "fixed feet, as shipped");
        ModelChanged = false; // the first portal's run is not to be saved
        OpenExampleCopy("portal.hqx");
        ASSERT_EQ(BarCount, 5);
        // Bars 1 to 3 the columns at x = 0, 6 and 12 m, 4 and 5 the beams, 5 hinged at its end.
        ASSERT_EQ(BarTable[5]->BendingReleaseY[1], 0.0);
        for (int32_t n = 1; n <= NodeCount; ++n)
            if (pinned && NodeTable[n]->Support[1] != 0.0)
                for (int k = 3; k < 6; ++k)
                    NodeTable[n]->Support[k] = 0.0;
        ASSERT_NO_FATAL_FAILURE(RunSteelDesignOnItsOwnLengths());
        // The most compression each column carries in an ultimate combination, and that combination.
        const auto compression = [](int32_t Bar, int32_t* Which = nullptr) {
            double most = 0;
            for (int32_t r = 1; r <= CurrentCombinaties->Count(); ++r) {
                const TCombinatie* c = CurrentCombinaties->GetCombination(r);
                const TResultatenReeks* s = ModelResults->CombinationResults().GetSeries(r, false);
                if (!c || c->Kind != ckUltimate || !s || !s->GetBar(Bar))
                    continue;
                const double n = std::max(-s->GetBar(Bar)->GetN(1), -s->GetBar(Bar)->GetN(11));
                if (n > most) {
                    most = n;
                    if (Which)
                        *Which = r;
                }
            }
            return most;
        };
        const double Ic = RecordStoredValues(BarTable[1]->Section).Iy;
        const double Ib = RecordStoredValues(BarTable[4]->Section).Iy;
        const auto alike = [&](double c) {
            const double r = c * (Ib / 6.0) * h / Ic;
            double a = pinned ? 1e-6 : kPi / 2 + 1e-9, b = pinned ? kPi / 2 - 1e-9 : kPi - 1e-9;
            const auto f = [&](double x) { return pinned ? x * std::tan(x) - r : x / std::tan(x) + r; };
            const double fa = f(a);
            for (int i = 0; i < 200; ++i) {
                const double m = (a + b) / 2;
                ((f(m) > 0) == (fa > 0) ? a : b) = m;
            }
            return kPi * h / a;
        };
        EXPECT_NEAR(alike(6), pinned ? 8.877 : 4.428, 0.002) << "the equations as worked by hand";
        const double left = BarTable[1]->BucklingLengthY, middle = BarTable[2]->BucklingLengthY,
                     right = BarTable[3]->BucklingLengthY;
        // pi^2 E I / (l^2 N), E and I alike: one factor for the storey's swaying columns loaded most by one
        // combination.
        const auto factor = [&](int32_t Bar, double l) { return 1.0 / (l * l * compression(Bar)); };
        int32_t which[4] = {};
        for (int32_t b = 1; b <= 3; ++b)
            ASSERT_GT(compression(b, &which[b]), 0.0) << "column " << b;
        const std::pair<int32_t, double> swaying[] = {{1, left}, {2, middle}, {3, right}};
        int compared = 0;
        for (const auto& [a, la] : swaying)
            for (const auto& [b, lb] : swaying)
                if (a < b && which[a] == which[b] && !(pinned && b == 3)) {
                    EXPECT_NEAR(factor(b, lb), factor(a, la), 1e-6 * factor(a, la)) << a << " " << b;
                    ++compared;
                }
        if (!pinned) {
            EXPECT_GT(compared, 0) << "the middle and right columns are loaded most by one combination";
        }
        if (pinned) {
            EXPECT_NEAR(right, h, 0.001 * h) << "leaning on the frame";
            EXPECT_GT(left, alike(6)) << "the right column leans on the others";
        }
    }
}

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
    ASSERT_NO_FATAL_FAILURE(RunSteelDesignOnItsOwnLengths());
    for (int32_t b = 1; b <= BarCount; ++b) {
        EXPECT_GT(BarTable[b]->BucklingLengthY, 0.0) << "bar " << b << ": computed, absolute";
        EXPECT_EQ(BarTable[b]->BucklingLengthZ, -1.0) << "bar " << b << ": out of the plane as entered";
    }
}

// With a debug folder named in the program's ini file, the buckling-length run leaves beside its log a
// picture of the front view per member and unit-load group: a 500 x 500 bitmap with the frame drawn on it.
TEST_F(DesignRunBucklingLengthsTest, DebugModeSavesTheFrontViewOfEachMemberAsABitmap)
{
    OpenExampleCopy("portal.hqx");
    const std::string prefix = Dir.File("debug-");
    TIniFile(PreferenceFolder + "Halbek.ini").WriteString("KnikLengte", "Debug", prefix);
    ASSERT_TRUE(RunBucklingLengthCalculation(0, 1));
    EXPECT_TRUE(std::filesystem::exists(prefix + "LogDebug.txt"));
    int pictures = 0;
    for (int32_t member = 1; member <= BarCount; ++member) {
        for (const int group : {49, 50}) {
            const std::string file = prefix + std::to_string(member) + " " + std::to_string(group) + ".bmp";
            if (!std::filesystem::exists(file))
                continue;
            SCOPED_TRACE(file);
            ++pictures;
            const QImage picture(QString::fromStdString(file), "BMP");
            ASSERT_FALSE(picture.isNull());
            EXPECT_EQ(picture.size(), QSize(500, 500));
            EXPECT_NEAR(picture.dotsPerMeterX(), 3780, 1);
            bool drawn = false;
            for (int y = 0; y < picture.height() && !drawn; ++y)
                for (int x = 0; x < picture.width() && !drawn; ++x)
                    drawn = picture.pixel(x, y) != picture.pixel(0, 0);
            EXPECT_TRUE(drawn) << "the frame is drawn on the picture";
        }
    }
    EXPECT_GE(pictures, 2 * 3) << "two columns and a beam at least, each under both groups";
    EXPECT_EQ(pictures % 2, 0);
    ExpectNoMessage();
}

} // namespace
} // namespace veltrik
