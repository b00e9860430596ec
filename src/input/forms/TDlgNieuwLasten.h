#pragma once
// A material of the load-descent library, new or changed: its name and its weights per volume and per
// area in the user's units.

#include "base/forms/TMyDialog.h"
#include "input/LoadDescent.h"

namespace veltrik {

class TDlgNieuwLasten : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgNieuwLasten(QWidget* parent = nullptr);

    // New: an empty name and 0 in both weights; otherwise the item as it stands.
    void Prepare(bool New, const TLastendalingLijstItem& Item);
    // The typed material (weights in kN/m³ and kN/m²).
    TLastendalingLijstItem Item() const;

private:
    void WeightChanged(int itemNr);
    bool FBusy = false;
};

} // namespace veltrik
