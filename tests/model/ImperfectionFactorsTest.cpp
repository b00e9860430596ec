#include "model/ImperfectionFactors.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SteelSectionRecords.h"
#include "model/TriangularTube.h"
#include "platform/Messages.h"

namespace veltrik {
namespace {

using test::ColdFormed;
using test::MakeSteelRecord;
using test::Rolled;
using test::Welded;

class ImperfectionFactors : public test::SteelSectionTest {};

// Buckling curves a, b, c, d of ENV 1993-1-1 Table 5.5.3.
constexpr double a = 0.21, b = 0.34, c = 0.49, d = 0.76;

TEST_F(ImperfectionFactors, CurveByShapeProportionsAndFabrication)
{
    struct TCase {
        const char* name;
        test::TSteelRecordValues section;
        double alphaY, alphaZ;
    };
    const TCase cases[] = {
        // I or H: d1 b, d2 h, d3 tw, d4 tf.
        {"rolled IPE-like, h/b 2", {4, {150, 300, 7.1, 10.7}, Rolled}, a, b},
        {"rolled HE-like, h/b 1", {4, {300, 300, 11, 19}, Rolled}, b, c},
        {"rolled HE-like, tf 120", {4, {300, 300, 11, 120}, Rolled}, d, d},
        {"rolled, h/b exactly 1.2", {4, {200, 240, 8, 20}, Rolled}, b, c},
        {"rolled, h/b 2, tf 40", {4, {150, 300, 10, 40}, Rolled}, a, b},
        {"rolled, h/b 2, tf 60", {4, {150, 300, 10, 60}, Rolled}, b, c},
        {"rolled, h/b 2, tf 100", {4, {150, 300, 10, 100}, Rolled}, b, c},
        {"rolled, h/b 2, tf 101", {4, {150, 300, 10, 101}, Rolled}, d, d},
        {"cold-formed I takes the rolled rows", {4, {150, 300, 7.1, 10.7}, ColdFormed}, a, b},
        {"welded, tf 40", {4, {150, 300, 10, 40}, Welded}, b, c},
        {"welded, tf 40.01", {4, {150, 300, 10, 40.01}, Welded}, c, d},
        {"I without a width fails h/b > 1.2", {4, {0, 300, 7.1, 10.7}, Rolled}, b, c},
        // Rectangular tube: d1 b, d2 h, d3 side walls, d4 top and bottom walls.
        {"tube hot-finished", {9, {300, 200, 8, 10}, Rolled}, a, a},
        {"tube cold-formed", {9, {300, 200, 8, 10}, ColdFormed}, b, b},
        {"welded box, b/tf 30, h/tw 25", {9, {300, 200, 8, 10}, Welded}, b, c},
        {"welded box, b/tf 29.9, h/tw 30", {9, {299, 240, 8, 10}, Welded}, c, b},
        {"welded box without walls", {9, {300, 200, 0, 0}, Welded}, c, c},
        // Circular tube.
        {"circular hot-finished", {11, {168.3, 8}, Rolled}, a, a},
        {"circular welded", {11, {168.3, 8}, Welded}, b, b},
        // Rounded tube: d3 top and bottom walls, d4 side walls.
        {"rounded welded, b/d3 30, h/d4 30", {13, {300, 240, 10, 8, 8, 300, 240, 18}, Welded}, b, b},
        {"rounded welded, b/d3 29.9", {13, {299, 240, 10, 8, 8, 299, 240, 18}, Welded}, c, b},
        {"rounded cold-formed", {13, {300, 240, 10, 8, 8, 300, 240, 18}, ColdFormed}, b, b},
        // Triangular tube: d1 base, d2 wall, d3 inner radius; height 99.28 for (100, 5, 5).
        {"triangular welded, stocky", {20, {100, 5, 5}, Welded}, c, c},
        {"triangular welded, b/t 40", {20, {200, 5, 5}, Welded}, b, b},
        {"triangular hot-finished", {20, {100, 5, 5}, Rolled}, a, a},
        // Curve c for plates, T, angles, Z, channels and bars; d for the general and unknown shapes.
        {"rectangle", {1, {100, 20}}, c, c},
        {"T", {2, {8, 150, 150, 12}}, c, c},
        {"T upside down", {3, {8, 150, 150, 12}}, c, c},
        {"angle", {6, {100, 100, 10}}, c, c},
        {"Z", {7, {6, 200, 60, 8, 60, 8}}, c, c},
        {"channel", {8, {90, 200, 8.5, 11.5}}, c, c},
        {"round bar", {10, {40}}, c, c},
        {"general", {5, {8, 400, 100, 100, 100, 100, 12, 12, 12, 12}, Welded}, d, d},
        {"given values", {0, {}}, d, d},
        {"polygon", {12, {}}, d, d},
        {"shape 14", {14, {}}, d, d},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TImperfectionFactors f;
        ASSERT_TRUE(ComputeImperfectionFactors(MakeSteelRecord(k.section), {}, f));
        EXPECT_DOUBLE_EQ(f.AlphaY, k.alphaY);
        EXPECT_DOUBLE_EQ(f.AlphaZ, k.alphaZ);
    }
}

// Each boundary of the curve choice from both sides, close enough that moving a limit by a small amount, or
// taking the neighbouring curve, fails a case.
TEST_F(ImperfectionFactors, EveryBoundaryFromBothSides)
{
    struct TCase {
        const char* name;
        test::TSteelRecordValues section;
        double alphaY, alphaZ;
    };
    // Triangular tube, walls t = 5, inner radius 5: base C for a wall height over t / cos 30 of `ratio`, with
    // h = (C + 2 (sqrt 3 - 1)(r + t)) sqrt 3 / 2, so h cos 30 / t = (C + 2 (sqrt 3 - 1) 10) 3/4 / 5.
    const auto baseFor = [](double ratio) { return ratio * 5 / 0.75 - 2 * (std::sqrt(3.0) - 1) * 10; };
    const TCase cases[] = {
        // Rolled I: h/b above 1.2 (exclusive) with tf up to 40 (inclusive) gives a/b, else b/c up to tf 100.
        {"rolled, h/b 1.2001", {4, {200, 240.02, 8, 20}, Rolled}, a, b},
        {"rolled, h/b 1.1999", {4, {200, 239.98, 8, 20}, Rolled}, b, c},
        {"rolled, h/b 2, tf 40.001", {4, {150, 300, 10, 40.001}, Rolled}, b, c},
        {"rolled, h/b 1, tf 100", {4, {300, 300, 10, 100}, Rolled}, b, c},
        {"rolled, h/b 1, tf 100.001", {4, {300, 300, 10, 100.001}, Rolled}, d, d},
        {"rolled, h/b 2, tf 100.001", {4, {150, 300, 10, 100.001}, Rolled}, d, d},
        {"welded, tf 40.001", {4, {150, 300, 10, 40.001}, Welded}, c, d},
        {"welded, tf 39.99", {4, {300, 300, 10, 39.99}, Welded}, b, c},
        {"welded, h/b 1, tf 40.01", {4, {300, 300, 10, 40.01}, Welded}, c, d},
        {"welded, tf 100.01", {4, {150, 300, 10, 100.01}, Welded}, c, d},
        // Welded rectangular tube: b/tf (d1/d4) and h/tw (d2/d3) against 30, inclusive.
        {"welded box, b/tf 30, h/tw 29.99", {9, {300, 299.9, 10, 10}, Welded}, b, c},
        {"welded box, b/tf 29.99, h/tw 30", {9, {299.9, 300, 10, 10}, Welded}, c, b},
        // The fabrication kind is rounded: 1.6 is welded, 0.4 hot-finished, 1.4 cold-formed.
        {"box, kind 1.6", {9, {299.9, 300, 10, 10}, 1.6}, c, b},
        {"box, kind 0.4", {9, {299.9, 300, 10, 10}, 0.4}, a, a},
        {"box, kind 1.4", {9, {299.9, 300, 10, 10}, 1.4}, b, b},
        {"circular cold-formed", {11, {168.3, 8}, test::ColdFormed}, b, b},
        {"circular, kind 0.4", {11, {168.3, 8}, 0.4}, a, a},
        // Rounded tube: b/d3 and h/d4.
        {"rounded welded, b/d3 29.99, h/d4 30", {13, {299.9, 300, 10, 10, 8, 0, 0, 0}, Welded}, c, b},
        {"rounded welded, b/d3 30, h/d4 29.99", {13, {300, 299.9, 10, 10, 8, 0, 0, 0}, Welded}, b, c},
        {"rounded hot-finished", {13, {300, 240, 10, 8, 8, 0, 0, 0}, Rolled}, a, a},
        // Triangular tube: base b/t and height h/(t / cos 30).
        {"triangular welded, b/t 30", {20, {150, 5, 5}, Welded}, b, c},
        {"triangular welded, b/t 29.99", {20, {149.95, 5, 5}, Welded}, c, c},
        {"triangular welded, h cos 30/t 30.003", {20, {baseFor(30.003), 5, 5}, Welded}, b, b},
        {"triangular welded, h cos 30/t 29.997", {20, {baseFor(29.997), 5, 5}, Welded}, b, c},
        {"triangular cold-formed", {20, {100, 5, 5}, test::ColdFormed}, b, b},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TImperfectionFactors f;
        ASSERT_TRUE(ComputeImperfectionFactors(MakeSteelRecord(k.section), {}, f));
        EXPECT_DOUBLE_EQ(f.AlphaY, k.alphaY);
        EXPECT_DOUBLE_EQ(f.AlphaZ, k.alphaZ);
    }
}

TEST_F(ImperfectionFactors, TaperedBarTakesTheSizeAtThePosition)
{
    struct TCase {
        const char* name;
        test::TSteelRecordValues section;
        TSectionPosition position;
        double alphaY, alphaZ;
    };
    // Welded rounded tube, walls 5 thick: curve b when b/d3 >= 30, with b the width at the position.
    const TCase cases[] = {
        {"equal end heights, width given", {13, {200, 200, 5, 5, 5, 300, 200, 10}, Welded}, {true, 200, 120}, c, b},
        {"equal end heights, no width: the record's",
         {13, {200, 200, 5, 5, 5, 300, 200, 10}, Welded},
         {true, 200, 0},
         b,
         b},
        // r = (300 - 200) / (400 - 200) = 0.5: b = 100 + (300 - 100) 0.5 = 200; the given width is ignored.
        {"unequal end heights interpolate", {13, {100, 200, 5, 5, 5, 300, 400, 10}, Welded}, {true, 300, 120}, b, b},
        {"untapered keeps the record", {13, {100, 200, 5, 5, 5, 300, 400, 10}, Welded}, {false, 300, 120}, c, b},
        // Shape 20: H is the base width; height HexagonShapeTerm(200, 5, 5) = 185.9, over t / cos 30 = 32.2.
        {"triangular at base width 200", {20, {100, 5, 5}, Welded}, {true, 200, 0}, b, b},
        // I: h = H, b stays the record's flange width.
        {"I at height 170 of width 150", {4, {150, 300, 7.1, 10.7}, Rolled}, {true, 170, 400}, b, c},
        {"I at height 190 of width 150", {4, {150, 300, 7.1, 10.7}, Rolled}, {true, 190, 0}, a, b},
    };
    for (const TCase& k : cases) {
        SCOPED_TRACE(k.name);
        TImperfectionFactors f;
        ASSERT_TRUE(ComputeImperfectionFactors(MakeSteelRecord(k.section), k.position, f));
        EXPECT_DOUBLE_EQ(f.AlphaY, k.alphaY);
        EXPECT_DOUBLE_EQ(f.AlphaZ, k.alphaZ);
    }
    EXPECT_GT(HexagonShapeTerm(200, 5, 5) / (5 / std::cos(3.14159265358979 / 6)), 30);
}

TEST_F(ImperfectionFactors, TheEnRoutineDecidesUnderTheEnCodes)
{
    TRecordingMessageUi ui;
    for (uint8_t code : {9, 10, 11}) {
        SCOPED_TRACE(static_cast<int>(code));
        SteelCheckCode = code;
        TImperfectionFactors f{0.5, 0.5};
        // Not in this build: nothing is computed and the caller's values stand.
        EXPECT_FALSE(ComputeImperfectionFactors(MakeSteelRecord({4, {150, 300, 7.1, 10.7}}), {}, f));
        EXPECT_EQ(f.AlphaY, 0.5);
        EXPECT_EQ(f.AlphaZ, 0.5);
    }
}

} // namespace
} // namespace veltrik
