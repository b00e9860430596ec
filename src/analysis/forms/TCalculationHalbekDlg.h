#pragma once
// "Analyse...": the progress dialog of the runs that call the analysis once or more (the design runs,
// the optimisation, the buckling-length calculation, the combinations window). The details (the rows
// of the calculation core) show when "Details Weergeven" is down.

#include "analysis/forms/TCalculationDialogBase.h"

class QPushButton;

namespace veltrik {

class TCalculationHalbekDlg : public TCalculationDialogBase {
    Q_OBJECT
public:
    explicit TCalculationHalbekDlg(QWidget* parent = nullptr);

    // Text other than "-1": the phase label takes it and the bar counter empties; Position other than -1:
    // the overall bar. Both given: the bar counter's progress and the details start again.
    void SetPhase(int Position, const std::string& Text);
    // Text other than "-1": the bar counter; Position other than -1: its progress bar.
    void SetBarProgress(int Position, const std::string& Text) override;
    void ResetDetails();

    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QProgressBar* ProgressBar2;
    QPushButton* SpeedButton2;
};

// Makes this dialog the progress dialog of the workflow's design runs.
void InstallWorkflowProgressDialog();

} // namespace veltrik
