#pragma once
// "Grafieken...": the histogram of how the steel bars are used after a member check, per bar or per check
// position, for the section check, the stability check and both together.

#include <QDialog>

#include "design/UtilisationHistogram.h"

class QChartView;
class QLabel;
class QRadioButton;
class QTabWidget;
class QToolButton;

namespace veltrik {

class TGrafiekForm : public QDialog {
    Q_OBJECT
public:
    explicit TGrafiekForm(QWidget* parent = nullptr);

    // Counts the steel bars again and shows the counts per bar.
    void Activate();
    // The charts per bar (true) or per position; the axis titles follow.
    void Fill(bool PerBar);
    const TUtilisationCounts& Counts() const { return FCounts; }
    // The values and labels shown by chart 1..3, bar by bar from the top class down as added.
    std::vector<int32_t> ChartValues(int Chart) const;
    QString AxisTitle(int Chart) const;

    QTabWidget* PageControl1;
    QChartView* Chart1; // section
    QChartView* Chart2; // stability
    QChartView* Chart3; // both
    QRadioButton* RadioButton1; // "Resultaten per staaf"
    QRadioButton* RadioButton2; // "Resultaten per positie"
    QToolButton* SBHelp;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TUtilisationCounts FCounts;
    bool FActivated = false;
};

// Opens the histogram after a member check; without one, language text 91.
void ShowUtilisationHistogram();

} // namespace veltrik
