// The results-table kind chosen after the plot dialogs, and the entry points that build no table.

#include <gtest/gtest.h>

#include "ModelTableFixtures.h"
#include "files/Preferences.h"
#include "mainwindow/ResultsTable.h"
#include "model/SelectionCounts.h"
#include "model/ShownResults.h"
#include "model/StructureModel.h"

namespace veltrik::test {

namespace {

class ResultsTableKind : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetStructureModel();
        ResetPreferences();
        FSavedKind = ShownResultKind;
        AppendBarRecord(1, 2);
        AppendBarRecord(2, 3);
    }
    void TearDown() override
    {
        ShownResultKind = FSavedKind;
        SelectedBarCounts[2] = 0;
        ResetStructureModel();
        ResetPreferences();
    }
    // One bar chosen in the results view, or none.
    static void ChooseBar(bool One)
    {
        BarTable[2]->Selected[2] = One ? 1 : 0;
        SelectedBarCounts[2] = One ? 1 : 0;
    }

private:
    int32_t FSavedKind = 7;
};

} // namespace

TEST_F(ResultsTableKind, FollowsTheKindTheViewsPlot)
{
    struct TCase {
        int32_t Mode;
        bool OneBar;
        int32_t Shown;
        int32_t Before;
        int32_t Expected;
    };
    const TCase cases[] = {
        // A reaction mode always gives the reaction table.
        {2, false, 7, 1, 9}, {5, true, 1, 3, 9},
        // Whole structure.
        {1, false, 2, 4, 1}, {1, false, 20, 4, 1}, {1, false, 8, 1, 2}, {1, false, 11, 1, 3},
        {1, false, 15, 1, 4}, {1, false, 17, 1, 10}, {1, false, 21, 1, 9}, {1, false, 22, 3, 9},
        {1, false, 0, 3, 3},
        // One bar.
        {1, true, 3, 1, 5}, {1, true, 5, 1, 6}, {1, true, 13, 1, 7}, {1, true, 14, 1, 8}, {1, true, 19, 1, 11},
        {1, true, 21, 4, 4}, {1, true, 22, 6, 6},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.Mode << " bar " << c.OneBar << " kind " << c.Shown);
        ResultsTableMode() = c.Mode;
        ChooseBar(c.OneBar);
        ShownResultKind = c.Shown;
        ResV() = c.Before;
        ChooseResultTableKind();
        EXPECT_EQ(ResV(), c.Expected);
    }
}

TEST_F(ResultsTableKind, ACountWithoutAFlaggedBarIsCleared)
{
    ResultsTableMode() = 1;
    SelectedBarCounts[2] = 1; // no bar carries the flag
    ShownResultKind = 8;
    ChooseResultTableKind();
    EXPECT_EQ(SelectedBarCounts[2], 0);
    EXPECT_EQ(ResV(), 2);
}

TEST_F(ResultsTableKind, APrintedTableAdvancesNoLine)
{
    int32_t lines = 12;
    RefreshResultsTable(false);
    PrintResultsTable(true, 100, "Reacties", lines, 60, 14);
    EXPECT_EQ(lines, 12);
    EXPECT_EQ(ResultTableRowCount, 0);
}

} // namespace veltrik::test
