#pragma once

#include <array>
#include <string>
// "Instellingen voor hout": the timber values of the model (four characteristic strengths, E, G, kmod and
// gamma M) and the built-in strength classes that fill the strengths and moduli at once.

#include "base/forms/TMyDialog.h"

class QComboBox;

namespace veltrik {

class TDlgID_5500 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_5500(QWidget* parent = nullptr);

    // Selects the first class whose values equal the shown ones (as read back from the fields); "?"
    // when none does.
    void FormActivate();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SoortHoutBoxChange(int index);
    void Behandel(int itemNr);
    void Store();

    QComboBox* FClasses = nullptr;
    // What each of the eight fields showed on opening: a field still showing it keeps the stored value,
    // which may hold more digits than the field shows.
    std::array<std::string, 8> FShownTexts;
    bool FActivated = false;
    bool FReady = false;
    bool FBusy = false;
};

// Shows the dialog over the active window; the modal result (1 OK).
int ShowTimberSettingsDialogForm();

} // namespace veltrik
