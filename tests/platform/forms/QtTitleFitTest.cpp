#include "platform/forms/QtTitleFit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/QtMessageUi.h"

namespace veltrik {
namespace {

// A dialog laid out for one short field is widened to its whole title when it shows and when it gets a
// longer title while it shows; a dialog of a fixed width keeps it; one already wide enough is left alone.
TEST(QtTitleFitTest, DialogsAreWidenedToTheirWholeTitle)
{
    InstallTitleFit();
    struct TCase {
        const char* Name;
        const char* Title;
        int FixedWidth; // 0: free
    };
    const TCase cases[] = {
        {"long title", "Calculation of buckling lengths...", 0},
        {"fixed width", "Calculation of buckling lengths...", 120},
        {"short title", "OK?", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        QDialog d;
        auto* layout = new QVBoxLayout(&d);
        layout->addWidget(new QLabel("x", &d));
        d.setWindowTitle(c.Title);
        if (c.FixedWidth)
            d.setFixedWidth(c.FixedWidth);
        const int before = d.sizeHint().width();
        d.show();
        QApplication::processEvents();
        if (c.FixedWidth) {
            EXPECT_EQ(d.width(), c.FixedWidth);
        } else {
            EXPECT_GE(d.width(), TitleWidth(d));
            EXPECT_GE(d.width(), before);
        }
        d.hide();
    }
    // A longer title while it shows ("Add dynamic history" in a language with longer words).
    QDialog d;
    d.setWindowTitle("Add");
    d.show();
    QApplication::processEvents();
    d.setWindowTitle("Ajouter une évolution dynamique dans le temps");
    QApplication::processEvents();
    EXPECT_GE(d.width(), TitleWidth(d));
    d.hide();
    RemoveTitleFit();
    // Without it a dialog is as wide as its fields ask.
    QDialog plain;
    plain.setWindowTitle("Calculation of buckling lengths...");
    plain.show();
    QApplication::processEvents();
    EXPECT_LT(plain.minimumWidth(), TitleWidth(plain));
}

// The program's message boxes size themselves to their text as they show: one whose title is longer than its
// text (the assistant's "Cancel the assistant?" under the assistant's name) shows its title whole all the
// same, whatever kind of box it is and whether it carries a check box; one whose text is the longer stays as
// its text asks.
TEST(QtTitleFitTest, MessageBoxesShowTheirWholeTitle)
{
    InstallTitleFit();
    struct TCase {
        const char* Name;
        TMsgDlgType Type;
        std::vector<TMsgDlgBtn> Buttons;
        const char* Caption;
        const char* Text;
        bool CheckBox;
    };
    const std::string longText(40, 'x');
    const TCase cases[] = {
        {"question", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo},
         "Assistant: two-post frame with cantilevers", "Cancel the assistant?", false},
        {"refusal", TMsgDlgType::mtError, {TMsgDlgBtn::mbOK}, "Calculation of buckling lengths of the structure",
         "Span: this is not a number.", false},
        {"information", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, "Toevoegen dynamisch verloop en opslaan",
         "Saved.", false},
        {"with check box", TMsgDlgType::mtWarning, {TMsgDlgBtn::mbOK}, "Analysis of the structure with all its loads",
         "Done.", true},
        {"text longer than its title", TMsgDlgType::mtInformation, {TMsgDlgBtn::mbOK}, "Note",
         "The bars of this structure are checked already; change the model or the code to check them again.", false},
    };
    TQtMessageUi ui;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        int width = 0, needed = 0, textWidth = 0;
        QTimer::singleShot(0, [&] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    width = box->width();
                    needed = TitleWidth(*box);
                    textWidth = box->fontMetrics().horizontalAdvance(box->text());
                    box->reject();
                }
        });
        TMessageRequest request;
        request.Type = c.Type;
        request.Buttons = c.Buttons;
        request.Caption = c.Caption;
        request.Text = c.Text;
        bool checked = false;
        if (c.CheckBox)
            ui.ShowWithCheckBox(request, "Do not show again", checked);
        else
            ui.Show(request);
        ASSERT_GT(width, 0) << "no box showed";
        EXPECT_GE(width, needed);
        EXPECT_GE(width, std::min(textWidth, 400));
    }
    RemoveTitleFit();
}

// The title bar shows the program's name after the window's own title: the width a title needs counts it.
TEST(QtTitleFitTest, TheTitleWidthCountsTheProgramsNameTheTitleBarAdds)
{
    QDialog d;
    d.setWindowTitle("Calculation of buckling lengths...");
    const int own = TitleWidth(d);
    const QString kept = QGuiApplication::applicationDisplayName();
    QGuiApplication::setApplicationDisplayName("Halbek");
    const int withName = TitleWidth(d);
    d.setWindowTitle("Calculation of buckling lengths... \u2014 Halbek");
    const int endingWithName = TitleWidth(d);
    QGuiApplication::setApplicationDisplayName(kept);
    QFont bold = d.font();
    bold.setBold(true);
    // Within the rounding of the advance of a whole text against its parts.
    EXPECT_NEAR(withName - own, QFontMetrics(bold).horizontalAdvance(QString::fromUtf8(" \u2014 Halbek")), 2);
    EXPECT_EQ(endingWithName, withName);
}

} // namespace
} // namespace veltrik
