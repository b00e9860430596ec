#include "analysis/forms/TBendingLengthForm.h"
#include "analysis/forms/TCalculationHalbekDlg.h"
#include "analysis/forms/TStatusRekenhartForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

#include "DutchWords.h"
#include "EnglishTexts.h"
#include "analysis/forms/TStatusPanel.h"
#include "base/MainWindowLink.h"

namespace veltrik {
namespace {

class TWindowsLink : public IMainWindowLink {
public:
    void SetTopLevelWindowsEnabled(bool enabled, bool mainWindowOnly) override
    {
        Enabled = enabled;
        MainOnly = mainWindowOnly;
    }
    bool Enabled = false;
    bool MainOnly = false;
};

class CalculationWindows : public ::testing::Test {
protected:
    void SetUp() override { FPrevious = SetMainWindowLink(&Link); }
    void TearDown() override { SetMainWindowLink(FPrevious); }
    TWindowsLink Link;

private:
    IMainWindowLink* FPrevious = nullptr;
};

TEST_F(CalculationWindows, TheStopButtonEndsALoopPollingContinueRun)
{
    TCalculationStatus status;
    TStatusRekenhartForm form(status);
    status.SetWindow(&form);
    status.ShowWindow();
    EXPECT_TRUE(form.isVisible());
    QTimer::singleShot(0, &form, [&form] { QTest::mouseClick(form.SpeedButton1, Qt::LeftButton); });
    // A loop of the calculation: it polls at every step and ends when the user stops it.
    int passes = 0;
    constexpr int kPassLimit = 1000000;
    while (status.ContinueRun() && passes < kPassLimit)
        ++passes;
    EXPECT_LT(passes, kPassLimit);
    EXPECT_FALSE(status.ContinueRun());
    EXPECT_TRUE(Link.Enabled);
    EXPECT_FALSE(Link.MainOnly);

    status.SetText(TStatusItem::StatusLabel, "Oplossen");
    EXPECT_EQ(form.Panel->StatusLabel->text(), "Oplossen");
    status.HideWindow();
    EXPECT_FALSE(form.isVisible());
}

// In English the core's status window speaks English from its first showing, before the core names a
// phase; the two dialogs that take over its panel show the same first phase.
TEST_F(CalculationWindows, InEnglishTheStatusWindowSpeaksEnglish)
{
    test::TEnglishTexts english;
    test::TTranslatedWindows translated;
    TCalculationStatus status;
    TStatusRekenhartForm form(status);
    form.show();
    EXPECT_EQ(form.windowTitle().toStdString(), "Solver status");
    for (const std::string& t : test::DutchTextsOf(&form))
        ADD_FAILURE() << "Dutch on the status window: " << t;
    // A look at the window as the engineer sees it: VELTRIK_SCREENSHOT_DIR names the folder.
    QApplication::processEvents();
    if (const char* shots = std::getenv("VELTRIK_SCREENSHOT_DIR"))
        form.grab().save(QString::fromUtf8(shots) + "/TStatusRekenhartForm_english.png");
    TCalculationHalbekDlg calculation;
    TBendingLengthForm bendingLengths;
    for (const TStatusPanel* panel : {form.Panel, calculation.Panel, bendingLengths.Panel}) {
        panel->window()->show();
        EXPECT_EQ(panel->StatusLabel->text().toStdString(), "Initialisation")
            << panel->window()->objectName().toStdString();
    }
}

TEST_F(CalculationWindows, TheCoreWritesIntoTheDialogItForwardsTo)
{
    TCalculationHalbekDlg dialog;
    TCalculationStatus status;
    status.ForwardToCalculationDlg(&dialog);
    status.SetText(TStatusItem::VglLabel, "1234");
    status.SetBarPosition(TStatusBar::ProgressBar1, 30);
    status.ShowSecondArea(true);
    EXPECT_EQ(dialog.Panel->VglLabel->text(), "1234");
    EXPECT_EQ(dialog.Panel->ProgressBar1->value(), 30);
    EXPECT_TRUE(dialog.Panel->SecondAreaShown());
    EXPECT_TRUE(status.ContinueRun());
    QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(status.ContinueRun());
    EXPECT_TRUE(Link.Enabled);
    EXPECT_TRUE(Link.MainOnly);
}

TEST_F(CalculationWindows, BarCounterPhaseAndDetails)
{
    TCalculationHalbekDlg dialog;
    dialog.SetBarCounter(3, 12, 25);
    EXPECT_EQ(dialog.Label2->text(), "Staaf 3 van 12");
    EXPECT_EQ(dialog.ProgressBarKnik->value(), 25);
    dialog.SetBarCounter(-1, 0, 0);
    EXPECT_TRUE(dialog.Label2->text().isEmpty());
    EXPECT_EQ(dialog.ProgressBarKnik->value(), 0);

    dialog.Panel->VglLabel->setText("99");
    dialog.SetBarProgress(40, "Staaf 1");
    EXPECT_EQ(dialog.Label2->text(), "Staaf 1");
    dialog.SetPhase(-1, "Controle");
    EXPECT_EQ(dialog.Label4->text(), "Controle");
    EXPECT_TRUE(dialog.Label2->text().isEmpty());
    EXPECT_EQ(dialog.Panel->VglLabel->text(), "99");
    dialog.SetPhase(60, "Ontwerp");
    EXPECT_EQ(dialog.ProgressBar2->value(), 60);
    EXPECT_EQ(dialog.ProgressBarKnik->value(), 0);
    EXPECT_EQ(dialog.Panel->VglLabel->text(), "-");

    dialog.show();
    EXPECT_FALSE(dialog.Berekening->isVisible());
    QTest::mouseClick(dialog.SpeedButton2, Qt::LeftButton);
    EXPECT_TRUE(dialog.Berekening->isVisible());

    TBendingLengthForm buckling;
    QTest::mouseClick(buckling.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(buckling.CheckStop());
    EXPECT_FALSE(Link.MainOnly);
    buckling.SetStop(true);
    EXPECT_TRUE(buckling.CheckStop());
}

} // namespace
} // namespace veltrik
