#pragma once
// "Raster": the simple drawing grid (on or off, drawn or not, the x and y steps). Steps must exceed
// 0.0009 m; the z step is not shown and keeps its value.

#include "base/forms/TMyDialog.h"

namespace veltrik {

class TDlgID_198 : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgID_198(QWidget* parent = nullptr);

private:
    void Behandel(int itemNr);
    void Store();

    bool FReady = false;
    bool FBusy = false;
};

// Shows the grid dialog; after OK every structure window takes the grid and is repainted.
int ShowGridDialogForm();

} // namespace veltrik
