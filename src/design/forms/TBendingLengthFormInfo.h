#pragma once
// "Berekening kniklengtes...": which bars get automatic buckling lengths and what kind of structure and
// analysis they stand in.

#include <QDialog>

class QRadioButton;

namespace veltrik {

class TBendingLengthFormInfo : public QDialog {
    Q_OBJECT
public:
    explicit TBendingLengthFormInfo(QWidget* parent = nullptr);
    // 0 all bars, 1 the selected bars.
    int BarChoice() const;
    // 1 unbraced with a first-order analysis, 2 braced and/or second order, 0 neither checked.
    int ModeChoice() const;

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;

protected:
    void showEvent(QShowEvent* Event) override;
};

// The choice dialog of the buckling-length command, installed at start-up.
void InstallBucklingLengthDialogs();

} // namespace veltrik
