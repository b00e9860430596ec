#pragma once
// The result dialog of one bar for the NEN 6770/6771 check, on the shared result dialog: ten section and six
// stability check buttons, the design yield strength f y;d, the five buckling and lateral buckling lengths,
// handed to the bars of the bar's design type, and a note that is drawn again whenever the dialog changes
// size.

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

namespace veltrik {

class TNLNorm;

class TNENForm : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TNENForm(QWidget* parent = nullptr);

    TNLNorm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

    // The restraint spacing for negative moments keeps the capital of its name.
    QLineEdit* ElmaxNeg = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
};

// Installs the dialog as the NEN 6770/6771 check object's result dialog.
void InstallNENResultDialog();

} // namespace veltrik
