#pragma once
// "Lettertype": the font and size (5 to 24 points) of the texts in the structure drawings. OK stores
// them in the preferences (Prefs.ScreenFont, Prefs.ScreenFontSize) and the views' font and redraws every
// window.

#include "base/forms/TMyDialog.h"

class QWidget;

namespace veltrik {

class TDlgID_201 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_201(QWidget* parent = nullptr);

private:
    void Behandel(int itemNr);
    void Store();

    bool FReady = false;
    bool FBusy = false;
};

// Shows the dialog modally; the modal result (1 OK).
int ShowDlgID_201(QWidget* parent);

} // namespace veltrik
