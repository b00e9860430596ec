#pragma once
// The loads of one node or bar in the current load group, in one grid edited in place, with deletion and
// load descent. The window edits private copies; the structure window's calling order puts them back on
// OK (ShowLoadsOnNode, ShowLoadsOnBar).

#include <QDialog>

#include "input/LoadsOnPoint.h"
#include "platform/Canvas.h"

class QPushButton;

namespace veltrik {

class TAdvStringGrid;

class TLastenOpPunt : public QDialog {
    Q_OBJECT
public:
    explicit TLastenOpPunt(QWidget* parent = nullptr);
    ~TLastenOpPunt() override;

    void OpenForNode(int32_t Node, const TNodeLoadItem* Chain);
    void OpenForBar(int32_t Bar, const TBarLoadItem* Chain, int32_t EndNode, int32_t StartNode);
    void ApplyNodeLoads(TNodeLoadItem*& ChainHead) { FData.ApplyNodeLoads(ChainHead); }
    void ApplyBarLoads(TBarLoadItem*& ChainHead) { FData.ApplyBarLoads(ChainHead); }

    const TLoadsOnPointData& Data() const { return FData; }
    TAdvStringGrid* Grid() const { return FGrid; }

    // "&Verwijderen": the load of the current row goes.
    void Button1Click();
    // The load descent of the current row.
    void Button4Click();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void RebuildGrid(int selectRow = 1);
    void UpdateLoadDescentButton();
    void AcceptEdit(int col, int row, QString& text);
    void DrawCell(int col, int row, const TRect& rect, unsigned state, ICanvas& canvas);
    void SaveColumnWidths();
    int KindColumn() const { return FData.Mode == 1 ? 1 : 3; }

    TLoadsOnPointData FData;
    TAdvStringGrid* FGrid = nullptr;
    QPushButton* FDelete = nullptr;
    QPushButton* FLoadDescent = nullptr;
    bool FRebuilding = false;
};

// The structure window's calling order: the loads window for the current load group of node N / bar B;
// on OK one undo step (26 node loads, 27 bar loads), the loads back, view 2 redrawn, the results gone.
int ShowLoadsOnNode(int32_t N);
int ShowLoadsOnBar(int32_t B);

} // namespace veltrik
