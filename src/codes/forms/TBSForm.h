#pragma once
// The result dialog of one bar for the BS 5950 check, on the shared result dialog: its buttons, the
// design yield strength f y;d, the optimal-section estimate, and the lengths handed to the bars of the
// bar's design type.

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

namespace veltrik {

class TBSNorm;

class TBSForm : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TBSForm(QWidget* parent = nullptr);

    TBSNorm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

protected:
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
};

// Installs the dialog as the BS 5950 check object's result dialog.
void InstallBSResultDialog();

} // namespace veltrik
