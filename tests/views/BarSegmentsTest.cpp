// Which member a box laid out beside a bar is read as: its own bar's only where it stands nearer that bar
// than any other member's, bars seen on its own line (behind it in a view along an axis) being its own.

#include <gtest/gtest.h>

#include "views/BarSegments.h"

namespace veltrik {
namespace {

TEST(BarSegments, ABoxIsReadAsItsOwnBarsOnlyWhereItStandsNearerItThanAnyOther)
{
    // A bay of a frame (pixels): columns at x 0 and x 100 from y 0 down to y 80, the beam along y 0. The
    // box is laid out for the left column, bar 1.
    const TPoint columnTop{0, 0}, columnFoot{0, 80};
    struct TCase {
        const char* Name;
        TRect Box;
        bool Own;
    };
    const TCase cases[] = {
        // 4 from its column, 16 under the beam, 86 from the right column.
        {"beside its column, inside the bay", {4, 16, 14, 30}, true},
        // 45 from either column: no nearer its own.
        {"in the middle of the bay", {45, 30, 55, 40}, false},
        // 3 under the beam and 20 from its column: nearer the beam.
        {"under the beam", {20, 3, 30, 10}, false},
        // Left of the column, outside the frame: nothing else near.
        {"outside the frame", {-30, 30, -4, 40}, true},
        // 10 from the beam and from its column: not told apart.
        {"as near the beam as its column", {10, 10, 30, 30}, false},
    };
    TBarSegments bars;
    bars.Add(1, 1, columnTop, columnFoot);
    bars.Add(2, 2, {100, 0}, {100, 80});
    bars.Add(3, 3, {0, 0}, {100, 0});
    for (const TCase& c : cases)
        EXPECT_EQ(bars.NearestToOwnBar(c.Box, columnTop, columnFoot, 1), c.Own) << c.Name;

    // A column behind the first one in a view along an axis, seen on its line, is not another member; one
    // standing beside it, 6 further left, is.
    TBarSegments behind;
    behind.Add(1, 1, columnTop, columnFoot);
    behind.Add(4, 4, {0, 80}, {0, 0});
    EXPECT_TRUE(behind.NearestToOwnBar({4, 16, 14, 30}, columnTop, columnFoot, 1));
    TBarSegments beside;
    beside.Add(1, 1, columnTop, columnFoot);
    beside.Add(5, 5, {-6, 0}, {-6, 80});
    EXPECT_FALSE(beside.NearestToOwnBar({-30, 30, -10, 40}, columnTop, columnFoot, 1));

    // A bar seen end-on is a point, which the column through it passes: nothing beside it is nearer it.
    TBarSegments endOn;
    endOn.Add(6, 6, {0, 0}, {0, 0});
    endOn.Add(1, 1, columnTop, columnFoot);
    EXPECT_FALSE(endOn.NearestToOwnBar({4, -14, 20, -4}, {0, 0}, {0, 0}, 6));
    EXPECT_FALSE(endOn.NearestToOwnBar({-20, 10, -4, 20}, {0, 0}, {0, 0}, 6));
}

} // namespace
} // namespace veltrik
