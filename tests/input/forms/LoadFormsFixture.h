#pragma once
// The dialogs of this folder over the load fixture: typing into items, clicking them, and pictures of a
// dialog for a look by eye when VELTRIK_SCREENSHOT_DIR is set.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstdlib>

#include "base/DialogItems.h"
#include "base/DrawingDevice.h"
#include "input/LoadFixture.h"

namespace veltrik::test {

class LoadFormsFixture : public LoadFixture {
protected:
    void SetUp() override
    {
        LoadFixture::SetUp();
        ResetDialogItems();
    }
    static void Type(QWidget* dialog, int item, const char* text)
    {
        auto* e = dialog->findChild<QLineEdit*>(QStringLiteral("ID_%1").arg(item));
        ASSERT_NE(e, nullptr) << item;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromUtf8(text));
    }
    static void Click(QWidget* dialog, int item)
    {
        auto* b = dialog->findChild<QAbstractButton*>(QStringLiteral("ID_%1").arg(item));
        ASSERT_NE(b, nullptr) << item;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static QString Text(QWidget* dialog, int item)
    {
        auto* e = dialog->findChild<QLineEdit*>(QStringLiteral("ID_%1").arg(item));
        return e ? e->text() : QString();
    }
    static void Shot(QWidget* w, const char* name)
    {
        const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR");
        if (!shots)
            return;
        w->show();
        w->adjustSize();
        QApplication::processEvents();
        w->grab().save(QString::fromUtf8(shots) + "/" + name + ".png");
    }
};

} // namespace veltrik::test
