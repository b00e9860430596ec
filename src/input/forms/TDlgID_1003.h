#pragma once
// "Lastgroepen": the load groups in one grid (name, kind, category, the seven factors, switched off,
// compatible with the next group, mass factor, left out of the masses), with the seismic code (which also
// sets the mass rule) and the combination code whose default factors the grid takes. The dialog only moves
// data: a typed factor is checked at once, refused with a message and the old value kept; OK hands the
// record to the core, which applies it as one undoable edit.

#include <QDialog>

#include "input/LoadGroupDialogData.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace veltrik {

class TDlgID_1003 : public QDialog {
    Q_OBJECT
public:
    // Grid columns.
    enum TColumn {
        colName = 0,
        colKind,
        colCategory,
        colFirstFactor,
        colSwitchedOff = colFirstFactor + LoadGroupFactorCount,
        colCompatible,
        colMassFactor,
        colMassExcluded,
        colCount
    };

    explicit TDlgID_1003(const TLoadGroupDialogData& Data, QWidget* parent = nullptr);

    const TLoadGroupDialogData& Data() const { return FData; }

    QTableWidget* Grid;
    QComboBox* SeismicCodeBox;
    QComboBox* CombinationCodeBox;
    QLabel* MassRuleLabel;
    QPushButton* OKButton;
    QPushButton* CancelButton;

private:
    void TransferDataToWindow();
    void CellChanged(QTableWidgetItem* Item);
    void ShowMassRule();

    TLoadGroupDialogData FData;
    bool FFilling = false;
};

// The dialog on the live model: on OK the core applies it. Returns the modal result.
int ShowLoadGroupDialog();

} // namespace veltrik
