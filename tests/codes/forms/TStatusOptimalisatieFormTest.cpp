// The optimiser's status window on its own and attached to the analysis progress dialog.

#include <gtest/gtest.h>

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>

#include "analysis/forms/TCalculationHalbekDlg.h"
#include "codes/SectionOptimiser.h"
#include "codes/forms/TStatusOptimalisatieForm.h"
#include "design/WorkflowProgress.h"

namespace veltrik {
namespace {

TEST(TStatusOptimalisatieForm, OwnWindowShowsTextProgressAndTakesTheStopButton)
{
    TStatusOptimalisatieForm form;
    EXPECT_FALSE(form.IsAttached());
    form.SetText(RatioPercentText(1.0 / 0.0));
    EXPECT_EQ(form.Label2->text(), "1000 %");
    form.SetText("81 %");
    EXPECT_EQ(form.Label2->text(), "81 %");
    form.SetProgress(40);
    EXPECT_EQ(form.ProgressBar1->value(), 40);
    EXPECT_FALSE(form.IsStopped());
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    EXPECT_TRUE(form.IsStopped());
    // Showing the window activates it, which clears the request.
    form.ShowWindow();
    EXPECT_FALSE(form.IsStopped());
    form.HideWindow();
}

TEST(TStatusOptimalisatieForm, AttachedItForwardsUntilTheDialogIsGone)
{
    TStatusOptimalisatieForm form;
    auto* dialog = new TCalculationHalbekDlg;
    form.AttachToAnalysisDialog(dialog);
    EXPECT_TRUE(form.IsAttached());
    form.SetText("INF %");
    EXPECT_EQ(dialog->Label2->text(), "1000 %");
    EXPECT_EQ(form.Label2->text(), "-");
    form.SetProgress(70);
    EXPECT_EQ(dialog->ProgressBarKnik->value(), 70);
    // The window's own stop button does not reach the run while attached; the dialog's stop does.
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    EXPECT_FALSE(form.IsStopped());
    form.SetStopped(true);
    EXPECT_TRUE(form.IsStopped());
    form.SetStopped(false);
    EXPECT_FALSE(form.IsStopped());
    // A freed dialog reads as detached: the window's own state holds again.
    delete dialog;
    EXPECT_FALSE(form.IsAttached());
    EXPECT_TRUE(form.IsStopped()); // the own button pressed above
    form.SetText("50 %");
    EXPECT_EQ(form.Label2->text(), "50 %");
}

// A progress dialog that is no window (a design run's stand-in) holds the attachment until the run detaches.
TEST(TStatusOptimalisatieForm, ADialogThatIsNoWindowStaysAttachedUntilDetached)
{
    TStatusOptimalisatieForm form;
    TWorkflowProgressLog dialog;
    form.AttachToAnalysisDialog(&dialog);
    EXPECT_TRUE(form.IsAttached());
    form.SetText("12 %");
    EXPECT_EQ(form.Label2->text(), "-");
    form.DetachFromAnalysisDialog();
    EXPECT_FALSE(form.IsAttached());
    form.SetText("12 %");
    EXPECT_EQ(form.Label2->text(), "12 %");
}

} // namespace
} // namespace veltrik
