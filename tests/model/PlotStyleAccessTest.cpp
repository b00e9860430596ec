#include <gtest/gtest.h>

#include <cstring>

#include "model/TPlotOptions.h"

namespace veltrik::test {
namespace {

// A record whose every byte differs from its neighbours, padding included.
TPlotOptions Patterned()
{
    TPlotOptions o;
    for (size_t i = 0; i < TPlotOptions::kSize; ++i)
        o.Bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return o;
}

TEST(PlotStyleAccessTest, ReadingAndWritingEveryKindThroughTheFieldsKeepsTheBytes)
{
    const TPlotOptions original = Patterned();
    TPlotOptions copy = original;
    for (int32_t k = 1; k <= 20; ++k) {
        WritePlotStyle(copy, k, ReadPlotStyle(original, k));
        if (PlotKindHasLimit(k))
            WritePlotLimit(copy, k, ReadPlotLimit(original, k));
    }
    EXPECT_TRUE(copy == original);
    // Written onto zeros, only the fields change: the padding of every slot stays zero.
    TPlotOptions zeros;
    for (int32_t k = 1; k <= 19; ++k)
        WritePlotStyle(zeros, k, ReadPlotStyle(original, k));
    for (int32_t k = 1; k <= 19; ++k) {
        SCOPED_TRACE(k);
        const int o = PlotSlotOffset(k);
        EXPECT_EQ(zeros.Bytes[o + 10], 0);
        EXPECT_EQ(zeros.Bytes[o + 11], 0);
        EXPECT_EQ(zeros.Bytes[o + 22], 0);
        EXPECT_EQ(zeros.Bytes[o + 23], 0);
    }
}

TEST(PlotStyleAccessTest, FieldsSitAtTheirOffsets)
{
    struct Case {
        int32_t kind;
        int slot;
        int limit; // -1: none
    } cases[] = {{1, 0, 28},    {2, 36, 64},   {3, 72, 100},   {4, 108, -1},  {5, 156, -1},
                 {6, 132, -1},  {7, 180, -1},  {15, 372, -1},  {16, 396, 420}, {17, 428, 452},
                 {18, 460, 484}, {19, 492, 516}, {20, 36, 64}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TPlotOptions o;
        TPlotStyleValues s;
        s.LimitStateChoice = 2;
        s.ResultOrder = 1;
        s.ShowMaxValues = -1;
        s.ShowFavourable = 1;
        s.ScaleMode = 3;
        s.OwnMaximum = 12.5;
        s.Hatching = 1;
        WritePlotStyle(o, c.kind, s);
        int16_t w;
        std::memcpy(&w, o.Bytes.data() + c.slot + 8, 2);
        EXPECT_EQ(w, 3);
        std::memcpy(&w, o.Bytes.data() + c.slot + 4, 2);
        EXPECT_EQ(w, -1);
        std::memcpy(&w, o.Bytes.data() + c.slot + 20, 2);
        EXPECT_EQ(w, 1);
        double d;
        std::memcpy(&d, o.Bytes.data() + c.slot + 12, 8);
        EXPECT_EQ(d, 12.5);
        EXPECT_EQ(ReadPlotStyle(o, c.kind), s);
        EXPECT_EQ(PlotKindHasLimit(c.kind), c.limit >= 0);
        if (c.limit >= 0) {
            WritePlotLimit(o, c.kind, -1.0);
            std::memcpy(&d, o.Bytes.data() + c.limit, 8);
            EXPECT_EQ(d, -1.0);
        }
    }
}

TEST(PlotStyleAccessTest, KindsWithoutASlotReadZerosAndWriteNothing)
{
    TPlotOptions o = Patterned();
    const TPlotOptions before = o;
    TPlotStyleValues s;
    s.ScaleMode = 1;
    for (int32_t k : {0, 21, 22, 23}) {
        WritePlotStyle(o, k, s);
        WritePlotLimit(o, k, 5);
        EXPECT_EQ(ReadPlotStyle(o, k), TPlotStyleValues{});
    }
    EXPECT_TRUE(o == before);
}

} // namespace
} // namespace veltrik::test
