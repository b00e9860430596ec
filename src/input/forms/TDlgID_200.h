#pragma once
// "Perspektief :": axonometric or true perspective, the eye distance (one value for the three views) and
// the axis cross in the bottom-right corner.

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_200 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_200(QWidget* parent = nullptr);

private:
    void Behandel(int itemNr);
    void Store();

    bool FReady = false;
    bool FBusy = false;
    bool FPerspective = false;
    bool FAxisCross = false;
};

int ShowPerspectiveDialogForm();

} // namespace veltrik
