#include "platform/Messages.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

TEST(Messages, RecordingLayerRecordsAndAnswersFromItsQueue)
{
    TRecordingMessageUi ui;
    ui.Answer(mrNo);
    EXPECT_EQ(ShowMessageBox("Save?", "Veltrik", TMsgDlgType::mtConfirmation,
                             {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}, 200),
              mrNo);
    EXPECT_EQ(ShowMessageBox("Again?", "Veltrik", TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}),
              mrYes);  // empty queue: the first button
    ASSERT_EQ(ui.Shown.size(), 2u);
    EXPECT_TRUE(ui.WasShown(200));
    EXPECT_TRUE(ui.TextWasShown("Again"));
    EXPECT_EQ(&MessageUi(), &ui);
}

TEST(Messages, RecordingLayersNestAndRestore)
{
    TRecordingMessageUi outer;
    {
        TRecordingMessageUi inner;
        ShowMessage("inner");
        EXPECT_EQ(inner.Shown.size(), 1u);
    }
    ShowMessage("outer");
    EXPECT_EQ(outer.Shown.size(), 1u);
}

}  // namespace
}  // namespace veltrik
