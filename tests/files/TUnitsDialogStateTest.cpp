#include "files/TUnitsDialogState.h"

#include <gtest/gtest.h>

#include <set>

#include "base/DialogTestState.h"
#include "base/UnitLists.h"

namespace veltrik {
namespace {

TEST(UnitsDialogRows, EveryListedQuantityHasAUnitListAndItemsAreDistinct)
{
    std::set<int> items;
    for (const TUnitsDialogRow& row : UnitsDialogRows()) {
        SCOPED_TRACE(row.Code);
        if (row.ListItem != 0) {
            EXPECT_NE(FindUnitList(row.Code - kFirstQuantityCode), nullptr);
        }
        for (int item : {row.LabelItem, row.ListItem, row.DecimalsItem}) {
            if (item != 0) {
                EXPECT_TRUE(items.insert(item).second) << item;
            }
        }
    }
    EXPECT_EQ(UnitsDialogRows().back().Code, kFirstQuantityCode); // "other values": no list
    EXPECT_EQ(UnitsDialogRows().back().ListItem, 0);
}

TEST(DecimalsFromText, TakesWholeNumbersFromZeroToSeven)
{
    struct TCase {
        const char* Text;
        bool Taken;
        int Value;
    };
    const TCase cases[] = {
        {"0", true, 0},  {"7", true, 7},   {"+3", true, 3},  {"-0", true, 0},     {"", true, 0},
        {"-", true, 0},  {"+", true, 0},   {"007", true, 7}, {"8", false, 0},     {"9", false, 0},
        {"-1", false, 0}, {"2.5", false, 0}, {"a", false, 0}, {" 3", false, 0},
        // Beyond 32 bits the integer conversion gives 0; such a text is out of range, not zero.
        {"4294967296", false, 0}, {"00000000003", false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        int value = -99;
        EXPECT_EQ(DecimalsFromText(c.Text, value), c.Taken);
        EXPECT_EQ(value, c.Taken ? c.Value : -99);
    }
}

class TUnitsDialogStateTest : public ::testing::Test {
protected:
    void SetUp() override { test::ResetDialogState(); }
    void TearDown() override { test::ResetDialogState(); }

    // The current choices as list indexes, one per row.
    static std::array<int, kUnitsDialogRowCount> CurrentIndexes()
    {
        std::array<int, kUnitsDialogRowCount> idx{};
        const auto rows = UnitsDialogRows();
        for (size_t i = 0; i < rows.size(); ++i)
            idx[i] = UnitTable[static_cast<size_t>(rows[i].Code - kFirstQuantityCode)].Choice - 1;
        return idx;
    }
};

TEST_F(TUnitsDialogStateTest, KeepsTheLastAcceptedDecimalsOfARow)
{
    UnitTable[1].Decimals = 2;
    TUnitsDialogState state;
    state.Load();
    EXPECT_EQ(state.Decimals(0), 2);
    EXPECT_TRUE(state.ChangeDecimals(0, "3"));
    EXPECT_FALSE(state.ChangeDecimals(0, "9"));
    EXPECT_FALSE(state.ChangeDecimals(0, "x"));
    EXPECT_EQ(state.Decimals(0), 3);
    EXPECT_TRUE(state.ChangeDecimals(0, ""));
    EXPECT_EQ(state.Decimals(0), 0);
}

TEST_F(TUnitsDialogStateTest, StoreSetsChoicesLabelsFactorsAndDecimals)
{
    TUnitsDialogState state;
    state.Load();
    auto idx = CurrentIndexes();
    idx[0] = 3;  // length in inches
    idx[3] = 6;  // point loads in kip
    idx[12] = 0; // stresses in MPa
    ASSERT_TRUE(state.ChangeDecimals(0, "4"));
    ASSERT_TRUE(state.ChangeDecimals(15, "5")); // other values
    const int pointLoadDecimals = UnitTable[11].Decimals;
    state.Store(idx);

    EXPECT_EQ(UnitTable[1].Choice, 4);
    EXPECT_EQ(UnitTable[1].Label, "in.");
    EXPECT_DOUBLE_EQ(UnitTable[1].Factor, 0.0254); // 1 in. = 25.4 mm exactly
    EXPECT_EQ(UnitTable[1].Decimals, 4);
    EXPECT_EQ(UnitTable[11].Choice, 7);
    EXPECT_EQ(UnitTable[11].Label, "kip");
    EXPECT_NEAR(UnitTable[11].Factor, 4.4482216152605, 1e-8); // 1 kip = 1000 lbf × 4.4482216152605 N
    EXPECT_EQ(UnitTable[11].Decimals, pointLoadDecimals);
    EXPECT_EQ(UnitTable[41].Label, "MPa");
    EXPECT_DOUBLE_EQ(UnitTable[41].Factor, 1.0); // stresses are kept in N/mm²
    EXPECT_EQ(UnitTable[0].Decimals, 5);
    EXPECT_EQ(FormatQuantity(10001, 1.0L), "39.3701"); // 1 m in inches, four decimals
}

} // namespace
} // namespace veltrik
