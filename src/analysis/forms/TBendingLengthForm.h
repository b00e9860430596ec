#pragma once
// "Berekening kniklengtes...": the progress window of the buckling-length calculation.

#include "analysis/forms/TCalculationDialogBase.h"

namespace veltrik {

class TBendingLengthForm : public TCalculationDialogBase {
    Q_OBJECT
public:
    explicit TBendingLengthForm(QWidget* parent = nullptr);

    QLabel* LabelKnik;
};

// Makes this form the own progress window of the buckling-length runs (installed at start-up).
void InstallBendingLengthForm();

} // namespace veltrik
