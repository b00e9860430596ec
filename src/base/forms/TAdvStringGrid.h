#pragma once
// The program's editable grid. Its owner sees every edit: the cell's text when editing starts
// (OnStartEdit, which may change what the edit box shows), the new text before it is stored
// (OnAcceptEdit, which may change or refuse it: during the handler the cell still holds its old text), a
// cancelled edit (OnEscapeEdit) and every keystroke (OnChangeCell). A cell edits in the edit box (kind 0),
// in a drop-down list with pictures that the owner fills (kind 1, OnShowInplaceComboBox) or not at all
// (kind 2). Non-fixed cells are painted on CellColor without selection highlight; forms that want one
// paint it in OnDrawCell.
//
// Keys while the edit box is open: Tab accepts and stays, Up and Down accept and move, Enter accepts and
// moves one column right (not from the last column), Escape restores the text from before the edit.
// Clicking another cell accepts the edit of the cell that was being edited.

#include <QFont>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <vector>

#include "base/forms/TImageComboBox.h"
#include "base/forms/TStringGrid.h"

namespace veltrik {

class TAdvStringGrid;

// The drop-down list over a cell being edited.
class TGridComboBox : public TImageComboBox {
    Q_OBJECT
public:
    explicit TGridComboBox(TAdvStringGrid* grid);
    TAdvStringGrid* Grid;
    int Col = 0;
    int Row = 0;
};

// The grid's edit box: takes the grid's EditFont each time it is filled.
class TNewInplaceEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNewInplaceEdit(QWidget* parent) : QLineEdit(parent) {}
};

class TAdvStringGrid : public TStringGrid {
    Q_OBJECT
public:
    explicit TAdvStringGrid(QWidget* parent = nullptr);

    QFont EditFont;
    TColor EditColor = clWindow;
    QString EditHint;
    TColor CellColor = clWindow;

    void SetCellEditKind(int col, int row, int kind);
    int GetCellEditKind(int col, int row) const;
    bool HasCellEditKind(int col, int row) const;
    void ClearCellEditKinds();
    TGridComboBox* GetInplaceComboBox() { return FComboBox; }
    void SetComboBoxShowing(bool value);
    void CloseInplaceComboBox();
    bool ComboBoxShowing() const { return FComboBoxShowing; }
    // The open edit box, or nullptr.
    TNewInplaceEdit* InplaceEditor() const;

    using TEditEvent = std::function<void(QObject* sender, int col, int row, QString& text)>;
    TEditEvent OnStartEdit;
    TEditEvent OnAcceptEdit;
    TEditEvent OnEscapeEdit;
    std::function<void(QObject* sender, int col, int row, const QString& text)> OnChangeCell;
    std::function<void(QObject* sender, int col, int row, const QString& cellText, TGridComboBox* combo)>
        OnShowInplaceComboBox;
    std::function<void(QObject* sender)> OnChangeColWidth;
    std::function<void(QObject* sender)> OnChangeRowHeight;

protected:
    void DrawCell(ICanvas& canvas, int col, int row, const TRect& rect, unsigned state) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class TGridEditDelegate;

    struct TCellEditKind {
        int32_t Kind, Col, Row;
    };

    // The start of an edit: runs OnStartEdit and answers the cell's kind; Text is what the edit box shows.
    int StartEdit(int col, int row, QString& text);
    void AcceptText(int col, int row, QString text);
    void EscapeEdit(int col, int row);
    void ShowInplaceComboBox(int col, int row);
    void ComboBoxExit();
    void ComboBoxKey(int key);

    QString FStartText;
    QString FEditText; // what the edit box shows when it opens
    std::vector<TCellEditKind> FCellEditKinds;
    TGridComboBox* FComboBox;
    bool FComboBoxShowing = false;
    bool FAcceptOnComboExit = false;
    QPointer<TNewInplaceEdit> FEditor;
    int FEditCol = 0, FEditRow = 0;
};

} // namespace veltrik
