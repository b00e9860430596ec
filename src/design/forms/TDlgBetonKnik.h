#pragma once
// The buckling lengths of one concrete bar about its local y and z axes: shown, edited or computed
// automatically, and on OK stored in the bar, whose reinforcement is then designed again with them.

#include <cstdint>

#include "base/forms/TMyDialog.h"

class QToolButton;

namespace veltrik {

class TDlgBetonKnik : public TMyDialog {
    Q_OBJECT
public:
    explicit TDlgBetonKnik(int32_t Bar, QWidget* parent = nullptr);

    // Fills the two edits and their unit labels (length unit, "%L" or "%G").
    void ShowLengths(int32_t Mask, double Lz, double Ly);
    // Reads the edits into the stored encoding: a "%" label reads a percentage (bit set for "%G").
    void StoreEdits(double& Ly, double& Lz, int32_t& Mask) const;
    // Designs the bar's reinforcement again.
    void ReinforceBar(int32_t Bar);
    // The automatic lengths of the bar become the working lengths (absolute).
    void BendingLengthButtonClick();

    // The working lengths and mask.
    double Ly = 0, Lz = 0;
    int32_t Mask = 0;
    QToolButton* BendingLengthButton;

protected:
    void done(int Result) override;

private:
    void Behandel(int ItemNr);
    bool HoldsNumber(int ItemNr) const;

    int32_t FBar;
    bool FArmed = false;
    bool FApply = false;
    bool FMayClose = false;
};

// The dialog for Bar, modal (the structure window's double click on a concrete bar).
void ShowConcreteBucklingDialog(int32_t Bar);

} // namespace veltrik
