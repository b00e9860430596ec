#pragma once
// The design runs' own progress windows: the steel and timber run's progress window (no cancel) and the
// reinforcement run's dialog 5025 ("Veltrik berekent de wapening...."), both shown without being modal
// and repainted at every update, since the runs let no messages through.

#include "base/forms/TMyDialog.h"

class QProgressBar;

namespace veltrik {

// Dialog 5025: item 3 the bar line, item 4 the progress of the whole run, ProgressBar1 that of the bar.
class TDlgID_5025 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5025(QWidget* parent = nullptr);
    QProgressBar* Overall = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
};

// Installs the factory that makes the two windows.
void InstallDesignRunWindows();

} // namespace veltrik
