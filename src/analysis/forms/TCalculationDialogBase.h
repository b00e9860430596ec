#pragma once
// What the two progress dialogs of the runs that call the analysis share: the bar counter with its
// progress bar, the stop button, and the group box "Berekening" with the rows the calculation core
// writes into when its status window forwards to the dialog.

#include <QDialog>

#include "analysis/CalculationStatus.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QToolButton;

namespace veltrik {

class TStatusPanel;

class TCalculationDialogBase : public QDialog, public ICalculationDialog {
    Q_OBJECT
public:
    void SetText(TStatusItem Item, const std::string& Text) override;
    std::string Text(TStatusItem Item) const override;
    void SetBarPosition(TStatusBar Bar, int Position) override;
    int BarPosition(TStatusBar Bar) const override;
    void ShowSecondArea(bool Show) override;
    void ProcessEvents() override;
    void SetVisible(bool Visible) override { setVisible(Visible); }
    bool CheckStop() override;
    void SetStop(bool Continue) override { FContinue = Continue; }
    // Label2 := "Bar Current of Total" (language text 540), empty for Current -1; ProgressBarKnik := Position.
    void SetBarCounter(int Current, int Total, int Position) override;

    QLabel* Label2;
    QProgressBar* ProgressBarKnik;
    QToolButton* SpeedButton1;
    QGroupBox* Berekening;
    TStatusPanel* Panel;

protected:
    explicit TCalculationDialogBase(QWidget* parent);
    // The stop button: the run stops at its next check, and the windows the run disabled come back
    // (the main window alone, or all four top-level windows).
    void ConnectStop(bool MainWindowOnly);

    bool FContinue = true;
};

} // namespace veltrik
