#pragma once
// The result dialog of one bar for the CM 66 check, on the shared result dialog: its buttons, the elastic
// limit, the optimal-section estimate, the lateral-torsional length, the restraint spacings and the moment
// coefficient C_m, handed to the bars of the bar's design type.

#include <cstdint>
#include <string>

#include "codes/forms/TCM66FamilyForm.h"

namespace veltrik {

class TCM66BNorm;

class TCM66BForm : public TCM66FamilyForm {
    Q_OBJECT
public:
    explicit TCM66BForm(QWidget* parent = nullptr);

    TCM66BNorm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

protected:
    void SetAxisCaptions() override;
    void BeforeLengthsApplied() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    bool ShowsOverflow(const TCheckButton& Button) const override;
};

// Installs the dialog as the CM 66 check object's result dialog.
void InstallCM66BResultDialog();

} // namespace veltrik
