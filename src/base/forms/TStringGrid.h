#pragma once
// A grid of text cells addressed by (column, row) from (0, 0), with at most one fixed row on top and one
// fixed column on the left. The fixed row and column are the grid's headers: they stay in place while
// the cells scroll, and the user resizes columns and rows by dragging their edges. Every cell, fixed
// ones included, is painted through DrawCell: the default drawing writes the text 2 pixels from the
// cell's left and top, then OnDrawCell may paint over it on the cell's canvas.

#include <QStyledItemDelegate>
#include <QTableWidget>

#include <functional>

#include "platform/Canvas.h"

class QHeaderView;

namespace veltrik {

class TStringGrid;

// Paints the cells of a grid through TStringGrid::PaintCell.
class TGridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TGridCellDelegate(TStringGrid* grid);
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    TStringGrid* FGrid;
};

// Grid draw state bits.
constexpr unsigned gdSelected = 1;
constexpr unsigned gdFocused = 2;
constexpr unsigned gdFixed = 4;

class TStringGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    int ColCount() const { return columnCount() + FFixedCols; }
    void SetColCount(int count);
    int RowCount() const { return rowCount() + FFixedRows; }
    void SetRowCount(int count);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int count); // 0 or 1
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int count); // 0 or 1

    QString Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);
    // The current cell (never a fixed one while the grid has cells).
    int Col() const;
    int Row() const;
    void SetCurrentCell(int col, int row);

    int ColWidth(int col) const;
    void SetColWidth(int col, int width);
    int RowHeight(int row) const;
    void SetRowHeight(int row, int height);
    void SetDefaultRowHeight(int height);

    bool IsFixed(int col, int row) const { return col < FFixedCols || row < FFixedRows; }
    // The cell's rectangle in the coordinates of the scrolled area (fixed cells: of their header).
    QRect CellRect(int col, int row) const;

    using TDrawCellEvent =
        std::function<void(TStringGrid* sender, int col, int row, const TRect& rect, unsigned state, ICanvas& canvas)>;
    using TSelectCellEvent = std::function<void(TStringGrid* sender, int col, int row, bool& canSelect)>;
    TDrawCellEvent OnDrawCell;
    TSelectCellEvent OnSelectCell;
    bool DefaultDrawing = true;

    // Paints one cell; the headers, the corner and the cells all come here.
    void PaintCell(QPainter& painter, int col, int row, const QRect& rect);

    QModelIndex IndexOf(int col, int row) const { return model()->index(row - FFixedRows, col - FFixedCols); }
    int GridCol(const QModelIndex& index) const { return index.column() + FFixedCols; }
    int GridRow(const QModelIndex& index) const { return index.row() + FFixedRows; }

protected:
    // The per-cell drawing: fills the cell (highlight when selected, button face when fixed, else the
    // window colour), writes the text 2 pixels in and calls OnDrawCell.
    virtual void DrawCell(ICanvas& canvas, int col, int row, const TRect& rect, unsigned state);
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool CanSelectCell(int col, int row);
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void UpdateHeaders();
    void ChangeFixed(int& fixed, int count);

    int FFixedCols = 1;
    int FFixedRows = 1;
    int FFixedColWidth = 64;
    int FFixedRowHeight = 24;
    QString FCornerText;
    bool FRestoringCurrent = false;
};

} // namespace veltrik
