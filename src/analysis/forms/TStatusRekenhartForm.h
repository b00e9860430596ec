#pragma once
// The calculation core's own status window "Status van het rekenhart": the phase, the counts, two
// progress bars and the stop button, which stops the run of its status (TCalculationStatus::Stop).

#include <QDialog>

#include "analysis/CalculationStatus.h"

class QToolButton;
class QLabel;

namespace veltrik {

class TStatusPanel;

class TStatusRekenhartForm : public QDialog, public IStatusDisplay {
    Q_OBJECT
public:
    explicit TStatusRekenhartForm(TCalculationStatus& Owner, QWidget* parent = nullptr);

    void SetText(TStatusItem Item, const std::string& Text) override;
    std::string Text(TStatusItem Item) const override;
    void SetBarPosition(TStatusBar Bar, int Position) override;
    int BarPosition(TStatusBar Bar) const override;
    void ShowSecondArea(bool Show) override;
    void ProcessEvents() override;
    void SetVisible(bool Visible) override;

    TStatusPanel* Panel;
    QToolButton* SpeedButton1;
    QLabel* Image1;

private:
    TCalculationStatus& FOwner;
};

// Makes the Qt status window for every calculation core.
class TQtStatusWindowMaker : public IStatusWindowMaker {
public:
    std::unique_ptr<IStatusDisplay> MakeStatusWindow(TCalculationStatus& Owner) override;
};

} // namespace veltrik
