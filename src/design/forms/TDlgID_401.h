#pragma once
// "Toon gegevens plot": how the result plots of the structure views look, per result kind (extreme
// values, the favourable state, colouring with its scale, hatching, the deflection limit L/n), with the
// largest value of the chosen kind in the current results, its bar and, for displacements, the largest
// relative deflection; or the same switches for all kinds at once. It edits a copy of the caller's plot
// settings and hands it back on OK.

#include <array>

#include "base/forms/TMyDialog.h"
#include "model/TPlotOptions.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;
class QWidget;

namespace veltrik {

class TDlgID_401 : public TMyDialog {
    Q_OBJECT
public:
    TDlgID_401(TPlotOptions& Record, QWidget* Parent = nullptr);

    // Opens the dialog modally on Record; true on OK.
    static bool Edit(TPlotOptions& Record, QWidget* Parent = nullptr);

    // The dispatcher of every numbered control (the number in its name).
    void Behandel(int Item);
    // ID_50: every kind at once.
    void BitBtn1Click();
    // Panel1's choice: the limit typed in ID_30 or the structure's own largest relative deflection.
    void RadioButton1Click();

    // The kind being edited (1..19), 0 in the all-kinds mode, and the work copy.
    int32_t Kind() const { return FKind; }
    const TPlotOptions& WorkRecord() const { return FWork; }
    bool Accepted() const { return FAccepted; }
    // The all-kinds choice of item 20..31: 0 off, 1 on, 2 leave every kind as it is.
    int32_t AllKindsValue(int Item) const { return FAllKinds[static_cast<size_t>(Item)]; }

protected:
    void done(int Result) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FillKindControls();
    void ShowPlotMaximum();
    void StoreStyle();
    void ShowFlag(int Item, int16_t Value);
    void ClearPanelChoice();
    void ApplyAllKindsChoices();
    void PressKindButton();
    void CloseAccepted();
    bool ReadNumber(int Item, double& Value) const;
    void CheckAccessWord();
    QCheckBox* Box(int Item) const;

    TPlotOptions& FRecord;
    TPlotOptions FWork;
    TPlotStyleValues FStyle;
    int32_t FKind = 2;
    std::array<int32_t, 32> FAllKinds{};
    std::string FMaxCaption;
    double FLargestRelative = 0;
    bool FGuard = true; // held while the dialog fills its own controls
    bool FAccepted = false;
    bool FCloseAllowed = false;
    QButtonGroup* FKindButtons = nullptr;
    QButtonGroup* FScaleButtons = nullptr;
    QButtonGroup* FPanelButtons = nullptr;
    QWidget* FPanel1 = nullptr;
    QLabel* FLabel1 = nullptr;
    QRadioButton* FRadioButton1 = nullptr;
    QRadioButton* FRadioButton2 = nullptr;
    QToolButton* FSpeedButton1 = nullptr;
    QToolButton* FSpeedButton2 = nullptr;
};

// The plot-options opener of the views shows this dialog on the working copy.
void InstallPlotDataDialog();

} // namespace veltrik
