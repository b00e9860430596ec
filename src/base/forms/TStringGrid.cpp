#include "base/forms/TStringGrid.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "platform/forms/QtCanvas.h"

namespace veltrik {

namespace {

constexpr int DefaultColWidth = 64;
constexpr int DefaultRowHeight = 24;

// A header that paints its sections as the fixed cells of the grid.
class TGridHeader : public QHeaderView {
public:
    TGridHeader(Qt::Orientation orientation, TStringGrid* grid) : QHeaderView(orientation, grid), FGrid(grid)
    {
        setSectionsClickable(false);
        setHighlightSections(false);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const bool horizontal = orientation() == Qt::Horizontal;
        const int col = horizontal ? logicalIndex + FGrid->FixedCols() : 0;
        const int row = horizontal ? 0 : logicalIndex + FGrid->FixedRows();
        painter->save();
        FGrid->PaintCell(*painter, col, row, rect);
        painter->restore();
    }

private:
    TStringGrid* FGrid;
};

TRect ToTRect(const QRect& r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

TGridCellDelegate::TGridCellDelegate(TStringGrid* grid) : QStyledItemDelegate(grid), FGrid(grid) {}

void TGridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    FGrid->PaintCell(*painter, FGrid->GridCol(index), FGrid->GridRow(index), option.rect);
    painter->restore();
}

TStringGrid::TStringGrid(QWidget* parent) : QTableWidget(parent)
{
    setHorizontalHeader(new TGridHeader(Qt::Horizontal, this));
    setVerticalHeader(new TGridHeader(Qt::Vertical, this));
    setItemDelegate(new TGridCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false); // Tab leaves the grid for the next control
    horizontalHeader()->setDefaultSectionSize(DefaultColWidth);
    horizontalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setDefaultSectionSize(DefaultRowHeight);
    verticalHeader()->setMinimumSectionSize(4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    FFixedColWidth = DefaultColWidth;
    FFixedRowHeight = DefaultRowHeight;
    if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
        corner->installEventFilter(this);
    SetColCount(5);
    SetRowCount(5);
    UpdateHeaders();
}

void TStringGrid::UpdateHeaders()
{
    horizontalHeader()->setVisible(FFixedRows > 0);
    verticalHeader()->setVisible(FFixedCols > 0);
    horizontalHeader()->setFixedHeight(FFixedRowHeight);
    verticalHeader()->setFixedWidth(FFixedColWidth);
}

bool TStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    // The corner button of the table is the fixed cell (0, 0).
    if (event->type() == QEvent::Paint && watched->parent() == this && qobject_cast<QAbstractButton*>(watched)) {
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        PaintCell(painter, 0, 0, corner->rect());
        return true;
    }
    return QTableWidget::eventFilter(watched, event);
}

void TStringGrid::SetColCount(int count)
{
    setColumnCount(std::max(0, count - FFixedCols));
}

void TStringGrid::SetRowCount(int count)
{
    setRowCount(std::max(0, count - FFixedRows));
}

void TStringGrid::SetFixedCols(int count)
{
    ChangeFixed(FFixedCols, count);
}

void TStringGrid::SetFixedRows(int count)
{
    ChangeFixed(FFixedRows, count);
}

void TStringGrid::ChangeFixed(int& fixed, int count)
{
    count = std::clamp(count, 0, 1);
    if (count == fixed)
        return;
    // The cells keep their (column, row) addresses.
    const int cols = ColCount(), rows = RowCount();
    std::vector<QString> texts;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            texts.push_back(Cell(c, r));
    fixed = count;
    SetColCount(cols);
    SetRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            SetCell(c, r, texts[static_cast<size_t>(r * cols + c)]);
    UpdateHeaders();
}

QString TStringGrid::Cell(int col, int row) const
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return {};
    if (col < FFixedCols && row < FFixedRows)
        return FCornerText;
    if (row < FFixedRows) {
        const QTableWidgetItem* item = horizontalHeaderItem(col - FFixedCols);
        return item ? item->text() : QString();
    }
    if (col < FFixedCols) {
        const QTableWidgetItem* item = verticalHeaderItem(row - FFixedRows);
        return item ? item->text() : QString();
    }
    const QTableWidgetItem* it = item(row - FFixedRows, col - FFixedCols);
    return it ? it->text() : QString();
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    if (col < FFixedCols && row < FFixedRows) {
        FCornerText = text;
        if (auto* corner = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly))
            corner->update();
        return;
    }
    if (row < FFixedRows) {
        setHorizontalHeaderItem(col - FFixedCols, new QTableWidgetItem(text));
        return;
    }
    if (col < FFixedCols) {
        setVerticalHeaderItem(row - FFixedRows, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* it = item(row - FFixedRows, col - FFixedCols);
    if (!it) {
        it = new QTableWidgetItem(text);
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        setItem(row - FFixedRows, col - FFixedCols, it);
        return;
    }
    it->setText(text);
}

int TStringGrid::Col() const
{
    return currentIndex().isValid() ? GridCol(currentIndex()) : FFixedCols;
}

int TStringGrid::Row() const
{
    return currentIndex().isValid() ? GridRow(currentIndex()) : FFixedRows;
}

void TStringGrid::SetCurrentCell(int col, int row)
{
    if (IsFixed(col, row) || col >= ColCount() || row >= RowCount())
        return;
    setCurrentIndex(IndexOf(col, row));
}

int TStringGrid::ColWidth(int col) const
{
    return col < FFixedCols ? FFixedColWidth : columnWidth(col - FFixedCols);
}

void TStringGrid::SetColWidth(int col, int width)
{
    if (col < FFixedCols) {
        FFixedColWidth = width;
        UpdateHeaders();
        return;
    }
    setColumnWidth(col - FFixedCols, width);
}

int TStringGrid::RowHeight(int row) const
{
    return row < FFixedRows ? FFixedRowHeight : rowHeight(row - FFixedRows);
}

void TStringGrid::SetRowHeight(int row, int height)
{
    if (row < FFixedRows) {
        FFixedRowHeight = height;
        UpdateHeaders();
        return;
    }
    setRowHeight(row - FFixedRows, height);
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
    FFixedRowHeight = height;
    UpdateHeaders();
}

QRect TStringGrid::CellRect(int col, int row) const
{
    if (col < FFixedCols && row < FFixedRows)
        return QRect(0, 0, FFixedColWidth, FFixedRowHeight);
    if (row < FFixedRows)
        return QRect(horizontalHeader()->sectionViewportPosition(col - FFixedCols), 0, ColWidth(col), FFixedRowHeight);
    if (col < FFixedCols)
        return QRect(0, verticalHeader()->sectionViewportPosition(row - FFixedRows), FFixedColWidth, RowHeight(row));
    return visualRect(IndexOf(col, row));
}

void TStringGrid::PaintCell(QPainter& painter, int col, int row, const QRect& rect)
{
    unsigned state = 0;
    if (IsFixed(col, row)) {
        state |= gdFixed;
    } else {
        const QModelIndex index = IndexOf(col, row);
        if (selectionModel() && selectionModel()->isSelected(index))
            state |= gdSelected;
        if (index == currentIndex())
            state |= gdFocused;
    }
    painter.setClipRect(rect, Qt::IntersectClip);
    painter.setFont(font());
    TQtCanvas canvas(painter);
    DrawCell(canvas, col, row, ToTRect(rect), state);
    if (state & gdFixed) {
        // The raised edge of a fixed cell.
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
        painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    } else if ((state & gdFocused) && hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect.adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TStringGrid::DrawCell(ICanvas& canvas, int col, int row, const TRect& rect, unsigned state)
{
    const bool selected = state & gdSelected;
    canvas.SetBrushColor(selected ? clHighlight : (state & gdFixed) ? clBtnFace : clWindow);
    canvas.SetFontColor(selected ? clHighlightText : clWindowText);
    if (DefaultDrawing)
        canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, Cell(col, row).toStdString());
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state, canvas);
}

bool TStringGrid::CanSelectCell(int col, int row)
{
    bool can = true;
    if (OnSelectCell)
        OnSelectCell(this, col, row, can);
    return can;
}

void TStringGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!FRestoringCurrent && current.isValid() && !CanSelectCell(GridCol(current), GridRow(current))) {
        FRestoringCurrent = true;
        selectionModel()->setCurrentIndex(previous, QItemSelectionModel::ClearAndSelect);
        FRestoringCurrent = false;
        return;
    }
    QTableWidget::currentChanged(current, previous);
    viewport()->update();
}

} // namespace veltrik
