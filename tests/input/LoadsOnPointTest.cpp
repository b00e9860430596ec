#include "input/LoadsOnPoint.h"

#include <gtest/gtest.h>

#include "LoadFixture.h"
#include "model/BarLoadTransfer.h"
#include "model/TAnalyseModel.h"

namespace veltrik {
namespace {

class LoadsOnPointTest : public test::LoadFixture {
protected:
    void SetUp() override
    {
        LoadFixture::SetUp();
        AddModelNode(0, 0, 0);
        AddModelNode(6, 0, 0);
        FBar = NewBar(1, 2);
    }
    // Items tagged 1..n; every entry has a record named "item <tag>" unless Plain, which clears the name.
    void AddItems(const std::vector<TBarLoadItemData>& items, const std::vector<bool>& described)
    {
        for (size_t i = 0; i < items.size(); ++i) {
            test::AddBarLoad(FBar, 1, items[i]);
            if (described[i])
                continue;
            TLastendaling* e = AnalyseModel->LoadDescent().BarEntry(FBar, 1, static_cast<int32_t>(i + 1));
            TBelastingLastendaling cleared;
            e->SetRecord(cleared, 1);
        }
    }
    static double Factor(int code) { return UnitTable[static_cast<size_t>(code - 10000)].Factor; }

    int32_t FBar = 0;
};

TEST_F(LoadsOnPointTest, BarLoadColumnsAndReadOnlyCellsByKind)
{
    AddItems({test::BarItem('p', 2, 0.5, 0, -10, 0, 1), test::BarItem('X', 1, 2, 3, 4, 0, 2),
              test::BarItem('W', 0, 0, -5, -6, 0, 3), test::BarItem('t', 0, 0, 20, 0, 0, 4),
              test::BarItem('E', 0, 0, 7, 0, 0, 5)},
             {false, true, false, false, false});
    TLoadsOnPointData d;
    d.OpenForBar(FBar, BarTable[FBar]->LoadChain[0], 2, 1);
    ASSERT_EQ(d.RowCount(), 5);
    EXPECT_EQ(d.ColumnCount(), 10);

    struct Row {
        const char* kind;
        const char* direction;
        double a, b, first, second;
        int quantity;
    };
    const Row rows[] = {
        {"1", "y", 2, 4, -10, 0, 10011}, // a point load: b = L - a
        {"4", "x", 1, 2, 3, 4, 10012},
        {"7", "z'", 0, 0, -5, -6, 10012},
        {"8", "", 0, 0, 20, 20, 10014}, // the second column repeats the first
        {"10", "z'", 0, 0, -7, -7, 10014},
    };
    for (int r = 1; r <= 5; ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        const Row& w = rows[r - 1];
        EXPECT_EQ(d.CellText(r, 0), std::to_string(FBar));
        EXPECT_EQ(d.CellText(r, 1), "1");
        EXPECT_EQ(d.CellText(r, 2), "2");
        EXPECT_EQ(d.CellText(r, 3), w.kind);
        EXPECT_EQ(d.CellText(r, 4), w.direction);
        EXPECT_EQ(d.CellText(r, 5), FormatQuantity(10001, w.a));
        EXPECT_EQ(d.CellText(r, 6), FormatQuantity(10001, w.b));
        EXPECT_EQ(d.CellText(r, 7), FormatQuantity(w.quantity, w.first));
        EXPECT_EQ(d.CellText(r, 8), FormatQuantity(w.quantity, w.second));
        EXPECT_EQ(d.CellText(r, 9), r == 2 ? "Lastendaling" : "");
        for (int c : {0, 1, 2, 3, 4, 9})
            EXPECT_TRUE(d.CellReadOnly(r, c)) << c;
        EXPECT_FALSE(d.CellReadOnly(r, 5));
    }
    // A point load: b and the second value are read-only; a load-descent row: both values.
    EXPECT_TRUE(d.CellReadOnly(1, 6));
    EXPECT_FALSE(d.CellReadOnly(1, 7));
    EXPECT_TRUE(d.CellReadOnly(1, 8));
    EXPECT_FALSE(d.CellReadOnly(2, 6));
    EXPECT_TRUE(d.CellReadOnly(2, 7));
    EXPECT_TRUE(d.CellReadOnly(2, 8));
    EXPECT_FALSE(d.CellReadOnly(3, 8));
}

TEST_F(LoadsOnPointTest, EditingCellsStoresInternalValues)
{
    AddItems({test::BarItem('p', 3, 0.5, 4, -10, 0, 1), test::BarItem('X', 1, 2, 3, 4, 0, 2),
              test::BarItem('E', 0, 0, 7, 0, 0, 3)},
             {false, false, false});
    Instellingen->GlobaleAs().SetXSign(-1);
    TLoadsOnPointData d;
    d.OpenForBar(FBar, BarTable[FBar]->LoadChain[0], 2, 1);
    // The position a of a relative point load becomes absolute.
    ASSERT_TRUE(d.AcceptEdit(1, 5, "150"));
    EXPECT_NEAR(LoadValue(d.BarLoads[0], 1), 150 * Factor(10001), 1e-12);
    EXPECT_EQ(LoadValue(d.BarLoads[0], 2), -1);
    // A global point load with two components takes the typed value in both, each with its axis sign.
    ASSERT_TRUE(d.AcceptEdit(1, 7, "2*6"));
    EXPECT_NEAR(LoadValue(d.BarLoads[0], 3), -12 * Factor(10011), 1e-9);
    EXPECT_NEAR(LoadValue(d.BarLoads[0], 4), 12 * Factor(10011), 1e-9);
    ASSERT_TRUE(d.AcceptEdit(2, 8, "-5"));
    EXPECT_NEAR(LoadValue(d.BarLoads[1], 4), 5 * Factor(10012), 1e-9);
    ASSERT_TRUE(d.AcceptEdit(3, 7, "9"));
    EXPECT_NEAR(LoadValue(d.BarLoads[2], 3), -9 * Factor(10014), 1e-9);
    // An expression that cannot be evaluated changes nothing.
    EXPECT_FALSE(d.AcceptEdit(2, 5, "2*/3"));
    EXPECT_FALSE(d.AcceptEdit(2, 5, "1/0"));
    EXPECT_EQ(LoadValue(d.BarLoads[1], 1), 1);
    // The live chain is untouched until the loads are applied.
    EXPECT_EQ(LoadValue(*BarTable[FBar]->LoadChain[0], 1), 3);
    Instellingen->GlobaleAs().SetXSign(1);
}

TEST_F(LoadsOnPointTest, DeletingARowKeepsTheOtherEntriesWithTheirItems)
{
    AddItems({test::BarItem('Y', 0, 0, 1, 1, 0, 1), test::BarItem('Y', 0, 0, 2, 2, 0, 2),
              test::BarItem('Y', 0, 0, 3, 3, 0, 3)},
             {true, true, true});
    TLoadsOnPointData d;
    d.OpenForBar(FBar, BarTable[FBar]->LoadChain[0], 2, 1);
    d.DeleteRow(2);
    ASSERT_EQ(d.RowCount(), 2);
    EXPECT_EQ(d.BarLoads[1].Tag, 3);
    EXPECT_EQ(FirstRecord(d.Entry(1)).Name, "item 1");
    EXPECT_EQ(FirstRecord(d.Entry(2)).Name, "item 3");
    EXPECT_EQ(d.ModelCopy->LoadDescent().BarEntryCount(FBar, 1), 2);
    // The live model keeps its three items and entries until OK.
    EXPECT_EQ(ChainLength(BarTable[FBar]->LoadChain[0]), 3);
    EXPECT_EQ(AnalyseModel->LoadDescent().BarEntryCount(FBar, 1), 3);

    d.ApplyBarLoads(BarTable[FBar]->LoadChain[0]);
    EXPECT_EQ(ChainLength(BarTable[FBar]->LoadChain[0]), 2);
    test::ExpectLoadDescentWithItems();
}

TEST_F(LoadsOnPointTest, TheIndicatorColumnGoesWithTheLastLoadDescent)
{
    AddItems({test::BarItem('Y', 0, 0, 1, 1, 0, 1), test::BarItem('Y', 0, 0, 2, 2, 0, 2)}, {false, true});
    TLoadsOnPointData d;
    d.OpenForBar(FBar, BarTable[FBar]->LoadChain[0], 2, 1);
    EXPECT_EQ(d.ColumnCount(), 10);
    EXPECT_FALSE(d.HasLoadDescent(1));
    EXPECT_TRUE(d.HasLoadDescent(2));
    d.DeleteRow(2);
    EXPECT_EQ(d.ColumnCount(), 9);
}

TEST_F(LoadsOnPointTest, NodeLoadsEditOnlyTheComponentsOfTheirKind)
{
    AppendToChain(NodeTable[1]->LoadChain[0], test::NodeItem('p', 5, -3, 0));
    AppendToChain(NodeTable[1]->LoadChain[0], test::NodeItem('m', 0, 0, 7));
    AnalyseModel->LoadDescent().SyncNodes(-1, -1, -1);
    Instellingen->GlobaleAs().SetZSign(-1);
    TLoadsOnPointData d;
    d.OpenForNode(1, NodeTable[1]->LoadChain[0]);
    EXPECT_EQ(d.ColumnCount(), 5);
    EXPECT_EQ(d.CellText(1, 1), "p");
    EXPECT_EQ(d.CellText(1, 2), FormatQuantity(10011, 5));
    EXPECT_EQ(d.CellText(1, 3), FormatQuantity(10011, -3));
    EXPECT_EQ(d.CellText(2, 4), FormatQuantity(10013, -7)); // shown with the sign of the Z axis
    EXPECT_FALSE(d.CellReadOnly(1, 2));
    EXPECT_FALSE(d.CellReadOnly(1, 3));
    EXPECT_TRUE(d.CellReadOnly(1, 4));
    EXPECT_TRUE(d.CellReadOnly(2, 2));
    EXPECT_TRUE(d.CellReadOnly(2, 3));
    EXPECT_FALSE(d.CellReadOnly(2, 4));
    ASSERT_TRUE(d.AcceptEdit(2, 4, "4"));
    EXPECT_NEAR(Real48ToDouble(d.NodeLoads[1].ValueZ), -4 * Factor(10013), 1e-9);
    EXPECT_EQ(d.HeaderCaption(2), "x");
    EXPECT_EQ(d.HeaderUnitLine(4), UnitTable[13].Label);
    d.ApplyNodeLoads(NodeTable[1]->LoadChain[0]);
    EXPECT_NEAR(Real48ToDouble(NodeTable[1]->LoadChain[0]->Next->ValueZ), -4 * Factor(10013), 1e-9);
    Instellingen->GlobaleAs().SetZSign(1);
}

} // namespace
} // namespace veltrik
