// The connection windows as the user meets them: the choice dialog shrinking to its texts, the
// combination dialog's layouts for tube and moment-free joints, the link window holding its elements and
// refusing to close while the outside program runs, and the verification window's tabs.

#include <gtest/gtest.h>

#include <cctype>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "connections/ConnectionLinkFixtures.h"
#include "connections/forms/TCombinaisonPourQuenbolForm.h"
#include "connections/forms/TConnectionLibraryForm.h"
#include "connections/forms/TMultiChoosesForm.h"
#include "connections/forms/TNodeVerificationForm.h"
#include "connections/forms/TQuenbolLinkForm.h"
#include "connections/library/TJointLibrary.h"
#include "connections/model/TNoeud.h"
#include "base/DrawingDevice.h"
#include "base/TPreviewDocument.h"
#include "base/TPrintPreviewBox.h"
#include "files/ReportSettings.h"
#include "mainwindow/ReportPage.h"
#include "platform/HelpViewer.h"
#include "platform/Metafile.h"
#include "views/ProgramWindows.h"
#include "platform/Messages.h"
#include "model/UndoSnapshot.h"
#include "platform/forms/QtMetafile.h"

namespace veltrik::test {
namespace {

TEST(MultiChoosesForm, TwoChoicesShowTwoRowsAndTheFirstIsChosen)
{
    TMultiChoosesForm form;
    form.SetChoice(1, "Update the entry");
    form.SetChoice(2, "A new entry");
    form.ArrangeChoices();
    EXPECT_EQ(form.height(), 313 - 132);
    EXPECT_FALSE(form.RadioButton[0]->isHidden());
    EXPECT_TRUE(form.RadioButton[2]->isHidden());
    EXPECT_EQ(form.Button1->y(), 248 - 132);
    EXPECT_EQ(form.Choice(), 1);
    form.RadioButton[1]->setChecked(true);
    EXPECT_EQ(form.Choice(), 2);
}

TEST(MultiChoosesForm, AGapStaysWhereAChoiceIsEmpty)
{
    TMultiChoosesForm form;
    form.SetChoice(1, "one");
    form.SetChoice(3, "three");
    form.ArrangeChoices();
    EXPECT_TRUE(form.StaticText[1]->isHidden());
    EXPECT_EQ(form.StaticText[2]->y(), 8 + 2 * 44);
    EXPECT_EQ(form.height(), 313 - (220 - 88));
}

class ConnectionWindows : public ConnectionLinkFixture {};

TEST_F(ConnectionWindows, TheCombinationDialogKeepsOnlyTheRowsThatApply)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.2", 1.2}, {"ULS 1.5", 1.5}});
    struct TCase {
        const char* Name;
        int32_t Type;
        bool Tubular;
        std::vector<int> Hidden;
        int TopRow; // the criterion shown first
    } cases[] = {
        {"moment joint", 22, false, {}, ccMaxM},
        {"moment-free joint", 25, false, {ccMaxM, ccMinM}, ccMaxN},
        {"tube joint", 101, true, {ccMaxM, ccMaxV, ccMinM, ccMinV}, ccMinN},
    };
    int groupHeight = 0; // of the case before, which shows more rows
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TCombinaisonPourQuenbolForm dialog;
        auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
        joint->SetNodeType(c.Type);
        joint->SetTubular(c.Tubular);
        dialog.AddJoint(*joint, 0);
        dialog.AddBars({k.Column, k.Beam});
        dialog.AddNode(k.Knee, 0);
        dialog.Activate();
        dialog.show();
        QApplication::processEvents();
        int top = -1;
        for (int r = 0; r < 6; ++r) {
            const bool hidden = std::find(c.Hidden.begin(), c.Hidden.end(), r) != c.Hidden.end();
            EXPECT_EQ(dialog.SpinEdit[r]->isHidden(), hidden) << r;
            if (!hidden && (top < 0 || dialog.SpinEdit[r]->y() < dialog.SpinEdit[top]->y()))
                top = r;
            // Every caption shows whole.
            for (const QLabel* caption : {dialog.LeftCaption[r], dialog.RightCaption[r]})
                if (!hidden)
                    EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->text().toStdString();
        }
        EXPECT_EQ(top, c.TopRow);
        if (groupHeight > 0)
            EXPECT_LT(dialog.GroupBox1->height(), groupHeight);
        groupHeight = dialog.GroupBox1->height();
        if (c.Tubular) {
            // Both normal-force rows on, without their boxes, the minimum first.
            EXPECT_TRUE(dialog.CBCritere[ccMaxN]->isHidden());
            EXPECT_TRUE(dialog.CBCritere[ccMaxN]->isChecked() && dialog.CBCritere[ccMinN]->isChecked());
        }
        // The title is not cut by the window's frame.
        EXPECT_GT(dialog.minimumWidth(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()));
        if (const QString folder = qEnvironmentVariable("VELTRIK_SCREENSHOT_DIR"); !folder.isEmpty())
            dialog.grab().save(QDir(folder).filePath(QString("combination-choice-%1.png").arg(c.Type)));
        EXPECT_EQ(dialog.CheckListBox1->count(), 2);
    }
}

TEST_F(ConnectionWindows, PercentagesOutOfRangeTurnRedAndAreNotApplied)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.2", 1.2}, {"ULS 1.5", 1.5}});
    TCombinaisonPourQuenbolForm dialog;
    auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
    dialog.AddJoint(*joint, 0);
    dialog.AddBars({k.Column, k.Beam});
    dialog.AddNode(k.Knee, 0);
    dialog.Activate();
    EXPECT_EQ(dialog.Panel1->text(), "1"); // 90 %: only ULS 1.5
    for (const char* typed : {"150", "abc"}) {
        dialog.SpinEdit[0]->setText(typed);
        emit dialog.SpinEdit[0]->textEdited(typed);
        EXPECT_TRUE(dialog.SpinEdit[0]->styleSheet().contains("red")) << typed;
    }
    // 45.6 becomes 46 and is applied; 0 % takes every combination with a force.
    for (QLineEdit* e : dialog.SpinEdit) {
        e->setText("0");
        emit e->textEdited("0");
    }
    EXPECT_EQ(dialog.Panel1->text(), "2");
    dialog.SpinEdit[0]->setText("45.6");
    emit dialog.SpinEdit[0]->textEdited("45.6");
    EXPECT_EQ(dialog.SpinEdit[0]->text(), "46");
    EXPECT_TRUE(dialog.SpinEdit[0]->styleSheet().isEmpty());
}

TEST_F(ConnectionWindows, TheLinkWindowStaysOpenWhileTheProgramRuns)
{
    const TKneeModel a = BuildKnee(0), b = BuildKnee(10);
    SetCombinations({{"ULS 1.5", 1.5}});
    TQuenbolLinkForm form;
    for (int32_t bar : {a.Column, a.Beam, b.Column, b.Beam})
        form.AddBar(bar);
    ASSERT_TRUE(form.BuildNodeGroups() && form.BuildElementList());
    form.show();
    QApplication::processEvents();
    EXPECT_FALSE(form.Button5->isEnabled());
    form.Link.Busy = true;
    form.close();
    form.reject();
    QApplication::processEvents();
    EXPECT_TRUE(form.isVisible());
    form.Link.Busy = false;
    form.close();
    EXPECT_FALSE(form.isVisible());
}

// The link command on a selection that gives no joint: its own message under the connections' caption,
// no window and no undo step.
TEST_F(ConnectionWindows, TheLinkCommandTellsWhenTheSelectedBarsHaveNoJoint)
{
    const int32_t lone = Bar(Node(20, 0), Node(23, 0), IPE300);
    SetCombinations({{"ULS 1.5", 1.5}});
    BarTable[lone]->Selected[0] = 1;
    const int32_t oldView = CurrentView, oldUndo = UndoActionCode;
    CurrentView = 1;
    UndoActionCode = 0;
    TRecordingMessageUi messages;
    ShowQuenbolLinkForm();
    EXPECT_TRUE(messages.WasShown(763));
    ASSERT_EQ(messages.Shown.size(), 1u);
    EXPECT_EQ(messages.Shown[0].Text, "The selected bars have no joints that can be connected.");
    EXPECT_EQ(messages.Shown[0].Caption, "Connections");
    EXPECT_EQ(UndoActionCode, 0);
    CurrentView = oldView;
    UndoActionCode = oldUndo;
}

TEST_F(ConnectionWindows, TheVerificationWindowOpensOnItsFirstTabWithBoxesSizedToTheTables)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.5", 1.5}});
    TNodeVerificationForm form;
    form.resize(740, 450);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.PageControl1->currentIndex(), 0);
    EXPECT_EQ(form.PageControl1->count(), 4);
    for (size_t t = 0; t < 4; ++t) {
        EXPECT_EQ(form.PaintBox[t]->width(), std::max(form.ScrollBox[t]->width() - 22, 450));
        EXPECT_EQ(form.PaintBox[t]->height(), 40); // no joints yet
    }
}

// The printed tables stand inside the report's page frame like every other printed page: each page
// carries the header, the footer and the version line, and no table text runs into them; the texts keep
// their point sizes on the page.
TEST_F(ConnectionWindows, ThePrintedVerificationTablesStandInsideTheReportsPageFrame)
{
    SetCombinations({{"ULS 1.5", 1.5}});
    for (int i = 0; i < 16; ++i) {
        const TKneeModel k = BuildKnee(10.0 * i);
        auto joint = KneeJoint(k.Knee, k.Column, k.Beam);
        joint->SetWithResults(true);
        AssignEntry("N" + std::to_string(i + 1), *joint, k.Knee, {k.Column, k.Beam});
    }
    UseAdvancedHeader = UseAdvancedFooter = true;
    AdvancedHeaderLines = {"Hall 7 header"};
    AdvancedFooterLines = {"Hall 7 footer"};
    StartDrawingDevice(); // as the program starts: no clip left by a painting
    ICanvas* const screen = DeviceCanvas;

    TNodeVerificationForm form;
    form.resize(740, 450);
    form.show();
    QApplication::processEvents();
    struct TText {
        std::string Text;
        double Y;
    };
    std::vector<std::vector<TText>> pages;
    SetPreviewWindowShow([&](TPreviewDocument& document) {
        // VELTRIK_PREVIEW_IMAGES names a folder for pictures of the pages, to look at them.
        const QString folder = qEnvironmentVariable("VELTRIK_PREVIEW_IMAGES");
        for (int32_t p = 0; p < document.PageCount() && !folder.isEmpty(); ++p) {
            QImage image(1240, 1754, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            StretchDrawMetafile(painter, *document.Pages[p], QRectF(0, 0, 1240, 1754));
            painter.end();
            image.save(QDir(folder).filePath(QString("verification-page%1.png").arg(p + 1)));
        }
        for (int32_t p = 0; p < document.PageCount(); ++p) {
            // The page takes font sizes in points at its own resolution: none is scaled up to the page.
            for (const TCanvasCall& call : document.Pages[p]->Calls)
                if (call.Kind == TCanvasCall::SetFontSize)
                    EXPECT_LE(call.Args[0], 14) << "page " << p + 1;
            pages.emplace_back();
            for (const TCanvasCall& call : document.Pages[p]->Calls)
                if (call.Kind == TCanvasCall::TextOut)
                    pages.back().push_back({call.Text, static_cast<double>(call.Args[1])});
        }
    });
    form.SpeedButton1Click();
    SetPreviewWindowShow(nullptr);
    ResetReportSettings();

    ASSERT_GE(pages.size(), 2u); // the rows run over a page break
    size_t rows = 0;
    for (size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE(p);
        const auto find = [&](const std::string& text) {
            for (const TText& t : pages[p])
                if (t.Text == text)
                    return t.Y;
            return -1.0;
        };
        const double header = find("Hall 7 header"), footer = find("Hall 7 footer");
        ASSERT_GE(header, 0);
        ASSERT_GT(footer, header);
        EXPECT_GT(find(ReportVersionLine()), footer);
        for (const TText& t : pages[p]) {
            if (t.Text.size() < 2 || t.Text[0] != 'N' || !std::isdigit(static_cast<unsigned char>(t.Text[1])))
                continue;
            ++rows;
            EXPECT_GT(t.Y, header) << t.Text;
            EXPECT_LT(t.Y, footer) << t.Text;
        }
    }
    EXPECT_EQ(rows, 16u);
    // The device layer is the screen's again.
    EXPECT_EQ(DeviceCanvas, screen);
    EXPECT_EQ(DeviceScale, 1.0);
    EXPECT_EQ(ReportPreviewBox, nullptr);
}

// F1 in each connection window opens the help its help button opens, wherever the focus is.
TEST_F(ConnectionWindows, HelpKeyOpensWhatTheHelpButtonOpens)
{
    const TKneeModel k = BuildKnee();
    SetCombinations({{"ULS 1.5", 1.5}});
    const int language = CurrentLanguage;
    CurrentLanguage = lngDutch;
    TJointLibrary library;
    TQuenbolLinkForm link;
    link.AddBar(k.Column);
    link.AddBar(k.Beam);
    ASSERT_TRUE(link.BuildNodeGroups() && link.BuildElementList());
    TConnectionLibraryForm libraryForm(library, {});
    TNodeVerificationForm verification;
    struct Window {
        QDialog* Form;
        QToolButton* HelpButton;
    };
    const Window windows[] = {{&link, link.SBHelp}, {&libraryForm, libraryForm.SBHelp}, {&verification, verification.SBHelp}};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.Form->objectName().toStdString());
        TRecordingHelpViewer viewer;
        w.HelpButton->click();
        ASSERT_EQ(viewer.Requests.size(), 1u);
        w.Form->show();
        w.Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w.Form));
        QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : w.Form;
        QTest::keyClick(focus, Qt::Key_F1);
        ASSERT_EQ(viewer.Requests.size(), 2u);
        EXPECT_EQ(viewer.Requests[1].File, viewer.Requests[0].File);
        EXPECT_EQ(viewer.Requests[1].Topic, viewer.Requests[0].Topic);
        w.Form->hide();
    }
    CurrentLanguage = language;
}

TEST_F(ConnectionWindows, WithoutResultsTheVerificationWindowDoesNotOpen)
{
    ShowNodeVerificationForm(); // the fixture's results hold no analysis: a message, and no window to wait for
    EXPECT_TRUE(Messages.WasShown(621));
}

} // namespace
} // namespace veltrik::test
