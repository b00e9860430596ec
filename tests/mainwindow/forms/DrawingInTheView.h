#pragma once
// Drawing in the first structure view as the user draws there: the pixel of a point of the model, a drag
// with the left button, and a 1 m drawing grid without snapping to objects, set through the program's own
// grid and settings dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QMdiSubWindow>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ModalDialogWait.h"
#include "base/forms/WindowForms.h"
#include "input/forms/DialogDriving.h"
#include "mainwindow/forms/TMainform.h"
#include "views/ViewProjection.h"
#include "views/forms/TStructureViewWidget.h"

namespace veltrik::test {

inline TStructureViewWidget* FirstStructureView()
{
    return qobject_cast<TStructureViewWidget*>(WindowForms[1].data());
}

// The pixel of the point (X, Y, 0) of the model in the first view.
inline QPoint PixelInFirstView(double X, double Y)
{
    TPoint2D plane;
    double depth = 0;
    ProjectPointToView(1, TVector3{X, Y, 0}, plane, depth);
    TPoint s{0, 0};
    ViewPlaneToScreen(1, plane, s);
    return {s.X, s.Y};
}

// A drag with the left button from From to To through the middle, in View.
inline void DragInView(TStructureViewWidget* View, QPoint From, QPoint To, Qt::KeyboardModifiers Modifiers = {})
{
    QTest::mouseMove(View, From);
    QTest::mousePress(View, Qt::LeftButton, Modifiers, From);
    QTest::mouseMove(View, (From + To) / 2);
    QTest::mouseMove(View, To);
    QTest::mouseRelease(View, Qt::LeftButton, Modifiers, To);
    QApplication::processEvents();
}

// The first view at 800 x 560 with the drawing grid on at 1 m and no snapping to objects, the whole
// structure in view.
inline void UseAMetreGridWithoutSnapping(TMainform& Window)
{
    TStructureViewWidget* view = FirstStructureView();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(view->parentWidget()))
        sub->resize(800, 560);
    WithModalDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            Item(d, 3)->findChildren<QRadioButton*>().value(0)->click(); // on
            TypeInto(d, 8, "1");
            TypeInto(d, 9, "1");
            ClickItem(d, 1);
        },
        [&Window] { Window.MenuClick("ID_13106"); }, 5000);
    WithModalDialog(
        [](QWidget* d) {
            ASSERT_NE(d, nullptr);
            d->findChild<QCheckBox*>("CheckBox8")->setChecked(false); // no snapping to objects
            QTest::mouseClick(d->findChild<QPushButton*>("Button1"), Qt::LeftButton);
        },
        [&Window] { Window.MenuClick("Globaleinstellingen1"); }, 5000);
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QApplication::processEvents();
}

} // namespace veltrik::test
