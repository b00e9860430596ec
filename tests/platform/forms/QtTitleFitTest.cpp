#include "platform/forms/QtTitleFit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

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

} // namespace
} // namespace veltrik
