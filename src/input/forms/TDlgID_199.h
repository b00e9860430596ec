#pragma once
// "Tekendiepte :": the fixed third coordinate of nodes drawn in a plane view, per global axis, shown
// with the sign of its axis.

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_199 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_199(QWidget* parent = nullptr);

private:
    void Behandel(int itemNr);

    bool FReady = false;
    bool FBusy = false;
};

int ShowDrawingDepthDialogForm();

} // namespace veltrik
