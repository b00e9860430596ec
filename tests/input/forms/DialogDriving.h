#pragma once
// Driving modal dialogs from a test: act on the dialog an opener shows, type into items, click them.

#include <functional>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

namespace veltrik::test {

// Runs Act on the modal dialog as soon as the opener's event loop shows it; a dialog that Act left open
// is cancelled, so that a failing test ends instead of waiting.
inline void WhenShown(std::function<void(QWidget*)> Act)
{
    QTimer::singleShot(0, [Act] {
        QWidget* w = QApplication::activeModalWidget();
        Act(w);
        if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
            d->reject();
    });
}

inline QWidget* Item(QWidget* dialog, int item)
{
    return dialog ? dialog->findChild<QWidget*>(QStringLiteral("ID_%1").arg(item)) : nullptr;
}

inline void TypeInto(QWidget* dialog, int item, const QString& text)
{
    auto* e = qobject_cast<QLineEdit*>(Item(dialog, item));
    if (!e)
        return;
    e->selectAll();
    if (text.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    else
        QTest::keyClicks(e, text);
}

inline void ClickItem(QWidget* dialog, int item)
{
    if (auto* b = qobject_cast<QPushButton*>(Item(dialog, item)))
        QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace veltrik::test
