#include <gtest/gtest.h>

#include "analysis/TMatrix1212.h"
#include "platform/Messages.h"

using namespace veltrik;

TEST(Matrix1212, SymmetricWritesAndRangeMessages)
{
    TRecordingMessageUi ui;
    TMatrix1212 m;
    EXPECT_EQ(m.GetValue(12, 12), 0.0);
    m.SetSymmetric(2, 9, 4.5);
    m.SetSymmetric(3, 3, 7.0);
    EXPECT_EQ(m.GetValue(9, 2), 4.5);
    EXPECT_EQ(m.GetValue(3, 3), 7.0);
    EXPECT_TRUE(ui.Shown.empty());

    m.SetValue(13, 1, 1.0);
    EXPECT_TRUE(ui.TextWasShown("Onmogelijke matrixpositie !!"));
    EXPECT_EQ(m.GetValue(0, 5), 0.0);
    EXPECT_TRUE(ui.TextWasShown("Buiten bereik !!"));

    m.Negate();
    EXPECT_EQ(m.GetValue(2, 9), -4.5);
}
