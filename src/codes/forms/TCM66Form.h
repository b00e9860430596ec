#pragma once
// The result dialog of one bar for the CM 66 - additif 80 check, on the shared result dialog: its buttons,
// the elastic limit, the optimal-section estimate, the buckling lengths, the restraint spacings (elgpos,
// elgneg) and the moment coefficient C_m (CmEdit), handed to the bars of the bar's design type.

#include <cstdint>
#include <string>

#include "codes/forms/TCM66FamilyForm.h"

class QLineEdit;

namespace veltrik {

class TCM66Norm;

class TCM66Form : public TCM66FamilyForm {
    Q_OBJECT
public:
    explicit TCM66Form(QWidget* parent = nullptr);

    TCM66Norm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

    // The restraint spacings for M > 0 and M < 0.
    QLineEdit *elgpos = nullptr, *elgneg = nullptr;

protected:
    void SetAxisCaptions() override;
    bool ReadOwnValues() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
};

// Installs the dialog as the CM 66 - additif 80 check object's result dialog.
void InstallCM66ResultDialog();

} // namespace veltrik
