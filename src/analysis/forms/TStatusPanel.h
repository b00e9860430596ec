#pragma once
// The rows every calculation window shows: the phase, the number of equations and the bandwidth, then
// the second area (total and current load group or combination, state changes of the nonlinear
// iteration, accuracy of the second-order iteration), and the two progress bars.

#include <QWidget>

#include <string>
#include <vector>

#include "analysis/CalculationStatus.h"

class QLabel;
class QProgressBar;

namespace veltrik {

class TStatusPanel : public QWidget {
    Q_OBJECT
public:
    explicit TStatusPanel(QWidget* parent = nullptr);

    QLabel* Label(TStatusItem Item) const;
    QProgressBar* Bar(TStatusBar Bar) const;
    void SetText(TStatusItem Item, const std::string& Text);
    std::string Text(TStatusItem Item) const;
    void SetBarPosition(TStatusBar Bar, int Position);
    int BarPosition(TStatusBar Bar) const;
    void ShowSecondArea(bool Show);
    bool SecondAreaShown() const;
    // Every value label back to "-", both bars to their minimum.
    void ResetDetails();

    QLabel* StatusLabel;
    QLabel* VglLabel;
    QLabel* BBLabel;
    QLabel* TotCom;
    QLabel* HuiCom;
    QLabel* SteunPt;
    QLabel* Label1;
    QLabel* TweedeOrdeLabel;
    QProgressBar* Progress;
    QProgressBar* ProgressBar1;

private:
    std::vector<QWidget*> FSecondArea;
};

} // namespace veltrik
