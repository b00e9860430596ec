#include "base/forms/TAdvStringGrid.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace veltrik {
namespace {

class TAdvStringGridTest : public ::testing::Test {
protected:
    TAdvStringGridTest()
    {
        Grid.SetColCount(4);
        Grid.SetRowCount(4);
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r)
                Grid.SetCell(c, r, QString("%1%2").arg(QChar('a' + c)).arg(r));
        Grid.resize(400, 200);
        Grid.show();
        Grid.activateWindow();
        Grid.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Grid));
    }

    // Opens the edit box on a cell and types Text over its contents.
    QLineEdit* EditCell(int col, int row, const QString& text)
    {
        Grid.SetCurrentCell(col, row);
        QTest::keyClick(&Grid, Qt::Key_F2);
        QLineEdit* editor = Grid.InplaceEditor();
        if (editor)
            QTest::keyClicks(editor, text);
        return editor;
    }

    void Click(int col, int row)
    {
        const QPoint at = Grid.CellRect(col, row).center();
        QTest::mouseClick(Grid.viewport(), Qt::LeftButton, {}, at);
    }

    TAdvStringGrid Grid;
};

TEST_F(TAdvStringGridTest, EnterAcceptsAndMovesRightExceptInTheLastColumn)
{
    std::vector<QString> seen;
    Grid.OnAcceptEdit = [&](QObject*, int col, int row, QString& text) {
        seen.push_back(Grid.Cell(col, row) + ">" + text); // the cell still holds the old text
    };
    ASSERT_TRUE(EditCell(2, 1, "new"));
    QTest::keyClick(Grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(Grid.Cell(2, 1), "new");
    EXPECT_EQ(Grid.Col(), 3);
    EXPECT_EQ(Grid.InplaceEditor(), nullptr);

    ASSERT_TRUE(EditCell(3, 2, "last"));
    QTest::keyClick(Grid.InplaceEditor(), Qt::Key_Return);
    EXPECT_EQ(Grid.Cell(3, 2), "last");
    EXPECT_EQ(Grid.Col(), 3);
    EXPECT_EQ(Grid.Row(), 2);
    EXPECT_EQ(seen, (std::vector<QString>{"c1>new", "d2>last"}));
}

TEST_F(TAdvStringGridTest, TabAcceptsInPlaceAndArrowsMove)
{
    struct TCase {
        Qt::Key Key;
        int Col, Row;
    };
    const TCase cases[] = {{Qt::Key_Tab, 1, 2}, {Qt::Key_Down, 1, 3}, {Qt::Key_Up, 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        ASSERT_TRUE(EditCell(1, 2, "x"));
        QTest::keyClick(Grid.InplaceEditor(), c.Key);
        EXPECT_EQ(Grid.Cell(1, 2), "x");
        EXPECT_EQ(Grid.Col(), c.Col);
        EXPECT_EQ(Grid.Row(), c.Row);
        EXPECT_EQ(Grid.InplaceEditor(), nullptr);
    }
}

TEST_F(TAdvStringGridTest, HandlerCanChangeOrRefuseTheNewText)
{
    Grid.OnAcceptEdit = [&](QObject*, int col, int row, QString& text) {
        if (text == "bad")
            text = Grid.Cell(col, row); // refuse: keep the old text
        else
            text = text.toUpper();
    };
    EditCell(1, 1, "bad");
    QTest::keyClick(Grid.InplaceEditor(), Qt::Key_Tab);
    EXPECT_EQ(Grid.Cell(1, 1), "b1");
    EditCell(1, 1, "good");
    QTest::keyClick(Grid.InplaceEditor(), Qt::Key_Tab);
    EXPECT_EQ(Grid.Cell(1, 1), "GOOD");
}

TEST_F(TAdvStringGridTest, EscapeRestoresTheTextFromBeforeTheEdit)
{
    Grid.OnStartEdit = [](QObject*, int, int, QString& text) { text = "shown in the editor"; };
    QLineEdit* editor = EditCell(2, 2, "typed");
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(Grid.Cell(2, 2), "c2");
    EXPECT_EQ(Grid.InplaceEditor(), nullptr);

    Grid.OnEscapeEdit = [](QObject*, int, int, QString& text) { text += " (escaped)"; };
    EditCell(2, 2, "typed");
    QTest::keyClick(Grid.InplaceEditor(), Qt::Key_Escape);
    EXPECT_EQ(Grid.Cell(2, 2), "c2 (escaped)");
}

TEST_F(TAdvStringGridTest, ClickingAnotherCellAcceptsTheEditedOne)
{
    std::vector<std::pair<int, int>> accepted;
    Grid.OnAcceptEdit = [&](QObject*, int col, int row, QString&) { accepted.emplace_back(col, row); };
    int selectCalls = 0;
    Grid.OnSelectCell = [&](TStringGrid*, int, int, bool&) { ++selectCalls; };
    ASSERT_TRUE(EditCell(1, 1, "clicked away"));
    selectCalls = 0;
    Click(3, 3);
    EXPECT_EQ(Grid.Cell(1, 1), "clicked away");
    EXPECT_EQ(Grid.Cell(3, 3), "d3");
    EXPECT_EQ(accepted, (std::vector<std::pair<int, int>>{{1, 1}}));
    EXPECT_EQ(Grid.Col(), 3);
    EXPECT_EQ(selectCalls, 2); // the move, and once more on the mouse-up
}

TEST_F(TAdvStringGridTest, EveryKeystrokeIsReported)
{
    QStringList changes;
    Grid.OnChangeCell = [&](QObject*, int, int, const QString& text) { changes << text; };
    EditCell(1, 1, "ab");
    EXPECT_EQ(changes, (QStringList{"a", "ab"}));
}

TEST_F(TAdvStringGridTest, ReadOnlyCellRaisesStartEditAndKeepsItsText)
{
    int started = 0;
    Grid.OnStartEdit = [&](QObject*, int, int, QString& text) {
        ++started;
        text = "changed";
    };
    Grid.SetCellEditKind(2, 1, 2);
    EXPECT_EQ(EditCell(2, 1, "x"), nullptr);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Grid.Cell(2, 1), "c1");
}

TEST_F(TAdvStringGridTest, EditKindTable)
{
    EXPECT_EQ(Grid.GetCellEditKind(1, 1), 0);
    EXPECT_FALSE(Grid.HasCellEditKind(1, 1));
    Grid.SetCellEditKind(1, 1, 1);
    Grid.SetCellEditKind(1, 1, 0x102); // only the lowest byte counts
    EXPECT_EQ(Grid.GetCellEditKind(1, 1), 2);
    EXPECT_TRUE(Grid.HasCellEditKind(1, 1));
    Grid.ClearCellEditKinds();
    EXPECT_FALSE(Grid.HasCellEditKind(1, 1));
}

class TAdvStringGridComboTest : public TAdvStringGridTest {
protected:
    TAdvStringGridComboTest()
    {
        Grid.SetCellEditKind(2, 2, 1);
        Grid.OnShowInplaceComboBox = [](QObject*, int, int, const QString& cellText, TGridComboBox* combo) {
            combo->addItems({"IPE 200", "HEA 200", "HEB 200"});
            combo->setCurrentIndex(std::max(0, combo->findText(cellText)));
        };
        Grid.OnAcceptEdit = [this](QObject*, int col, int row, QString& text) {
            Accepted << QString("%1,%2:%3").arg(col).arg(row).arg(text);
        };
        Grid.SetCell(2, 2, "HEA 200");
    }
    TGridComboBox* Open()
    {
        Grid.SetCurrentCell(2, 2);
        QTest::keyClick(&Grid, Qt::Key_F2);
        return Grid.ComboBoxShowing() ? Grid.GetInplaceComboBox() : nullptr;
    }
    QStringList Accepted;
};

TEST_F(TAdvStringGridComboTest, EnterAcceptsTheChosenItem)
{
    TGridComboBox* combo = Open();
    ASSERT_TRUE(combo);
    EXPECT_EQ(Grid.InplaceEditor(), nullptr);
    EXPECT_EQ(combo->currentText(), "HEA 200");
    EXPECT_EQ(combo->Col, 2);
    combo->setCurrentIndex(2);
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_FALSE(Grid.ComboBoxShowing());
    EXPECT_FALSE(combo->isVisible());
    EXPECT_EQ(Grid.Cell(2, 2), "HEB 200");
    EXPECT_EQ(Accepted, (QStringList{"2,2:HEB 200"}));
}

TEST_F(TAdvStringGridComboTest, EscapeRestoresAndCloseStoresWithoutEvents)
{
    TGridComboBox* combo = Open();
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(0);
    QTest::keyClick(combo, Qt::Key_Escape);
    EXPECT_EQ(Grid.Cell(2, 2), "HEA 200");
    EXPECT_TRUE(Accepted.isEmpty());

    combo = Open();
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(0);
    Grid.SetComboBoxShowing(false);
    EXPECT_EQ(Grid.Cell(2, 2), "IPE 200");
    EXPECT_TRUE(Accepted.isEmpty());
}

TEST_F(TAdvStringGridComboTest, LosingTheFocusAcceptsTheChoice)
{
    TGridComboBox* combo = Open();
    ASSERT_TRUE(combo);
    combo->setCurrentIndex(0);
    Grid.setFocus(); // the focus leaves the list
    EXPECT_FALSE(Grid.ComboBoxShowing());
    EXPECT_EQ(Accepted, (QStringList{"2,2:IPE 200"}));
}

} // namespace
} // namespace veltrik
