#pragma once
// F1 in a dialog with a help button: the key goes to the dialog's first field where it has one, else to the
// dialog itself, and asks for one help page without pressing a button of the dialog (it stays open, and a
// QDialog keeps no result); the help button then asks for the same page. The dialog is hidden again.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

#include "platform/HelpViewer.h"

namespace veltrik::test {

inline void ExpectFOneOpensTheHelpOfTheButton(QWidget& Dialog)
{
    TRecordingHelpViewer viewer;
    Dialog.show();
    QApplication::processEvents();
    QWidget* target = Dialog.findChild<QLineEdit*>();
    if (target)
        target->setFocus();
    else
        target = &Dialog;
    QTest::keyClick(target, Qt::Key_F1);
    ASSERT_EQ(viewer.Requests.size(), 1u);
    EXPECT_TRUE(Dialog.isVisible()); // no button was pressed
    if (auto* dialog = qobject_cast<QDialog*>(&Dialog)) {
        EXPECT_EQ(dialog->result(), 0);
    }
    auto* help = Dialog.findChild<QAbstractButton*>(QStringLiteral("SBHelp"));
    ASSERT_NE(help, nullptr);
    help->click();
    ASSERT_EQ(viewer.Requests.size(), 2u);
    EXPECT_EQ(viewer.Requests[0].File, viewer.Requests[1].File);
    EXPECT_EQ(viewer.Requests[0].Topic, viewer.Requests[1].Topic);
    Dialog.hide();
}

} // namespace veltrik::test
