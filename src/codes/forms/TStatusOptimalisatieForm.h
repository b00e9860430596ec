#pragma once
// "Bezig met optimaliseren...": the progress, status text and stop button of the section optimiser. When
// a design dialog attaches it to its analysis progress dialog, texts, progress and the stop request go
// through that dialog; the dialog is held by a guarded pointer, so a freed dialog reads as detached.

#include <QDialog>
#include <QPointer>

#include "codes/OptimisationStatus.h"

class QLabel;
class QProgressBar;
class QToolButton;

namespace veltrik {

class ICalculationDialog;
class TQtTaalBox;

class TStatusOptimalisatieForm : public QDialog, public IOptimisationStatus {
    Q_OBJECT
public:
    explicit TStatusOptimalisatieForm(QWidget* parent = nullptr);

    // Dlg: the analysis progress dialog (TCalculationHalbekDlg), not owned; a dialog that is a window is
    // watched, so that its end detaches.
    void AttachToAnalysisDialog(ICalculationDialog* Dlg) override;
    void DetachFromAnalysisDialog() override;

    bool IsAttached() const override;
    void SetStopped(bool Value) override;
    bool IsStopped() override;
    void SetText(const std::string& Text) override;
    void SetProgress(int32_t Value) override;
    void ShowWindow() override;
    void HideWindow() override;
    void ProcessEvents() override;

    QToolButton* SpeedButton1;
    QLabel* Label2;
    QProgressBar* ProgressBar1;
    TQtTaalBox* TaalBox1;

private:
    void FormActivate();

    bool FStopped = false;
    ICalculationDialog* FDialog = nullptr;
    QPointer<QObject> FDialogGuard;
    bool FGuarded = false;
};

// The program's window (created at start-up) made the optimiser's status.
void InstallOptimisationStatusWindow();
TStatusOptimalisatieForm* StatusOptimalisatieForm();
// The optimiser back on its plain status; the window freed.
void FreeOptimisationStatusWindow();

} // namespace veltrik
