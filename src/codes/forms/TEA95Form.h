#pragma once
// The result dialog of one bar for the EA-95 check, on the shared result dialog: its buttons, the design
// strength f y;d, the optimal-section estimate, and the lengths handed to the bars of the bar's design type.
// A bar whose slenderness lies beyond the code's range is not re-checked from here: the engineer is asked
// whether the design run shall compute the results anew instead.

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

namespace veltrik {

class TEA95Norm;

class TEA95Form : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TEA95Form(QWidget* parent = nullptr);

    TEA95Norm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;
    // Cleared for good once a governing stability ratio reads exactly 10 (beyond the code's range).
    bool RecheckAllowed = true;

    // The ratio labels, and RecheckAllowed from the stability ratios.
    void UpdatePercentages();

protected:
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
    TRecheckAnswer MayRecheck() override;

private:
    bool FClosingForRun = false;
};

// Installs the dialog as the EA-95 check object's result dialog.
void InstallEA95ResultDialog();

} // namespace veltrik
