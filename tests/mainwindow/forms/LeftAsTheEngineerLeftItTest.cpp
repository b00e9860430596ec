// Nothing lost or changed unasked, along the paths the engineer takes in the main window: a dialog that
// opens over the project and is cancelled (File > Open with its preview, the question to save of New,
// Open, Import, the recent list and a dropped file) leaves the step, series, drawing, caption, zoom, undo
// step and results as they were; a project saved and opened again shows the zoom it was left at; the
// general settings are in force in every structure; the tile commands tile as they say.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "DialogAnswers.h"
#include "DrawingInTheView.h"
#include "LedgerText.h"
#include "MainWindowStart.h"
#include "ModalDialogWait.h"
#include "analysis/ResultWorkArrays.h"
#include "analysis/ResultsState.h"
#include "analysis/TResultaten.h"
#include "analysis/TResultatenReeks.h"
#include "analysis/TResultatenStaaf.h"
#include "base/MessageTexts.h"
#include "base/ReaderTexts.h"
#include "base/forms/TPreviewOpenDialog.h"
#include "base/forms/WindowForms.h"
#include "files/SaveCommands.h"
#include "files/forms/TDlgID_10000.h"
#include "files/forms/TQtFileDialogs.h"
#include "input/forms/TCombinatiesForm.h"
#include "input/forms/TDlgID_198.h"
#include "codes/forms/TDlgID_5000.h"
#include "base/LanguageTable.h"
#include "base/UnitTable.h"
#include "model/TCombinaties.h"
#include "model/FileState.h"
#include "model/LoadGroupUserInput.h"
#include "model/ModelBlockSettings.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureTables.h"
#include "model/TInstellingen.h"
#include "model/UndoSnapshot.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "project/TGeometryCollection.h"
#include "views/ProgramWindows.h"
#include "views/ViewPlanes.h"
#include "views/ViewProjection.h"
#include "views/forms/TStructureViewWidget.h"

namespace veltrik {
namespace {

using namespace test;

// What the engineer sees of the project and may rely on: the step and its pressed result buttons, the
// series and result kind shown, the drawing and its zoom, the caption, the undo step, the results and
// whether the project counts as changed.
struct TSeen {
    int Step = 0;
    std::string Series;
    int32_t ResultKind = 0;
    std::set<int> PressedResults;
    bool Results = false;
    bool MemberChecks = false;
    double FirstMoment = 0; // kNm: the moment at the start of bar 1 in the shown series
    int32_t Bars = 0;
    bool UndoEnabled = false;
    QString UndoCaption;
    bool Changed = false;
    QString Caption;
    double Scale = 0;
    TPoint Origin{};
};

class LeftAsTheEngineerLeftIt : public TMainWindowFixture {
public:
    using TMainWindowFixture::OpenExampleCopy;
    using TMainWindowFixture::Window;
    void TearDown() override
    {
        SetSaveChangesDialog({});
        TMainWindowFixture::TearDown();
    }
    TStructureViewWidget* View() const { return FirstStructureView(); }
    // The main window as the engineer sees it, kept where VELTRIK_SCREENSHOT_DIR names a folder.
    void Shot(const QString& Name) const
    {
        const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QApplication::processEvents();
        Window->grab().save(folder + "/left-as-left-" + Name + ".png");
    }
    QAction* Undo() const { return Window->findChild<QAction*>("ID_13001"); }
    QComboBox* Series() const { return Window->ResultSeriesList(); }
    void WheelZoomIn(int Notches)
    {
        TStructureViewWidget* view = View();
        ASSERT_NE(view, nullptr);
        const QPointF at(view->width() / 3.0, view->height() / 3.0);
        for (int n = 0; n < Notches; ++n) {
            QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(view, &wheel);
        }
        QApplication::processEvents();
    }
    // The moments of the portal, zoomed in with the wheel.
    void ShowMomentsZoomed()
    {
        Window->StradStaticTextClick(4);
        Window->Button("ButtonRes09")->click();
        QApplication::processEvents();
        ASSERT_EQ(ShownResultKind, 7);
        WheelZoomIn(2);
    }
    // The selection tool on the middle of the last bar, and Delete.
    void DeleteLastBar()
    {
        Window->StradStaticTextClick(1);
        QApplication::processEvents();
        const TBarRecord& last = *BarTable[BarCount];
        const TNodeRecord &a = *NodeTable[last.StartNode], &b = *NodeTable[last.EndNode];
        Window->Button("ButtonGeo01")->click();
        QTest::mouseClick(View(), Qt::LeftButton, {}, PixelInFirstView((a.X + b.X) / 2, (a.Y + b.Y) / 2));
        ASSERT_EQ(SelectedBarCounts[0], 1);
        const int32_t bars = BarCount;
        QTest::keyClick(View(), Qt::Key_Delete);
        QApplication::processEvents();
        ASSERT_EQ(BarCount, bars - 1);
    }
    void AnalyseWithItsDialog()
    {
        WithModalDialog(
            [](QWidget* d) {
                ASSERT_NE(d, nullptr);
                QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
            },
            [this] { Window->MenuClick("ID_13301"); }, 5000);
        QApplication::processEvents();
    }
    TSeen Seen() const
    {
        QApplication::processEvents();
        TSeen s;
        s.Step = Window->GetCurrentStep();
        s.Series = Series()->isEnabled() ? Series()->currentText().toStdString() : std::string();
        s.ResultKind = ShownResultKind;
        for (int n = 4; n <= 25; ++n)
            if (QToolButton* b = Window->Button(QString("ButtonRes%1").arg(n, 2, 10, QChar('0'))))
                if (b->isChecked())
                    s.PressedResults.insert(n);
        s.Results = ResultsAvailable;
        s.MemberChecks = MemberChecksDone;
        if (ResultsAvailable && CurrentResultSeries)
            if (const TResultatenStaaf* bar = CurrentResultSeries->GetBar(1))
                s.FirstMoment = bar->GetMz(1);
        s.Bars = BarCount;
        s.UndoEnabled = Undo()->isEnabled();
        s.UndoCaption = Undo()->text();
        s.Changed = ModelChanged;
        s.Caption = View() && View()->parentWidget() ? View()->parentWidget()->windowTitle() : QString();
        const int p = ViewProjectionType(1);
        s.Scale = ViewScale(1, p);
        s.Origin = ViewOrigin(1, p);
        return s;
    }
    static void ExpectSame(const TSeen& Before, const TSeen& After)
    {
        EXPECT_EQ(After.Step, Before.Step) << "the step";
        EXPECT_EQ(After.Series, Before.Series) << "the series";
        EXPECT_EQ(After.ResultKind, Before.ResultKind) << "the result kind";
        EXPECT_EQ(After.PressedResults, Before.PressedResults) << "the pressed result buttons";
        EXPECT_EQ(After.Results, Before.Results) << "the results";
        EXPECT_EQ(After.MemberChecks, Before.MemberChecks) << "the member checks";
        EXPECT_NEAR(After.FirstMoment, Before.FirstMoment, 1e-9 + 1e-9 * std::abs(Before.FirstMoment));
        EXPECT_EQ(After.Bars, Before.Bars);
        EXPECT_EQ(After.UndoEnabled, Before.UndoEnabled) << "the undo step";
        EXPECT_EQ(After.UndoCaption.toStdString(), Before.UndoCaption.toStdString());
        EXPECT_EQ(After.Changed, Before.Changed) << "changed";
        EXPECT_EQ(After.Caption.toStdString(), Before.Caption.toStdString());
        EXPECT_DOUBLE_EQ(After.Scale, Before.Scale) << "the zoom";
        EXPECT_EQ(After.Origin.X, Before.Origin.X);
        EXPECT_EQ(After.Origin.Y, Before.Origin.Y);
    }
    // File > Open with its real dialog; the dialog shows another project in its preview, Look sees the
    // main window meanwhile, then Cancel.
    void OpenAndCancel(const std::function<void()>& Look)
    {
        TQtFileDialogs dialogs;
        dialogs.PreviewPaint = [this](TPreviewOpenDialog* Sender) { Window->OpenDialog2Paint(Sender); };
        IFileDialogs* previous = SetFileDialogs(&dialogs);
        const std::string other = std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx";
        int looks = 0;
        QTimer look;
        look.setInterval(20);
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<TPreviewOpenDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            look.stop();
            dialog->selectFile(QString::fromStdString(other));
            QApplication::processEvents();
            dialog->PaintPreview();
            QApplication::processEvents();
            Look();
            ++looks;
            dialog->reject();
        });
        look.start();
        Window->MenuClick("ID_12902");
        QApplication::processEvents();
        SetFileDialogs(previous);
        EXPECT_EQ(looks, 1) << "the open dialog did not show";
    }

    TRecordingMessageUi Messages;
};

// The paths of the engineer's report: a saved project at its moments zoomed in; after a bar deletion (the
// question to save answered No); after F9 on a checked project, not saved (No again). Cancel in the open
// dialog leaves everything as it was, and while the dialog shows the series list and the result buttons
// keep showing the project.
TEST_F(LeftAsTheEngineerLeftIt, CancelInTheOpenDialogLeavesTheProjectAsItWas)
{
    struct TCase {
        const char* Name;
        std::function<void(LeftAsTheEngineerLeftIt&)> Arrive;
    };
    const TCase cases[] = {
        {"saved, its moments zoomed in", [](LeftAsTheEngineerLeftIt& t) { t.ShowMomentsZoomed(); }},
        {"a bar deleted, zoomed in",
         [](LeftAsTheEngineerLeftIt& t) {
             t.DeleteLastBar();
             t.WheelZoomIn(1);
         }},
        {"checked and saved, then F9 not saved",
         [](LeftAsTheEngineerLeftIt& t) {
             t.Window->MenuClick("ID_13310");
             ASSERT_TRUE(MemberChecksDone);
             t.Window->MenuClick("ID_12905");
             ASSERT_FALSE(ModelChanged);
             t.AnalyseWithItsDialog();
             ASSERT_TRUE(ResultsAvailable);
             ASSERT_FALSE(MemberChecksDone) << "F9 clears the checks";
             t.ShowMomentsZoomed();
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ModelChanged = false; // the copy opened afresh, without the question to save the case before
        OpenExampleCopy("portal.hqx");
        QApplication::processEvents();
        ASSERT_TRUE(ResultsAvailable);
        c.Arrive(*this);
        if (HasFatalFailure())
            return;
        const TSeen before = Seen();
        const QString shot = QString::number(&c - cases);
        Shot(shot + "-before");
        SetSaveChangesDialog([] { return static_cast<int>(mrNo); });
        OpenAndCancel([&] {
            Shot(shot + "-dialog");
            EXPECT_EQ(Window->GetCurrentStep(), before.Step) << "while the dialog shows";
            EXPECT_EQ(Series()->currentText().toStdString(), before.Series) << "while the dialog shows";
            for (int n : before.PressedResults)
                EXPECT_TRUE(Window->Button(QString("ButtonRes%1").arg(n, 2, 10, QChar('0')))->isChecked())
                    << "while the dialog shows: button " << n;
            EXPECT_EQ(Undo()->isEnabled(), before.UndoEnabled) << "while the dialog shows";
        });
        SetSaveChangesDialog({});
        Shot(shot + "-cancelled");
        ExpectSame(before, Seen());
        if (before.UndoEnabled) {
            // The undo step works: the bar comes back.
            const int32_t bars = BarCount;
            Window->MenuClick("ID_13001");
            EXPECT_EQ(BarCount, bars + 1);
        }
    }
}

// Every other question or dialog of the file commands that opens over a changed project, cancelled: the
// question to save of New, Open, Import, a recent file and a dropped file (answered "back"), and Import's
// file dialog after the question was answered No.
TEST_F(LeftAsTheEngineerLeftIt, EveryCancelOverTheProjectLeavesItAsItWas)
{
    constexpr int kBack = mrRetry;
    struct TCase {
        const char* Name;
        int Answer; // of the question to save
        std::function<void(LeftAsTheEngineerLeftIt&)> Command;
    };
    const TCase cases[] = {
        {"New, back", kBack, [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12901"); }},
        {"Open, back", kBack, [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12902"); }},
        {"Import, back", kBack, [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12908"); }},
        {"Import, its dialog cancelled", mrNo,
         [](LeftAsTheEngineerLeftIt& t) {
             TScriptedFileDialogs files;
             files.Cancel();
             t.Window->MenuClick("ID_12908");
             EXPECT_EQ(files.Requests.size(), 1u);
         }},
        {"a recent file, back", kBack,
         [](LeftAsTheEngineerLeftIt& t) {
             t.Window->OpenRecentFile(std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx");
         }},
        {"a dropped file, back", kBack,
         [](LeftAsTheEngineerLeftIt& t) {
             t.Window->OpenFileByName(std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx");
         }},
    };
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    DeleteLastBar();
    WheelZoomIn(1);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSeen before = Seen();
        ASSERT_TRUE(before.UndoEnabled);
        ASSERT_TRUE(before.Changed);
        int asked = 0;
        const int answer = c.Answer;
        SetSaveChangesDialog([&asked, answer] {
            ++asked;
            return answer;
        });
        TScriptedFileDialogs unexpected; // a file dialog the case does not script answers Cancel
        unexpected.Cancel();
        c.Command(*this);
        SetSaveChangesDialog({});
        EXPECT_EQ(asked, 1) << "the question to save";
        ExpectSame(before, Seen());
    }
}

// The question to save itself, left by Escape or by its close box over every command that asks it: that
// means "back", never "No": the command does not go on (no file dialog, no new or other project, the
// window stays open) and the unsaved work is all there.
TEST_F(LeftAsTheEngineerLeftIt, EscapeOrTheCloseBoxOnTheQuestionToSaveGoesBack)
{
    struct TCase {
        const char* Name;
        std::function<void(LeftAsTheEngineerLeftIt&)> Command;
    };
    const std::string other = std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx";
    const TCase cases[] = {
        {"New", [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12901"); }},
        {"Open", [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12902"); }},
        {"Close", [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12903"); }},
        {"Import", [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12908"); }},
        {"a recent file", [other](LeftAsTheEngineerLeftIt& t) { t.Window->OpenRecentFile(other); }},
        {"a dropped file", [other](LeftAsTheEngineerLeftIt& t) { t.Window->OpenFileByName(other); }},
        {"Exit", [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12917"); }},
    };
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    DeleteLastBar();
    const std::string file = CurrentFileName;
    SetSaveChangesDialog(&ShowDlgID_10000);
    for (const TCase& c : cases)
        for (const bool closeBox : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (closeBox ? ", the close box" : ", Escape"));
            const TSeen before = Seen();
            ASSERT_TRUE(before.Changed);
            TScriptedFileDialogs files; // a file dialog would be asked here: none may be
            bool asked = false;
            WithModalDialog(
                [&](QWidget* d) {
                    ASSERT_NE(d, nullptr);
                    asked = d->objectName() == "DlgID_10000";
                    if (closeBox)
                        d->close();
                    else
                        QTest::keyClick(d, Qt::Key_Escape);
                },
                [&] { c.Command(*this); }, 5000);
            EXPECT_TRUE(asked);
            EXPECT_TRUE(files.Requests.empty()) << "the command went on to its file dialog";
            EXPECT_TRUE(Window->isVisible());
            EXPECT_EQ(CurrentFileName, file);
            ExpectSame(before, Seen());
        }
}

// A project file that is gone, chosen from the recent files or dropped on the window, is said by name (the
// recent entry taken off the list and its menu) and leaves the open project as it was, unasked.
TEST_F(LeftAsTheEngineerLeftIt, AProjectFileThatIsGoneIsSaidByName)
{
    struct TCase {
        const char* Name;
        int Message;
        std::function<void(LeftAsTheEngineerLeftIt&, const std::string&)> Command;
    };
    const TCase cases[] = {
        {"a recent file", mtxRecentFileGone,
         [](LeftAsTheEngineerLeftIt& t, const std::string& File) { t.Window->OpenRecentFile(File); }},
        {"a dropped file", mtxDroppedFileGone,
         [](LeftAsTheEngineerLeftIt& t, const std::string& File) { t.Window->OpenFileByName(File); }},
    };
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    DeleteLastBar();
    const std::string gone = Dir.File("moved-away.hqx");
    int asked = 0;
    SetSaveChangesDialog([&asked] {
        ++asked;
        return static_cast<int>(mrRetry);
    });
    const auto inMenu = [this, &gone] {
        for (const QAction* a : Window->findChildren<QAction*>())
            if (a->text().toStdString() == gone)
                return true;
        return false;
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        RecentFiles.insert(RecentFiles.begin(), gone);
        Window->RebuildRecentFileMenu();
        ASSERT_TRUE(inMenu());
        const TSeen before = Seen();
        Messages.Clear();
        c.Command(*this, gone);
        ASSERT_TRUE(Messages.WasShown(c.Message));
        EXPECT_NE(Messages.Shown.back().Text.find("\"" + gone + "\""), std::string::npos) << Messages.Shown.back().Text;
        EXPECT_EQ(asked, 0) << "no question to save for a file that is not there";
        ExpectSame(before, Seen());
        if (c.Message == mtxRecentFileGone) {
            EXPECT_EQ(std::count(RecentFiles.begin(), RecentFiles.end(), gone), 0);
            EXPECT_FALSE(inMenu());
        }
        std::erase(RecentFiles, gone);
    }
}

// A project of three structures, each analysed and with an undo step of its own that keeps results: the
// first and the third checked by F3 after F9 (the step gives back the results without the checks), the
// second with a buckling length set after F9 (the step keeps the results, which belong to both sides), the
// third's moments zoomed in. Every cancelled dialog over the project (the open dialog, with each structure
// live in turn, and the question to save of New, Open, Import, a recent and a dropped file, answered
// "back"; Import's dialog; a dropped file that cannot be read) leaves each structure as it was: its
// ledger, results and checks, shown series and moment, zoom (the failed read shows the project read back
// fitted anew) and undo step, whose Undo and Redo then give what they gave before the dialog.
TEST_F(LeftAsTheEngineerLeftIt, EveryCancelLeavesEachStructureWithItsResultsZoomAndUndoStep)
{
    constexpr int kBack = mrRetry;
    TGeometryCollection& project = GetGeometryCollection();
    const auto choose = [this](int32_t Structure) {
        QComboBox* list = Window->StructureList();
        list->setCurrentIndex(Structure - 1);
        emit list->activated(Structure - 1);
        QApplication::processEvents();
        ASSERT_EQ(GetGeometryCollection().ActiveIndex(), Structure);
    };
    const TLoadGroupUserInput newProject = TakeLoadGroupUserInput();
    // What the engineer finds of the live structure: its model with its results and checks; with Shown,
    // the series and moment shown, the zoom and what Ctrl+Z offers.
    const auto ledger = [this, &newProject](bool Shown = true) {
        QApplication::processEvents();
        std::ostringstream os;
        ledger::PrintStructureLedger(os, newProject);
        if (!Shown)
            return os.str();
        const TSeen s = Seen();
        os << "series \"" << s.Series << "\" kind " << s.ResultKind << " moment " << ledger::Num(s.FirstMoment)
           << "\nzoom " << s.Scale << " at " << s.Origin.X << "," << s.Origin.Y << "\nundo "
           << (s.UndoEnabled ? "enabled" : "grey") << " \"" << s.UndoCaption.toStdString() << "\"\n";
        return os.str();
    };
    // F9 and F3 ask to save the changed project first: not saved.
    SetSaveChangesDialog([] { return static_cast<int>(mrNo); });
    const auto analyse = [this] {
        const std::vector<std::string> dialogs = ConfirmEveryDialog([this] { Window->MenuClick("ID_13301"); });
        std::string seen;
        for (const std::string& d : dialogs)
            seen += d + " ";
        ASSERT_TRUE(ResultsAvailable) << seen;
    };
    const auto check = [this] {
        Window->MenuClick("ID_13310");
        ASSERT_TRUE(MemberChecksDone);
    };
    // The buckling length about y of the first beam, 4.2 m, in the buckling-length dialog.
    const auto bucklingLength = [this] {
        constexpr int32_t kBeam = 4;
        for (int32_t b = 1; b <= BarCount; ++b)
            BarTable[b]->Selected[0] = b == kBeam;
        SelectedBarCounts[0] = 1;
        QAction* lengths = Window->findChild<QAction*>("KnikKiplengtes1");
        ASSERT_NE(lengths, nullptr);
        WithModalDialog(
            [](QWidget* d) {
                ASSERT_NE(d, nullptr);
                d->findChild<QRadioButton*>("KnikYRadio1")->click();
                d->findChild<QLineEdit*>("KnikYEdit")->setText("420"); // cm
                QTest::mouseClick(d->findChild<QPushButton*>("Button2"), Qt::LeftButton);
            },
            [lengths] { lengths->trigger(); }, 3000);
        QApplication::processEvents();
        ASSERT_NEAR(BarTable[kBeam]->BucklingLengthY, 4.2, 1e-12);
        ASSERT_TRUE(ResultsAvailable);
    };

    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    project.CopyStructure(1, 2, "Portal 2");
    project.CopyStructure(1, 3, "Portal 3");
    Window->FillStructureList();
    ASSERT_EQ(project.Count(), 3);
    // Per structure: the ledger before its step's command, after it, and all the engineer sees when
    // everything is done.
    std::map<int32_t, std::string> beforeStep, stepped, done;
    choose(1);
    analyse();
    beforeStep[1] = ledger(false);
    check();
    choose(2);
    analyse();
    beforeStep[2] = ledger(false);
    bucklingLength();
    choose(3);
    analyse();
    beforeStep[3] = ledger(false);
    check();
    ShowMomentsZoomed();
    if (HasFatalFailure())
        return;
    // Each step taken back and given again, after the other structures had their runs.
    for (int32_t s = 1; s <= 3; ++s) {
        SCOPED_TRACE("structure " + std::to_string(s));
        choose(s);
        stepped[s] = ledger(false);
        EXPECT_NE(stepped[s], beforeStep[s]) << "a step to take back";
        Window->MenuClick("ID_13001");
        EXPECT_EQ(ledger(false), beforeStep[s]) << "Undo";
        Window->MenuClick("ID_13001");
        EXPECT_EQ(ledger(false), stepped[s]) << "Redo";
        done[s] = ledger();
    }
    if (HasFailure())
        return;

    struct TCase {
        const char* Name;
        int32_t Live;
        int Answer; // of the question to save
        std::function<void(LeftAsTheEngineerLeftIt&)> Command;
        bool ZoomKept = true;
    };
    const auto withoutZoom = [](std::string Ledger) {
        const size_t at = Ledger.find("\nzoom ");
        if (at != std::string::npos)
            Ledger.erase(at + 1, Ledger.find('\n', at + 1) - at);
        return Ledger;
    };
    const auto openCancelled = [](LeftAsTheEngineerLeftIt& t) { t.OpenAndCancel([] {}); };
    const std::string unreadable = Dir.File("unreadable.hqx");
    {
        std::ofstream bad(unreadable, std::ios::binary);
        bad << "not a project";
    }
    const TCase cases[] = {
        {"the open dialog cancelled, the first structure live", 1, mrNo, openCancelled},
        {"the open dialog cancelled, the second structure live", 2, mrNo, openCancelled},
        {"the open dialog cancelled, the third structure live", 3, mrNo, openCancelled},
        {"New, back", 2, kBack, [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12901"); }},
        {"Open, back", 2, kBack, [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12902"); }},
        {"Import, back", 2, kBack, [](LeftAsTheEngineerLeftIt& t) { t.Window->MenuClick("ID_12908"); }},
        {"Import, its dialog cancelled", 2, mrNo,
         [](LeftAsTheEngineerLeftIt& t) {
             TScriptedFileDialogs files;
             files.Cancel();
             t.Window->MenuClick("ID_12908");
         }},
        {"a recent file, back", 2, kBack,
         [](LeftAsTheEngineerLeftIt& t) {
             t.Window->OpenRecentFile(std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx");
         }},
        {"a dropped file, back", 2, kBack,
         [](LeftAsTheEngineerLeftIt& t) {
             t.Window->OpenFileByName(std::string(VELTRIK_DATA) + "/examples/three-storey-frame.hqx");
         }},
        {"a dropped file that cannot be read", 3, mrNo,
         [&unreadable](LeftAsTheEngineerLeftIt& t) { t.Window->OpenFileByName(unreadable); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        choose(c.Live);
        const bool changed = ModelChanged;
        const int answer = c.Answer;
        SetSaveChangesDialog([answer] { return answer; });
        TScriptedFileDialogs unexpected; // a file dialog the case does not script answers Cancel
        unexpected.Cancel();
        Messages.Shown.clear();
        c.Command(*this);
        SetSaveChangesDialog({});
        EXPECT_EQ(project.Count(), 3);
        EXPECT_EQ(project.ActiveIndex(), c.Live) << "the structure live";
        EXPECT_EQ(ModelChanged, changed);
        const auto seen = [&](const std::string& Ledger) { return c.ZoomKept ? Ledger : withoutZoom(Ledger); };
        EXPECT_EQ(seen(ledger()), seen(done[c.Live])) << "the live structure as the dialog found it";
        for (int32_t s = 1; s <= 3; ++s) {
            SCOPED_TRACE("structure " + std::to_string(s));
            choose(s);
            EXPECT_EQ(seen(ledger()), seen(done[s]));
            // Its undo step takes back what it took before the dialog, and Redo gives it again.
            const QString caption = Undo()->text();
            Window->MenuClick("ID_13001");
            EXPECT_EQ(ledger(false), beforeStep[s]) << "Undo";
            Window->MenuClick("ID_13001");
            EXPECT_EQ(ledger(false), stepped[s]) << "Redo";
            EXPECT_EQ(Undo()->text().toStdString(), caption.toStdString());
            done[s] = ledger(); // what the next case finds
        }
        if (HasFailure())
            return; // each case starts from the state the one before left
    }
}

// A message layer that looks at the main window as each message shows, then records it.
class TLookingMessageUi : public TRecordingMessageUi {
public:
    std::function<void()> Look;
    int Show(const TMessageRequest& Request) override
    {
        if (Look)
            Look();
        return TRecordingMessageUi::Show(Request);
    }
};

// Every kind of file that is no project, opened by File > Open and dropped on the window, in French and in
// Dutch: the message says the true reason in the chosen language (random bytes and a text file are no
// project, not a newer version or a short file; garbage in a project file is damage at a byte, not a file
// cut short; a folder is a folder, not a file that is missing), and while the message shows, as after it,
// the window shows the project that was open with its step, series, drawing and zoom.
TEST_F(LeftAsTheEngineerLeftIt, ARefusedFileSaysWhyInTheChosenLanguageOverTheProjectAsItWasShown)
{
    namespace fs = std::filesystem;
    const auto write = [this](const std::string& Name, const std::string& Bytes) {
        const std::string path = Dir.File(Name);
        std::ofstream(path, std::ios::binary) << Bytes;
        return path;
    };
    std::mt19937 random(7);
    const auto noise = [&random](size_t Count) {
        std::string bytes(Count, '\0');
        for (char& b : bytes)
            b = static_cast<char>(random() & 0xFF);
        return bytes;
    };
    // Random bytes whose first four read as a "version" no layout has had: 1635761302.
    std::string randomBytes = noise(4096);
    const int32_t noVersion = 1635761302;
    std::memcpy(randomBytes.data(), &noVersion, sizeof noVersion);
    std::string notes;
    for (int line = 0; line < 20; ++line)
        notes += "Portal frame, span 6 m: notes for the client, line " + std::to_string(line) + "\r\n";
    // The container's head (version, structures, active) and the model block's head kept, the rest noise.
    const std::string example = std::string(VELTRIK_DATA) + "/examples/portal.hqx";
    std::string damaged;
    {
        std::ifstream in(example, std::ios::binary);
        damaged.assign(std::istreambuf_iterator<char>(in), {});
    }
    constexpr size_t kHeads = 12 + 256 + 2;
    ASSERT_GT(damaged.size(), kHeads);
    const std::string tail = noise(damaged.size() - kHeads);
    damaged.replace(kHeads, tail.size(), tail);
    const std::string folder = Dir.File("x.hqx");
    fs::create_directory(folder);

    enum class TReason { NoProject, Damaged, Folder };
    struct TFile {
        const char* Name;
        std::string Path;
        TReason Reason;
    };
    const TFile files[] = {
        {"random bytes", write("random.hqx", randomBytes), TReason::NoProject},
        {"a text file", write("notes.hqx", notes), TReason::NoProject},
        {"a text file shorter than a project's head", write("short.hqx", "hi\n"), TReason::NoProject},
        {"an empty file", write("empty.hqx", ""), TReason::NoProject},
        {"garbage in a project file", write("damaged.hqx", damaged), TReason::Damaged},
        {"a folder named x.hqx", folder, TReason::Folder},
    };
    // What the message must begin with, in the language now chosen (a damaged file's byte is left open).
    const auto reason = [](const TFile& f) {
        switch (f.Reason) {
        case TReason::NoProject:
            return std::vector<std::string>{MessageText(mtxNoProjectFile, {f.Path})};
        case TReason::Folder:
            return std::vector<std::string>{MessageText(mtxOpenedIsAFolder, {f.Path})};
        case TReason::Damaged:
            break;
        }
        // Damage at a byte, or (where the data read run past the end of the file) damaged or cut short.
        std::vector<std::string> starts{ReaderText(rtCutShort, {f.Path})};
        for (int n : {mtxProjectCountBeyondFile, mtxProjectDataMakeNoSense}) {
            const std::string text = MessageText(n, {f.Path, "\x01"});
            starts.push_back(text.substr(0, text.find('\x01')));
        }
        return starts;
    };
    struct TPath {
        const char* Name;
        std::function<void(LeftAsTheEngineerLeftIt&, const std::string&)> Open;
    };
    const TPath paths[] = {
        {"File > Open",
         [](LeftAsTheEngineerLeftIt& t, const std::string& File) {
             TScriptedFileDialogs dialogs;
             dialogs.Choose(File);
             t.Window->MenuClick("ID_12902");
         }},
        {"dropped on the window",
         [](LeftAsTheEngineerLeftIt& t, const std::string& File) { t.Window->OpenFileByName(File); }},
    };

    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    ShowMomentsZoomed();
    if (HasFatalFailure())
        return;
    const int language = CurrentLanguage;
    SetSaveChangesDialog([] { return static_cast<int>(mrNo); });
    for (int chosen : {static_cast<int>(lngFrench), static_cast<int>(lngDutch)}) {
        Window->taalkeuze1Click(chosen);
        const TSeen before = Seen();
        for (const TPath& path : paths) {
            for (const TFile& f : files) {
                SCOPED_TRACE(std::string(chosen == lngFrench ? "French, " : "Dutch, ") + path.Name + ", " + f.Name);
                CurrentLanguage = chosen;
                const std::vector<std::string> starts = reason(f);
                CurrentLanguage = lngEnglish;
                const std::vector<std::string> english = reason(f);
                CurrentLanguage = chosen;
                TLookingMessageUi ui;
                int looks = 0;
                ui.Look = [&] {
                    ++looks;
                    EXPECT_EQ(BarCount, before.Bars) << "while the message shows";
                    ExpectSame(before, Seen());
                };
                path.Open(*this, f.Path);
                ASSERT_EQ(ui.Shown.size(), 1u);
                const std::string& said = ui.Shown[0].Text;
                bool named = false;
                for (const std::string& start : starts)
                    named = named || said.rfind(start, 0) == 0;
                EXPECT_TRUE(named) << said;
                for (const std::string& start : english)
                    EXPECT_EQ(said.find(start), std::string::npos) << "English in another language: " << said;
                for (const char* fixed : {"Read beyond end", "newer version", "not found", "File access denied"})
                    EXPECT_EQ(said.find(fixed), std::string::npos) << said;
                EXPECT_EQ(looks, 1);
                ExpectSame(before, Seen());
                if (HasFailure())
                    return;
            }
        }
    }
    Window->taalkeuze1Click(language);
}

// The other messages and titles that spoke English or gave another reason, in French and in Dutch, each
// giving its true reason in the chosen language: F9 on a structure without bars says there is nothing to analyse (not that it has
// too many freedoms); the grid dialog gives its least step in the unit it shows its steps in (0.09 cm, not
// 0.0009 m); the question before combinations are read from a file says how many it replaces; the steel
// settings window is named by what it holds, its column by the default grade's label.
TEST_F(LeftAsTheEngineerLeftIt, EveryOtherMessageSaysItsReasonInTheChosenLanguage)
{
    struct TCase {
        const char* Name;
        // What the window said (a message or a title), after arriving where the engineer was.
        std::function<std::string(LeftAsTheEngineerLeftIt&, TRecordingMessageUi&)> Said;
        // What it must say in the language now chosen.
        std::function<std::string()> Expected;
    };
    const auto shownText = [](const TRecordingMessageUi& Ui, int Number) {
        for (const TMessageRequest& r : Ui.Shown)
            if (r.Number == Number)
                return r.Text;
        return std::string("(no message ") + std::to_string(Number) + ")";
    };
    const TCase cases[] = {
        {"an empty structure at F9",
         [&](LeftAsTheEngineerLeftIt& t, TRecordingMessageUi& Ui) {
             t.Window->MenuClick("ID_12901");
             QApplication::processEvents();
             EXPECT_EQ(BarCount, 0);
             ModelChanged = false;
             WithModalDialog(
                 [](QWidget* d) {
                     if (auto* ok = d ? d->findChild<QPushButton*>("Button1") : nullptr)
                         QTest::mouseClick(ok, Qt::LeftButton);
                 },
                 [&t] { t.Window->MenuClick("ID_13301"); }, 5000);
             EXPECT_FALSE(Ui.WasShown(5006)) << "not the want of supports";
             return shownText(Ui, mtxNothingToAnalyse);
         },
         [] { return MessageText(mtxNothingToAnalyse); }},
        {"the grid's least step in centimetres",
         [&](LeftAsTheEngineerLeftIt&, TRecordingMessageUi& Ui) {
             const TUnitEntry kept = UnitTable[1];
             UnitTable[1].Choice = 2; // cm
             UnitTable[1].Decimals = 1;
             LoadUnitLabels();
             {
                 TDlgID_198 d;
                 d.show();
                 auto* step = qobject_cast<QLineEdit*>(d.DialogItem(8));
                 step->setText("0.05");
                 QTest::mouseClick(qobject_cast<QPushButton*>(d.DialogItem(1)), Qt::LeftButton);
                 EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
             }
             UnitTable[1] = kept;
             LoadUnitLabels();
             return shownText(Ui, mtxGridStepTooSmall);
         },
         [] { return MessageText(mtxGridStepTooSmall, {"0.09 cm"}); }},
        {"the question before combinations are read",
         [&](LeftAsTheEngineerLeftIt& t, TRecordingMessageUi& Ui) {
             t.OpenExampleCopy("portal.hqx");
             EXPECT_GT(CurrentCombinaties->Count(), 1);
             TCombinatiesForm window(t.Window.get());
             Ui.Answer(mrNo);
             window.InlezenCombinatiesExecute();
             return shownText(Ui, mtxReadCombinationsReplacesSome);
         },
         [] { return MessageText(mtxReadCombinationsReplacesSome, {std::to_string(CurrentCombinaties->Count())}); }},
        {"the steel settings window's title",
         [](LeftAsTheEngineerLeftIt&, TRecordingMessageUi&) { return TDlgID_5000().windowTitle().toStdString(); },
         [] { return MessageText(mtxSteelGradesTitle); }},
        {"the steel settings window's default grade column",
         [](LeftAsTheEngineerLeftIt&, TRecordingMessageUi&) {
             TDlgID_5000 d;
             std::string label;
             d.GetATItem(42, label);
             return label;
         },
         [] {
             std::string label = GetLanguageText(5000, 0, CurrentLanguage);
             label.replace(label.find("@10041"), 6, UnitTable[10041 - kFirstQuantityCode].Label);
             return label;
         }},
    };
    const int language = CurrentLanguage;
    SetSaveChangesDialog([] { return static_cast<int>(mrNo); });
    for (int chosen : {static_cast<int>(lngFrench), static_cast<int>(lngDutch)}) {
        for (const TCase& c : cases) {
            SCOPED_TRACE(std::string(chosen == lngFrench ? "French, " : "Dutch, ") + c.Name);
            CurrentLanguage = lngEnglish;
            const std::string english = c.Expected();
            CurrentLanguage = chosen;
            TRecordingMessageUi ui;
            const std::string said = c.Said(*this, ui);
            EXPECT_EQ(said, c.Expected());
            EXPECT_NE(said, english) << "English in another language";
        }
    }
    CurrentLanguage = language;
}

// Zoomed in with the wheel in the geometry, the loads or the results step, saved with Ctrl+S and opened again
// (by File > Open and from the recent list). The project opens in the geometry step; each step shows the part
// of the structure it showed when the project was saved: the step zoomed in shows the zoom the engineer left,
// the others that part in their own room. Before the save, a step left and taken again shows the zoom it had.
TEST_F(LeftAsTheEngineerLeftIt, ASavedProjectOpensAtTheZoomItWasLeftAt)
{
    const std::string file = Dir.File("portal.hqx");
    struct TShown {
        double Scale = 0; // metres per pixel
        QPoint Corner;    // where the top of the left column shows
    };
    const auto show = [this](int Step) {
        Window->StradStaticTextClick(Step);
        if (Step == 4)
            Window->Button("ButtonRes09")->click();
        QApplication::processEvents();
        return TShown{ViewScale(1, ViewProjectionType(1)), PixelInFirstView(NodeTable[2]->X, NodeTable[2]->Y)};
    };
    const auto expectShows = [](const TShown& Now, const TShown& Left, const std::string& What) {
        EXPECT_NEAR(Now.Scale, Left.Scale, Left.Scale * 0.005) << What;
        EXPECT_LE((Now.Corner - Left.Corner).manhattanLength(), 2)
            << What << ": at " << Now.Corner.x() << "," << Now.Corner.y() << ", left at " << Left.Corner.x() << ","
            << Left.Corner.y();
    };
    const int steps[] = {1, 2, 4};
    for (const int step : steps)
        for (const bool recent : {false, true}) {
            SCOPED_TRACE("zoomed in step " + std::to_string(step) + (recent ? ", the recent list" : ", File > Open"));
            OpenExampleCopy("portal.hqx");
            QApplication::processEvents();
            const double fitted = show(step).Scale;
            WheelZoomIn(2);
            const TShown zoomed{ViewScale(1, ViewProjectionType(1)), PixelInFirstView(NodeTable[2]->X, NodeTable[2]->Y)};
            ASSERT_LT(zoomed.Scale, fitted * 0.9) << "the wheel did not zoom";
            std::map<int, TShown> before;
            for (const int other : steps)
                before[other] = show(other);
            expectShows(show(step), zoomed, "the step taken again");
            Window->MenuClick("ID_12905");
            ASSERT_FALSE(ModelChanged);
            if (recent) {
                New();
                Window->OpenRecentFile(file);
            } else {
                Open(file);
            }
            QApplication::processEvents();
            ASSERT_EQ(CurrentFileName, file);
            ASSERT_EQ(Window->GetCurrentStep(), 1) << "the project opens in the geometry step";
            for (const int other : steps)
                expectShows(show(other), other == step ? zoomed : before[other], "step " + std::to_string(other));
            Shot(QString("reopened-step%1-%2").arg(step).arg(recent ? "recent" : "open"));
        }
}

// A zoom or a move of the view is kept in the file: it enables File > Save (without making the project
// count as changed, so nothing asks to save it), Ctrl+S writes it, and the project opens again at it.
TEST_F(LeftAsTheEngineerLeftIt, AZoomEnablesSaveAndCtrlSKeepsIt)
{
    const std::string file = Dir.File("portal.hqx");
    QAction* save = Window->findChild<QAction*>("ID_12905");
    ASSERT_NE(save, nullptr);
    struct TCase {
        const char* Name;
        std::function<void(LeftAsTheEngineerLeftIt&)> Zoom;
    };
    const TCase cases[] = {
        {"the wheel", [](LeftAsTheEngineerLeftIt& t) { t.WheelZoomIn(2); }},
        {"Page Up", [](LeftAsTheEngineerLeftIt& t) { QTest::keyClick(t.View(), Qt::Key_PageUp); }},
        {"an arrow key", [](LeftAsTheEngineerLeftIt& t) { QTest::keyClick(t.View(), Qt::Key_Left); }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        OpenExampleCopy("portal.hqx");
        QApplication::processEvents();
        ASSERT_FALSE(save->isEnabled());
        View()->setFocus();
        const int p = ViewProjectionType(1);
        const double scale = ViewScale(1, p);
        const TPoint origin = ViewOrigin(1, p);
        c.Zoom(*this);
        QApplication::processEvents();
        const double zoomed = ViewScale(1, p);
        const TPoint moved = ViewOrigin(1, p);
        ASSERT_TRUE(zoomed != scale || moved.X != origin.X || moved.Y != origin.Y) << "the view did not change";
        EXPECT_TRUE(save->isEnabled());
        EXPECT_FALSE(ModelChanged) << "a zoom is no work to ask about";
        const std::string before = test::ReadAll(file);
        QTest::keyClick(Window.get(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_NE(test::ReadAll(file), before) << "Ctrl+S wrote nothing";
        EXPECT_FALSE(save->isEnabled());
        Open(file);
        QApplication::processEvents();
        EXPECT_NEAR(ViewScale(1, p), zoomed, zoomed * 0.005);
        EXPECT_FALSE(save->isEnabled());
    }
}

// The general settings changed with two structures in the project: in force in the other structure
// after a switch, and again in the first after a switch back.
TEST_F(LeftAsTheEngineerLeftIt, TheGeneralSettingsAreInForceInEveryStructure)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    Window->Button("ToolButton31")->click(); // a second structure
    QApplication::processEvents();
    TGeometryCollection& project = GetGeometryCollection();
    ASSERT_EQ(project.Count(), 2);
    ASSERT_TRUE(Instellingen);
    // The settings of the dialog that each structure keeps a copy of.
    struct TGeneral {
        int SaveResults, SnapToObjects, SnapDistance, DragEnabled, BarsOnlyBetweenNodes, ShowNodes, BuildingType;
    };
    const auto general = [] {
        const TInstellingen& i = *Instellingen;
        return TGeneral{i.SaveResults, i.SnapToObjects, i.SnapDistance, i.DragEnabled, i.BarsOnlyBetweenNodes,
                        i.ShowNodes, i.BuildingType};
    };
    const TGeneral before = general();
    WithModalDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            for (const char* box : {"CheckBox1", "CheckBox3", "CheckBox8", "CheckBox2", "CheckBox10"}) {
                auto* b = d->findChild<QCheckBox*>(box);
                b->setChecked(!b->isChecked());
            }
            auto* snap = d->findChild<QLineEdit*>("Edit1");
            snap->setText("17");
            auto* type = d->findChild<QComboBox*>("ComboBox1");
            type->setCurrentIndex(type->currentIndex() == 2 ? 1 : 2);
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [this] { Window->MenuClick("Globaleinstellingen1"); }, 5000);
    const TGeneral chosen = general();
    ASSERT_NE(chosen.SaveResults, before.SaveResults);
    ASSERT_EQ(chosen.SnapDistance, 17);
    ASSERT_NE(chosen.BuildingType, before.BuildingType);
    QComboBox* structures = Window->StructureList();
    for (const int index : {0, 1, 0}) {
        SCOPED_TRACE(index + 1);
        structures->setCurrentIndex(index);
        emit structures->activated(index);
        QApplication::processEvents();
        ASSERT_EQ(project.ActiveIndex(), index + 1);
        const TGeneral now = general();
        EXPECT_EQ(now.SaveResults, chosen.SaveResults) << "save results with the model";
        EXPECT_EQ(now.SnapToObjects, chosen.SnapToObjects) << "snapping";
        EXPECT_EQ(now.SnapDistance, 17);
        EXPECT_EQ(now.DragEnabled, chosen.DragEnabled) << "dragging";
        EXPECT_EQ(now.BarsOnlyBetweenNodes, chosen.BarsOnlyBetweenNodes);
        EXPECT_EQ(now.ShowNodes, chosen.ShowNodes);
        EXPECT_EQ(now.BuildingType, chosen.BuildingType) << "the building type";
    }
}

// "Tile Horizontal" puts the structure windows one above the other over the area's width, "Tile
// Vertical" side by side over its height; each covers its share of the area and none overlaps another.
TEST_F(LeftAsTheEngineerLeftIt, EachTileCommandTilesAsItSays)
{
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    for (int k = 0; k < 2; ++k)
        Window->Button("ToolButton31")->click();
    QApplication::processEvents();
    auto* area = Window->findChild<QMdiArea*>("MdiArea");
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->subWindowList().size(), 3);
    const QSize size = area->viewport()->size();
    for (const bool horizontal : {true, false}) {
        SCOPED_TRACE(horizontal ? "Tile Horizontal" : "Tile Vertical");
        Window->MenuClick(horizontal ? "ID_13412" : "ID_13413");
        QApplication::processEvents();
        Shot(horizontal ? "tile-horizontal" : "tile-vertical");
        int covered = 0;
        for (QMdiSubWindow* w : area->subWindowList()) {
            const QRect r = w->geometry();
            EXPECT_FALSE(w->isMaximized());
            if (horizontal) {
                EXPECT_EQ(r.left(), 0);
                EXPECT_EQ(r.width(), size.width());
                covered += r.height();
            } else {
                EXPECT_EQ(r.top(), 0);
                EXPECT_EQ(r.height(), size.height());
                covered += r.width();
            }
            for (QMdiSubWindow* other : area->subWindowList())
                if (other != w)
                    EXPECT_FALSE(r.intersects(other->geometry()));
        }
        EXPECT_EQ(covered, horizontal ? size.height() : size.width());
    }
}

// The structure windows open normal, as the default layout has them. Opening a project leaves a single normal
// window where the engineer put it. "Cascade" puts a single normal window at the area's top left, and several
// one below and right of the other; each stays normal, inside the area, of a size to work in (at least three
// quarters of the area), the active one in front.
TEST_F(LeftAsTheEngineerLeftIt, CascadeArrangesNormalWindows)
{
    auto* area = Window->findChild<QMdiArea*>("MdiArea");
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->subWindowList().size(), 1);
    QMdiSubWindow* first = area->subWindowList().first();
    EXPECT_FALSE(first->isMaximized()) << "the default layout opens the structure windows normal";
    EXPECT_TRUE(area->viewport()->rect().contains(first->geometry()));
    const QRect placed(40, 30, 600, 420);
    first->setGeometry(placed);
    OpenExampleCopy("portal.hqx");
    QApplication::processEvents();
    ASSERT_EQ(area->subWindowList().size(), 1);
    EXPECT_FALSE(first->isMaximized());
    EXPECT_EQ(first->geometry(), placed) << "opening a project left the window where the engineer put it";

    const QSize size = area->viewport()->size();
    const auto expectCascaded = [&] {
        QPoint last(-1, -1);
        for (QMdiSubWindow* w : area->subWindowList(QMdiArea::StackingOrder)) {
            const QRect r = w->geometry();
            EXPECT_FALSE(w->isMaximized());
            EXPECT_FALSE(w->isMinimized());
            EXPECT_GE(r.width(), size.width() * 3 / 4);
            EXPECT_GE(r.height(), size.height() * 3 / 4);
            EXPECT_GE(r.left(), 0);
            EXPECT_GE(r.top(), 0);
            // One below and right of the one before, in the order they lie on each other.
            EXPECT_GT(r.left(), last.x());
            EXPECT_GT(r.top(), last.y());
            last = r.topLeft();
        }
        EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).last(), area->currentSubWindow())
            << "the active window in front";
    };
    {
        SCOPED_TRACE("one window");
        Window->MenuClick("ID_13411");
        QApplication::processEvents();
        EXPECT_EQ(first->geometry().topLeft(), QPoint(0, 0));
        expectCascaded();
    }
    for (int k = 0; k < 2; ++k)
        Window->Button("ToolButton31")->click();
    QApplication::processEvents();
    ASSERT_EQ(area->subWindowList().size(), 3);
    {
        SCOPED_TRACE("three windows");
        Window->MenuClick("ID_13411");
        QApplication::processEvents();
        Shot("cascade");
        expectCascaded();
    }
}

} // namespace
} // namespace veltrik
