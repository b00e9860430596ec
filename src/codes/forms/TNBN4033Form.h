#pragma once
// The result dialog of one bar for the NBN EN 40-3-3 lighting-column check, on the shared result dialog:
// one page, "Controle sectie", with the single interaction check of bending and torsion and its note; the
// characteristic yield strength; no lengths to edit (the code has no stability checks).

#include <cstdint>

#include "codes/forms/TCheckResultForm.h"

namespace veltrik {

class TNBN4033Norm;

class TNBN4033Form : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TNBN4033Form(QWidget* parent = nullptr);

    TNBN4033Norm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

    // The detail the dialog always opens on: the note of the interaction check.
    static constexpr int32_t kInteractionDetail = 11;

protected:
    void SetAxisCaptions() override {}
    void FillOwnValues() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord&) const override { return 0; }
    bool OkHandsOverSameMaterialOnly() const override { return false; }
};

// Installs the dialog as the lighting-column check object's result dialog.
void InstallNBN4033ResultDialog();

} // namespace veltrik
