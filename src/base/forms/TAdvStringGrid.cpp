#include "base/forms/TAdvStringGrid.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>

#include "platform/forms/QtCanvas.h"

namespace veltrik {

// Opens the edit box through the grid's start of an edit and runs its keys.
class TGridEditDelegate : public TGridCellDelegate {
public:
    explicit TGridEditDelegate(TAdvStringGrid* grid) : TGridCellDelegate(grid), FAdv(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int col = FAdv->GridCol(index), row = FAdv->GridRow(index);
        QString text;
        const int kind = FAdv->StartEdit(col, row, text);
        if (kind == 1 || kind == 2)
            return nullptr; // the drop-down list is up, or the cell is read-only
        auto* editor = new TNewInplaceEdit(parent);
        editor->setFrame(false);
        QPalette pal = editor->palette();
        pal.setColor(QPalette::Base, ToQColor(FAdv->EditColor));
        editor->setPalette(pal);
        editor->setToolTip(FAdv->EditHint);
        editor->installEventFilter(const_cast<TGridEditDelegate*>(this));
        FAdv->FEditText = text;
        FAdv->FEditor = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex&) const override
    {
        auto* edit = static_cast<TNewInplaceEdit*>(editor);
        edit->setFont(FAdv->EditFont);
        QObject::disconnect(edit, &QLineEdit::textChanged, nullptr, nullptr);
        edit->setText(FAdv->FEditText);
        edit->selectAll();
        TAdvStringGrid* grid = FAdv;
        QObject::connect(edit, &QLineEdit::textChanged, grid, [grid](const QString& text) {
            if (grid->OnChangeCell)
                grid->OnChangeCell(grid, grid->Col(), grid->Row(), text);
        });
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        FAdv->AcceptText(FAdv->GridCol(index), FAdv->GridRow(index), static_cast<QLineEdit*>(editor)->text());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<TNewInplaceEdit*>(watched);
        if (!editor || event->type() != QEvent::KeyPress)
            return TGridCellDelegate::eventFilter(watched, event);
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int col = FAdv->FEditCol, row = FAdv->FEditRow;
        switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            Accept(editor);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            Accept(editor);
            FAdv->SetCurrentCell(col, key == Qt::Key_Up ? row - 1 : row + 1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Accept(editor);
            if (col < FAdv->ColCount() - 1)
                FAdv->SetCurrentCell(col + 1, row);
            return true;
        case Qt::Key_Escape:
            emit closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
            FAdv->EscapeEdit(col, row);
            return true;
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Insert:
            return true; // navigation keys are ignored while editing
        default:
            return TGridCellDelegate::eventFilter(watched, event);
        }
    }

private:
    void Accept(QWidget* editor)
    {
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }

    TAdvStringGrid* FAdv;
};

TGridComboBox::TGridComboBox(TAdvStringGrid* grid) : TImageComboBox(grid->viewport()), Grid(grid)
{
    setFocusPolicy(Qt::StrongFocus);
}

TAdvStringGrid::TAdvStringGrid(QWidget* parent) : TStringGrid(parent), EditFont(font())
{
    setItemDelegate(new TGridEditDelegate(this));
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    FComboBox = new TGridComboBox(this);
    FComboBox->hide();
    FComboBox->installEventFilter(this);
    // Scrolling takes the input focus to the grid (not while an edit is open: that would end it).
    auto takeFocus = [this] {
        if (state() != QAbstractItemView::EditingState && !FComboBoxShowing)
            setFocus();
    };
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, takeFocus);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, takeFocus);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (OnChangeColWidth)
            OnChangeColWidth(this);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (OnChangeRowHeight)
            OnChangeRowHeight(this);
    });
}

void TAdvStringGrid::SetCellEditKind(int col, int row, int kind)
{
    for (auto& e : FCellEditKinds) {
        if (e.Col == col && e.Row == row) {
            e.Kind = kind;
            return;
        }
    }
    FCellEditKinds.push_back({kind, col, row});
}

int TAdvStringGrid::GetCellEditKind(int col, int row) const
{
    for (const auto& e : FCellEditKinds)
        if (e.Col == col && e.Row == row)
            return e.Kind & 0xFF; // only the lowest byte counts
    return 0;
}

TNewInplaceEdit* TAdvStringGrid::InplaceEditor() const
{
    return state() == QAbstractItemView::EditingState ? FEditor.data() : nullptr;
}

bool TAdvStringGrid::HasCellEditKind(int col, int row) const
{
    for (const auto& e : FCellEditKinds)
        if (e.Col == col && e.Row == row)
            return true;
    return false;
}

void TAdvStringGrid::ClearCellEditKinds()
{
    FCellEditKinds.clear();
}

int TAdvStringGrid::StartEdit(int col, int row, QString& text)
{
    text = Cell(col, row);
    FStartText = text;
    FEditCol = col;
    FEditRow = row;
    if (OnStartEdit)
        OnStartEdit(this, col, row, text);
    const int kind = GetCellEditKind(Col(), Row());
    if (kind == 1) {
        ShowInplaceComboBox(col, row);
    } else if (kind == 2) {
        SetCell(col, row, FStartText);
        viewport()->update(CellRect(col, row));
    }
    return kind;
}

void TAdvStringGrid::AcceptText(int col, int row, QString text)
{
    if (OnAcceptEdit) {
        SetCell(col, row, FStartText); // the handler sees the old text in the cell
        OnAcceptEdit(this, col, row, text);
    }
    SetCell(col, row, text);
}

void TAdvStringGrid::EscapeEdit(int col, int row)
{
    SetCell(col, row, FStartText);
    if (!OnEscapeEdit)
        return;
    QString text = Cell(col, row);
    OnEscapeEdit(this, col, row, text);
    SetCell(col, row, text);
}

void TAdvStringGrid::ShowInplaceComboBox(int col, int row)
{
    FAcceptOnComboExit = true;
    FComboBox->clear();
    FComboBox->Col = col;
    FComboBox->Row = row;
    const QRect r = CellRect(col, row);
    FComboBox->setGeometry(r.left(), r.top(), r.width(), std::max(r.height(), FComboBox->minimumHeight()));
    if (OnShowInplaceComboBox)
        OnShowInplaceComboBox(this, col, row, Cell(col, row), FComboBox);
    FComboBox->show();
    FComboBox->raise();
    FComboBox->setFocus();
    FComboBoxShowing = true;
}

void TAdvStringGrid::ComboBoxExit()
{
    if (!FComboBoxShowing)
        return;
    const QString text = FComboBox->currentText();
    SetCell(FComboBox->Col, FComboBox->Row, text);
    if (FAcceptOnComboExit)
        AcceptText(FComboBox->Col, FComboBox->Row, text);
    FComboBoxShowing = false;
    setFocus(); // first: hiding the focused list would pass the focus on by itself
    FComboBox->hide();
}

void TAdvStringGrid::ComboBoxKey(int key)
{
    QApplication::processEvents();
    FAcceptOnComboExit = false;
    ComboBoxExit();
    if (key == Qt::Key_Escape) {
        if (OnEscapeEdit)
            OnEscapeEdit(FComboBox, Col(), Row(), FStartText);
        SetCell(Col(), Row(), FStartText);
        return;
    }
    AcceptText(Col(), Row(), Cell(Col(), Row()));
}

void TAdvStringGrid::SetComboBoxShowing(bool value)
{
    if (FComboBoxShowing && !value)
        CloseInplaceComboBox();
    FComboBoxShowing = value;
}

void TAdvStringGrid::CloseInplaceComboBox()
{
    FAcceptOnComboExit = false;
    ComboBoxExit();
}

bool TAdvStringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FComboBox) {
        // Opening the list moves the focus into it for a moment: that is no exit.
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            ComboBoxExit();
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
                ComboBoxKey(key);
                return true;
            }
        }
        return false;
    }
    return TStringGrid::eventFilter(watched, event);
}

void TAdvStringGrid::keyPressEvent(QKeyEvent* event)
{
    // Enter opens the edit box of the current cell.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && state() != EditingState) {
        edit(currentIndex());
        return;
    }
    TStringGrid::keyPressEvent(event);
}

void TAdvStringGrid::mouseReleaseEvent(QMouseEvent* event)
{
    TStringGrid::mouseReleaseEvent(event);
    // The owner's cell-selection handler sees the current cell once more; its answer changes nothing.
    CanSelectCell(Col(), Row());
}

void TAdvStringGrid::DrawCell(ICanvas& canvas, int col, int row, const TRect& rect, unsigned state)
{
    const bool fixed = state & gdFixed;
    canvas.SetBrushColor(fixed ? clBtnFace : CellColor);
    canvas.SetFontColor(clWindowText);
    if (DefaultDrawing)
        canvas.TextRect(rect, rect.Left + 2, rect.Top + 2, Cell(col, row).toStdString());
    if (OnDrawCell)
        OnDrawCell(this, col, row, rect, state, canvas);
}

} // namespace veltrik
