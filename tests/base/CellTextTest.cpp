#include "base/CellText.h"

#include <gtest/gtest.h>

#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

TEST(CellTextTest, AlignmentsAndVerticalCentre)
{
    // Recording metrics: 7 pixels a character, 16 high. Margin = width("Mi") div 4 = 14 div 4 = 3;
    // top = 20 + (40 - 16) div 2 = 32.
    const TRect cell{10, 20, 110, 60};
    struct TCase {
        const char* Name;
        uint8_t Align;
        std::string Text;
        int X;
    };
    const TCase cases[] = {
        {"left", 0, "abc", 13},
        {"right", 1, "abc", 86},                             // 110 - 3 - 21
        {"centred", 2, "abc", 49},                           // 10 + (100 - 21) div 2 = 10 + 39
        {"too wide, centred", 2, std::string(21, 'x'), -13}, // 10 + (100 - 147) div 2, towards zero: -23
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TRecordingCanvas canvas;
        DrawCellText(canvas, cell, c.Text, c.Align);
        ASSERT_EQ(canvas.Calls.size(), 1u);
        EXPECT_EQ(canvas.Calls[0].Describe(),
                  "TextRect(10,20,110,60," + std::to_string(c.X) + ",32,\"" + c.Text + "\")");
    }
}

TEST(CellTextTest, UnknownAlignmentDrawsNothing)
{
    TRecordingCanvas canvas;
    DrawCellText(canvas, {0, 0, 50, 20}, "abc", 3);
    EXPECT_TRUE(canvas.Calls.empty());
}

} // namespace
} // namespace veltrik
