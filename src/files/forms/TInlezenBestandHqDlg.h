#pragma once
// The progress window shown while a project is read: which structure of how many, and the progress of the
// design runs started while reading. The values come from TProjectReadProgress; every repaint shows them.

#include <QDialog>

#include "files/ProjectReadProgress.h"

class QLabel;
class QProgressBar;

namespace veltrik {

class TInlezenBestandHqDlg : public QDialog, public TProjectReadProgress {
    Q_OBJECT
public:
    explicit TInlezenBestandHqDlg(QWidget* parent = nullptr);

    QLabel* Label1;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;

protected:
    void Repaint() override;
    bool BlocksInput() const override;
};

// Makes the project reader show this window (owned by the application, shown while it reads). The window
// is application-modal: while the reader lets events through between its steps, no input reaches the
// main window or the structure windows.
void InstallProjectReadProgressWindow();

} // namespace veltrik
