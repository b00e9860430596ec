#include "analysis/CalculationStatus.h"

#include <gtest/gtest.h>

#include "base/MainWindowLink.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

class TWindowsLink : public IMainWindowLink {
public:
    void SetTopLevelWindowsEnabled(bool enabled, bool mainWindowOnly) override
    {
        Enabled = enabled;
        MainOnly = mainWindowOnly;
        ++Calls;
    }
    bool Enabled = false;
    bool MainOnly = true;
    int Calls = 0;
};

TEST(CalculationStatus, TheStopButtonEndsTheRunAndEnablesTheWindows)
{
    TWindowsLink link;
    IMainWindowLink* previous = SetMainWindowLink(&link);
    TRecordingStatusDisplay window;
    TCalculationStatus status(&window);
    EXPECT_TRUE(status.ContinueRun());
    EXPECT_EQ(window.EventPasses, 1);
    status.Stop();
    EXPECT_FALSE(status.ContinueRun());
    EXPECT_EQ(link.Calls, 1);
    EXPECT_TRUE(link.Enabled);
    EXPECT_FALSE(link.MainOnly);
    SetMainWindowLink(previous);
}

TEST(CalculationStatus, AHiddenStatusNeverStopsAndIsNeverShown)
{
    TRecordingStatusDisplay window;
    TCalculationStatus status(&window);
    status.SetHidden();
    status.Stop();
    EXPECT_TRUE(status.ContinueRun());
    status.ShowWindow();
    EXPECT_FALSE(window.Visible);
    EXPECT_TRUE(status.IsHidden());
}

TEST(CalculationStatus, ForwardingWritesIntoTheCallersDialog)
{
    TRecordingStatusDisplay window;
    TRecordingStatusDisplay dialog;
    TCalculationStatus status(&window);
    status.ForwardToCalculationDlg(&dialog);
    EXPECT_TRUE(status.IsForwardingToCalculationDlg());
    EXPECT_FALSE(status.IsForwardingToBendingLengthForm());
    status.SetText(TStatusItem::VglLabel, "1200");
    status.SetBarPosition(TStatusBar::Progress, 40);
    status.ShowSecondArea(true);
    EXPECT_EQ(dialog.Text(TStatusItem::VglLabel), "1200");
    EXPECT_EQ(window.Text(TStatusItem::VglLabel), "");
    EXPECT_EQ(dialog.BarPosition(TStatusBar::Progress), 40);
    EXPECT_TRUE(dialog.SecondAreaShown);
    EXPECT_FALSE(window.SecondAreaShown);
    // The dialog's stop decides.
    dialog.StopAfter = 1;
    EXPECT_TRUE(status.ContinueRun());
    EXPECT_FALSE(status.ContinueRun());
    status.ShowWindow();
    EXPECT_FALSE(window.Visible);

    TRecordingStatusDisplay buckling;
    TCalculationStatus other(&window);
    other.ForwardToBendingLengthForm(&buckling);
    other.SetText(TStatusItem::BBLabel, "12");
    EXPECT_TRUE(other.IsForwardingToBendingLengthForm());
    EXPECT_EQ(buckling.Text(TStatusItem::BBLabel), "12");
}

TEST(CalculationStatus, CollectedMessagesComeInOneBoxOnce)
{
    TRecordingMessageUi ui;
    TCalculationStatus status;
    status.AddMessage("first");
    status.AddMessage("second");
    status.ShowCollectedMessages();
    ASSERT_EQ(ui.Shown.size(), 1u);
    EXPECT_EQ(ui.Shown[0].Text, "first\n\rsecond");
    status.ShowCollectedMessages();
    EXPECT_EQ(ui.Shown.size(), 1u);
}

} // namespace
} // namespace veltrik
