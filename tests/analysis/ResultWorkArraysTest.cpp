#include "analysis/ResultWorkArrays.h"

#include <gtest/gtest.h>

namespace veltrik {
namespace {

// Bars enough for a result table of several megabytes (a large block, kept for reuse when freed).
constexpr int32_t kBars = 400;

bool AllZero(int32_t Bars)
{
    for (int32_t b = 1; b <= Bars; ++b) {
        const double* block = BarResultBlock(b);
        if (!block)
            return false;
        for (int32_t i = 0; i < BarResultBlockSize; ++i)
            if (block[i] != 0.0)
                return false;
    }
    return true;
}

void Scribble(int32_t Bars)
{
    for (int32_t b = 1; b <= Bars; ++b)
        for (int32_t i = 0; i < BarResultBlockSize; ++i)
            BarResultBlock(b)[i] = b + i;
}

// Whether a result table was made ahead (and for how many bars) or not, the tables the allocation gives
// are zeroed and sized for the bars it asked for, also when the memory served a table written before.
TEST(ResultWorkArrays, TablesAreZeroedAndSizedWhetherMadeAheadOrNot)
{
    struct TCase {
        const char* Name;
        int32_t AheadBars; // 0: none made ahead
        int32_t Bars;
    };
    const TCase cases[] = {
        {"made ahead for these bars", kBars, kBars},
        {"made ahead again, over the memory just written", kBars, kBars},
        {"made ahead for other bars", kBars + 50, kBars - 50},
        {"none made ahead", 0, kBars},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        {
            std::unique_ptr<TResultTableAhead> ahead;
            if (c.AheadBars > 0)
                ahead = std::make_unique<TResultTableAhead>(c.AheadBars);
            AllocateResultWorkArrays(c.Bars);
        }
        EXPECT_EQ(WorkBlockBarCount, c.Bars);
        EXPECT_TRUE(AllZero(c.Bars));
        EXPECT_EQ(BarResultBlock(c.Bars + 1), nullptr);
        ASSERT_NE(BarWorkBlock(c.Bars), nullptr);
        EXPECT_EQ(BarWorkBlock(c.Bars)[BarWorkBlockSize - 1], 0.0);
        Scribble(c.Bars);
        FreeResultWorkArrays();
    }
}

// A table made ahead that no allocation took goes with its object; the next allocation is not served a
// stale one.
TEST(ResultWorkArrays, ATableMadeAheadAndNotTakenIsReleased)
{
    { TResultTableAhead ahead(kBars); }
    AllocateResultWorkArrays(kBars);
    EXPECT_TRUE(AllZero(kBars));
    FreeResultWorkArrays();
}

} // namespace
} // namespace veltrik
