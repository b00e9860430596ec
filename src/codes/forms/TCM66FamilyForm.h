#pragma once
// What the result dialogs of the two French checks share, CM 66 and CM 66 with its additif 80: the elastic
// limit, the moment coefficient C_m in its own row below the lengths, the optimal-section estimate, and the
// hand-over of the lengths and C_m (unscaled) to the bars of the bar's design type and material.

#include <QApplication>

#include <cstdint>
#include <string>

#include "codes/forms/TCheckResultForm.h"

class QLineEdit;

namespace veltrik {

class TCM66FamilyNorm;

class TCM66FamilyForm : public TCheckResultForm {
    Q_OBJECT
public:
    // CmShown: whether the row of C_m is shown (the CM 66 dialog keeps it hidden).
    TCM66FamilyForm(const TCheckResultLayout& Layout, bool CmShown, QWidget* parent);

    QLineEdit* CmEdit = nullptr;

protected:
    TCM66FamilyNorm& Family() const;
    // The captions both codes name alike: the stability tab, bending, shear and flexural buckling by the
    // axis upper-cased, and the subscripts of the buckling lengths.
    void SetFamilyAxisCaptions();
    void FillOwnValues() override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    std::string HandOverName(int32_t Key) const override;
    bool OkHandsOverSameMaterialOnly() const override { return true; }
    void HandOverOwn(TCheckNorm& Check) override;
};

// Shows the dialog Form of a check object modally on the section checks (Kind 1) or the stability checks
// (Kind 2).
template <class Form, class Norm> void ShowFamilyResultForm(Norm& Check, int Kind)
{
    Form form(QApplication::activeWindow());
    form.Norm = &Check;
    form.SelectPage(Kind);
    form.exec();
}

} // namespace veltrik
