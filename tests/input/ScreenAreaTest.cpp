#include "input/ScreenArea.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

TEST(ScreenAreaTest, AreaBesideTheTaskBar)
{
    struct Case {
        const char* name;
        std::optional<TRect> bar;
        int left, top, width, height;
    };
    // A 1280 x 1024 screen; without a task bar the full-screen client is 1280 x 1000.
    const Case cases[] = {
        {"no task bar", std::nullopt, 0, 0, 1280, 1000},
        {"hidden (6 pixels high)", TRect{0, 1018, 1280, 1024}, 0, 0, 1280, 1024},
        {"left, 60 pixels wide", TRect{0, 0, 60, 1024}, 60, 0, 1220, 1024},
        {"right", TRect{1220, 0, 1280, 1024}, 0, 0, 1220, 1024},
        {"top", TRect{0, 0, 1280, 40}, 0, 40, 1280, 984},
        {"bottom", TRect{0, 984, 1280, 1024}, 0, 0, 1280, 984},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TScreenAreaInput in;
        in.Width = 1280;
        in.Height = 1024;
        in.FullClientWidth = 1280;
        in.FullClientHeight = 1000;
        in.TaskBar = c.bar;
        int l = -1, t = -1, w = -1, h = -1;
        ScreenAreaBesideTaskBar(in, l, t, w, h);
        EXPECT_EQ(l, c.left);
        EXPECT_EQ(t, c.top);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

} // namespace
} // namespace veltrik
