#pragma once
// The print and note buttons below a check dialog's list are no numbered item of the dialog: the language
// file gives them their captions. Puts Dialog into the current language and expects them in English.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "base/forms/WindowTranslation.h"
#include "platform/HelpViewer.h"

namespace veltrik::test {

inline void ExpectCheckDialogButtonsInEnglish(QWidget& Dialog)
{
    TranslateWindow(&Dialog);
    const auto* print = Dialog.findChild<QAbstractButton*>("SpeedButton1");
    const auto* note = Dialog.findChild<QAbstractButton*>("SpeedButtonRtf");
    ASSERT_NE(print, nullptr);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(print->text().toStdString(), "Print...");
    EXPECT_EQ(note->text().toStdString(), "Save the calculation report as an RTF file");
    EXPECT_EQ(note->toolTip().toStdString(), "Save the calculation report as an RTF file");
}

// F1 pressed in a field of Dialog (or on the dialog when it has none) opens the page its help button opens,
// and closes nothing.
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
    EXPECT_TRUE(Dialog.isVisible());
    auto* help = Dialog.findChild<QAbstractButton*>(QStringLiteral("SBHelp"));
    ASSERT_NE(help, nullptr);
    help->click();
    ASSERT_EQ(viewer.Requests.size(), 2u);
    EXPECT_EQ(viewer.Requests[0].File, viewer.Requests[1].File);
    EXPECT_EQ(viewer.Requests[0].Topic, viewer.Requests[1].Topic);
    Dialog.hide();
}

} // namespace veltrik::test
