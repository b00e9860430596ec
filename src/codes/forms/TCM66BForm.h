#pragma once
// The result dialog of one bar for the CM 66 check, on the shared result dialog: its buttons, the elastic
// limit, the optimal-section estimate, the lateral-torsional length, the restraint spacings and the moment
// coefficient C_m, handed to the bars of the bar's design type.

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

class QLineEdit;

namespace veltrik {

class TCM66BNorm;

class TCM66BForm : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TCM66BForm(QWidget* parent = nullptr);

    TCM66BNorm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

    void ShowDetail(int32_t N) { SelectDetail(N); }
    void UpdatePercentages() { FillResultLabels(); }

    // The moment coefficient (kept hidden, as the code's dialog always had it).
    QLineEdit* CmEdit = nullptr;

protected:
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    void BeforeLengthsApplied() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
    bool ShowsOverflow(const TCheckButton& Button) const override;
    void HandOverOwn(TCheckNorm& Check) override;
};

// Installs the dialog as the CM 66 check object's result dialog.
void InstallCM66BResultDialog();

} // namespace veltrik
