#pragma once
// The print and note buttons below a check dialog's list are no numbered item of the dialog: the language
// file gives them their captions. Puts Dialog into the current language and expects them in English. Their
// help key is checked as every dialog's is (platform/forms/HelpKeyChecks.h).

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWidget>

#include "base/forms/WindowTranslation.h"
#include "platform/forms/HelpKeyChecks.h"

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

} // namespace veltrik::test
