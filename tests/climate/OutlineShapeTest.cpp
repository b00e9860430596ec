#include "climate/OutlineShape.h"

#include <gtest/gtest.h>

#include "SnowFixtures.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace veltrik::test {
namespace {

bool SameTable(const TOutlineTable& a, const TOutlineTable& b)
{
    if (a.OutlineCount != b.OutlineCount)
        return false;
    for (int32_t i = 1; i <= OutlineCapacity; ++i) {
        const TOutlineRow &x = a.Row(i), &y = b.Row(i);
        if (x.X1 != y.X1 || x.Y1 != y.Y1 || x.X2 != y.X2 || x.Y2 != y.Y2 || x.PointCount != y.PointCount)
            return false;
    }
    return true;
}

TEST(OutlineShape, ShapeCodes)
{
    const double t05 = std::tan(0.5 * kDeg), t1 = std::tan(1.0 * kDeg);
    struct TCase {
        const char* Name;
        TPoints Points;
        int32_t Code;
    };
    const TCase cases[] = {
        {"level beam", {{0, 3}, {6, 3}}, 12},
        {"beam falling to the right", {{0, 3}, {6, 2}}, 13},
        {"beam rising to the right", {{0, 2}, {6, 3}}, 14},
        {"one vertical piece", {{0, 0}, {0, 3}}, 14},
        {"up and down", {{0, 0}, {0, 3}, {0, 0}}, 11},
        {"ridge", {{0, 0}, {5, 2}, {10, 0}}, 21},
        {"valley", {{0, 2}, {5, 0}, {10, 2}}, 22},
        {"other two", {{0, 0}, {0, 3}, {5, 3}}, 23},
        {"level portal", {{0, 0}, {0, 4}, {10, 4}, {10, 0}}, 31},
        {"wall tops 0.0005 apart", {{0, 0}, {0, 4}, {10, 4.0005}, {10, 0}}, 31},
        {"higher at the right", {{0, 0}, {0, 4}, {10, 5}, {10, 0}}, 32},
        {"higher at the left", {{0, 0}, {0, 5}, {10, 4}, {10, 0}}, 33},
        {"other three", {{0, 0}, {3, 4}, {10, 4}, {10, 0}}, 35},
        {"ridge portal", {{0, 0}, {0, 4}, {5, 6}, {10, 4}, {10, 0}}, 41},
        {"ridge portal, split rafters", {{0, 0}, {0, 4}, {2.5, 5}, {5, 6}, {7.5, 5}, {10, 4}, {10, 0}}, 41},
        {"valley portal", {{0, 0}, {0, 6}, {5, 4}, {10, 6}, {10, 0}}, 42},
        {"wall above a level roof on the left", {{0, 0}, {0, 8}, {0, 5}, {10, 5}, {10, 0}}, 34},
        {"not recognised four", {{0, 0}, {0, 4}, {5, 4}, {5, 6}, {8, 6}}, 100},
        {"level middle below the wall tops", {{0, 0}, {0, 6}, {3, 4}, {7, 4}, {10, 6}, {10, 0}}, 51},
        {"level middle above the wall tops", {{0, 0}, {0, 4}, {3, 6}, {7, 6}, {10, 4}, {10, 0}}, 52},
        {"six pieces, steeper third", {{0, 0}, {0, 4}, {2, 5}, {4, 7}, {6, 5}, {8, 4}, {8, 0}}, 61},
        {"six pieces, flatter third", {{0, 0}, {0, 4}, {2, 6}, {4, 7}, {6, 6}, {8, 4}, {8, 0}}, 62},
        // Saw-tooth roofs between two vertical walls: rising rows with vertical drops, and the mirror.
        {"saw-tooth rising", {{0, 0}, {0, 4}, {5, 6}, {5, 4}, {10, 6}, {10, 4}, {15, 6}, {15, 0}}, 91},
        {"saw-tooth falling", {{0, 0}, {0, 6}, {5, 4}, {5, 6}, {10, 4}, {10, 6}, {15, 4}, {15, 0}}, 92},
        {"spans of unequal widths", {{0, 0}, {0, 4}, {4, 6}, {10, 4}, {14, 6}, {20, 4}, {24, 6}, {24, 0}}, 93},
        {"spans of equal widths", {{0, 0}, {0, 4}, {5, 6}, {10, 4}, {15, 6}, {20, 4}, {25, 6}, {25, 0}}, 95},
        {"outer wall off vertical", {{0, 0}, {0.01, 4}, {5, 6}, {5, 4}, {10, 6}, {10, 4}, {15, 6}, {15, 0}}, 100},
        {"empty", {{0, 0}}, 100},
    };
    for (const TCase& c : cases) {
        Outline(c.Points);
        const TOutlineTable before = OutlineTable;
        EXPECT_EQ(ClassifyFrameOutline(), c.Code) << c.Name;
        EXPECT_TRUE(SameTable(OutlineTable, before)) << c.Name;
    }
    // Two roof rows whose directions differ by half a degree merge into one roof (three rows, the right
    // wall higher: 32); a full degree keeps them apart (four rows: not recognised).
    Outline({{0, 0}, {0, 4}, {5, 4}, {10, 4 + 5 * t05}, {10, 0}});
    EXPECT_EQ(ClassifyFrameOutline(), 32);
    Outline({{0, 0}, {0, 4}, {5, 4}, {10, 4 + 5 * t1}, {10, 0}});
    EXPECT_EQ(ClassifyFrameOutline(), 100);
    ResetOutlineTable(OutlineTable);
}

TEST(OutlineShape, WidthAngleAndSlopeRun)
{
    Outline({{0, 0}, {0, 4}, {5, 6}, {10, 4}, {10, 0}});
    EXPECT_DOUBLE_EQ(GetOutlineWidth(), 10);
    EXPECT_DOUBLE_EQ(GetOutlineEntryAngle(1, OutlineTable), 90);
    EXPECT_DOUBLE_EQ(GetOutlineEntryAngle(4, OutlineTable), -90);
    EXPECT_NEAR(GetOutlineEntryAngle(2, OutlineTable), std::atan(2.0 / 5) / kDeg, 1e-12);
    // A rising rafter alone in its run: its own 2 m; the falling one likewise (the wall is not walked
    // over: it is not rightward).
    EXPECT_DOUBLE_EQ(GetSlopeRunHeight(OutlineTable, 2), 2);
    EXPECT_DOUBLE_EQ(GetSlopeRunHeight(OutlineTable, 3), 2);
    EXPECT_DOUBLE_EQ(GetSlopeRunHeight(OutlineTable, 1), 4); // a wall: its own height
    // Split rafters rising in two pieces: the run spans both.
    Outline({{0, 0}, {0, 4}, {2.5, 5}, {5, 6}, {10, 4}, {10, 0}});
    EXPECT_DOUBLE_EQ(GetSlopeRunHeight(OutlineTable, 2), 2);
    EXPECT_DOUBLE_EQ(GetSlopeRunHeight(OutlineTable, 3), 2);
    // All rows on one vertical line: width 0.1. No rows: 199998.
    Outline({{3, 0}, {3, 4}, {3, 0}});
    EXPECT_DOUBLE_EQ(GetOutlineWidth(), 0.1);
    ResetOutlineTable(OutlineTable);
    EXPECT_DOUBLE_EQ(GetOutlineWidth(), 199998);
}

} // namespace
} // namespace veltrik::test
