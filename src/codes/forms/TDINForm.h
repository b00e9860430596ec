#pragma once
// The result dialog of one bar for the DIN 18800 check, on the shared result dialog: eleven section and eight
// stability check buttons, the design yield strength f y;d, the buckling lengths and the lateral restraint
// spacings for positive and negative moments, handed to the bars of the bar's design category.

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

namespace veltrik {

class TDINNorm;

class TDINForm : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TDINForm(QWidget* parent = nullptr);

    TDINNorm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

protected:
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
};

// Installs the dialog as the DIN 18800 check object's result dialog.
void InstallDINResultDialog();

} // namespace veltrik
