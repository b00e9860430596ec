#pragma once
// The small window that stays on screen while a printed report is made: drawings and lists done against
// their totals, and the overall progress as a bar.

#include <QDialog>

#include "mainwindow/ReportProgress.h"

class QLabel;
class QProgressBar;

namespace veltrik {

class TQtTaalBox;

class TVoortgangpreview : public QDialog, public IReportProgress {
    Q_OBJECT
public:
    explicit TVoortgangpreview(QWidget* Parent = nullptr);

    void ShowProgress() override;
    void HideProgress() override;
    void SetProgress(int32_t GraphicsDone, int32_t ListsDone, int32_t GraphicsTotal, int32_t ListsTotal) override;

    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr; // the drawings counter
    QLabel* Label7 = nullptr; // the lists counter
    QProgressBar* ProgressBar1 = nullptr;
    TQtTaalBox* TaalBox1 = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
};

} // namespace veltrik
