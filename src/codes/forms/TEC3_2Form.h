#pragma once
// The result dialog of one bar for the EN 1993-1-1 (2003) check, on the shared result dialog: its buttons,
// the end conditions k and kw of lateral-torsional buckling beside the lengths, and the lengths handed to
// the bars of the bar's group.

#include <cstdint>

#include "codes/forms/TCheckResultForm.h"

class QCheckBox;

namespace veltrik {

class TEC3_2Norm;

class TEC3_2Form : public TCheckResultForm {
    Q_OBJECT
public:
    explicit TEC3_2Form(QWidget* parent = nullptr);

    TEC3_2Norm* Norm = nullptr;
    TCheckNorm* CheckObject() const override;

    // The note number that detail N draws; -1 for none.
    static int NoteOfDetail(int32_t N);

    QCheckBox *ID_k, *ID_kw;

protected:
    void SetAxisCaptions() override;
    void FillOwnValues() override;
    void BeforeLengthsApplied() override;
    void ResetResults(TCheckNorm& Check) override;
    bool IsOwnCheck(const TCheckNorm* Check) const override;
    int32_t HandOverKey(const TBarRecord& Bar) const override;
    bool OkHandsOverSameMaterialOnly() const override { return false; }
};

// Installs the dialog as the EN 1993-1-1 check object's result dialog.
void InstallEC3_2ResultDialog();

} // namespace veltrik
