#include "base/forms/TStringGrid.h"

#include <gtest/gtest.h>

#include <QImage>

#include "platform/RecordingCanvas.h"

namespace veltrik {
namespace {

TEST(TStringGridTest, FixedCellsShareTheAddressesOfTheOthers)
{
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(3);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            grid.SetCell(c, r, QString("%1,%2").arg(c).arg(r));
    EXPECT_EQ(grid.columnCount(), 2); // the fixed column is the row header
    EXPECT_EQ(grid.Cell(0, 0), "0,0");
    EXPECT_EQ(grid.Cell(2, 0), "2,0");
    EXPECT_EQ(grid.Cell(0, 2), "0,2");
    EXPECT_EQ(grid.Cell(2, 2), "2,2");
    EXPECT_EQ(grid.Cell(3, 0), ""); // outside

    grid.SetFixedRows(0);
    grid.SetFixedCols(0);
    EXPECT_EQ(grid.ColCount(), 3);
    EXPECT_EQ(grid.RowCount(), 3);
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(grid.Cell(c, r), QString("%1,%2").arg(c).arg(r));
}

TEST(TStringGridTest, SelectCellHandlerCanRefuseAMove)
{
    TStringGrid grid;
    grid.SetCurrentCell(1, 1);
    grid.OnSelectCell = [](TStringGrid*, int col, int, bool& can) { can = col != 3; };
    grid.SetCurrentCell(3, 1);
    EXPECT_EQ(grid.Col(), 1);
    grid.SetCurrentCell(2, 2);
    EXPECT_EQ(grid.Col(), 2);
    EXPECT_EQ(grid.Row(), 2);
}

TEST(TStringGridTest, FixedCellsArePaintedThroughDrawCell)
{
    TStringGrid grid;
    grid.SetCell(1, 0, "Kop");
    std::vector<std::pair<int, int>> fixedPainted;
    grid.OnDrawCell = [&](TStringGrid*, int col, int row, const TRect&, unsigned state, ICanvas&) {
        if (state & gdFixed)
            fixedPainted.emplace_back(col, row);
    };
    grid.resize(300, 200);
    grid.grab();
    EXPECT_NE(std::find(fixedPainted.begin(), fixedPainted.end(), std::make_pair(1, 0)), fixedPainted.end());
    EXPECT_NE(std::find(fixedPainted.begin(), fixedPainted.end(), std::make_pair(0, 2)), fixedPainted.end());
    EXPECT_NE(std::find(fixedPainted.begin(), fixedPainted.end(), std::make_pair(0, 0)), fixedPainted.end());
}

} // namespace
} // namespace veltrik
