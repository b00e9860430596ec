#pragma once
// "Lokale verdeelde last op staaf :": a trapezoidal line load along one of the local axes of every flagged
// bar; the item is added also when both intensities are 0.

#include "input/LoadDialogCommands.h"
#include "input/forms/TLoadDialogBase.h"

namespace veltrik {

class TDlgID_1032 : public TLoadDialogBase {
    Q_OBJECT
public:
    explicit TDlgID_1032(QWidget* parent = nullptr);

    const TBarLocalLineLoadInput& Input() const { return FIn; }

protected:
    bool ReadInput() override;
    // The local directions (5..7), the fields 9..12.
    void HandleItem(int itemNr) override;
    void Apply() override;

private:
    void BuildLayout();
    void FormCreate();

    TBarLocalLineLoadInput FIn;
};

int ShowBarLocalLineLoadDialog();

} // namespace veltrik
