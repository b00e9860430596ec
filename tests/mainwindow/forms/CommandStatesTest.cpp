// The commands that could do nothing or say nothing: the enabled state of the design commands follows the
// model at every edit (a bar drawn with the mouse, undo, a new model), a key of a grey command says why it
// is grey, and the commands that stopped in silence say what ran or why nothing did.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MainWindowStart.h"
#include "DrawingInTheView.h"
#include "ModalDialogWait.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenDynamischeBerekening.h"
#include "base/LanguageTable.h"
#include "base/forms/EnabledWithReason.h"
#include "base/forms/WindowForms.h"
#include "input/forms/DialogDriving.h"
#include "mainwindow/forms/TMainform.h"
#include "model/FileState.h"
#include "model/SelectionCounts.h"
#include "model/StructureTables.h"
#include "model/TCombinaties.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "views/ProgramWindows.h"
#include "views/ViewProjection.h"
#include "views/forms/TStructureViewWidget.h"

namespace veltrik {
namespace {

// The texts the commands give for being grey or for what ran, in the program's language.
std::string Said(int Number)
{
    return GetLanguageText(0, Number, CurrentLanguage);
}
constexpr int kNoConcreteText = 1185;
constexpr int kNoBarsYetText = 1186;
constexpr int kSizingDxfInAnalysisStepText = 1193;
constexpr int kModesComputedText = 1194;
constexpr int kStaticRunsElsewhereText = 1197;
constexpr int kDynamicValuesComeWithAFileText = 1198;
constexpr int kEmptyDynamicGroupsText = 740;
constexpr int kLengthsComputedText = 1199;
constexpr int kNoBarSelectedText = 1200;
constexpr int kReactionsText = 649;
constexpr int kLeastReactionsText = 253; // the first bound of an envelope's reactions
constexpr int kNoResultsToDrawText = 1286;
constexpr int kResultsToComputeText = 1287;

class CommandStatesTest : public test::TMainWindowFixture {
protected:
    void BeforeShowing() override
    {
        SetDefaultUnits();
        UnitTable[1].Choice = 3; // lengths in m
        LoadUnitLabels();
    }
    TStructureViewWidget* View() const { return test::FirstStructureView(); }
    QPoint PixelOf(double X, double Y) const { return test::PixelInFirstView(X, Y); }
    void Drag(QPoint From, QPoint To) { test::DragInView(View(), From, To); }
    static void WithDialog(const std::function<void(QWidget*)>& Act, const std::function<void()>& Open)
    {
        test::WithModalDialog(Act, Open, 5000);
    }
    // A new model drawn onto a 1 m grid with object snapping off.
    void NewModelOnAMetreGrid()
    {
        Window->MenuClick("ID_12901");
        test::UseAMetreGridWithoutSnapping(*Window);
    }
    // A key pressed in the structure view of the active main window, as the user presses it.
    void PressInView(Qt::Key Key, Qt::KeyboardModifiers Modifiers = {})
    {
        QApplication::setActiveWindow(Window.get());
        View()->setFocus();
        QTest::keyClick(View(), Key, Modifiers);
        QApplication::processEvents();
    }
    // The number of messages whose text holds Fragment.
    int Shown(const std::string& Fragment) const
    {
        int n = 0;
        for (const TMessageRequest& m : Messages.Shown)
            n += !Fragment.empty() && m.Text.find(Fragment) != std::string::npos;
        return n;
    }
    std::string AllShown() const
    {
        std::string all;
        for (const TMessageRequest& m : Messages.Shown)
            all += "[" + m.Text + "] ";
        return all;
    }

    TRecordingMessageUi Messages;
};

// F3 on a new model is grey and says there are no bars yet; a bar drawn with the mouse, which has no
// section, enables it at once (no command in between refreshes the window), and F3 then opens the steel
// design dialog that chooses its section. Undo takes the bar away and F3 is grey again; F2 stays grey all
// along, saying that no bar is of concrete.
TEST_F(CommandStatesTest, DesignKeysFollowTheBarsDrawnAndSayWhyWhileGrey)
{
    NewModelOnAMetreGrid();
    QAction* steel = Window->Action("ID_13310");
    QAction* concrete = Window->Action("ID_13305");
    ASSERT_EQ(steel->shortcut(), QKeySequence(Qt::Key_F3));
    ASSERT_EQ(concrete->shortcut(), QKeySequence(Qt::Key_F2));
    ASSERT_FALSE(Said(kNoBarsYetText).empty());

    // Empty: both grey, both say why, in the tip and on the key.
    EXPECT_FALSE(steel->isEnabled());
    EXPECT_FALSE(concrete->isEnabled());
    EXPECT_EQ(GreyReason(steel), Said(kNoBarsYetText));
    EXPECT_EQ(GreyReason(concrete), Said(kNoBarsYetText));
    EXPECT_EQ(GreyReason(Window->Button("ID_18")), Said(kNoBarsYetText));
    Messages.Clear();
    PressInView(Qt::Key_F3);
    PressInView(Qt::Key_F2);
    EXPECT_EQ(Shown(Said(kNoBarsYetText)), 2) << AllShown();

    // One bar drawn by hand: no section yet, so the steel design opens to choose one.
    Window->Button("ButtonGeo02")->click();
    Drag(PixelOf(0, 0) + QPoint(2, -1), PixelOf(6, 0) + QPoint(-2, 1));
    ASSERT_EQ(BarCount, 1);
    Window->Button("ButtonGeo01")->click();
    QApplication::processEvents();
    EXPECT_TRUE(steel->isEnabled()) << GreyReason(steel);
    EXPECT_TRUE(GreyReason(steel).empty());
    EXPECT_FALSE(concrete->isEnabled());
    EXPECT_EQ(GreyReason(concrete), Said(kNoConcreteText));
    Messages.Clear();
    std::string opened;
    WithDialog([&](QWidget* d) { opened = d ? d->objectName().toStdString() : std::string(); },
               [this] { PressInView(Qt::Key_F3); });
    EXPECT_EQ(opened, "q7_HalbekStaalAnalyseDlg") << AllShown();
    PressInView(Qt::Key_F2);
    EXPECT_EQ(Shown(Said(kNoConcreteText)), 1) << AllShown();

    // Undo takes the bar away: F3 is grey again, with the reason of an empty structure.
    Window->MenuClick("ID_13001");
    QApplication::processEvents();
    ASSERT_EQ(BarCount, 0);
    EXPECT_FALSE(steel->isEnabled());
    EXPECT_EQ(GreyReason(steel), Said(kNoBarsYetText));
}

// In a steel frame the concrete design, the joint verification and the reinforcement sketch are grey, and
// each says what it waits for, in the menu and on its tool button.
TEST_F(CommandStatesTest, GreyCommandsOfAnExampleSayWhatTheyWaitFor)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    ASSERT_GT(BarCount, 0);
    EXPECT_TRUE(Window->Action("ID_13310")->isEnabled());
    for (const char* name : {"ID_13305", "ID_13331", "Wapeningsschets1"}) {
        SCOPED_TRACE(name);
        QAction* a = Window->Action(name);
        EXPECT_FALSE(a->isEnabled());
        EXPECT_FALSE(GreyReason(a).empty());
    }
    EXPECT_FALSE(GreyReason(Window->Button("ToolbarButton973")).empty());
    EXPECT_EQ(GreyReason(Window->Action("ID_13305")), Said(kNoConcreteText));
}

// Ctrl+D in the structure window: outside the analysis step it says where the drawing is made; in the
// analysis step its settings dialog asks for the file and the drawing is written there.
TEST_F(CommandStatesTest, CtrlDWritesTheSizingDrawingOrSaysWhereItIsMade)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    Messages.Clear();
    PressInView(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(Messages.WasShown(kSizingDxfInAnalysisStepText)) << AllShown();

    Window->StradStaticTextClick(3);
    QApplication::processEvents();
    ASSERT_EQ(Window->GetCurrentStep(), 3);
    const std::string file = Dir.File("sizing.dxf");
    std::filesystem::remove(file);
    Messages.Clear();
    std::string dialog;
    WithDialog(
        [&](QWidget* d) {
            ASSERT_NE(d, nullptr) << "Ctrl+D showed no settings dialog";
            dialog = d->objectName().toStdString();
            auto edits = d->findChildren<QLineEdit*>();
            QLineEdit* name = nullptr;
            for (QLineEdit* e : edits)
                if (e->isVisible() && e->text().endsWith(".dxf"))
                    name = e;
            ASSERT_NE(name, nullptr) << "no file name offered";
            name->setText(QString::fromStdString(file));
            QPushButton* ok = nullptr;
            for (QPushButton* b : d->findChildren<QPushButton*>())
                if (b->isDefault())
                    ok = b;
            ASSERT_NE(ok, nullptr);
            ok->click();
        },
        [this] { PressInView(Qt::Key_D, Qt::ControlModifier); });
    EXPECT_TRUE(std::filesystem::exists(file)) << dialog << " " << AllShown();
    EXPECT_GT(std::filesystem::exists(file) ? std::filesystem::file_size(file) : 0u, 100u);
}

// OK on the dynamic page of the analysis dialog computes the modes and says so, and says where the static
// results and the spectrum come from.
TEST_F(CommandStatesTest, ADynamicRunFromTheDialogSaysWhatRan)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    Messages.Clear();
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            auto* pages = d->findChild<QTabWidget*>("PageControl1");
            ASSERT_NE(pages, nullptr);
            pages->setCurrentIndex(1);
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13301"); });
    ASSERT_NE(ModelResults, nullptr);
    const int32_t modes = ModelResults->DynamicResults().ModeCount();
    ASSERT_GT(modes, 0) << AllShown();
    ASSERT_TRUE(Messages.WasShown(kModesComputedText)) << AllShown();
    std::string expected = Said(kModesComputedText);
    expected.replace(expected.find("%d"), 2, std::to_string(modes));
    EXPECT_EQ(Shown(expected), 1) << AllShown();
    EXPECT_EQ(Shown(Said(kStaticRunsElsewhereText)), 1) << AllShown();

    // The static page says nothing of the kind. (The question whether to save the model first is not
    // what is looked at here.)
    ModelChanged = false;
    Messages.Clear();
    WithDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            auto* pages = d->findChild<QTabWidget*>("PageControl1");
            ASSERT_NE(pages, nullptr) << d->objectName().toStdString();
            pages->setCurrentIndex(0);
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13301"); });
    EXPECT_FALSE(Messages.WasShown(kModesComputedText)) << AllShown();
}

// A load group of a dynamic kind (6 harmonic, 7 time signal) whose values did not come with a file stops
// F9 before its dialog, with the names of the groups and with where such values come from.
TEST_F(CommandStatesTest, DynamicGroupsWithoutValuesSayTheirValuesComeWithAFile)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    for (const int16_t kind : {int16_t{6}, int16_t{7}}) {
        SCOPED_TRACE(kind);
        // The group of the imposed load: it carries loads on the beams.
        const int32_t group = 2;
        const int16_t kept = LoadGroupKinds[group];
        LoadGroupKinds[group] = kind;
        LoadGroupTable[group].PathData1.clear();
        LoadGroupTable[group].PathData2.clear();
        LoadGroupTable[group].PathData3.clear();
        Messages.Clear();
        WithDialog([](QWidget* d) { EXPECT_EQ(d, nullptr) << "the analysis dialog came before the check"; },
                   [this] { Window->MenuClick("ID_13301"); });
        EXPECT_TRUE(Messages.WasShown(kEmptyDynamicGroupsText)) << AllShown();
        EXPECT_EQ(Shown(Said(kDynamicValuesComeWithAFileText)), 1) << AllShown();
        EXPECT_EQ(Shown(LoadGroupTable[group].GetName()), 1) << AllShown();
        LoadGroupKinds[group] = kept;
    }
}

// After an analysis, an edit (a bar deleted in the geometry step, then the results step again) or an undo
// in the results step discards the results. The results step then says so: its window's caption says they
// are to be computed (F9) instead of still naming the reactions drawn before, every result button is grey
// and says why, and a result button that is lit for another structure's results says why it draws nothing.
TEST_F(CommandStatesTest, TheResultsStepAfterAnEditOrAnUndoSaysTheResultsAreToBeComputedAgain)
{
    const auto caption = [this] { return View()->parentWidget()->windowTitle().toStdString(); };
    const auto deleteTheLastBar = [this] {
        const TBarRecord& last = *BarTable[BarCount];
        const TNodeRecord &a = *NodeTable[last.StartNode], &b = *NodeTable[last.EndNode];
        Window->Button("ButtonGeo01")->click();
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf((a.X + b.X) / 2, (a.Y + b.Y) / 2));
        ASSERT_EQ(SelectedBarCounts[0], 1);
        PressInView(Qt::Key_Delete);
    };
    const struct {
        const char* Name;
        bool Undo;
    } cases[] = {{"a bar deleted after the analysis", false}, {"an undo in the results step", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelChanged = false; // no question whether to save the project before: not what is looked at here
        OpenExampleCopy("portal.hqx");
        QApplication::processEvents();
        const int32_t bars = BarCount;
        if (c.Undo)
            deleteTheLastBar();
        ModelChanged = false;
        WithDialog(
            [](QWidget* d) {
                ASSERT_NE(d, nullptr) << "no analysis dialog";
                QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            },
            [this] { Window->MenuClick("ID_13301"); });
        ASSERT_TRUE(ResultsAvailable) << AllShown();
        Window->Button("ButtonRes12")->click(); // the reactions
        QApplication::processEvents();
        ASSERT_EQ(Window->GetCurrentStep(), 4);
        // The portal's first series is its limit-state envelope: the reactions drawn are its least ones.
        ASSERT_NE(caption().find(Said(kLeastReactionsText)), std::string::npos) << caption();

        if (c.Undo) {
            Window->MenuClick("ID_13001");
            ASSERT_EQ(BarCount, bars) << "the undo did not bring the bar back";
        } else {
            deleteTheLastBar();
            ASSERT_EQ(BarCount, bars - 1);
            Window->StradStaticTextClick(4);
        }
        QApplication::processEvents();
        ASSERT_FALSE(ResultsAvailable);
        ASSERT_EQ(Window->GetCurrentStep(), 4);
        EXPECT_NE(caption().find(Said(kResultsToComputeText)), std::string::npos) << caption();
        for (const int reactions : {kReactionsText, kLeastReactionsText})
            EXPECT_EQ(caption().find(Said(reactions)), std::string::npos) << caption();
        for (int k : {4, 5, 6, 7, 8, 9, 10, 11, 12, 13}) {
            QToolButton* button = Window->Button(QString("ButtonRes%1").arg(k, 2, 10, QChar('0')));
            ASSERT_NE(button, nullptr) << k;
            EXPECT_FALSE(button->isEnabled()) << k;
            EXPECT_EQ(GreyReason(button), Said(kNoResultsToDrawText)) << k;
            EXPECT_NE(button->toolTip().toStdString().find(Said(kNoResultsToDrawText)), std::string::npos) << k;
        }
        EXPECT_EQ(GreyReason(Window->ResultSeriesList()), Said(kNoResultsToDrawText));

        // Lit, as for the results another structure of the project keeps: pressed, it says why it draws nothing,
        // and the caption still says that the results are to be computed.
        QToolButton* moments = Window->Button("ButtonRes09");
        moments->setEnabled(true);
        Messages.Clear();
        moments->click();
        QApplication::processEvents();
        EXPECT_TRUE(Messages.WasShown(kNoResultsToDrawText)) << AllShown();
        EXPECT_NE(caption().find(Said(kResultsToComputeText)), std::string::npos) << caption();
    }
}

// "Berekening kniklengtes..." asks which bars (the selected ones grey, saying why, while none is), computes
// their lengths and says so; on a structure without bars it says there is nothing to compute.
TEST_F(CommandStatesTest, BucklingLengthsAskComputeAndSaySo)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    ASSERT_GT(BarCount, 0);
    for (int32_t b = 1; b <= BarCount; ++b)
        BarTable[b]->Selected[0] = 0;
    // The stored lengths are factors on the bar (negative); the run puts lengths in metres in their place.
    std::vector<double> before;
    for (int32_t b = 1; b <= BarCount; ++b)
        before.push_back(BarTable[b]->BucklingLengthY);
    Messages.Clear();
    std::string asked;
    WithDialog(
        [&](QWidget* d) {
            ASSERT_NE(d, nullptr) << "no choice of bars";
            asked = d->objectName().toStdString();
            auto* selected = d->findChild<QRadioButton*>("RadioButton2");
            ASSERT_NE(selected, nullptr);
            EXPECT_FALSE(selected->isEnabled());
            EXPECT_EQ(GreyReason(selected), Said(kNoBarSelectedText));
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("ID_13316"); });
    EXPECT_EQ(asked, "BendingLengthFormInfo");
    std::string done = Said(kLengthsComputedText);
    done.replace(done.find("%d"), 2, std::to_string(BarCount));
    EXPECT_EQ(Shown(done), 1) << AllShown();
    int changed = 0;
    for (int32_t b = 1; b <= BarCount; ++b)
        changed += BarTable[b]->BucklingLengthY != before[size_t(b - 1)];
    EXPECT_GT(changed, 0) << "no bar got a computed length";

    ModelChanged = false; // no question whether to save the lengths: not what is looked at here
    Window->MenuClick("ID_12901");
    QApplication::processEvents();
    ASSERT_EQ(BarCount, 0);
    Messages.Clear();
    WithDialog([](QWidget* d) { EXPECT_EQ(d, nullptr) << "a choice of bars on a structure without bars"; },
               [this] { Window->MenuClick("ID_13316"); });
    EXPECT_EQ(Shown(Said(kNoBarsYetText)), 1) << AllShown();
}

// Delete pressed with nothing selected, in the geometry step (bars) and in the loads step (loads), after
// opening a project with results: nothing is deleted, so the results stay, the project is not changed (no
// save question) and the undo item keeps the last edit. A bar selected by a click is then deleted, taking
// the results with it, Undo brings it back, and a second empty Delete leaves that Redo in place.
TEST_F(CommandStatesTest, DeleteWithNothingSelectedKeepsTheResultsAndTheUndoStep)
{
    for (const int step : {1, 2}) {
        SCOPED_TRACE(step);
        OpenExampleCopy("portal.hqx");
        QApplication::processEvents();
        ASSERT_TRUE(ResultsAvailable);
        ASSERT_EQ(BarCount, 5);
        Window->StradStaticTextClick(step);
        QApplication::processEvents();
        ASSERT_EQ(Window->GetCurrentStep(), step);
        ASSERT_EQ(SelectedBarCounts[step - 1], 0);
        ASSERT_EQ(SelectedNodeCounts[step - 1], 0);
        ModelChanged = false;
        const std::string undo = Window->Action("ID_13001")->text().toStdString();
        const bool undoEnabled = Window->Action("ID_13001")->isEnabled();
        for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace})
            PressInView(key);
        EXPECT_EQ(BarCount, 5);
        EXPECT_TRUE(ResultsAvailable) << "the results went with a Delete that deleted nothing";
        EXPECT_FALSE(ModelChanged);
        EXPECT_EQ(Window->Action("ID_13001")->text().toStdString(), undo);
        EXPECT_EQ(Window->Action("ID_13001")->isEnabled(), undoEnabled);
    }

    // A real delete: the right beam (bar 5, from (6, 4) to (12, 4)) chosen by a click in the geometry step.
    Window->StradStaticTextClick(1);
    QApplication::processEvents();
    QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf(9, 4));
    QApplication::processEvents();
    ASSERT_EQ(SelectedBarCounts[0], 1);
    ASSERT_TRUE(BarTable[5]->Selected[0]);
    PressInView(Qt::Key_Delete);
    ASSERT_EQ(BarCount, 4);
    EXPECT_FALSE(ResultsAvailable);
    EXPECT_TRUE(ModelChanged);
    Window->MenuClick("ID_13001"); // undo: the beam is back, and the item offers to delete it again
    QApplication::processEvents();
    ASSERT_EQ(BarCount, 5);
    const std::string redo = Window->Action("ID_13001")->text().toStdString();
    ASSERT_TRUE(Window->Action("ID_13001")->isEnabled());
    QTest::mouseClick(View(), Qt::LeftButton, {}, PixelOf(3, 2)); // paper: the selection goes
    QApplication::processEvents();
    ASSERT_EQ(SelectedBarCounts[0], 0);
    PressInView(Qt::Key_Delete);
    EXPECT_EQ(BarCount, 5);
    EXPECT_EQ(Window->Action("ID_13001")->text().toStdString(), redo);
    Window->MenuClick("ID_13001"); // redo: the beam goes again
    QApplication::processEvents();
    EXPECT_EQ(BarCount, 4);
}

} // namespace
} // namespace veltrik
