#include "input/forms/TimeSignalForms.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>

#include <cstdlib>
#include <utility>

#include "base/forms/TRangeSpinBox.h"

#include "platform/Messages.h"

namespace veltrik {
namespace {

TEST(TimeSignalForms, SignalDialogsRefuseBadFieldsAndTakeTheirDefaults)
{
    TRecordingMessageUi ui;
    TWisselendeBelastingForm alternating;
    alternating.findChild<QLineEdit*>("Edit4")->setText("-1"); // a time per period below 0
    alternating.Button2Click();
    EXPECT_TRUE(ui.TextWasShown("Niet alle waarden werden correct ingevoerd."));
    EXPECT_EQ(alternating.result(), 0);
    alternating.findChild<QLineEdit*>("Edit4")->setText("1");
    alternating.Button2Click();
    EXPECT_EQ(alternating.result(), QDialog::Accepted);
    EXPECT_EQ(alternating.PeriodCount, 4);
    EXPECT_EQ(alternating.MinAmplitude, -1.0);
    EXPECT_EQ(alternating.MaxAmplitude, 1.0);

    TTrapvormigeBelastingForm staircase;
    // What the step and period boxes offer by their arrows is what OK takes: a staircase has at least two
    // steps, an alternating signal at least one period.
    for (auto [box, least] : {std::pair{staircase.findChild<TRangeSpinBox*>("Edit3"), 2},
                              std::pair{alternating.findChild<TRangeSpinBox*>("Edit3"), 1}}) {
        ASSERT_NE(box, nullptr);
        box->stepBy(-100);
        EXPECT_EQ(box->value(), least);
    }
    staircase.findChild<TRangeSpinBox*>("Edit3")->setValue(5);
    staircase.Button2Click();
    EXPECT_EQ(staircase.StepCount, 5);
    EXPECT_EQ(staircase.BeginAmplitude, 0.0);
    EXPECT_EQ(staircase.EndAmplitude, 1.0);
    EXPECT_EQ(staircase.TotalDuration, 1.0);
}

TEST(TimeSignalForms, AddingPiecesToTheCoefficient)
{
    TRecordingMessageUi ui;
    TAddDynamicPatternForm add;
    // "Voorgedefinieerde vormen" without a generator: nothing to add.
    add.findChild<QRadioButton*>("RadioButton2")->setChecked(true);
    add.Button1Click();
    EXPECT_EQ(add.Pattern.ShapeKind, 0);
    EXPECT_EQ(add.Pattern.Duration, 0.0);

    TDynamischeLastenCoefficientForm window;
    window.SetCaptionText("Groep 1");
    window.AddPattern(add.Pattern);
    EXPECT_TRUE(window.WorkingCoefficient->Intervals.empty());
    TDynamicPattern alternating;
    alternating.ShapeKind = 1;
    alternating.FirstValue = -1;
    alternating.SecondValue = 1;
    alternating.PeriodCount = 4;
    alternating.PeriodTime = 1;
    window.AddPattern(alternating);
    EXPECT_EQ(window.WorkingCoefficient->Intervals.size(), 8u);
    EXPECT_EQ(window.CopyCoefficient()->EndTime(), 4.0);

    // Zoom: ":2" at level 1 does nothing.
    const int width = window.PaintBox1->width();
    window.SpeedButton2Click();
    EXPECT_EQ(window.ZoomLevel, 1);
    window.SpeedButton1Click();
    EXPECT_EQ(window.ZoomLevel, 2);
    EXPECT_EQ(window.PaintBox1->width(), 2 * width);
    window.SpeedButton2Click();
    EXPECT_EQ(window.PaintBox1->width(), width);

    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR")) {
        window.show();
        window.grab().save(QString::fromUtf8(shots) + "/TDynamischeLastenCoefficientForm.png");
    }
    // "Verwijder alles" asks first.
    ui.Answer(mrNo);
    window.SpeedButton3Click();
    EXPECT_EQ(window.WorkingCoefficient->Intervals.size(), 8u);
    ui.Answer(mrYes);
    window.SpeedButton3Click();
    EXPECT_TRUE(window.WorkingCoefficient->Intervals.empty());
}

} // namespace
} // namespace veltrik
